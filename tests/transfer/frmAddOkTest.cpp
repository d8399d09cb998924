/*
 * Drives the modal question about where imported rows should go by pressing its own controls from
 * a modal hook, then checks the answer string. "0" means the current file, "1" a new file and an
 * empty string a cancelled dialog. The tests also check that gFindFrom ends up with the answer.
 */
#include "transfer/frmAddOk.h"

#include "ImportFixture.h"

#include <QPushButton>
#include <QRadioButton>
#include "LayoutCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// Answers the dialog through its own controls; -1 closes it by its close box.
QString answer(int option, int button, QString* captions = nullptr) {
    ui::setModalHook([&](QDialog& d) {
        auto& w = dynamic_cast<frmAddOk&>(d);
        if (captions) {
            *captions = w.xOptFile[0]->text() + u'|' + w.xOptFile[1]->text();
            layout::show(w);
            EXPECT_THAT(layout::problems(&w), ::testing::IsEmpty());
        }
        // Holds at every call, also after an earlier one chose the second option.
        EXPECT_TRUE(w.xOptFile[0]->isChecked());
        if (option >= 0) w.xOptFile[option]->setChecked(true);
        if (button >= 0) w.Command1[button]->click();
        else w.close();
        // The same value is returned on every path, so the answer can only come from what the
        // clicks left in the dialog.
        return 0;
    });
    const QString a = frmAddOk::ask(QStringLiteral("회원.mdb"), QStringLiteral("회원.dbf"), QStringLiteral("Member.mdb"));
    // The hook refers to locals of this function, so it must be gone before they are.
    ui::setModalHook({});
    return a;
}

}  // namespace

TEST(frmAddOk, AnswersWhereTheRowsGo) {
    ImportFolder f;
    QString captions;
    EXPECT_EQ(answer(0, 0, &captions), QStringLiteral("0"));
    EXPECT_EQ(captions, QStringLiteral("현재 파일(Member.mdb)에 추가|회원.mdb를 만들고 추가"));
    EXPECT_EQ(gFindFrom, QStringLiteral("0"));
    EXPECT_EQ(answer(1, 0), QStringLiteral("1"));
    EXPECT_EQ(answer(1, 1), QString());
    // Set to a non-empty value first, so the last check proves that closing clears it.
    gFindFrom = QStringLiteral("1");
    EXPECT_EQ(answer(1, -1), QString());  // the close box cancels
    EXPECT_EQ(gFindFrom, QString());
}

TEST(frmAddOk, OpenFileWithTheNewNameAnswersAtOnce) {
    ImportFolder f;
    bool shown = false;
    ui::setModalHook([&](QDialog&) {
        shown = true;
        return 0;
    });
    EXPECT_EQ(frmAddOk::ask(QStringLiteral("회원.mdb"), QStringLiteral("회원.dbf"), QStringLiteral("회원.mdb")),
              QStringLiteral("0"));
    ui::setModalHook({});
    EXPECT_FALSE(shown);
}
