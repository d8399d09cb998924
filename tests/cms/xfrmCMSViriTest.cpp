/*
 * Drives the CMS transfer result form against a temporary home folder, a scripted message box and
 * a real member database. Each test builds a Results fixture, adds members and dues, writes the
 * two result files, and only then calls show(), because the form reads the month, the opener's Tag
 * and the files while loading. Checks then read the grid, the recorded messages and the dues
 * table. The form, gDbMember and gCmsMonth are shared by the whole process, so the fixture resets
 * them for each test.
 */
#include "cms/xfrmCMSViri.h"

#include "CmsFileMaker.h"
#include "CmsTestHost.h"
#include "LayoutCheck.h"
#include "MemberFixture.h"
#include "TestSupport.h"
#include "cms/CmsMonth.h"
#include "cms/TransferGrid.h"
#include "platform/sys/Sys.h"
#include "shared/Twips.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using cmsfile::u8;

namespace {

// Stands in for the button that opens the form. The Tag is a dynamic property: "1" makes the form
// offer the unpaid marking, and loading empties it.
struct Opener {
    QObject button;
    explicit Opener(const QString& tag) { button.setProperty("Tag", tag); }
    QString tag() const { return button.property("Tag").toString(); }
};

// Deletes the form at once instead of closing it, since a closed form lives on until its deferred
// delete is processed. Does nothing when no form is loaded.
void unload() {
    if (xfrmCMSViri* w = xfrmCMSViri::loaded()) delete w;
}

// A member file with the giro number, automatic-transfer members and the
// month's two result files.
struct Results {
    TempHome home;
    ScriptedUi ui;
    CmsTestHost host;
    Opener opener{QStringLiteral("1")};
    xfrmCMSViri* w = nullptr;
    Results() {
        // A form left loaded by an earlier test would make Show return that one instead of loading
        // anew with this fixture's data.
        unload();
        fixture::openMemberFolder(sys::programFolder());
        host.db = &gDbMember;
        gCmsMonth = QStringLiteral("202409");
        gDbMember.Execute(QStringLiteral("INSERT INTO viriAdd (ViriNo) VALUES ('1234567')"));
    }
    ~Results() {
        // The form must go while the database is open and before host, ui and opener are
        // destroyed. It is found through loaded(), not w, because w dangles once a test has closed
        // the form.
        unload();
        gDbMember.Close();
    }
    // The code is stored exactly as given, leading zeros included. The default group is the
    // automatic-transfer one, which the marking treats as paid unless listed.
    void member(qint64 codeman, const char* code, const char* name, const char* group = "자동이체") {
        fixture::addMember(gDbMember, codeman, {{QStringLiteral("참고14"), QString::fromUtf8(code)},
                                               {QStringLiteral("성명"), u8(name)},
                                               {QStringLiteral("그룹"), u8(group)}});
    }
    // Both names carry giro number 1234567 and month 09, so they suit only gCmsMonth 202409; day
    // "25" gives GW849012345670925. The day is appended unpadded. An empty data list still yields
    // a header and a trailer, which counts as a valid file with no records.
    void files(const QList<QByteArray>& data, const char* day = "25") {
        const QString d = QString::fromLatin1(day);
        home.write(QStringLiteral("금융결제원자동이체/GW8490123456709") + d,
                   cmsfile::gw84Header() + data.join() + cmsfile::gw84Trailer());
        home.write(QStringLiteral("금융결제원자동이체/GW8690123456709") + d, {});
    }
    xfrmCMSViri* show() { return w = xfrmCMSViri::Show(host, &opener.button); }
    QString cell(int r, int c) const { return w->grid->text(r, c); }
    struct Due { int paid; QString date; qint64 amount; };
    // The month is the stored 월 value, which counts from 0: September 2024 is month 8. A paid
    // value of -1 means there is no row, as distinct from 0 for an unpaid one.
    Due due(qint64 c, int year, int month) {
        dao::Recordset rs = gDbMember.OpenRecordset(
            QStringLiteral("SELECT 납입여부, 납입날짜, 금액 FROM 금액 WHERE 회원번호 = ? AND 년도 = ? AND 월 = ?"),
            dao::RecordsetType::Snapshot, {c, year, month});
        if (rs.isEOF()) return {-1, {}, 0};
        return {rs.Value(0).toInt(), rs.Value(1).toString(), rs.Value(2).toLongLong()};
    }
};

TEST(xfrmCMSViri, LoadsOnTheHandedOverMonthAndListsTheResultFile) {
    Results s;
    s.member(1, "0000123", "홍길동");
    s.member(2, "1234567890", "김긴번호");
    // The first record's 123 must find the stored 0000123, so leading zeros do not count. The
    // second is the code of member 2 with one more digit, and must not match it by its first ten.
    s.files({cmsfile::gw84Data(QStringLiteral("123"), 30000, "25"),
             cmsfile::gw84Data(QStringLiteral("12345678901"), 0, "25"),
             cmsfile::gw84Data(QStringLiteral("1234567890"), 1234567, "05")});
    xfrmCMSViri* w = s.show();
    EXPECT_TRUE(s.ui.shown.empty()) << s.ui.texts().join(u'|').toStdString();
    EXPECT_EQ(w->xDtJobYear->date(), QDate(2024, 1, 1));
    EXPECT_EQ(w->cboMonth->currentText(), QStringLiteral("9 월내역"));
    EXPECT_FALSE(w->xCmdIPCheck->isHidden());
    // The Tag is used up by loading, so a later opening without a new Tag does not inherit it.
    EXPECT_EQ(s.opener.tag(), QString());
    EXPECT_EQ(gCmsMonth, QStringLiteral("202409"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("검색결과 : 3"));
    EXPECT_EQ(s.cell(1, 1), QStringLiteral("1"));
    EXPECT_EQ(s.cell(1, 2), QStringLiteral("123"));
    EXPECT_EQ(s.cell(1, 3), QStringLiteral("홍길동"));
    EXPECT_EQ(s.cell(1, 4), QStringLiteral("30,000"));
    EXPECT_EQ(s.cell(1, 5), QStringLiteral("미입금"));
    EXPECT_EQ(s.cell(1, 6), QStringLiteral("25"));
    EXPECT_EQ(s.cell(1, 7), QStringLiteral("1"));
    EXPECT_EQ(s.cell(2, 3), QStringLiteral("자료없음"));  // a longer code matches only its own number
    EXPECT_EQ(s.cell(2, 4), QStringLiteral("0"));
    EXPECT_EQ(s.cell(2, 7), QString());
    EXPECT_EQ(s.cell(3, 4), QStringLiteral("1,234,567"));
    EXPECT_EQ(s.cell(3, 7), QStringLiteral("2"));
    EXPECT_EQ(w->xGrdSMS2->horizontalHeaderItem(4)->text(), QStringLiteral("금액"));
    EXPECT_TRUE(w->xGrdSMS2->item(1, 4)->textAlignment() & Qt::AlignRight);
    EXPECT_EQ(w->xGrdSMS2->columnWidth(3), twipsToPx(1350));

    layout::show(*w);
    EXPECT_THAT(layout::problems(w), ::testing::IsEmpty());

    // A pick of year or month sets gCmsMonth at once and loads nothing.
    w->cboMonth->setCurrentIndex(2);
    EXPECT_EQ(gCmsMonth, QStringLiteral("202403"));
    // The month part is the combo index plus one in two digits: index 2 gives 03, and no
    // selection, -1, gives 00.
    w->cboMonth->setCurrentIndex(-1);
    EXPECT_EQ(gCmsMonth, QStringLiteral("202400"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("검색결과 : 3"));
}

TEST(xfrmCMSViri, MissingFilesAndTheGiroNumberStopTheLoading) {
    Results s;
    // Only the first of the pair exists here, and that is enough to stop the loading: both files
    // are required.
    s.home.write(QStringLiteral("금융결제원자동이체/GW849012345670925"), {});
    xfrmCMSViri* w = s.show();
    ASSERT_EQ(s.ui.texts().size(), 1);
    const QString folder = QDir::toNativeSeparators(QDir(gAppPath).absolutePath() + QStringLiteral("/"));
    EXPECT_EQ(s.ui.texts()[0], QStringLiteral("파일이 없습니다. www.giro.or.kr - 자료수신 - 자동이체 에서 \r\n"
                                              "GW849012345670925, GW869012345670925로 파일을 다운받아서\r\n") +
                                   folder + QStringLiteral("금융결제원자동이체 폴더에 복사해주세요"));
    EXPECT_FALSE(w->xGrdSMS2->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("금융결제원 CMS 자동이체 내역"));

    // A day of "5" looks for names ending "095"; an empty second file is enough.
    s.files({}, "5");
    w->xTxtNal->setText(QStringLiteral("5"));
    w->cmdFirst_Click();
    // Still the one message from the first attempt, so this load succeeded without a complaint.
    EXPECT_EQ(s.ui.texts().size(), 1);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("검색결과 : 0"));

    // The form is still open, so this shows that the giro number is read again at each load and
    // not kept from the first.
    gDbMember.Execute(QStringLiteral("DELETE FROM viriAdd"));
    w->cmdFirst_Click();
    EXPECT_EQ(s.ui.texts().back(), QStringLiteral("지로번호를 정확히 입력해주세요-지로출력 셋팅 화면"));
}

TEST(xfrmCMSViri, OpenedWithoutTheTagHidesTheUnpaidMarking) {
    Results s;
    s.opener.button.setProperty("Tag", QString());
    gCmsMonth = QStringLiteral("202412");
    s.files({});
    // isHidden looks at the button's own state, whereas isVisible would also be false while a
    // parent is not on screen.
    EXPECT_TRUE(s.show()->xCmdIPCheck->isHidden());
}

TEST(xfrmCMSViri, ShownAgainWhileLoadedOnlyComesToTheFront) {
    Results s;
    s.files({});
    xfrmCMSViri* first = s.show();
    // Both values differ from the first opening, so a second load would show up as July in the
    // combo and as an emptied Tag.
    gCmsMonth = QStringLiteral("202507");
    s.opener.button.setProperty("Tag", QStringLiteral("1"));
    EXPECT_EQ(xfrmCMSViri::Show(s.host, &s.opener.button), first);
    EXPECT_EQ(first->cboMonth->currentText(), QStringLiteral("9 월내역"));
    EXPECT_EQ(s.opener.tag(), QStringLiteral("1"));  // waits for the next loading
    first->close();
    // No event loop runs in the test, so the deferred delete has to be flushed by hand before
    // loaded() can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(xfrmCMSViri::loaded(), nullptr);
}

// Months are stored from 0, so the September being booked is row 8. Unlisted automatic-transfer
// members get that row paid, listed members get it unpaid, and earlier unpaid rows of the same
// year are settled only for those whose September was paid. Member 1 thus ends with months 6 to 8
// paid, while member 2 keeps month 7 open.
TEST(xfrmCMSViri, UnpaidMarkingBooksTheMonthInThreePasses) {
    Results s;
    s.member(1, "1001", "이체성공");   // automatic transfer, paid by the withdrawal
    s.member(2, "1002", "이체실패");   // listed
    s.member(3, "1003", "지로회원", "지로");  // listed, in another group
    s.member(4, "1004", "행없음");     // automatic transfer, no September row
    for (int m : {6, 7}) fixture::addDues(gDbMember, 1, 2024, m, 10000, 0);
    fixture::addDues(gDbMember, 1, 2024, 8, 10000, 1, QStringLiteral("2024.08.01"));
    fixture::addDues(gDbMember, 1, 2024, 10, 10000, 0);  // later: stays unpaid
    fixture::addDues(gDbMember, 1, 2023, 12, 5000, 0);   // a 13th month: stays unpaid
    // Already paid on the 25th, so the marking has to take the payment back: the flag returns to 0
    // and the date is emptied.
    fixture::addDues(gDbMember, 2, 2024, 8, 20000, 1, QStringLiteral("2024.09.25"));
    fixture::addDues(gDbMember, 2, 2024, 7, 20000, 0);
    fixture::addDues(gDbMember, 4, 2024, 7, 10000, 0);
    // Member 3 is listed twice and 9999 belongs to no member; these four records give a count of
    // three.
    s.files({cmsfile::gw84Data(QStringLiteral("1002"), 20000, "25"), cmsfile::gw84Data(QStringLiteral("1003"), 7000, "25"),
             cmsfile::gw84Data(QStringLiteral("1003"), 7000, "25"), cmsfile::gw84Data(QStringLiteral("9999"), 1, "25")});
    xfrmCMSViri* w = s.show();
    // Changing the day does not reload: the list stays the one read for day 25, while the booked
    // payment date takes the 5.
    w->xTxtNal->setText(QStringLiteral("5"));
    w->xCmdIPCheck_Click();
    EXPECT_EQ(s.ui.texts().back(), QStringLiteral("3건 미입금체크 하였습니다"));
    EXPECT_EQ(s.due(1, 2024, 8).paid, 1);
    EXPECT_EQ(s.due(1, 2024, 8).date, QStringLiteral("2024.09.05"));  // two digits
    EXPECT_EQ(s.due(1, 2024, 6).date, QStringLiteral("2024.09.05"));  // settled
    EXPECT_EQ(s.due(1, 2024, 10).paid, 0);
    EXPECT_EQ(s.due(1, 2023, 12).paid, 0);
    EXPECT_EQ(s.due(2, 2024, 8).paid, 0);
    EXPECT_EQ(s.due(2, 2024, 8).date, QString());
    EXPECT_EQ(s.due(2, 2024, 8).amount, 20000);
    EXPECT_EQ(s.due(2, 2024, 7).paid, 0);  // listed: not settled
    EXPECT_EQ(s.due(3, 2024, 8).paid, 0);  // added unpaid with the list amount
    EXPECT_EQ(s.due(3, 2024, 8).amount, 7000);
    EXPECT_EQ(s.due(4, 2024, 8).paid, -1);  // no row is added for the paid
    // Without a paid September row, the older debt of member 4 is left open as well.
    EXPECT_EQ(s.due(4, 2024, 7).paid, 0);

    // Twice: the same rows.
    w->xCmdIPCheck_Click();
    EXPECT_EQ(s.ui.texts().back(), QStringLiteral("3건 미입금체크 하였습니다"));
    EXPECT_EQ(s.due(1, 2024, 6).paid, 1);
    EXPECT_EQ(s.due(3, 2024, 8).paid, 0);
}

TEST(xfrmCMSViri, MarkingRefusesAnotherMonthABadDayAndABadFile) {
    Results s;
    s.member(1, "1001", "홍길동");
    // Member 1 is in no list, so any booking that went through would turn this row to paid. A
    // value of 0 therefore proves that nothing was booked.
    fixture::addDues(gDbMember, 1, 2024, 8, 10000, 0);
    s.files({});
    xfrmCMSViri* w = s.show();
    w->cboMonth->setCurrentIndex(9);  // October, not loaded
    w->xCmdIPCheck_Click();
    EXPECT_EQ(s.ui.texts().back(), QStringLiteral("조회한 월과 선택한 월이 다릅니다. 다시 조회해 주세요"));
    // Going back to the loaded month is enough to lift the refusal, with no new load; the messages
    // that follow are about the day.
    w->cboMonth->setCurrentIndex(8);
    // September has 30 days, so 31 is refused although it is a valid day in other months.
    for (const char* day : {"", "31", "x5", "123"}) {
        w->xTxtNal->setText(QString::fromLatin1(day));
        w->xCmdIPCheck_Click();
        EXPECT_TRUE(s.ui.texts().back().startsWith(QStringLiteral("입금일"))) << day;
    }
    EXPECT_EQ(s.due(1, 2024, 8).paid, 0);

    // A result file with a broken record books nothing.
    s.home.write(QStringLiteral("금융결제원자동이체/GW849012345670925"),
                 cmsfile::gw84Header() + cmsfile::gw84Data(QStringLiteral("1"), 1, "25").left(90) +
                     cmsfile::gw84Data(QStringLiteral("2"), 1, "25") + cmsfile::gw84Trailer());
    // With the month and day valid again, the file is the only ground left for refusing.
    w->xTxtNal->setText(QStringLiteral("25"));
    w->cmdFirst_Click();
    EXPECT_TRUE(s.ui.texts().back().contains(QStringLiteral("레코드")));
    w->xCmdIPCheck_Click();
    EXPECT_TRUE(s.ui.texts().back().contains(QStringLiteral("미입금처리를 하지 않습니다")));
    EXPECT_EQ(s.due(1, 2024, 8).paid, 0);

    // Nor does an empty one, or a file of text: no record says who failed.
    for (const QByteArray& content : {QByteArray(), QByteArray("hello\r\n")}) {
        s.home.write(QStringLiteral("금융결제원자동이체/GW849012345670925"), content);
        w->cmdFirst_Click();
        EXPECT_TRUE(s.ui.texts().back().contains(QStringLiteral("레코드"))) << s.ui.texts().back().toStdString();
        w->xCmdIPCheck_Click();
        EXPECT_TRUE(s.ui.texts().back().contains(QStringLiteral("미입금처리를 하지 않습니다")));
        EXPECT_EQ(s.due(1, 2024, 8).paid, 0);
    }
}

}  // namespace
