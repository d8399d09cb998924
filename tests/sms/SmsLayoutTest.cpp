// Each SMS window as a person sees it: nothing clipped, hidden or lying on
// another control but where the window puts one panel over another.
#include "LayoutCheck.h"
#include "platform/ui/WindowFit.h"
#include "SmsWindowFixture.h"
#include "shared/Twips.h"
#include "sms/CheckList.h"
#include "sms/frmSMSEnd.h"
#include "sms/frmWeb.h"
#include "sms/xFrmAligo.h"

#include <QDateEdit>
#include <QFrame>
#include <QTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// Turns the window's own list of intended overlaps into the checker's type, with the upper control
// first. It is asked for again at each check rather than kept.
std::vector<layout::Overlap> byDesign(const frmSms& w) {
    std::vector<layout::Overlap> out;
    for (const auto& [upper, lower] : w.overlapsByDesign()) out.push_back({upper, lower});
    return out;
}

class SmsLayout : public SmsWindowFixture {
protected:
    // A destructor's body runs before its members are destroyed, so the opener is cleared while
    // opened still exists and none is left for the next test.
    ~SmsLayout() override { sys::setUrlOpener({}); }
    OpenedUrls opened;
};

TEST_F(SmsLayout, TheSmsWindowSignedOutAndSignedIn) {
    auto w = open();
    // One recipient, so that the list is checked with a row in it.
    w->fillRecipients({{"홍길동", "01011112222", 0, 1, "", ""}});
    layout::show(*w);
    EXPECT_THAT(layout::problems(w.get(), byDesign(*w)), ::testing::IsEmpty());
    // The signed-in state is made by showing its controls directly; no sign-in runs. The same
    // window is then checked a second time.
    w->xPicLogout->show();
    w->xTxtSendNo->show();
    w->xCmdMoney->show();
    w->psAligoBalanceShow();
    EXPECT_THAT(layout::problems(w.get(), byDesign(*w)), ::testing::IsEmpty());
}

TEST_F(SmsLayout, TheSmsWindowWithItsPictureTheSavedMessagesAndTheResultDates) {
    auto w = open();
    layout::show(*w);
    // Only the tag names a picture; the layout is put together by hand below and no file is
    // needed.
    w->xPicAdd->setProperty("Tag", "p.jpg");
    w->xPicAdd->show();
    // The text box moves to just under the picture and takes its height.
    w->xTxtMessage->setGeometry(w->xTxtMessage->x(), w->xPicAdd->y() + w->xPicAdd->height(), w->xTxtMessage->width(),
                                w->xPicAdd->height());
    // Must follow the move above, since it copies the text box's new top and height.
    w->xPicScroll->setGeometry(w->xPicScroll->x(), w->xTxtMessage->y(), w->xPicScroll->width(), w->xTxtMessage->height());
    // The casts give the braces one element type; pointers of different widget classes would not
    // deduce to a single list.
    for (QWidget* shown : {static_cast<QWidget*>(w->DTPicker1), static_cast<QWidget*>(w->gLblDash),
                           static_cast<QWidget*>(w->DTPicker2), static_cast<QWidget*>(w->DTPicker3),
                           static_cast<QWidget*>(w->DTPicker4), static_cast<QWidget*>(w->xCmdAdd)})
        shown->show();
    EXPECT_THAT(layout::problems(w.get(), byDesign(*w)), ::testing::IsEmpty());
    EXPECT_THAT(layout::problemsOnScreen(*w, {1366, 768}, byDesign(*w)), ::testing::IsEmpty());
    // Runs with picture and dates still showing, so the saved messages are checked against the
    // fullest window.
    w->xCmdMsg_Click();
    EXPECT_THAT(layout::problems(w.get(), byDesign(*w)),
                ::testing::IsEmpty());
}

// The key window is taller than a 1366 x 768 screen: it opens at the height
// there is and its controls scroll, the lowest of them in reach.
TEST_F(SmsLayout, TheKeyDialogFitsASmallScreenAndScrollsToItsLowestControls) {
    xFrmAligo key;
    layout::show(key);
    EXPECT_THAT(layout::problemsOnScreen(key, {1366, 768}), ::testing::IsEmpty());
    // The frame counts too: a client area of exactly 768 would push the title bar or the border
    // off the screen.
    EXPECT_LE(key.height() + ui::windowFrame(key).height(), 768);
    QScrollArea* area = ui::fittedArea(key);
    // Stops the test here, because the loop dereferences the area.
    ASSERT_NE(area, nullptr);
    for (QWidget* lowest : {static_cast<QWidget*>(key.cmdOk), static_cast<QWidget*>(key.cmdCancel),
                            static_cast<QWidget*>(key.xTxtAligo)}) {
        EXPECT_TRUE(area->widget()->isAncestorOf(lowest));
        area->ensureWidgetVisible(lowest);
        // Taken after the scroll and in viewport coordinates, so contains() asks whether the whole
        // control can be seen, not just part of it.
        const QRect seen(lowest->mapTo(area->viewport(), QPoint(0, 0)), lowest->size());
        EXPECT_TRUE(area->viewport()->rect().contains(seen)) << lowest->objectName().toStdString();
    }
    // Typing and the buttons still reach the same controls.
    key.xTxtAligo->setText(QStringLiteral("abcd"));
    EXPECT_EQ(key.xTxtAligo->text(), QStringLiteral("abcd"));
}

TEST_F(SmsLayout, TheKeyDialogTheResultsAndThePaymentWindow) {
    xFrmAligo key;
    layout::show(key);
    EXPECT_THAT(layout::problems(&key), ::testing::IsEmpty());

    auto w = open();
    // Holds on to the window above, so it is declared after it and is destroyed first.
    frmSMSEnd results(*w, host);
    layout::show(results, twipsSize(15360, 10000));
    EXPECT_THAT(layout::problems(&results), ::testing::IsEmpty());

    // The same pair of prices that pricesFor gives an ordinary id.
    frmWeb web("19", "49");
    layout::show(web);
    EXPECT_THAT(layout::problems(&web), ::testing::IsEmpty());
}

}  // namespace
