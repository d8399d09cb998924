/*
 * Drives the map window through its settings, its printing and its ways of closing. Printing is
 * steered by the static preparePrinter hook, which sends the output to a PDF that pdfinfo and
 * pdfimages then examine. A path that cannot be written stands for a failing printer.
 */
#include "shell/frmJido.h"

#include "TestSupport.h"
#include "platform/text/Cp949.h"
#include "shared/InstallSettings.h"

#include <QLabel>
#include "platform/printing/PrinterSurface.h"
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Gives the program up to 30 seconds. One that cannot be started yields an empty string, so the
// expectations fail instead of the test hanging.
QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class JidoTest : public ::testing::Test {
protected:
    // The hook is static and the tests' lambdas capture locals by reference, so it must not
    // outlive the test that set it.
    void TearDown() override { frmJido::preparePrinter = {}; }
    TempHome home;
    ScriptedUi boxes;
    // The fixed date decides the name of the log file read below, 20260501.log.
    FixedClock clock{QDateTime(QDate(2026, 5, 1), QTime(10, 0))};
    QTemporaryDir out;
};

TEST_F(JidoTest, ShowsTheOfficeParticularsFromTheSettings) {
    setInstallSetting(QStringLiteral("operator/address"), QStringLiteral("서울시 중구 1번지"));
    setInstallSetting(QStringLiteral("operator/fax"), QStringLiteral("02-000-0001"));
    frmJido map;
    EXPECT_EQ(map.windowTitle(), QStringLiteral("운영사 약도"));
    EXPECT_EQ(map.Label1[1]->text(), QStringLiteral("서울시 중구 1번지"));
    EXPECT_EQ(map.Label1[5]->text(), QStringLiteral("02-000-0001"));
    // QRect::right() is the last pixel inside, x + width - 1. A label at x 10 and 50 wide ends at
    // 59, and its neighbour starts at 60.
    EXPECT_EQ(map.Label1[1]->x(), map.Label1[0]->geometry().right() + 1);
}

TEST_F(JidoTest, PrintsItsImageWithoutTheButtonsToOnePage) {
    const QString pdf = out.filePath(QStringLiteral("map.pdf"));
    frmJido map;
    map.show();
    bool buttonsHidden = false;
    frmJido::preparePrinter = [&](printing::PrinterSurface& p) {
        p.setPdfFile(pdf);
        // Sampled while the print is being prepared, since the buttons are back once the click
        // returns.
        buttonsHidden = map.CmdPrint->isHidden() && map.cmdexit->isHidden();
    };
    QTest::mouseClick(map.CmdPrint, Qt::LeftButton);
    EXPECT_TRUE(buttonsHidden);
    EXPECT_FALSE(map.CmdPrint->isHidden());
    EXPECT_FALSE(map.cmdexit->isHidden());
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(run(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    // One image on page 1, of the window's size.
    const QStringList rows = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(u'\n', Qt::SkipEmptyParts);
    // pdfimages -list prints two heading rows before its images, so three rows mean exactly one
    // image. Columns 0, 3 and 4 are page, width and height.
    ASSERT_EQ(rows.size(), 3) << rows.join(u'\n').toStdString();
    const QStringList cols = rows[2].simplified().split(u' ');
    EXPECT_EQ(cols[0], QStringLiteral("1"));
    EXPECT_EQ(cols[3], QString::number(map.width()));
    EXPECT_EQ(cols[4], QString::number(map.height()));
}

TEST_F(JidoTest, PrinterErrorIsLoggedShownAndTheButtonsComeBack) {
    frmJido map;
    frmJido::preparePrinter = [&](printing::PrinterSurface& p) {
        p.setPdfFile(out.filePath(QStringLiteral("no/such/folder/map.pdf")));
    };
    map.CmdPrint_Click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("프린터 오류입니다"));
    EXPECT_TRUE(Cp949::decode(home.read(QStringLiteral("Log/20260501.log"))).contains(QStringLiteral("\tJido\tCmdPrint_Click\t482\t")));
    EXPECT_FALSE(map.CmdPrint->isHidden());
    EXPECT_FALSE(map.cmdexit->isHidden());
}

TEST_F(JidoTest, ClickOnTheWindowOrExitCloses) {
    frmJido map;
    map.show();
    QTest::mouseClick(&map, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_FALSE(map.isVisible());
    map.show();
    map.cmdexit->click();
    EXPECT_FALSE(map.isVisible());
}

}  // namespace
