// Each SMS window as a person sees it: nothing clipped, hidden or lying on
// another control but where the window puts one panel over another.
#include "LayoutCheck.h"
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
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

std::vector<layout::Overlap> byDesign(const frmSms& w) {
    std::vector<layout::Overlap> out;
    for (const auto& [upper, lower] : w.overlapsByDesign()) out.push_back({upper, lower});
    return out;
}

class SmsLayout : public SmsWindowFixture {
protected:
    ~SmsLayout() override { sys::setUrlOpener({}); }
    OpenedUrls opened;
};

TEST_F(SmsLayout, TheSmsWindowSignedOutAndSignedIn) {
    auto w = open();
    w->fillRecipients({{"홍길동", "01011112222", 0, 1, "", ""}});
    layout::show(*w);
    EXPECT_THAT(layout::problems(w.get(), byDesign(*w)), ::testing::IsEmpty());
    w->xPicLogout->show();
    w->xTxtSendNo->show();
    w->xCmdMoney->show();
    w->psAligoBalanceShow();
    EXPECT_THAT(layout::problems(w.get(), byDesign(*w)), ::testing::IsEmpty());
}

TEST_F(SmsLayout, TheSmsWindowWithItsPictureTheSavedMessagesAndTheResultDates) {
    auto w = open();
    layout::show(*w);
    w->xPicAdd->setProperty("Tag", "p.jpg");
    w->xPicAdd->show();
    w->xTxtMessage->setGeometry(w->xTxtMessage->x(), w->xPicAdd->y() + w->xPicAdd->height(), w->xTxtMessage->width(),
                                w->xPicAdd->height());
    w->xPicScroll->setGeometry(w->xPicScroll->x(), w->xTxtMessage->y(), w->xPicScroll->width(), w->xTxtMessage->height());
    for (QWidget* shown : {static_cast<QWidget*>(w->DTPicker1), static_cast<QWidget*>(w->gLblDash),
                           static_cast<QWidget*>(w->DTPicker2), static_cast<QWidget*>(w->DTPicker3),
                           static_cast<QWidget*>(w->DTPicker4), static_cast<QWidget*>(w->xCmdAdd)})
        shown->show();
    EXPECT_THAT(layout::problems(w.get(), byDesign(*w)), ::testing::IsEmpty());
    w->xCmdMsg_Click();
    EXPECT_THAT(layout::problems(w.get(), byDesign(*w)),
                ::testing::IsEmpty());
}

TEST_F(SmsLayout, TheKeyDialogTheResultsAndThePaymentWindow) {
    xFrmAligo key;
    layout::show(key);
    EXPECT_THAT(layout::problems(&key), ::testing::IsEmpty());

    auto w = open();
    frmSMSEnd results(*w, host);
    layout::show(results, twipsSize(15360, 10000));
    EXPECT_THAT(layout::problems(&results), ::testing::IsEmpty());

    frmWeb web("19", "49");
    layout::show(web);
    EXPECT_THAT(layout::problems(&web), ::testing::IsEmpty());
}

}  // namespace
