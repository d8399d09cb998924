#include "members/frmSelectTm.h"

#include "LayoutCheck.h"
#include "TestSupport.h"
#include "platform/text/Cp949.h"
#include "shared/FindState.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

struct Range {
    TempHome home;
    ScriptedUi ui;
    Range() { QDir(home.file(QString())).mkpath(QStringLiteral("옵션")); }
    void store(const char* lines) { home.write(QStringLiteral("옵션/STerm.opt"), QByteArray(lines)); }
    QByteArray stored() const { return home.read(QStringLiteral("옵션/STerm.opt")); }
};

TEST(frmSelectTm, AMissingFileStartsWithTheWholeList) {
    Range r;
    gFindFrom = gFindTo = QStringLiteral("old");
    frmSelectTm dlg(30);
    EXPECT_EQ(gFindFrom, QString());
    EXPECT_EQ(gFindTo, QString());
    EXPECT_EQ(dlg.Label2->text(), QStringLiteral("전체 레코드 수 : 30"));
    EXPECT_EQ(dlg.txtTerm[0]->text(), QStringLiteral("1"));
    EXPECT_EQ(dlg.txtTerm[1]->text(), QStringLiteral("30"));
    EXPECT_EQ(r.stored(), QByteArray("1\r\n30\r\n"));
}

TEST(frmSelectTm, TheStoredRangeIsClampedToTheList) {
    Range r;
    r.store("1\r\n500\r\n");
    frmSelectTm dlg(30);
    EXPECT_EQ(dlg.txtTerm[1]->text(), QStringLiteral("500")) << "shown as stored";
    dlg.txtTerm_LostFocus(1);
    EXPECT_EQ(dlg.txtTerm[1]->text(), QStringLiteral("30"));
    dlg.Command1_Click(0);
    EXPECT_EQ(gFindFrom, QStringLiteral("1"));
    EXPECT_EQ(gFindTo, QStringLiteral("30"));
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(r.stored(), QByteArray("1\r\n30\r\n"));
}

TEST(frmSelectTm, FirstNumbersBelowOneBecomeOneAndLeadingZerosGo) {
    Range r;
    for (const char* typed : {"0", "", "-5", "abc"}) {
        frmSelectTm dlg(30);
        dlg.txtTerm[0]->setText(QString::fromUtf8(typed));
        dlg.txtTerm_LostFocus(0);
        EXPECT_EQ(dlg.txtTerm[0]->text(), QStringLiteral("1")) << typed;
    }
    frmSelectTm dlg(30);
    dlg.txtTerm[0]->setText(QStringLiteral("0012"));
    dlg.txtTerm[1]->setText(QStringLiteral("20"));
    dlg.Command1_Click(0);
    EXPECT_EQ(gFindFrom, QStringLiteral("12"));
    EXPECT_EQ(gFindTo, QStringLiteral("20"));
}

TEST(frmSelectTm, ALastBelowTheFirstIsRefusedAndTheDialogStays) {
    Range r;
    r.store("1\r\n2\r\n12\r\n5\r\n");  // pairs to the end: the last counts
    frmSelectTm dlg(30);
    ASSERT_EQ(dlg.txtTerm[0]->text(), QStringLiteral("12"));
    dlg.Command1_Click(0);
    EXPECT_EQ(r.ui.texts(), QStringList{QStringLiteral("시작번호가 끝번호보다 높을 수 없습니다")});
    EXPECT_EQ(gFindFrom, QString());
    EXPECT_EQ(gFindTo, QString());
    EXPECT_EQ(dlg.result(), 0) << "still open";
    dlg.txtTerm[0]->setText(QStringLiteral("5"));
    dlg.txtTerm[1]->setText(QStringLiteral("12"));
    dlg.Command1_Click(0);
    EXPECT_EQ(gFindFrom, QStringLiteral("5"));
    EXPECT_EQ(gFindTo, QStringLiteral("12"));
}

TEST(frmSelectTm, AnEmptyListOnlyCancels) {
    Range r;
    frmSelectTm dlg(0);
    EXPECT_EQ(dlg.Label2->text(), QStringLiteral("전체 레코드 수 : 0"));
    dlg.Command1_Click(0);
    EXPECT_EQ(r.ui.texts().size(), 1);
    EXPECT_EQ(dlg.txtTerm[0]->text(), QStringLiteral("1"));
    EXPECT_EQ(dlg.txtTerm[1]->text(), QStringLiteral("0"));
    dlg.Command1_Click(1);
    EXPECT_EQ(gFindFrom, QString());
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

}  // namespace

namespace {

TEST(frmSelectTm, EveryCaptionReadsWhole) {
    Range r;
    frmSelectTm dlg(300000);
    layout::show(dlg);
    std::vector<std::string> out;
    for (const QString& p : layout::problems(&dlg)) out.push_back(p.toStdString());
    EXPECT_THAT(out, ::testing::IsEmpty());
}

}  // namespace
