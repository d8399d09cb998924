/*
 * Checks what the main screen shows for the current row of its list, and which values showing a
 * member writes back to the file. Screen puts members, dues and pictures in place directly, open()
 * loads the list with an optional WHERE clause, and DataRefresh() or Data1->MoveNext() moves
 * through it. Most tests then compare the controls with the stored rows. Positions given to
 * DataRefresh() start at 0, while the counter on the screen starts at 1. gDbMember and gBusy are
 * shared with the screen, so a test can read the file behind it or hold its display back.
 */
#include "members/frmTop.h"

#include "TopScreen.h"
#include "members/MemberList.h"
#include "members/SampleRecords.h"
#include "shared/DbPath.h"
#include "shared/GmSys.h"
#include "shared/UserInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The main screen over its list, with members and pictures written straight in.
struct Screen : TopScreen {
    // Member i gets codeman 1000000 + i and the name 회원i, so a test can tell from the position
    // which name to expect. The single transaction takes in all the rows and must be committed to
    // keep them.
    void addMany(int n) {
        dao::Transaction t(gDbMember);
        for (int i = 0; i < n; ++i)
            add(1000000 + i, {{QStringLiteral("성명"), QStringLiteral("회원%1").arg(i)}});
        t.commit();
    }
    QVariant stored(qint64 codeman, const QString& column) {
        // A column name cannot be a bound parameter, so it is put into the text of the statement;
        // the codeman is bound. The value comes from the file, not from the screen.
        return gDbMember.Scalar(QStringLiteral("SELECT %1 FROM 회원명부 WHERE codeman = ?").arg(column), {codeman});
    }
    void picture(const QString& name, int size) {
        QDir(gAppPath).mkpath(QStringLiteral("사진"));
        QImage image(size, size, QImage::Format_RGB32);
        image.fill(Qt::red);
        // The format is given explicitly, so the name may have any extension or none. The size is
        // what later tells one picture from another.
        ASSERT_TRUE(image.save(home.file(QStringLiteral("사진/") + name), "PNG"));
    }
};

TEST(frmTopDisplay, ShowsTheMemberAndItsPlaceInTheList) {
    Screen s;
    s.addMany(250);
    s.open();
    s.top->DataRefresh(6);
    EXPECT_EQ(s.top->lblCount->text(), QStringLiteral("현위치/총인원 : 7/250"));
    EXPECT_EQ(s.top->lblSelCount->text(), QStringLiteral("선 택 : 1"));
    EXPECT_EQ(s.top->txtData[1]->text(), QStringLiteral("회원6"));
    EXPECT_EQ(s.top->gLblNo->text(), QStringLiteral("고유번호 1000006"));
}

TEST(frmTopDisplay, RepairsNullsAndGivesAnEmptyCustomerCodeTheRecordNumber) {
    Screen s;
    // An invalid QVariant stands for a NULL in the column, as opposed to an empty string.
    const QVariant null;
    s.add(57, {{QStringLiteral("성명"), QStringLiteral("김철수")}, {QStringLiteral("전화2"), QStringLiteral("02-123-4567")},
               {QStringLiteral("전화3"), null}, {QStringLiteral("메모1"), null}, {QStringLiteral("분기구분"), null},
               {QStringLiteral("가입년월일"), null}, {QStringLiteral("참고14"), null}});
    s.open();
    EXPECT_EQ(s.top->txtData[1]->text(), QStringLiteral("김철수"));
    EXPECT_EQ(s.top->txtData[11]->text(), QStringLiteral("02-123-4567"));
    // 참고14 was NULL, so the box shows the codeman 57, and the same value has been written to the
    // file.
    EXPECT_EQ(s.top->txtData[33]->text(), QStringLiteral("57"));
    EXPECT_EQ(s.stored(57, QStringLiteral("참고14")), QVariant(QStringLiteral("57")));
    // The other NULL columns are repaired in the file too, but to an empty string.
    for (const char* column : {"전화3", "메모1", "분기구분", "가입년월일"})
        EXPECT_EQ(s.stored(57, QString::fromUtf8(column)), QVariant(QString())) << column;
    EXPECT_FALSE(gBusy);
}

TEST(frmTopDisplay, FlagColumnsChooseTheirControls) {
    struct Case {
        QVariant where, fee, timing, exclude, period, company;
        bool home, free, later, excluded, companyMark;
        const char* item;
    };
    const QVariant null;
    const auto t = [](const char* v) { return QVariant(QString::fromUtf8(v)); };
    // Only "1" in where means home, only "2" in fee means free and only "2" in timing means later.
    // For exclude, NULL, an empty string and "0" leave the tick off, while "1" and "3" set it.
    // NULL and "0" in period both choose the item "1", and "4" chooses "5".
    const Case cases[] = {
        {null, null, null, null, null, t("1"), false, false, false, false, true, "1"},
        {t(""), t("1"), t("1"), t(""), t("C"), t("0"), false, false, false, false, false, "3"},
        {t("0"), t("2"), t("2"), t("0"), t("0"), t("1"), false, true, true, false, true, "1"},
        {t("1"), t("0"), t("0"), t("1"), t("^"), t("0"), true, false, false, true, false, "30"},
        {t("2"), t(""), t(""), t("3"), t("4"), t("1"), false, false, false, true, true, "5"},
    };
    Screen s;
    int n = 0;
    // The column names do not tell their use here: 가입년월일 drives xOptSunNap, 입력일시 drives xChkPrint
    // and 인쇄추가 drives ChkAdd.
    for (const Case& c : cases)
        s.add(++n, {{QStringLiteral("배달장소"), c.where}, {QStringLiteral("납입유무"), c.fee},
                    {QStringLiteral("가입년월일"), c.timing}, {QStringLiteral("입력일시"), c.exclude},
                    {QStringLiteral("분기구분"), c.period}, {QStringLiteral("인쇄추가"), c.company}});
    s.open();
    for (int i = 0; i < n; ++i) {
        const Case& c = cases[i];
        s.top->DataRefresh(i);
        EXPECT_EQ(s.top->OptWhere[1]->isChecked(), c.home) << i;
        EXPECT_EQ(s.top->OptWhere[0]->isChecked(), !c.home) << i;
        EXPECT_EQ(s.top->OptKum[1]->isChecked(), c.free) << i;
        // The fee frame is hidden exactly when the member is free of dues.
        EXPECT_EQ(s.top->FrameKum->isHidden(), c.free) << i;
        EXPECT_EQ(s.top->xOptSunNap[1]->isChecked(), c.later) << i;
        EXPECT_EQ(s.top->xChkPrint->isChecked(), c.excluded) << i;
        EXPECT_EQ(s.top->ChkAdd->isChecked(), c.companyMark) << i;
        EXPECT_EQ(s.top->xCboKae->currentText(), QString::fromUtf8(c.item)) << i;
    }
}

TEST(frmTopDisplay, ShowsTheDuesOfTheWorkYearAndTheBalanceOfAllYears) {
    Screen s;
    s.add(1);
    // Months are stored from 0, matching the index of the boxes: 0 is January and 11 is December.
    // Only the 5,000 of December 2023 is unpaid.
    fixture::addDues(gDbMember, 1, 2024, 0, 30000, 1, QStringLiteral("2024.01.05"));
    fixture::addDues(gDbMember, 1, 2024, 1, 0, 0);
    fixture::addDues(gDbMember, 1, 2023, 11, 5000, 0);
    s.open();
    EXPECT_EQ(s.top->xtxtDon[0]->text(), QStringLiteral("30,000"));
    EXPECT_EQ(s.top->xTxtDate[0]->text(), QStringLiteral("2024.01.05"));
    EXPECT_TRUE(s.top->xCheckNap[0]->isChecked());
    EXPECT_EQ(s.top->xtxtDon[1]->text(), QString());  // amount 0
    EXPECT_FALSE(s.top->xCheckNap[1]->isChecked());
    for (int m = 2; m < 12; ++m) EXPECT_EQ(s.top->xtxtDon[m]->text(), QString()) << m;
    // The screen shows 2024, yet the balance takes in the unpaid row of 2023. The paid 30,000 does
    // not count.
    EXPECT_EQ(s.top->gLblMisu->text(), QStringLiteral("미수금 5,000 원"));

    // The flag is set before the date changes, and the months are then expected to follow the new
    // year.
    s.top->ready = true;
    s.top->xDtJobYear->setDate(QDate(2023, 6, 1));
    EXPECT_EQ(s.top->xDtJobYear->property("Tag").toString(), QStringLiteral("2023"));
    // A day within the year is brought back to January 1, and the year itself is kept in the Tag
    // property.
    EXPECT_EQ(s.top->xDtJobYear->date(), QDate(2023, 1, 1));
    EXPECT_EQ(s.top->xtxtDon[11]->text(), QStringLiteral("5,000"));
    EXPECT_EQ(s.top->xtxtDon[0]->text(), QString());
    EXPECT_FALSE(s.top->xCheckNap[0]->isChecked());
    EXPECT_EQ(s.top->gLblMisu->text(), QStringLiteral("미수금 5,000 원"));
    // Setting the ticks wrote nothing.
    EXPECT_EQ(fixture::dueRowCount(gDbMember, 1), 3);
    EXPECT_EQ(gDbMember.Scalar(QStringLiteral("SELECT 납입날짜 FROM 금액 WHERE 년도 = 2024 AND 월 = 0")),
              QVariant(QStringLiteral("2024.01.05")));
}

TEST(frmTopDisplay, MemberWithoutUnpaidRowsHasNoBalance) {
    Screen s;
    s.add(1);
    fixture::addDues(gDbMember, 1, 2024, 0, 30000, 1, QStringLiteral("2024.01.05"));
    s.open();
    EXPECT_EQ(s.top->gLblMisu->text(), QStringLiteral("미수금 없음"));
}

TEST(frmTopDisplay, AnUnpaidSumPastTheRangeBlanksOnlyItsOwnMembersBalance) {
    Screen s;
    for (qint64 m : {1, 2, 3}) {
        s.add(m);
        for (int month = 0; month < 12; ++month) fixture::addDues(gDbMember, m, 2024, month, 10000, 0);
    }
    // This is the largest signed 64-bit number, so adding the eleven other months of 10,000 goes
    // past the range.
    gDbMember.Execute(QStringLiteral("UPDATE 금액 SET 금액 = 9223372036854775807 WHERE 회원번호 = 2 AND 월 = 0"));
    s.open();
    // Twelve unpaid months of 10,000 make 120,000 for members 1 and 3. Member 2 gets an empty
    // label instead of a wrong sum, and the member after it is unaffected.
    const QStringList balances{QStringLiteral("미수금 120,000 원"), QString(), QStringLiteral("미수금 120,000 원")};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        if (i > 0) s.top->Data1->MoveNext();
        // Starts at month 1 because month 0 of member 2 holds the huge amount.
        for (int m = 1; m < 12; ++m) EXPECT_EQ(s.top->xtxtDon[m]->text(), QStringLiteral("10,000")) << m;
        EXPECT_EQ(s.top->gLblMisu->text(), balances[i]);
    }
}

TEST(frmTopDisplay, TickingAMonthWritesItWithTheWorkingDate) {
    // Set before the screen is built, so that both the work year 2024 and the date written by the
    // tick come from this clock.
    FixedClock clock(QDateTime(QDate(2024, 3, 9), QTime(10, 0)));
    Screen s;
    s.add(1);
    s.open();
    // The amount has to be in the box before the tick, because the tick is what writes the row.
    // "12,000" is stored as the number 12000.
    s.top->xtxtDon[2]->setText(QStringLiteral("12,000"));
    s.top->xCheckNap[2]->setChecked(true);
    EXPECT_EQ(s.top->xTxtDate[2]->text(), QStringLiteral("2024.03.09"));
    const QVariantList row = gDbMember.OpenRecordset(QStringLiteral("SELECT * FROM 금액"), dao::RecordsetType::Snapshot).Values();
    EXPECT_EQ(row, (QVariantList{1, 2024, 2, 12000, 1, QStringLiteral("2024.03.09")}));
    // Taking the tick away keeps the row and makes its amount unpaid, so the balance rises to
    // 12,000 and the row count stays 1.
    s.top->xCheckNap[2]->setChecked(false);
    EXPECT_EQ(s.top->gLblMisu->text(), QStringLiteral("미수금 12,000 원"));
    EXPECT_EQ(fixture::dueRowCount(gDbMember, 1), 1);
}

TEST(frmTopDisplay, WhileBusyOnlyTheCountersFollow) {
    Screen s;
    s.add(1, {{QStringLiteral("성명"), QStringLiteral("하나")}});
    s.add(2, {{QStringLiteral("성명"), QStringLiteral("둘")}, {QStringLiteral("전화3"), QVariant()}});
    s.open();
    // The flag is up only during the move. The counter goes to 2/2, but the boxes keep member 1
    // and the NULL of member 2 is not repaired.
    gBusy = true;
    s.top->Data1->MoveNext();
    gBusy = false;
    EXPECT_EQ(s.top->txtData[1]->text(), QStringLiteral("하나"));
    EXPECT_EQ(s.top->gLblNo->text(), QStringLiteral("고유번호 1"));
    EXPECT_EQ(s.top->lblCount->text(), QStringLiteral("현위치/총인원 : 2/2"));
    EXPECT_TRUE(s.stored(2, QStringLiteral("전화3")).isNull());  // not repaired
    EXPECT_EQ(s.stored(2, QStringLiteral("참고14")), QVariant(QString()));
}

TEST(frmTopDisplay, BoxesTouchedSinceTheLastMemberShowTheNextOneAfreshEvenWithTheSameText) {
    Screen s;
    // Both members hold the same texts, so comparing the text alone could not show that a box
    // needs to be set again.
    for (qint64 c : {1, 2})
        s.add(c, {{QStringLiteral("성명"), QStringLiteral("같은이름")}, {QStringLiteral("전화1"), QStringLiteral("02-1")},
                  {QStringLiteral("메모1"), QStringLiteral("같은 메모")}, {QStringLiteral("메모2"), QStringLiteral("둘째")}});
    s.open();
    QLineEdit* name = s.top->txtData[1];
    QLineEdit* phone = s.top->txtData[10];
    name->selectAll();
    // insert() acts like typing, whereas setText() would clear the modified flag and the undo
    // history that this test needs.
    name->insert(QStringLiteral("고친이름"));  // as typed: modified, with undo
    phone->setCursorPosition(2);             // only the cursor moved
    s.top->RtxtData[0]->insertPlainText(QStringLiteral("덧붙임 "));
    s.top->DataRefresh(1);
    EXPECT_EQ(s.top->gLblNo->text(), QStringLiteral("고유번호 2"));
    EXPECT_EQ(name->text(), QStringLiteral("같은이름"));
    EXPECT_FALSE(name->isModified());
    EXPECT_FALSE(name->isUndoAvailable());
    // The phone text never changed; only the cursor had moved, and it too must return to the
    // start.
    EXPECT_EQ(phone->cursorPosition(), 0);
    EXPECT_EQ(s.top->RtxtData[0]->toPlainText(), QStringLiteral("같은 메모"));
    EXPECT_FALSE(s.top->RtxtData[0]->document()->isUndoAvailable());
    EXPECT_EQ(s.top->RtxtData[1]->toPlainText(), QStringLiteral("둘째"));
}

// Everything a memo box shows or keeps: its text and formats, its cursor and
// its edit history.
QString memoState(QTextEdit* box) {
    const QTextDocument* doc = box->document();
    const QTextCursor c = box->textCursor();
    QString out = doc->toHtml();
    out += QStringLiteral("|cursor %1-%2 modified %3 undo %4 redo %5 blocks %6 scrolled %7")
               .arg(c.anchor())
               .arg(c.position())
               .arg(doc->isModified())
               .arg(doc->isUndoAvailable())
               .arg(doc->isRedoAvailable())
               .arg(doc->blockCount())
               .arg(box->verticalScrollBar()->value());
    // Writes out the properties of a format as key and value. The map is ordered by key, so equal
    // formats give equal text.
    const auto formats = [](const QTextFormat& f) {
        QString t;
        const auto p = f.properties();
        for (auto it = p.begin(); it != p.end(); ++it) t += QStringLiteral("%1=%2;").arg(it.key()).arg(it.value().toString());
        return t;
    };
    out += u'|' + formats(c.charFormat()) + u'|' + formats(c.blockFormat());
    // Goes through the blocks and their fragments as well, so that a difference in position,
    // length or format counts even where the HTML would not show it.
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        out += QStringLiteral("|%1:%2 %3 %4").arg(b.position()).arg(b.length()).arg(formats(b.blockFormat()), formats(b.charFormat()));
        for (auto it = b.begin(); !it.atEnd(); ++it)
            out += QStringLiteral(" [%1 %2]").arg(it.fragment().length()).arg(formats(it.fragment().charFormat()));
    }
    return out;
}

TEST(frmTopDisplay, AValueWiderThanItsBoxShowsItsBeginning) {
    Screen s;
    // 24 characters here and 25 in the company name, both meant to be wider than their boxes.
    const QString name = QStringLiteral("조수미").repeated(8);
    const QString company = QStringLiteral("가나다라마").repeated(5);
    s.add(1, {{QStringLiteral("성명"), name}, {QStringLiteral("회사명"), company}});
    s.add(2, {{QStringLiteral("성명"), QStringLiteral("짧은이름")}});
    s.open();
    s.top->show();
    const auto beginningShown = [&](const char* when) {
        // Lets pending events run first, as work done on activation can still move the cursor or
        // the text.
        QCoreApplication::processEvents();
        for (QLineEdit* box : {s.top->txtData[1], s.top->txtData[9]}) {
            EXPECT_EQ(box->cursorPosition(), 0) << when;
            // The cursor stands at position 0, so a rectangle in the left quarter of the box means
            // that the text has not been scrolled away from its beginning.
            EXPECT_LT(box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), box->width() / 4) << when;
        }
    };
    beginningShown("after the first activation, which sets the boxes' lengths");
    s.top->DataRefresh(1);
    s.top->DataRefresh(0);
    beginningShown("after moving back to the member");
    ASSERT_EQ(s.top->txtData[1]->text(), name);
    // Confirms the premise: if the name fitted into the box, the checks above would prove nothing.
    EXPECT_GT(s.top->txtData[1]->fontMetrics().horizontalAdvance(name), s.top->txtData[1]->width());
}

TEST(frmTopDisplay, EachMemberLeavesTheMemoBoxesAsIfTheyWereFreshlySet) {
    Screen s;
    // Covers one and several lines, an empty memo, line breaks at the end and at the start, a lone
    // carriage return, a tab, blank lines and a text long enough to wrap. The first memo comes
    // again at the end, after the others have passed through the box.
    const QStringList memos = {QStringLiteral("한 줄"), QStringLiteral("두 줄\n둘째"), QString(), QStringLiteral("끝 줄바꿈\n"),
                               QStringLiteral("\r\n앞"), QStringLiteral("a\rb\tc"), QStringLiteral("x\n\n\ny"),
                               QString(300, u'긴'), QStringLiteral("한 줄")};
    qint64 codeman = 1;
    // The suffix keeps the two memos of a member different, so boxes filled the wrong way round
    // would be noticed.
    for (const QString& m : memos) s.add(codeman++, {{QStringLiteral("메모1"), m}, {QStringLiteral("메모2"), m + QStringLiteral("2")}});
    s.open();
    for (int i = 0; i < memos.size(); ++i) {
        s.top->DataRefresh(i);
        for (int box = 0; box < 2; ++box) {
            QTextEdit fresh;
            fresh.setAcceptRichText(false);
            // The same size gives the same wrapping and scroll position, which memoState() also
            // compares.
            fresh.resize(s.top->RtxtData[box]->size());
            fresh.setPlainText(box == 0 ? memos[i] : memos[i] + QStringLiteral("2"));
            EXPECT_EQ(memoState(s.top->RtxtData[box]), memoState(&fresh)) << "member " << i << " box " << box;
        }
    }
    // Typed into afterwards, the box takes it as typed text.
    s.top->RtxtData[0]->insertPlainText(QStringLiteral("덧"));
    EXPECT_TRUE(s.top->RtxtData[0]->document()->isUndoAvailable());
    // The list stands on the last member, whose memo is 한 줄. The typed text lands in front of it
    // because the cursor was left at the start.
    EXPECT_EQ(s.top->RtxtData[0]->toPlainText(), QStringLiteral("덧한 줄"));
}

TEST(frmTopDisplay, TheGroupListHasEachGroupOnceAsFirstWrittenInOrder) {
    Screen s;
    // Spellings that differ only in case count as one group, and the first one written is kept:
    // "abc" before "ABC" and "Abc", "A" before "a", "b" before "B". The empty group here and the
    // NULL added below are left out.
    const char* groups[] = {"abc", "ABC", "", "정회원", "b", "Abc", "A", "a", "후원", "B", "정회원", "b"};
    qint64 codeman = 1;
    for (const char* g : groups) s.add(codeman++, {{QStringLiteral("그룹"), QString::fromUtf8(g)}});
    s.add(codeman++, {{QStringLiteral("그룹"), QVariant()}});
    s.open();
    s.top->RefreshGroup();
    QStringList shown;
    for (int i = 0; i < s.top->listGroup->count(); ++i) shown << s.top->listGroup->item(i)->text();
    // As the plain distinct query over the whole table gives them.
    QStringList plain;
    for (dao::Recordset rs = gDbMember.OpenRecordset(QStringLiteral("Select distinct 그룹 from 회원명부 order by 그룹"),
                                                     dao::RecordsetType::Snapshot);
         !rs.isEOF(); rs.MoveNext())
        if (!rs.Value(0).toString().isEmpty()) plain << rs.Value(0).toString();
    EXPECT_EQ(shown, plain);
    EXPECT_EQ(shown, (QStringList{QStringLiteral("A"), QStringLiteral("abc"), QStringLiteral("b"), QStringLiteral("정회원"),
                                  QStringLiteral("후원")}));
}

TEST(frmTopDisplay, SelectionFollowsOneRowAndKeepsSeveral) {
    Screen s;
    s.addMany(5);
    s.open();
    auto& rs = s.top->Data1->Recordset;
    const dao::Bookmark first = rs.bookmark();
    s.top->Data1->MoveNext();
    // With one row marked, the mark moves along with the current row.
    EXPECT_EQ(s.top->DBGrid1->SelBookmarks, (QVector<dao::Bookmark>{rs.bookmark()}));
    EXPECT_NE(rs.bookmark(), first);

    rs.MoveLast();
    const dao::Bookmark last = rs.bookmark();
    // Three marks survive the move to row 1, and the counter shows the marks rather than the
    // current row.
    s.top->DBGrid1->SelBookmarks = {first, last, rs.bookmark() - 1};
    s.top->DataRefresh(1);
    EXPECT_EQ(s.top->DBGrid1->SelBookmarks.size(), 3);
    EXPECT_EQ(s.top->lblSelCount->text(), QStringLiteral("선 택 : 3"));
}

TEST(frmTopDisplay, EmptyListClearsTheFormOutsideNewRecordMode) {
    Screen s;
    s.add(1, {{QStringLiteral("성명"), QStringLiteral("하나")}, {QStringLiteral("메모1"), QStringLiteral("메모")}});
    fixture::addDues(gDbMember, 1, 2024, 0, 1000, 1, QStringLiteral("2024.01.05"));
    s.open();
    // Both controls are set away from what an empty list would show. The box must keep its text,
    // while ChkAdd must come back ticked.
    s.top->txtData[34]->setText(QStringLiteral("2020.01.01"));
    s.top->ChkAdd->setChecked(false);
    s.open(QStringLiteral("WHERE codeman < 0"));
    EXPECT_EQ(s.top->txtData[1]->text(), QString());
    EXPECT_EQ(s.top->txtData[34]->text(), QStringLiteral("2020.01.01"));  // bound to no column
    EXPECT_EQ(s.top->RtxtData[0]->toPlainText(), QString());
    EXPECT_EQ(s.top->xtxtDon[0]->text(), QString());
    EXPECT_FALSE(s.top->xCheckNap[0]->isChecked());
    EXPECT_EQ(s.top->gLblNo->text(), QString());
    EXPECT_EQ(s.top->gLblMisu->text(), QString());
    EXPECT_TRUE(s.top->ChkAdd->isChecked());
    EXPECT_TRUE(s.top->OptWhere[0]->isChecked());
    EXPECT_EQ(s.top->txtData[0]->property("Tag").toString(), QString());
    EXPECT_EQ(s.top->lblCount->text(), QStringLiteral("현위치/총인원 : 0/0"));
    EXPECT_EQ(s.top->lblSelCount->text(), QStringLiteral("선 택 : 0"));
    EXPECT_EQ(fixture::dueRowCount(gDbMember, 1), 1);  // clearing the ticks wrote nothing

    s.open();
    // A hidden xCmdAddNew is what puts the form in new-record mode. The same empty list then
    // leaves the typed name alone and counts the new record as 1/1.
    s.top->xCmdAddNew->hide();
    s.top->txtData[1]->setText(QStringLiteral("새회원"));
    s.open(QStringLiteral("WHERE codeman < 0"));
    EXPECT_EQ(s.top->txtData[1]->text(), QStringLiteral("새회원"));
    EXPECT_EQ(s.top->lblCount->text(), QStringLiteral("현위치/총인원 : 1/1"));
}

TEST(frmTopDisplay, DataRefreshRoundsHalvesToEven) {
    Screen s;
    s.addMany(20);
    s.open();
    // A half goes to the even neighbour: 12.5 becomes 12 and 13.5 becomes 14. 2.4 becomes position
    // 2, shown as 3.
    s.top->DataRefresh(12.5f);
    EXPECT_EQ(s.top->Data1->AbsolutePosition(), 12);
    s.top->DataRefresh(13.5f);
    EXPECT_EQ(s.top->Data1->AbsolutePosition(), 14);
    s.top->DataRefresh(2.4f);
    EXPECT_EQ(s.top->lblCount->text(), QStringLiteral("현위치/총인원 : 3/20"));

    s.open(QStringLiteral("WHERE codeman < 0"));
    // A marker text: it stays only if DataRefresh() on an empty list leaves the counter alone.
    s.top->lblCount->setText(QStringLiteral("untouched"));
    EXPECT_NO_THROW(s.top->DataRefresh(3));
    EXPECT_EQ(s.top->lblCount->text(), QStringLiteral("untouched"));
}

TEST(frmTopDisplay, PhotoSlotsTakeTheFirstExtensionFound) {
    Screen s;
    s.add(1000000);
    // Slot 0 has two candidates, and the .jpg of width 10 wins over the .gif of width 20. Slot 1
    // is found through an extension in capitals, and slot 2 through a name with none.
    s.picture(QStringLiteral("Member1000000_0.jpg"), 10);
    s.picture(QStringLiteral("Member1000000_0.gif"), 20);
    s.picture(QStringLiteral("Member1000000_1.GIF"), 30);
    s.picture(QStringLiteral("Member1000000_2"), 40);
    s.open();
    for (int n = 0; n < 3; ++n) {
        EXPECT_TRUE(s.top->glblPhoto[n]->isHidden()) << n;
        EXPECT_FALSE(s.top->cmdPDel[n]->isHidden()) << n;
    }
    EXPECT_EQ(s.top->gimgPhoto[0]->pixmap().width(), 10);
    EXPECT_EQ(s.top->gimgPhoto[1]->pixmap().width(), 30);
    EXPECT_EQ(s.top->gimgPhoto[2]->pixmap().width(), 40);
    // Although three pictures are loaded, only the first slot is visible.
    EXPECT_FALSE(s.top->photoSlots[0]->isHidden());
    EXPECT_TRUE(s.top->photoSlots[1]->isHidden());

    s.add(1000001);
    // The new member has no pictures, so those of the previous one must go and the placeholder
    // must return.
    s.open(QStringLiteral("WHERE codeman = 1000001"));
    EXPECT_TRUE(s.top->gimgPhoto[0]->pixmap().isNull());
    EXPECT_FALSE(s.top->glblPhoto[0]->isHidden());
    EXPECT_TRUE(s.top->cmdPDel[0]->isHidden());
}

TEST(frmTopDisplay, SampleMemberReceivesTheSamplePictures) {
    Screen s;
    // The widths 5 and 6 tell the two source pictures apart after they have been copied.
    QImage(5, 5, QImage::Format_RGB32).save(s.home.file(QStringLiteral("hoewon.jpg")), "PNG");
    QImage(6, 6, QImage::Format_RGB32).save(s.home.file(QStringLiteral("sample.jpg")), "PNG");
    s.add(kSampleCodeman1, {{QStringLiteral("전화1"), kSampleTel}});
    s.add(kSampleCodeman1 + 1, {{QStringLiteral("전화1"), kSampleTel}, {QStringLiteral("성명"), kSampleName2}});
    s.open();
    // open() has already shown the first sample member, and this move shows the second. Each gets
    // its own file in 사진, and the second shows the picture of width 5.
    s.top->DataRefresh(1);
    EXPECT_TRUE(QFileInfo::exists(s.home.file(QStringLiteral("사진/Member1000001_0"))));
    EXPECT_TRUE(QFileInfo::exists(s.home.file(QStringLiteral("사진/Member1000000_0"))));
    EXPECT_EQ(s.top->gimgPhoto[0]->pixmap().width(), 5);
}

TEST(frmTopDisplay, AddressSwitchesShowOneGroupAndRestoreTheOther) {
    Screen s;
    frmTop& top = *s.top;
    const std::vector<QWidget*> company = {top.cmdJuso, top.Label1[3], top.txtData[3], top.txtData[4], top.Label1[5], top.txtData[5]};
    const std::vector<QWidget*> homeGroup = {top.Label1[6], top.txtData[6], top.txtData[7], top.Label1[8], top.txtData[8]};
    // Filled beforehand so that the switch can be seen to clear it.
    top.lblDDD->setText(QStringLiteral("02"));
    top.cmdJuso_Click();
    for (QWidget* w : company) EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    for (QWidget* w : homeGroup) EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_EQ(top.lblDDD->text(), QString());
    // Switching back restores the whole company group, hides the home group and selects
    // OptWhere[0] again.
    top.cmdJuso2_Click();
    for (QWidget* w : company) EXPECT_FALSE(w->isHidden());
    for (QWidget* w : homeGroup) EXPECT_TRUE(w->isHidden());
    EXPECT_TRUE(top.OptWhere[0]->isChecked());
}

TEST(frmTopDisplay, HomeAddressFirstOrganisationShowsTheFilledAddress) {
    Screen s;
    // The organisation name decides which address is preferred, so it is set before the list is
    // opened.
    gUserInfo[0] = QStringLiteral("녹색나눔 협회");
    // Member 1 has only 주소21 filled and is shown with the home group, which hides cmdJuso. Member
    // 2 has 주소11, so moving there brings the company group back.
    s.add(1, {{QStringLiteral("주소11"), QString()}, {QStringLiteral("주소21"), QStringLiteral("서울 강서구")}});
    s.add(2, {{QStringLiteral("주소11"), QStringLiteral("부산 중구")}});
    s.open();
    EXPECT_TRUE(s.top->cmdJuso->isHidden());
    EXPECT_FALSE(s.top->txtData[6]->isHidden());
    s.top->DataRefresh(1);
    EXPECT_FALSE(s.top->cmdJuso->isHidden());
    EXPECT_FALSE(s.top->txtData[3]->isHidden());
}

}  // namespace
