/*
 * Drives the window that finds a postal code for an address and writes it into the main screen's
 * boxes. A search sends the typed text to the service: one hit is written at once, several go into
 * a list to pick from, and none gives a message. Form_Resize proposes a search text from the
 * address on view, and xCmdJunC2_Click runs the same kind of search over the member file. The user
 * id, the member database and the busy flag are globals, so a test that sets them has to put them
 * back.
 */
#include "postal/frmChangeZip.h"
#include "platform/ui/WindowFit.h"

#include <QGroupBox>

#include "AddressFixture.h"
#include "LayoutCheck.h"
#include "TestSupport.h"
#include "postal/ZipPickList.h"
#include "platform/sys/Sys.h"
#include "shared/Account.h"
#include "shared/MemberState.h"
#include "shared/Twips.h"

#include <QLabel>
#include <QApplication>
#include <QCheckBox>
#include <QTimer>
#include <QFile>
#include <QProgressBar>
#include <QKeyEvent>
#include <QWidget>

#include <QLineEdit>
#include <QTest>
#include <array>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The main screen's entry boxes the window writes into, with an address group each.
struct Boxes {
    // Indexes 3 to 5 are the company address, its detail and its postal code, and 6 to 8 the same
    // for the home. The window gets the whole array and picks the group itself.
    std::array<QLineEdit*, 34> txtData{};
    std::vector<std::unique_ptr<QLineEdit>> owned;
    Boxes() {
        for (auto& b : txtData) {
            // txtData holds plain pointers while owned keeps the boxes alive. The boxes are on the
            // heap, so the pointers stay good when the vector grows.
            owned.push_back(std::make_unique<QLineEdit>());
            b = owned.back().get();
        }
        txtData[3]->setText(QStringLiteral("회사 주소"));
        txtData[4]->setText(QStringLiteral("회사 상세"));
        txtData[6]->setText(QStringLiteral("자택 주소"));
        txtData[7]->setText(QStringLiteral("자택 상세"));
    }
    // This is a view into the object, so a Boxes has to be declared before the window that uses
    // it.
    std::span<QLineEdit* const> span() const { return {txtData.data(), txtData.size()}; }
};

TEST(frmChangeZip, TheButtonsTagChoosesTheAddressGroup) {
    TempHome home;
    Boxes b;
    // The tag is read as a number. Zero, or a text that is no number, gives the company group at
    // 3, and the other values tried give the home group at 6.
    const std::pair<const char*, int> cases[] = {{"0", 3}, {"1", 6}, {"", 3}, {"abc", 3}, {"2", 6}};
    for (const auto& [tag, index] : cases) EXPECT_EQ(frmChangeZip(QString::fromUtf8(tag), b.span()).JusoIndex, index) << tag;
}

TEST(frmChangeZip, BoxesKeepTheirFractionalPointSizes) {
    TempHome home;
    Boxes b;
    frmChangeZip w(QStringLiteral("0"), b.span());
    EXPECT_DOUBLE_EQ(w.xTxtDong->font().pointSizeF(), 11.25);
    EXPECT_DOUBLE_EQ(w.listZipCode->font().pointSizeF(), 9.75);
    EXPECT_DOUBLE_EQ(w.lblMessage->font().pointSizeF(), 14.25);
    EXPECT_TRUE(w.lblMessage->font().bold() && w.lblMessage->font().italic());
}

TEST(frmChangeZip, OneHitWritesItsCodeIntoTheGroupAndCloses) {
    TempHome home;
    // The code is served with blanks around it, to show that a single hit is not trimmed on its
    // way into the box.
    addresses::AddressService s(addresses::addressLines({" 04524 \t서울특별시 중구 세종대로 110\t(태평로1가)", ""}));
    for (const char* tag : {"0", "1"}) {
        Boxes b;
        frmChangeZip w(QString::fromUtf8(tag), b.span());
        w.xTxtDong->setText(QStringLiteral("세종대로 110"));
        w.xCmdFind_Click();
        // The code boxes are 5 and 8, so 13 - code is always that of the other group, which has to
        // stay empty.
        const int code = tag[0] == '0' ? 5 : 8;
        EXPECT_EQ(b.txtData[code]->text(), QStringLiteral(" 04524 ")) << "a single hit is written as it stands";
        EXPECT_EQ(b.txtData[13 - code]->text(), QString());
        EXPECT_EQ(b.txtData[3]->text(), QStringLiteral("회사 주소"));
        EXPECT_EQ(b.txtData[7]->text(), QStringLiteral("자택 상세"));
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
}

TEST(frmChangeZip, ShortQueriesSendNothingAndRoadNumbersAreJoined) {
    TempHome home;
    addresses::AddressService s(addresses::sampleAddresses());
    Boxes b;
    frmChangeZip w(QStringLiteral("0"), b.span());
    QList<QByteArray> bodies;
    http::setAttemptHook([&](http::Client, const http::Request& r, const http::Reply&) { bodies << r.body; });
    ScriptedUi ui;
    // After trimming, each of these has fewer than two characters. Besides sending nothing they
    // show no message, as the two texts expected at the end prove.
    for (const char* q : {"", " 가 ", "x"}) {
        w.xTxtDong->setText(QString::fromUtf8(q));
        w.xCmdFind_Click();
    }
    EXPECT_TRUE(bodies.isEmpty());
    // A text that ends with the numbered road is sent as 중앙로5길, without the blank. With a building
    // number behind it, the text goes out as typed.
    w.xTxtDong->setText(QStringLiteral("  중앙로 5길  "));
    w.xCmdFind_Click();
    w.xTxtDong->setText(QStringLiteral("중앙로 5길 3"));
    w.xCmdFind_Click();
    // The hook refers to a local list, so it is taken off before anything can return from the
    // test.
    http::setAttemptHook({});
    ASSERT_EQ(bodies.size(), 2);
    EXPECT_EQ(bodies[0], QByteArray(R"({"query":"중앙로5길"})"));
    EXPECT_EQ(bodies[1], QByteArray(R"({"query":"중앙로 5길 3"})"));
    EXPECT_EQ(ui.texts(), QStringList(2, QStringLiteral("우편번호 명부에 없는 주소입니다.")));
    EXPECT_EQ(b.txtData[5]->text(), QString());
}

TEST(frmChangeZip, SeveralHitsAreOfferedAndOnlyAPickWrites) {
    TempHome home;
    // The second code has seven digits to show where a pick cuts its line.
    addresses::AddressService s(addresses::addressLines(
        {"06236\t서울 강남구 테헤란로 152\t(역삼동)", "1234567\t서울 강남구 역삼로\t(역삼동)", "06100\t서울 강남구 역삼동\t"}));
    Boxes b;
    {
        frmChangeZip w(QStringLiteral("1"), b.span());
        w.show();
        w.xTxtDong->setText(QStringLiteral("역삼동"));
        w.xCmdFind_Click();
        // The list has a header line with the count above the three hits.
        ASSERT_EQ(w.listZipCode->count(), 4);
        EXPECT_EQ(w.listZipCode->item(0)->text(), QStringLiteral("우편번호      주    소       총3건 -선택하세요-"));
        EXPECT_EQ(w.listZipCode->item(3)->text(), QStringLiteral(" 06100 서울 강남구 역삼동"));
        // The first hit is selected from the start. Down, up and down again therefore end on the
        // second hit.
        EXPECT_EQ(w.listZipCode->currentRow(), 1);
        EXPECT_FALSE(w.listZipCode->isHidden());
        QTest::keyClick(w.listZipCode, Qt::Key_Down);
        QTest::keyClick(w.listZipCode, Qt::Key_Up);
        QTest::keyClick(w.listZipCode, Qt::Key_Down);
        EXPECT_EQ(b.txtData[8]->text(), QString()) << "moving through the list writes nothing";
        EXPECT_TRUE(w.isVisible());
        // The code is taken from the first seven characters of the line. The line begins with a
        // blank, so " 1234567" is cut to " 123456" and trimmed to 123456.
        QTest::keyClick(w.listZipCode, Qt::Key_Return);
        EXPECT_EQ(b.txtData[8]->text(), QStringLiteral("123456")) << "seven characters with the blank, trimmed";
        EXPECT_EQ(b.txtData[6]->text(), QStringLiteral("자택 주소"));
    }
    // Both ways out have to leave the box empty: Escape, and Return on the header line. Each needs
    // a new window because the one before has closed.
    for (int key : {int(Qt::Key_Escape), int(Qt::Key_Home)}) {
        b.txtData[8]->clear();
        frmChangeZip w(QStringLiteral("1"), b.span());
        w.show();
        w.xTxtDong->setText(QStringLiteral("역삼동"));
        w.xCmdFind_Click();
        if (key == Qt::Key_Home) {
            // The header line: closes without writing.
            QTest::keyClick(w.listZipCode, Qt::Key_Home);
            QTest::keyClick(w.listZipCode, Qt::Key_Return);
        } else {
            QTest::keyClick(w.listZipCode, Qt::Key_Escape);
        }
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(b.txtData[8]->text(), QString());
    }
}

TEST(frmChangeZip, AMouseClickOnAHitPicksIt) {
    TempHome home;
    Boxes b;
    frmChangeZip w(QStringLiteral("0"), b.span());
    w.show();
    // The list is filled directly, so no service is needed for this test.
    w.listZipCode->fill({{"06236", "A B"}, {"06134", "C D"}});
    w.listZipCode->show();
    const QRect line1 = w.listZipCode->visualItemRect(w.listZipCode->item(1));
    // Row 1 is selected already and the click changes no selection, so the pick has to come from
    // the click itself. Item views take their mouse events on the viewport.
    QTest::mouseClick(w.listZipCode->viewport(), Qt::LeftButton, {}, line1.center());
    EXPECT_EQ(b.txtData[5]->text(), QStringLiteral("06236")) << "the line already selected, clicked";
    EXPECT_FALSE(w.isVisible());
}

}  // namespace

// --- the window, the breakdown and the province shortening ------------------------

TEST(frmChangeZip, TheWindowOpensShortWithTheCountOnlyBoxForOneAccount) {
    TempHome home;
    Boxes b;
    // The second id differs from the first in one capital letter, which shows that the comparison
    // minds the case.
    for (const char* id : {"hoewon2", "Hoewon2", "demo"}) {
        gUserId = QString::fromUtf8(id);
        frmChangeZip w(QStringLiteral("0"), b.span());
        // The designed height holds the title bar: the frame "변환정보" lies wholly out of view.
        EXPECT_EQ(w.height() + ui::windowFrame(w).height(), twipsToPx(5355));
        EXPECT_LE(w.height(), w.Frame2->y()) << id;
        EXPECT_EQ(w.width(), twipsToPx(9225));
        EXPECT_EQ(!w.xChkSuMan->isHidden(), std::string(id) == "hoewon2") << id;
    }
    // The id is a global and would carry over into the tests that follow.
    gUserId.clear();
}

TEST(frmChangeZip, TheAddressOnViewBecomesTheSearchTextSelected) {
    TempHome home;
    Boxes b;
    // Two blanks stand between the first words. They have to become one and must not leave an
    // empty word in the breakdown.
    b.txtData[6]->setText(QStringLiteral("가나도  다라시 마바구"));
    b.txtData[7]->setText(QStringLiteral("사아로 10 3.5층"));
    frmChangeZip w(QStringLiteral("1"), b.span());
    w.xTxtBun[0]->setText(QStringLiteral("old"));
    w.xTxtCount->setText(QStringLiteral("진행"));
    // Called directly, so the breakdown runs at this point and not whenever a resize event
    // arrives. With tag 1 it reads boxes 6 and 7.
    w.Form_Resize();
    EXPECT_EQ(w.Text2->text(), QStringLiteral("가나도 다라시 마바구 사아로 10 3.5층"));
    QStringList words;
    for (QLineEdit* t : w.xTxtJuso) words << t->text();
    EXPECT_EQ(words, (QStringList{"가나도", "다라시", "마바구", "사아로", "10", "3.5층"}));
    // The search text starts at the road name, so the first three words are left out. The point is
    // dropped as well: 3.5층 becomes 35층.
    EXPECT_EQ(w.xTxtDong->text(), QStringLiteral("사아로 10 35층"));
    EXPECT_EQ(w.xTxtDong->selectedText(), w.xTxtDong->text());
    EXPECT_EQ(w.xTxtBun[0]->text(), QString());
    EXPECT_EQ(w.xTxtCount->text(), QStringLiteral("진행")) << "the progress text is not the breakdown's";

    // A lot number after a 동 gives no search text, so whatever was typed has to stay.
    b.txtData[6]->setText(QStringLiteral("가나시 다라구 사아동 12-3"));
    b.txtData[7]->clear();
    w.xTxtDong->setText(QStringLiteral("typed"));
    w.Form_Resize();
    EXPECT_EQ(w.xTxtDong->text(), QStringLiteral("typed")) << "no rule leaves the box";
}

TEST(frmChangeZip, APastedProvinceIsShortenedButTypingIsNot) {
    TempHome home;
    Boxes b;
    frmChangeZip w(QStringLiteral("0"), b.span());
    w.Form_Resize();
    // Leaving a box empties the tag. The first change after that is shortened and sets the tag to
    // Changed, and later ones are left alone.
    w.xTxtJuso_LostFocus(0);
    w.xTxtJuso[0]->setText(QStringLiteral("서울특별시 중구"));
    EXPECT_EQ(w.xTxtJuso[0]->text(), QStringLiteral("서울 중구"));
    w.xTxtJuso_LostFocus(3);
    // This uses up the one change that would be shortened, so the keys below arrive with the tag
    // set.
    w.xTxtJuso[0]->clear();  // the first change after the tag emptied: "" stays ""
    // The keys are sent one by one because setText would put the text in as a single change, like
    // a paste.
    for (const QChar c : QStringLiteral("서울특별시 중구")) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w.xTxtJuso[0], &key);
    }
    EXPECT_EQ(w.xTxtJuso[0]->text(), QStringLiteral("서울특별시 중구"));
    EXPECT_EQ(w.xTxtJusoTag, QStringLiteral("Changed"));
    w.xTxtJuso_LostFocus(0);
    EXPECT_EQ(w.xTxtJusoTag, QString());
}

TEST(frmChangeZip, AnAnswerWithTooFewFieldsStopsTheSearchWithAnError) {
    TempHome home;
    // The first line is complete and the second lacks its third field. The good hit must not be
    // written either, so the whole answer has to be read before any use is made of it.
    addresses::AddressService s(addresses::addressLines({"04524\t서울 중구\t세종대로", "04525\t서울 중구"}));
    Boxes b;
    ScriptedUi ui;
    frmChangeZip w(QStringLiteral("0"), b.span());
    w.xTxtDong->setText(QStringLiteral("중구"));
    w.xCmdFind_Click();
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Subscript out of range")});
    EXPECT_TRUE(w.Picture1->isHidden());
    EXPECT_EQ(b.txtData[5]->text(), QString());
    const QByteArray log = home.read(QStringLiteral("Log/") + sys::today().toString(QStringLiteral("yyyyMMdd")) + ".log");
    EXPECT_TRUE(log.contains("frmChangeZip\txCmdFind_Click\t9"));
}

TEST(frmChangeZip, NothingIsClippedHiddenOrOverlapping) {
    TempHome home;
    Boxes b;
    // This id brings up the extra check box, so the layout is checked with all boxes in place.
    gUserId = QStringLiteral("hoewon2");
    frmChangeZip w(QStringLiteral("0"), b.span());
    // The window opens short with its lower frame out of view. The taller size brings that frame
    // into the check.
    layout::show(w, twipsSize(9225, 9180));
    EXPECT_THAT(layout::problems(&w), ::testing::IsEmpty());
    EXPECT_THAT(layout::problemsOnScreen(w, {1366, 768}), ::testing::IsEmpty());
    // The designed sizes with their fractions, not cut to whole points.
    EXPECT_EQ(w.xTxtDong->font().pointSizeF(), 11.25);
    EXPECT_EQ(w.listZipCode->font().pointSizeF(), 9.75);
    EXPECT_EQ(w.lblMessage->font().pointSizeF(), 14.25);
    gUserId.clear();
}

TEST(frmChangeZip, TheHitListShowsWholeLinesOnly) {
    TempHome home;
    Boxes b;
    frmChangeZip w(QStringLiteral("0"), b.span());
    layout::show(w, twipsSize(9225, 9180));
    // Three lengths, from a few lines to far more than fit, because the list may take its height
    // from the number of hits.
    for (int hits : {3, 30, 300}) {
        QVector<AddressReply::Hit> list;
        // The number is padded to five digits: 6000 gives 06000.
        for (int i = 0; i < hits; ++i) list.push_back({QStringLiteral("%1").arg(6000 + i, 5, 10, QLatin1Char('0')), "서울 중구 세종대로"});
        w.listZipCode->fill(list);
        w.listZipCode->show();
        // The pending layout has to be done before the positions of the lines are read.
        QApplication::processEvents();
        const QRect seen = w.listZipCode->viewport()->rect();
        for (int row = 0; row < w.listZipCode->count(); ++row) {
            const QRect line = w.listZipCode->visualItemRect(w.listZipCode->item(row));
            // A line is either wholly inside the viewport or wholly outside it. One that merely
            // touches the edge would be shown cut.
            EXPECT_TRUE(seen.contains(line) || !seen.intersects(line)) << hits << " hits: line " << row << " is cut";
        }
        // Fitting whole lines may shorten the list but must not push it below its designed bottom.
        EXPECT_LE(w.listZipCode->geometry().bottom(), twipsRect(90, 420, 9075, 3540).bottom()) << hits;
    }
}

// --- the batch fill ------------------------------------------------------------------

namespace {

void makeMemberFile(const TempHome& home, std::initializer_list<std::pair<const char*, const char*>> addresses) {
    // Lets one test build the file twice in the same folder. The database from the first time has
    // to be closed before.
    QFile::remove(home.file(QStringLiteral("Member.mdb")));
    gDbMember = dao::Database::Create(home.file(QStringLiteral("Member.mdb")));
    // The columns carry the names that the batch reads and writes. Both postal codes start empty,
    // which marks a row as needing them.
    gDbMember.Execute(QStringLiteral("CREATE TABLE 회원명부 (일자 TEXT, 성명 TEXT, 직책 TEXT, 주소11 TEXT, 주소12 TEXT, "
                                     "우편번호1 TEXT, 주소21 TEXT, 주소22 TEXT, 우편번호2 TEXT, codeman INTEGER)"));
    // Members are numbered from 1 in the order given, so a test can ask for a row by its number.
    int codeman = 1;
    for (const auto& [company, home2] : addresses)
        gDbMember.Execute(QStringLiteral("INSERT INTO 회원명부 VALUES ('', '', '', ?, '', '', ?, '', '', ?)"),
                          {QString::fromUtf8(company), QString::fromUtf8(home2), codeman++});
}

TEST(frmChangeZipBatch, TheButtonExpandsAndRunsOrCollapsesAndTheSearchStillServesItsGroup) {
    TempHome home;
    addresses::AddressService s(addresses::addressLines({"04524\t서울 가나구 다라로 12\t", "06236\t서울 가나구 마바로 7\t"}));
    // Both addresses of member 1 are among the served lines, while the one of member 2 is not.
    makeMemberFile(home, {{"서울 가나구 다라로 12", "서울 가나구 마바로 7"}, {"", "서울 가나구 사아동 1-2"}});
    Boxes b;
    ScriptedUi ui;
    frmChangeZip w(QStringLiteral("1"), b.span());
    // The whole walk runs inside this call, so its results can be checked right after it. The
    // window grows first, which brings the progress into view.
    w.xCmdJunC2_Click();
    EXPECT_EQ(w.height() + ui::windowFrame(w).height(), twipsToPx(9705));
    EXPECT_GE(w.height(), w.Text2->geometry().bottom()) << "the frame and the address line in view";
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("전체 자료 2건중 우편번호가 없는 2건을 변환 하였습니다.")});
    EXPECT_EQ(w.xTxtCount->text(), QStringLiteral("성공2  2/2"));
    EXPECT_TRUE(w.ProgressBar1->isHidden());
    // The flag is shared with the rest of the program and has to be off again once the walk is
    // over.
    EXPECT_FALSE(gBusy);
    EXPECT_EQ(gDbMember.Scalar(QStringLiteral("SELECT 우편번호1 || '/' || 우편번호2 FROM 회원명부 WHERE codeman = 1")).toString(),
              QStringLiteral("04524/06236"));

    // The same button now finds the window tall and takes it back to its short height.
    w.xCmdJunC2_Click();
    EXPECT_EQ(w.height() + ui::windowFrame(w).height(), twipsToPx(5355));
    EXPECT_EQ(ui.shown.size(), 1u) << "collapsing runs nothing";

    // The walk has dealt with both address groups by now. The search has to write into the home
    // box all the same, as tag 1 asked for.
    w.xTxtDong->setText(QStringLiteral("다라로 12"));
    w.xCmdFind_Click();
    EXPECT_EQ(b.txtData[8]->text(), QStringLiteral("04524")) << "the home group the window was opened for";
    gDbMember.Close();
}

TEST(frmChangeZipBatch, ClosingDuringTheWalkStopsItAndThenCloses) {
    TempHome home;
    addresses::AddressService s(addresses::addressLines({"04524\t서울 가나구 다라로 12\t"}));
    makeMemberFile(home, {{"서울 가나구 다라로 12", ""}, {"서울 가나구 다라로 12", ""}});
    Boxes b;
    ScriptedUi ui;
    frmChangeZip w(QStringLiteral("0"), b.span());
    // A timer of zero fires when events are next processed, which the walk does between its steps.
    // The request to close therefore arrives in the middle of it.
    QTimer::singleShot(0, &w, [&] {
        // reject() during a walk asks it to stop and leaves the window open. The result is set
        // after the walk has ended, inside the click below.
        w.reject();
        EXPECT_TRUE(w.batchRunning()) << "the window waits for the walk";
    });
    w.xCmdJunC2_Click();
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_TRUE(ui.shown.empty());
    // Both codes are still empty, so the stop is noticed before anything is written and not after
    // the row in hand.
    EXPECT_EQ(gDbMember.Scalar(QStringLiteral("SELECT count(*) FROM 회원명부 WHERE 우편번호1 = ''")).toInt(), 2)
        << "stopped before the first group";
    gDbMember.Close();
}

TEST(frmChangeZipBatch, TheClosingMessageCountsWithSeparatorsAndTellsAStoppedService) {
    TempHome home;
    // The base points at a local port where no service is expected to answer. The walk then stops,
    // and the message gets a second line that says so.
    home.write(QStringLiteral("hoewon.ini"), "[service]\nbaseUrl=http://127.0.0.1:9\n");
    makeMemberFile(home, {{"서울 가나구 다라로 12", ""}});
    Boxes b;
    ScriptedUi ui;
    frmChangeZip w(QStringLiteral("0"), b.span());
    w.xCmdJunC2_Click();
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("전체 자료 1건중 우편번호가 없는 0건을 변환 하였습니다.\r\n"
                                                     "주소검색 서비스에 연결하지 못해 작업을 멈췄습니다.")});
    // Closed here because the next call removes the file and creates it again under the same name.
    gDbMember.Close();

    makeMemberFile(home, {});
    frmChangeZip again(QStringLiteral("0"), b.span());
    // The message of the first walk would otherwise still be in the list and hide whether the
    // second one showed any.
    ui.shown.clear();
    again.xCmdJunC2_Click();
    EXPECT_TRUE(ui.shown.empty()) << "no member with an address: no message";
    gDbMember.Close();
}

}  // namespace
