#include "cms/xfrmCMSViri.h"

#include "cms/CmsMonth.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QDateEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

struct Opener {
    QObject button;
    explicit Opener(const QString& tag) { button.setProperty("Tag", tag); }
    QString tag() const { return button.property("Tag").toString(); }
};

void unload() {
    if (xfrmCMSViri* w = xfrmCMSViri::loaded()) delete w;
}

}  // namespace

TEST(xfrmCMSViri, LoadsOnTheHandedOverMonthAndTakesTheTag) {
    unload();
    gCmsMonth = QStringLiteral("202412");
    Opener opener(QStringLiteral("1"));
    xfrmCMSViri* w = xfrmCMSViri::Show(&opener.button);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("금융결제원 CMS 자동이체 내역"));
    EXPECT_EQ(w->xDtJobYear->date(), QDate(2024, 1, 1));
    EXPECT_EQ(w->xDtJobYear->property("Tag").toString(), QStringLiteral("2024"));
    ASSERT_EQ(w->cboMonth->count(), 12);
    EXPECT_EQ(w->cboMonth->itemText(0), QStringLiteral("1 월내역"));
    EXPECT_EQ(w->cboMonth->currentText(), QStringLiteral("12 월내역"));
    EXPECT_FALSE(w->xCmdIPCheck->isHidden());
    EXPECT_EQ(opener.tag(), QString());
    unload();
}

TEST(xfrmCMSViri, ShownAgainWhileLoadedOnlyComesToTheFront) {
    unload();
    gCmsMonth = QStringLiteral("202503");
    Opener opener(QStringLiteral("1"));
    xfrmCMSViri* first = xfrmCMSViri::Show(&opener.button);

    gCmsMonth = QStringLiteral("202507");
    opener.button.setProperty("Tag", QStringLiteral("1"));
    EXPECT_EQ(xfrmCMSViri::Show(&opener.button), first);
    EXPECT_EQ(first->cboMonth->currentText(), QStringLiteral("3 월내역"));
    EXPECT_EQ(opener.tag(), QStringLiteral("1"));  // waits for the next loading

    // Closed, it unloads; the next showing loads it again on the new month.
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(xfrmCMSViri::loaded(), nullptr);
    xfrmCMSViri* second = xfrmCMSViri::Show(&opener.button);
    EXPECT_EQ(second->cboMonth->currentText(), QStringLiteral("7 월내역"));
    EXPECT_EQ(opener.tag(), QString());
    unload();
}

TEST(xfrmCMSViri, OpenedWithoutTheTagHidesTheUnpaidMarking) {
    unload();
    gCmsMonth = QStringLiteral("202501");
    Opener opener{QString()};
    EXPECT_TRUE(xfrmCMSViri::Show(&opener.button)->xCmdIPCheck->isHidden());
    unload();
}
