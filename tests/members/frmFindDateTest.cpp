#include "members/frmFindDate.h"

#include "TestSupport.h"
#include "LayoutCheck.h"
#include "members/MemberList.h"
#include "platform/text/Cp949.h"
#include "shared/FindState.h"

#include <QDateEdit>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// Every dialog of these tests meets a scripted user.
struct CleanStack {
    ScriptedUi ui;
    CleanStack() { reset(); }
    ~CleanStack() { reset(); }
    static void reset() {
        gFindCond.fill({});
        gFindCondOld.fill({});
    }
};

QByteArray dateFile(std::initializer_list<const char*> lines) {
    QByteArray out;
    for (const char* l : lines) out += QByteArray(l) + "\r\n";
    return out;
}

TEST(frmFindDate, AMissingFileOpensOnTodayAndIsCreated) {
    TempHome home;
    FixedClock clock(QDateTime(QDate(2024, 3, 10), QTime(9, 0)));
    CleanStack clean;
    QDir().mkpath(home.file(QStringLiteral("옵션")));
    gFindFrom = QStringLiteral("x");
    frmFindDate d;
    EXPECT_TRUE(clean.ui.shown.empty());
    EXPECT_EQ(gFindFrom, QString());
    EXPECT_EQ(d.DTPicker1->date(), QDate(2024, 3, 10));
    EXPECT_EQ(d.DTPicker2->date(), QDate(2024, 3, 10));
    EXPECT_EQ(home.read(QStringLiteral("옵션/Date.opt")), dateFile({"2024", "03", "10", "2024", "03", "10"}));
    EXPECT_FALSE(d.optScope[1]->isEnabled());
    EXPECT_EQ(d.DTPicker1->displayFormat(), QStringLiteral("yyyy.MM.dd"));
}

TEST(frmFindDate, TheLastWholeGroupIsReadWithCarriesAndAReversedPeriodIsSwapped) {
    TempHome home;
    CleanStack clean;
    home.write(QStringLiteral("옵션/Date.opt"),
               dateFile({"2020", "1", "1", "2020", "1", "2", "2024", "13", "1", "2024", "2", "30", "2025"}));
    frmFindDate d;
    EXPECT_EQ(d.DTPicker1->date(), QDate(2025, 1, 1));
    EXPECT_EQ(d.DTPicker2->date(), QDate(2024, 3, 1));
    d.Command1_Click(0);
    EXPECT_EQ(gFindFrom, QStringLiteral("2024.03.01"));
    EXPECT_EQ(gFindTo, QStringLiteral("2025.01.01"));
    EXPECT_EQ(home.read(QStringLiteral("옵션/Date.opt")), dateFile({"2024", "03", "01", "2025", "01", "01"}));
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST(frmFindDate, TheWholeDataScopeSavesAndEmptiesTheMainStackAndTheOtherKeepsIt) {
    TempHome home;
    CleanStack clean;
    QDir().mkpath(home.file(QStringLiteral("옵션")));
    const SqlCond c{QStringLiteral(" where (성명 = ?) "), {QStringLiteral("김")}};
    for (int scope : {0, 1}) {
        gFindCond[0] = c;
        gFindCondOld.fill({});
        frmFindDate d;
        EXPECT_TRUE(d.optScope[1]->isEnabled());
        EXPECT_TRUE(d.optScope[0]->isChecked());
        d.optScope[scope]->setChecked(true);
        d.Command1_Click(0);
        EXPECT_EQ(gFindCond[0].text, scope == 0 ? QString() : c.text) << scope;
        EXPECT_EQ(gFindCondOld[0].text, scope == 0 ? c.text : QString()) << scope;
    }
    EXPECT_TRUE(clean.ui.shown.empty());
}

TEST(frmFindDate, CancelAndTheCloseBoxHandBackMinusOneAndKeepTheStack) {
    TempHome home;
    CleanStack clean;
    const SqlCond c{QStringLiteral(" where (성명 = ?) "), {QStringLiteral("김")}};
    for (int way : {0, 1, 2}) {
        gFindCond[0] = c;
        gFindTo = QStringLiteral("x");
        frmFindDate d;
        if (way == 0) d.Command1_Click(1);
        if (way == 1) QTest::keyClick(&d, Qt::Key_Escape);
        if (way == 2) {
            d.show();
            d.close();
        }
        EXPECT_EQ(gFindFrom, QStringLiteral("-1")) << way;
        EXPECT_EQ(gFindTo, QString()) << way;
        EXPECT_EQ(gFindCond[0].text, c.text) << way;
    }
}

TEST(frmFindDate, AShortFileIsReportedAndTheDialogStillOpens) {
    TempHome home;
    FixedClock clock(QDateTime(QDate(2024, 3, 10), QTime(9, 0)));
    CleanStack clean;
    home.write(QStringLiteral("옵션/Date.opt"), dateFile({"2024", "03"}));
    frmFindDate d;
    EXPECT_EQ(clean.ui.texts(), QStringList{QStringLiteral("파일의 끝을 지나서 읽으려고 했습니다")});
    EXPECT_EQ(d.DTPicker1->date(), QDate(2024, 3, 10));
}

}  // namespace

namespace {

TEST(frmFindDate, NothingIsClippedHiddenOrOverlapping) {
    TempHome home;
    CleanStack clean;
    QDir().mkpath(home.file(QStringLiteral("옵션")));
    frmFindDate d;
    layout::show(d);
    EXPECT_THAT(layout::problems(&d), ::testing::IsEmpty());
}

}  // namespace
