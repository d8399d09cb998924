/*
 * Checks the window that moves members within a group and renumbers them. GroupSequence holds the
 * plain list work: finding the run of marked rows, placing it below a target and formatting the
 * numbered rows. In the window, List1 chooses the group, List2 takes the marks, and List3 takes
 * the target and shows the new order. A move stays in the lists until closing asks whether to save
 * it. Saving hands out numbers and keys by position, so a member takes the key of the place it
 * moved to.
 */
#include "maintenance/frmFindKyung.h"

#include "LayoutCheck.h"
#include "MemberFixture.h"
#include "TestSupport.h"
#include "platform/dao/Dao.h"

#include <QListWidget>
#include <QPushButton>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using SeqRun = GroupSequence::Run;

TEST(GroupSequence, RunsFromTheMarks) {
    struct Case {
        QVector<int> marked;
        int first, last;
    };
    // Marks at 1 and 5 take in rows 2 to 4 as well, and a single mark is both ends of its run.
    // With no marks both ends are -1, which can't be a row.
    const Case cases[] = {
        {{2, 3, 4}, 2, 4},
        {{0, 2, 3}, 0, 2},  // scattered: rows between move with the run
        {{1, 5}, 1, 5},
        {{4}, 4, 4},
        {{}, -1, -1},
    };
    for (const Case& c : cases) {
        const SeqRun r = GroupSequence::runOf(c.marked);
        EXPECT_EQ(r.first, c.first);
        EXPECT_EQ(r.last, c.last);
    }
}

TEST(GroupSequence, TheRunLandsBelowTheTarget) {
    struct Case {
        SeqRun run;
        int target;
        QVector<int> order;
    };
    // Each order lists the old row indexes in their new places. Moving 2 to 4 below 7 closes the
    // gap first, so 5, 6 and 7 come ahead of the run. A target inside the run, as in the second
    // case, changes nothing.
    const Case cases[] = {
        {{2, 4}, 7, {0, 1, 5, 6, 7, 2, 3, 4, 8, 9}},
        {{2, 4}, 3, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {{5, 6}, 1, {0, 1, 5, 6, 2, 3, 4, 7, 8, 9}},
        {{0, 1}, 9, {2, 3, 4, 5, 6, 7, 8, 9, 0, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(GroupSequence::movedOrder(10, c.run, c.target), c.order);
}

TEST(GroupSequence, RowsAndNumbering) {
    // A group code may itself contain "(", so the code can't be recovered from the row by cutting
    // at the first bracket.
    EXPECT_EQ(GroupSequence::groupRow(QStringLiteral("푸른("), 1, 50), QStringLiteral("푸른((1 ~ 50)"));
    // The number is padded with blanks to five characters and the name follows directly. Six
    // digits would not fit, and the next line expects that to throw.
    EXPECT_EQ(GroupSequence::sequenceRow(QStringLiteral("12"), QStringLiteral("푸른 101")), QStringLiteral("12   푸른 101"));
    EXPECT_ANY_THROW(GroupSequence::sequenceRow(QStringLiteral("123456"), QString()));
    const QStringList rows{QStringLiteral("7    가"), QStringLiteral("3    나"), QStringLiteral("3    다")};
    // Numbering starts from the number of the row that is now first, here 3, and runs on by one
    // whatever the other rows had: 3, 4, 5.
    EXPECT_EQ(GroupSequence::renumbered(rows, {1, 0, 2}),
              (QStringList{QStringLiteral("3    나"), QStringLiteral("4    가"), QStringLiteral("5    다")}));
    // Past the five-character field the move stops.
    EXPECT_ANY_THROW(GroupSequence::renumbered({QStringLiteral("99999가"), QStringLiteral("1    나")}, {0, 1}));
}

namespace {

// Ten members of one group with the numbers 11 to 20 and the keys k1 to k10, plus two odd ones.
// The lists are filled when the window is made, so it is created only after the members are in.
struct Window {
    TempHome home;
    dao::Database db;
    ScriptedUi boxes;
    std::unique_ptr<frmFindKyung> w;
    Window() {
        db = dao::Database::Create(home.file(QStringLiteral("m.mdb")));
        fixture::createMemberTables(db);
        for (int i = 1; i <= 10; ++i)
            fixture::addMember(db, i, {{"참고1", QStringLiteral("푸른(1)")}, {"이메일", QString::number(i + 10)},
                                       {"회사명", QStringLiteral("푸른 %1").arg(100 + i)},
                                       {"참고13", QStringLiteral("k%1").arg(i)}});
        // A number that isn't numeric counts as 0, so this group is listed as (0 ~ 0).
        fixture::addMember(db, 20, {{"참고1", QStringLiteral("햇살")}, {"이메일", QStringLiteral("없음")}});
        // A member with an empty group must not show up in List1.
        fixture::addMember(db, 21, {{"참고1", QString()}});
        w = std::make_unique<frmFindKyung>(db);
    }
    void open(int group) {
        w->List1->setCurrentRow(group);
        w->List1_Click();
    }
    // Marks the rows in List2, picks the target in List3 and presses the button. A group has to be
    // open first, or item(m) would be null.
    void move(std::initializer_list<int> marked, int target) {
        for (int m : marked) w->List2->item(m)->setSelected(true);
        w->List3->setCurrentRow(target);
        w->cmdAdd_Click();
    }
    QString at(qint64 codeman, const char* column) {
        return db.Scalar(QStringLiteral("SELECT %1 FROM 회원명부 WHERE codeman = ?").arg(dao::quoteName(QString::fromUtf8(column))),
                         {codeman}).toString();
    }
    QStringList rows(QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
        return out;
    }
};

}  // namespace

TEST(frmFindKyung, ListsGroupsAndRows) {
    Window f;
    layout::show(*f.w);
    EXPECT_THAT(layout::problems(f.w.get()), ::testing::IsEmpty());
    EXPECT_EQ(f.rows(f.w->List1), (QStringList{QStringLiteral("푸른(1)(11 ~ 20)"), QStringLiteral("햇살(0 ~ 0)")}));
    // A code holding "(" opens like any other.
    f.open(0);
    // item(0) of an empty list is null, so the test has to stop here if the count is wrong.
    ASSERT_EQ(f.w->List2->count(), 10);
    EXPECT_EQ(f.w->List2->item(0)->text(), QStringLiteral("11   푸른 101"));
    EXPECT_EQ(f.rows(f.w->List2), f.rows(f.w->List3));
}

TEST(frmFindKyung, AMoveIsSavedOnYesWithTheKeysStayingInPlace) {
    Window f;
    f.open(0);
    f.move({2, 3, 4}, 7);
    // The members now stand in the order 1, 2, 6, 7, 8, 3, 4, 5, 9, 10, so row 5 is 푸른 103 with
    // number 16.
    EXPECT_EQ(f.w->List3->item(5)->text(), QStringLiteral("16   푸른 103"));
    EXPECT_EQ(f.w->List3->currentRow(), 7);
    f.db.Execute(QStringLiteral("DELETE FROM 회원명부 WHERE codeman = 10"));  // deleted meanwhile: passed over
    // Another group's member with the record number of one that moved.
    fixture::addMember(f.db, 3, {{"참고1", QStringLiteral("햇살")}, {"이메일", QStringLiteral("99")},
                                 {"참고13", QStringLiteral("other")}});
    f.boxes.then(ui::Answer::Yes);
    EXPECT_TRUE(f.w->Form_QueryUnload());
    EXPECT_EQ(f.boxes.texts(), QStringList{QStringLiteral("수정된 사항을 저장하시겠습니까?")});
    EXPECT_EQ(f.boxes.shown[0].title, QStringLiteral("저장여부"));
    // Member 10 stood last and is gone, so nine are left and no number is skipped. Member 3, now
    // sixth, gets 16 and k6 in place of 13 and k3.
    const int expectedOrder[] = {1, 2, 6, 7, 8, 3, 4, 5, 9};
    for (int p = 0; p < 9; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(f.at(expectedOrder[p], "이메일"), QString::number(11 + p));
        EXPECT_EQ(f.at(expectedOrder[p], "참고13"), QStringLiteral("k%1").arg(p + 1));
    }
    // This row also has codeman 3, so it shows that saving stays within the open group.
    EXPECT_EQ(f.db.Scalar(QStringLiteral("SELECT 이메일 || 참고13 FROM 회원명부 WHERE 참고1 = '햇살' AND codeman = 3")).toString(),
              QStringLiteral("99other"));
}

TEST(frmFindKyung, ClosingAnswers) {
    {
        Window f;  // no move: no question
        EXPECT_TRUE(f.w->Form_QueryUnload());
        EXPECT_TRUE(f.boxes.shown.empty());
    }
    {
        Window f;  // nothing chosen still asks on closing
        f.open(0);
        f.w->cmdAdd_Click();
        EXPECT_EQ(f.boxes.texts(), QStringList{QStringLiteral("선택해 주세요")});
        f.move({0}, 9);
        // Two answers for two attempts to close. Cancel keeps the window open with the move still
        // in the lists; No then closes it without saving.
        f.boxes.then(ui::Answer::Cancel).then(ui::Answer::No);
        EXPECT_FALSE(f.w->Form_QueryUnload());
        EXPECT_EQ(f.w->List3->item(9)->text(), QStringLiteral("21   푸른 101"));  // numbered on from 12, the new first
        EXPECT_TRUE(f.w->Form_QueryUnload());
        // The list showed 21 for this member, but the database must still have the old number and
        // key.
        EXPECT_EQ(f.at(1, "이메일"), QStringLiteral("11"));
        EXPECT_EQ(f.at(1, "참고13"), QStringLiteral("k1"));
    }
}
