/*
 * Puts two candidates of the same name into 중복테이블, opens the window on them and reads the outcome
 * from the global gFindFrom. A pick leaves the member's number there; going on with the entry
 * leaves it empty. The member file and gFileName are global too, so the test closes the one and
 * restores the other.
 */
#include "members/frmDoubleInput.h"

#include "LayoutCheck.h"
#include "MemberFixture.h"
#include "TestSupport.h"
#include "shared/FindState.h"
#include "members/MemberDb.h"
#include "shared/Twips.h"
#include "shell/frmMyFile.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <utility>

TEST(frmDoubleInput, ListsTheCandidatesAndHandsBackThePick) {
    TempHome home;
    fixture::openMemberFolder(home.file(QString()));
    TableDefX(gDbMember.Name(), MemberDb::memberFields());
    gDbMember.Execute(QStringLiteral("INSERT INTO 중복테이블 (성명, 회사명, codeman) VALUES ('김철수', '예시상사', 41)"));
    gDbMember.Execute(QStringLiteral("INSERT INTO 중복테이블 (성명, codeman) VALUES ('김철수', 42)"));

    // The position caption follows the last file a dialog gave: none here.
    const QString lastFile = std::exchange(gFileName, QString());
    // A value from before the window opened, so that the empty string found after closing must
    // come from the window.
    gFindFrom = QStringLiteral("77");
    {
        frmDoubleInput d;
        layout::show(d);
        EXPECT_THAT(layout::problems(&d), ::testing::IsEmpty());
        EXPECT_EQ(d.size(), twipsSize(10065, 5595));
        EXPECT_DOUBLE_EQ(d.font().pointSizeF(), 9.75);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("중복데이타 리스트"));
        EXPECT_EQ(d.Label1->text(),
                  QStringLiteral("같은 성명이 존재합니다. 이름만 다른사람이라면 <입력 계속>을 누르시고 입력을 계속하십시요."));
        ASSERT_EQ(d.DBGrid1->rowCount(), 2);
        EXPECT_EQ(d.DBGrid1->horizontalHeaderItem(0)->text(), QStringLiteral("성명"));
        EXPECT_EQ(d.DBGrid1->horizontalHeaderItem(8)->text(), QStringLiteral("주소12"));
        EXPECT_EQ(d.DBGrid1->item(0, 2)->text(), QStringLiteral("예시상사"));
        EXPECT_EQ(d.Data1->text(), QStringLiteral("(1/2)"));
        EXPECT_TRUE(d.cmdGet[1]->isDefault());
        d.close();  // the close box goes on with the entry
    }
    EXPECT_EQ(gFindFrom, QString());
    {
        frmDoubleInput d;
        // This window is not shown, so the activation step is called by hand before a row is
        // chosen.
        d.Form_Activate();
        d.DBGrid1->setCurrentCell(1, 0);
        // Button 2 hands back the number of the current row, here row 1 with 42; button 1 clears
        // it again.
        d.cmdGet_Click(2);
        EXPECT_EQ(gFindFrom, QStringLiteral("42"));
        d.cmdGet_Click(1);
        EXPECT_EQ(gFindFrom, QString());
    }
    gDbMember.Close();
    gFileName = lastFile;
}
