#include "sms/frmSMSEnd.h"

#include "SmsWindowFixture.h"
#include "WorkbookCheck.h"
#include "platform/http/Http.h"
#include "platform/sys/Sys.h"
#include "platform/xl/SheetReader.h"
#include "shared/InstallSettings.h"
#include "shared/Twips.h"
#include "sms/CheckList.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

// The quote and the backslash must be escaped in JSON, so a request that put this password into
// its body unescaped would be malformed.
const QString kPw = QStringLiteral("sms-pw\"\\1");

// Every request that goes out while it lives.
class Requests {
public:
    // The hook is global and holds this object's address, so only one Requests should live at a
    // time and it must not be copied or moved. Addresses containing /test/ are not recorded.
    Requests() {
        http::setAttemptHook([this](http::Client, const http::Request& r, const http::Reply&) {
            if (!r.url.contains("/test/")) seen.push_back(r);
        });
    }
    ~Requests() { http::setAttemptHook({}); }
    // Matches any part of the address and keeps the order of sending, so last() is the newest
    // query.
    QStringList urls(const QString& path) const {
        QStringList out;
        for (const auto& r : seen)
            if (r.url.contains(path)) out << r.url;
        return out;
    }
    // Holds copies, so a body can still be read after its request has finished.
    std::vector<http::Request> seen;
};

class SmsResultsWindow : public SmsServiceFixture {
protected:
    // An account outside the six that get the button for failed numbers; the base fixture clears
    // it again.
    SmsResultsWindow() { gUserId = QStringLiteral("member1"); }

    // Signed in; one message to each number sent now, and the range today.
    std::unique_ptr<frmSms> sentTo(const QStringList& numbers, bool reserved = false) {
        auto w = signedInAs("smsuser", kPw);
        EXPECT_TRUE(w->signedIn());
        QStringList objects;
        // The name is built from the last four digits, so 01011112222 is sent to "이름2222" and a
        // row can be recognised by it.
        for (const QString& n : numbers)
            objects << Api::JsonMsg(n, "본문 " + n, "이름" + n.right(4), {}, 0, {}, reserved ? "2099-01-02 03:04:05" : "");
        int sent = 0, left = 0;
        // Sent straight through the API at a price of 19 a message, not through the window's own
        // controls.
        EXPECT_TRUE(Api::SmsSend("smsuser", kPw, "01012345678", 19, u'[' + objects.join(u',') + u']', sent, left, ""));
        // The real date is used, not the fixture's fixed clock, so the range covers messages sent
        // now. Reserved ones lie on 2 January 2099, and the range moves there with them.
        const QDate today = reserved ? QDate(2099, 1, 2) : QDate::currentDate();
        w->DTPicker1->setDate(today);
        w->DTPicker2->setDate(today);
        return w;
    }
    // The results window goes on reading w after construction, so it must be destroyed first;
    // declaring it after w ensures that.
    std::unique_ptr<frmSMSEnd> results(frmSms& w) { return std::make_unique<frmSMSEnd>(w, host, &w); }

    OpenedUrls opened;
};

TEST_F(SmsResultsWindow, TheFirstQueryAsksForAHundredFinishedShortMessages) {
    auto w = signedInAs("smsuser", kPw);
    w->DTPicker1->setDate(QDate(2024, 3, 1));
    w->DTPicker2->setDate(QDate(2024, 3, 31));
    // Created after the sign-in, so that the first recorded results address is the one sent by the
    // opening window.
    Requests requests;
    auto r = results(*w);
    EXPECT_EQ(requests.urls("/results"),
              QStringList({service.url("/api/admin/sms/results?id=smsuser&startDate=2024-03-01&endDate=2024-03-31"
                                       "&kubun=0&fail=0&top=100")}));
    EXPECT_EQ(r->windowTitle(), "전송결과보기 (검색결과 : 0)");
    EXPECT_EQ(r->dataRows(), 0);
    EXPECT_TRUE(r->xCboFail->isHidden());
    EXPECT_TRUE(r->xCmdError->isHidden());
    EXPECT_EQ(r->xCmdDeleteYae->text(), "완료된자료 삭제");
    EXPECT_EQ(r->xGrdSMS->horizontalHeaderItem(1)->text(), "순번");
    EXPECT_EQ(r->xGrdSMS->horizontalHeaderItem(10)->text(), "Key");
    EXPECT_EQ(r->xGrdSMS->columnWidth(9), twipsToPx(7500));
    // Setting the index does not emit activated, which Qt keeps for a choice by the user, so the
    // signal is sent by hand. Index 5 asks for top=0 in place of 100.
    r->xCboKun->setCurrentIndex(5);
    emit r->xCboKun->activated(5);
    ASSERT_EQ(requests.urls("/results").size(), 2);
    EXPECT_TRUE(requests.urls("/results")[1].endsWith("&top=0"));
    r->xOptSmSKubun[3]->click();
    EXPECT_EQ(r->xCmdDeleteYae->text(), "전송/예약취소");
    EXPECT_TRUE(requests.urls("/results").last().contains("&kubun=3&"));
}

// The numbers select the outcome: the first succeeds, 01044440000 fails with 6606, which has a
// text of its own, and 01077770000 fails with 7777, which falls back to the general text with the
// code in brackets.
TEST_F(SmsResultsWindow, EveryMessageIsOneRowWithItsStatusAndReason) {
    auto w = sentTo({"01011112222", "01044440000", "01077770000"});
    auto r = results(*w);
    ASSERT_EQ(r->dataRows(), 3);
    EXPECT_EQ(r->windowTitle(), "전송결과보기 (검색결과 : 3)");
    EXPECT_EQ(r->cell(1, 1), "1");
    EXPECT_EQ(r->cell(1, 4), "이름2222");
    EXPECT_EQ(r->cell(1, 5), "01011112222");
    EXPECT_EQ(r->cell(1, 7), "성공");
    EXPECT_EQ(r->cell(1, 8), "");
    EXPECT_EQ(r->cell(1, 9), "본문 01011112222");
    EXPECT_EQ(r->cell(2, 7), "실패(6606)");
    EXPECT_EQ(r->cell(2, 8), "잘못된 번호");
    EXPECT_EQ(r->cell(3, 8), "기타오류(7777)");
    EXPECT_FALSE(r->cell(1, 10).isEmpty());
    EXPECT_EQ(r->cell(1, 2), "") << "no mark in a finished kind";
}

TEST_F(SmsResultsWindow, TicksSortsAndTheHeadingBox) {
    auto w = sentTo({"01011112222", "01033334444", "01022223333"});
    auto r = results(*w);
    // The argument is a grid row. A data row flips its own tick, and row 0 flips the ticks of all
    // rows.
    r->xGrdSMS_MouseUp(2);
    EXPECT_TRUE(r->isTicked(2));
    r->xGrdSMS_MouseUp(2);
    EXPECT_FALSE(r->isTicked(2));
    r->xGrdSMS_MouseUp(0);
    for (int row = 1; row <= 3; ++row) EXPECT_TRUE(r->isTicked(row)) << row;
    r->xGrdSMS_MouseUp(0);
    for (int row = 1; row <= 3; ++row) EXPECT_FALSE(r->isTicked(row)) << row;

    // The messages were sent as 2222, 4444, 3333, so the ascending order can only come from the
    // sort. Row 0 sorts by the clicked column and reverses on the next click, while a data row is
    // remembered in Tag.
    r->xGrdSMS_Click(0, 5);
    EXPECT_EQ(QStringList({r->cell(1, 5), r->cell(2, 5), r->cell(3, 5)}),
              QStringList({"01011112222", "01022223333", "01033334444"}));
    r->xGrdSMS_Click(0, 5);
    EXPECT_EQ(r->cell(1, 5), "01033334444") << "the second heading click sorts descending";
    r->xGrdSMS_Click(2, 4);
    EXPECT_EQ(r->xGrdSMS->property("Tag").toString(), "2") << "a data click marks the row";
}

TEST_F(SmsResultsWindow, WithOneRowAClickNeitherSortsNorMarksAndAnEmptyGridFlipsItsHeadingAlone) {
    auto w = sentTo({"01011112222"});
    auto r = results(*w);
    ASSERT_EQ(r->dataRows(), 1);
    r->xGrdSMS_Click(1, 3);
    EXPECT_EQ(r->xGrdSMS->property("Tag").toString(), "");
    r->xGrdSMS_MouseUp(1);
    EXPECT_TRUE(r->isTicked(1));

    // No message lies on this day. The open window reads the changed range when sCount runs, which
    // empties the grid.
    w->DTPicker1->setDate(QDate(2001, 1, 1));
    w->DTPicker2->setDate(QDate(2001, 1, 1));
    r->sCount();
    ASSERT_EQ(r->dataRows(), 0);
    r->xGrdSMS_MouseUp(0);
    EXPECT_TRUE(r->isTicked(0));
}

TEST_F(SmsResultsWindow, CancellingAReservedMessageCreditsItBackAndQueriesAgain) {
    auto w = sentTo({"01011112222", "01022223333"}, true);
    auto r = results(*w);
    r->xOptSmSKubun[1]->click();
    ASSERT_EQ(r->dataRows(), 2);
    EXPECT_EQ(r->cell(1, 2), "예약");
    EXPECT_EQ(r->cell(1, 7), "예약");

    // The scripted No covers one question. The second click is not refused, so it gets past the
    // question and reports that nothing is ticked; neither click reaches the service.
    boxes.then(ui::Answer::No);
    r->xCmdDeleteYae_Click();
    boxes.shown.clear();
    r->xCmdDeleteYae_Click();
    EXPECT_EQ(boxes.texts(), QStringList({"선택된 자료를 삭제하시겠습니까?", "좌측을 클릭하여 체크된 자료만 삭제됩니다."}));
    EXPECT_EQ(boxes.shown[0].title, "자료취소");
    EXPECT_EQ(count("cancel"), 0);

    r->xGrdSMS_MouseUp(0);
    Requests requests;
    boxes.shown.clear();
    // The keys are read before cancelling because the new query afterwards empties the grid.
    const QString first = r->cell(1, 10), second = r->cell(2, 10);
    r->xCmdDeleteYae_Click();
    ASSERT_EQ(count("cancel"), 1);
    QString body;
    for (const auto& q : requests.seen)
        if (q.url.endsWith("/cancel")) body = QString::fromUtf8(q.body);
    // Rows are walked from the last to the first, so the second key comes first in the request.
    EXPECT_TRUE(body.contains("\"kubun\":1,\"pricePerMsg\":19,\"cmids\":[\"" + second + "\",\"" + first + "\"]"))
        << "bottom-up: " << body.toStdString();
    EXPECT_EQ(boxes.texts().last(), "취소/재충전 완료\r\n건수 : 2");
    // Two messages at 19 give 38 back, which lifts 9,962 to 10,000.
    EXPECT_EQ(w->gLblOut[2]->text(), "10,000");
    EXPECT_EQ(r->dataRows(), 0) << "queried again";
}

TEST_F(SmsResultsWindow, TheWorkbookHoldsTheTitleTheHeadingsAndTheRowsInGridOrder) {
    auto w = sentTo({"01033334444", "01011112222"});
    auto r = results(*w);
    // Sorted before the export, because the rows were sent in the opposite order and the workbook
    // has to follow the grid.
    r->xGrdSMS_Click(0, 5);
    r->xCmdExcel_Click();
    ASSERT_EQ(opened.size(), 1u);
    const QString path = opened[0].toLocalFile();
    EXPECT_TRUE(QFileInfo(path).fileName().endsWith(".xlsx"));
    // The title takes row 1 and the headings row 2, so grid row 1 lands in sheet row 3 and two
    // messages end at row 4.
    const xl::SheetReader sheet = xl::SheetReader::openFirstSheet(path);
    EXPECT_EQ(sheet.text(1, 2), " SMS 리스트 ");
    EXPECT_EQ(sheet.text(2, 1), "순번");
    EXPECT_EQ(sheet.text(2, 10), "Key");
    EXPECT_EQ(sheet.text(3, 5), "01011112222");
    EXPECT_EQ(sheet.text(4, 5), "01033334444");
    EXPECT_EQ(sheet.lastRow(), 4);
    // Cells of type "s" are shared strings; as a number, 01011112222 would lose its leading zero.
    EXPECT_TRUE(workbook::part(path).contains("t=\"s\"")) << "numbers stay texts";

    // These lists count from 0, so sheet cell (3, 5) is rows[2].value(4). The checks above need no
    // LibreOffice and run even where the rest is skipped.
    const QList<QStringList> rows = workbook::libreOfficeRows(path);
    SKIP_WITHOUT_TOOL(workbook::hasLibreOffice(), "LibreOffice");
    ASSERT_FALSE(rows.isEmpty()) << "LibreOffice ran but wrote nothing";
    ASSERT_GE(rows.size(), 4);
    EXPECT_EQ(rows[0].value(1), " SMS 리스트 ");
    EXPECT_EQ(rows[1].value(0), "순번");
    EXPECT_EQ(rows[2].value(4), "01011112222");
    EXPECT_EQ(rows[3].value(4), "01033334444");
}

TEST_F(SmsResultsWindow, AnEmptyGridWritesTheTitleAndHeadingsOnly) {
    auto w = signedInAs("smsuser", kPw);
    auto r = results(*w);
    r->xCmdExcel_Click();
    ASSERT_EQ(opened.size(), 1u);
    const xl::SheetReader sheet = xl::SheetReader::openFirstSheet(opened[0].toLocalFile());
    EXPECT_EQ(sheet.lastRow(), 2);
    EXPECT_EQ(sheet.text(2, 9), "발송내용");
}

TEST_F(SmsResultsWindow, FailedNumbersMoveToTheOtherTelephoneForTheSixAccounts) {
    // The table is rebuilt with 20-character telephone columns, since the move joins two numbers
    // and the limit decides which of them fit.
    host.db.Execute("DROP TABLE 회원명부");
    host.db.Execute("CREATE TABLE 회원명부 (codeman INTEGER, 전화4 TEXT(20), 전화5 TEXT(20), 메모2 MEMO)");
    host.db.Execute("INSERT INTO 회원명부 (codeman, 전화4, 전화5) VALUES (1, '1234', '010-4444-0000'), "
                    "(2, '02-1234-5678 aaaa', '01044440000'), (3, '', '01055550000'), (4, '7', '01011112222'), "
                    "(1, '5555', '01077778888')");  // the same record number, another member
    auto w = sentTo({"01044440000", "01055550000", "01011112222"});
    auto other = results(*w);
    EXPECT_TRUE(other->xCmdError->isHidden()) << "member1 is not one of the six";

    // The account is looked at when the window is made, so a second window is needed after the
    // change. The button also depends on the chosen kind: it shows for kind 0 and hides for kind
    // 1.
    gUserId = QStringLiteral("hwasan2731");
    auto r = results(*w);
    EXPECT_FALSE(r->xCmdError->isHidden());
    r->xOptSmSKubun[1]->click();
    EXPECT_TRUE(r->xCmdError->isHidden());
    r->xOptSmSKubun[0]->click();
    EXPECT_FALSE(r->xCmdError->isHidden());
    r->xCmdError_Click();
    EXPECT_EQ(boxes.texts().last(), "1건의 실패된 자료 휴대폰번호를 전화(기타)란으로 옮겼습니다.\r\n1건은 처리하지 못했습니다");
    const auto phones = [&](int codeman) {
        return QStringList({host.db.Scalar("SELECT 전화4 FROM 회원명부 WHERE codeman = ?", {codeman}).toString(),
                            host.db.Scalar("SELECT 전화5 FROM 회원명부 WHERE codeman = ?", {codeman}).toString()});
    };
    // The number is matched without its dashes and put in front of the old one: 13 characters and
    // 4 make 17, which fits into 20. For record 2, 11 and 17 make 28, so it stays unchanged and is
    // the one reported as not processed.
    EXPECT_EQ(phones(1), QStringList({"010-4444-00001234", ""}));
    EXPECT_EQ(phones(2), QStringList({"02-1234-5678 aaaa", "01044440000"})) << "too long for the column: unchanged";
    EXPECT_EQ(phones(3), QStringList({"", "01055550000"})) << "9070 does not move";
    EXPECT_EQ(phones(4), QStringList({"7", "01011112222"}));
    // The fifth row shares codeman 1 with the moved record but has another number, so an update by
    // codeman alone would have changed it too.
    EXPECT_EQ(host.db.Scalar("SELECT 전화4 || '/' || 전화5 FROM 회원명부 WHERE rowid = 5").toString(), "5555/01077778888");
    // The log file is named after the fixed clock's day and is read as CP949.
    EXPECT_TRUE(Cp949::decode(home.read("Log/20260307.log")).contains("frmSMSEnd\txCmdError_Click\t3163"));
}

}  // namespace
