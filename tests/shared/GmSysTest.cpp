#include "shared/GmSys.h"

#include "TestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

TEST(GmSys, GetDirKeepsTheProgramFoldersCaseWithOneSlash) {
    TempHome home;
    const QString program = home.path() + "/Program Files/HoeWon";
    qputenv("HOEWON_HOME", program.toUtf8());
    Gm::GetDir();
    EXPECT_EQ(gAppPath, program + "/");
    EXPECT_TRUE(gWinPath.endsWith("/hoewon/windows/"));
    EXPECT_TRUE(gSysPath.endsWith("/hoewon/system/"));
    EXPECT_TRUE(gWinPath.startsWith(home.path()));

    qputenv("HOEWON_HOME", "/");
    Gm::GetDir();
    EXPECT_EQ(gAppPath, "/");
}

TEST(GmSys, GetCompNameIsTheComputersName) {
    const QByteArray old = qgetenv("COMPUTERNAME");
    qputenv("COMPUTERNAME", "OFFICE-PC");
    EXPECT_EQ(Gm::GetCompName(), "OFFICE-PC");
    qputenv("COMPUTERNAME", old);
}

TEST(GmSys, IpAddressOfAHostOrEmptyAfterOneBox) {
    ScriptedUi boxes;
    EXPECT_EQ(Gm::GetIPAddressOf(" localhost "), "127.0.0.1");
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(Gm::GetIPAddressOf(""), "");
    EXPECT_EQ(boxes.texts(),
              QStringList{"Windows Sockets are not responding. Unable to successfully get Host Name."});
}

TEST(GmSys, CenteringRoundsEachSizeAndHalvesByIntegerDivision) {
    EXPECT_EQ(Gm::centeredTwips(QSizeF(4001, 3001), QSizeF(15360, 11520)), QPoint(5680, 4260));
    EXPECT_EQ(Gm::centeredTwips(QSizeF(4000.6, 2999.4), QSizeF(15360, 11520)), QPoint(5680, 4261));
}

TEST(GmSys, CenterFormCentresOnTheScreenButLeavesAMaximisedWindow) {
    QWidget w;
    w.resize(300, 200);
    w.show();
    Gm::CenterForm(w);
    const QRect s = w.screen()->geometry();
    const QRect f = w.frameGeometry();
    EXPECT_LE(std::abs(f.center().x() - s.center().x()), 1);
    EXPECT_LE(std::abs(f.center().y() - s.center().y()), 1);

    QWidget m;
    m.showMaximized();
    const QPoint before = m.pos();
    Gm::CenterForm(m);
    EXPECT_EQ(m.pos(), before);
}

TEST(GmSys, CenterFormBeforeShowingCentresAWindowSizedByItsLayout) {
    // Centred while being built, before its layout has given it its size: it
    // must not open with its corner at the screen's middle and run off it.
    QWidget w;
    auto* lay = new QVBoxLayout(&w);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* body = new QWidget(&w);
    body->setFixedSize(400, 300);
    lay->addWidget(body);
    Gm::CenterForm(w);
    w.show();
    QApplication::processEvents();
    const QRect s = w.screen()->geometry();
    EXPECT_EQ(w.size(), QSize(400, 300));
    EXPECT_TRUE(s.contains(w.frameGeometry())) << w.frameGeometry().x() << "," << w.frameGeometry().y();
    EXPECT_LE(std::abs(w.frameGeometry().center().x() - s.center().x()), 2);
    EXPECT_LE(std::abs(w.frameGeometry().center().y() - s.center().y()), 2);
}

TEST(GmSys, FormDragFollowsTheMouseOnlyWhileTheLeftButtonIsDown) {
    QWidget w;
    w.setGeometry(100, 100, 200, 100);
    w.show();
    const QPoint start = w.pos();
    Gm::FormDrag(w, Qt::NoButton, QPoint(150, 150));
    Gm::FormDrag(w, Qt::NoButton, QPoint(190, 170));
    EXPECT_EQ(w.pos(), start);
    Gm::FormDrag(w, Qt::LeftButton, QPoint(150, 150));
    Gm::FormDrag(w, Qt::LeftButton, QPoint(170, 160));
    Gm::FormDrag(w, Qt::LeftButton, QPoint(180, 190));
    EXPECT_EQ(w.pos(), start + QPoint(30, 40));
    Gm::FormDrag(w, Qt::NoButton, QPoint(300, 300));
    Gm::FormDrag(w, Qt::NoButton, QPoint(400, 400));
    EXPECT_EQ(w.pos(), start + QPoint(30, 40));
}

class GridToggleCheckTest : public ::testing::Test {
protected:
    QIcon checked{solid(Qt::black)};
    QIcon unchecked{solid(Qt::white)};
    QTableWidget grid{4, 3};

    static QPixmap solid(Qt::GlobalColor c) {
        QPixmap p(8, 8);
        p.fill(c);
        return p;
    }
    void mark(int row, bool on) {
        auto* item = new QTableWidgetItem(on ? "     1" : "     0");
        item->setIcon(on ? checked : unchecked);
        grid.setItem(row, 0, item);
    }
    void click(int row, int col) {
        grid.setCurrentCell(row, col);
        Gm::GridToggleCheck(checked, unchecked, grid);
    }
    QString text(int row) const { return grid.item(row, 0) ? grid.item(row, 0)->text() : QString(); }
    bool highlighted(int row) const {
        const QTableWidgetItem* item = grid.item(row, 1);
        return item && item->background().color() == grid.palette().color(QPalette::Highlight) &&
               grid.item(row, 2)->foreground().color() == QColor(Qt::white);
    }
    bool normal(int row) const {
        const QTableWidgetItem* item = grid.item(row, 2);
        return item && item->background().color() == QColor(Qt::white) &&
               item->foreground().color() == QColor(0x40, 0x00, 0x40);
    }
};

TEST_F(GridToggleCheckTest, HeaderClickInvertsEveryRow) {
    mark(0, false);
    mark(1, true);
    mark(2, false);
    mark(3, true);
    click(0, 0);
    EXPECT_EQ(text(0), "     1");
    EXPECT_EQ(text(1), "     0");
    EXPECT_EQ(text(2), "     1");
    EXPECT_EQ(text(3), "     0");
    EXPECT_EQ(grid.item(2, 0)->icon().cacheKey(), checked.cacheKey());
    EXPECT_EQ(grid.item(3, 0)->icon().cacheKey(), unchecked.cacheKey());
    EXPECT_EQ(grid.currentRow(), 3);
    EXPECT_TRUE(grid.updatesEnabled());
}

TEST_F(GridToggleCheckTest, ACheckedRowKeepsItsHighlightAnUncheckedOneLosesIt) {
    mark(1, true);
    mark(2, false);
    mark(3, false);
    grid.setProperty("Tag", "3");  // as a fill leaves it
    click(1, 2);  // another column: no mark changes, the row lights up
    EXPECT_EQ(text(1), "     1");
    EXPECT_TRUE(highlighted(1));
    click(2, 1);
    EXPECT_TRUE(highlighted(1));  // checked: stays lit
    EXPECT_TRUE(highlighted(2));
    click(3, 1);
    EXPECT_TRUE(normal(2));  // unchecked: goes dark
    EXPECT_TRUE(highlighted(3));
    click(3, 1);  // the same unchecked row again
    EXPECT_TRUE(normal(3));
    EXPECT_EQ(grid.property("Tag").toString(), "3");
}

TEST_F(GridToggleCheckTest, CheckColumnClickTogglesTheRow) {
    mark(2, false);
    grid.setItem(1, 0, new QTableWidgetItem("?"));  // neither picture
    grid.setProperty("Tag", "1");
    click(2, 0);
    EXPECT_EQ(text(2), "     1");
    EXPECT_TRUE(highlighted(2));
    click(2, 0);
    EXPECT_EQ(text(2), "     0");
    EXPECT_TRUE(normal(2));
    click(1, 0);
    EXPECT_EQ(text(1), "     0");  // counted as not unchecked
}

TEST_F(GridToggleCheckTest, HeaderOnlyGridTogglesTheHeaderAndPaintsNothing) {
    grid.setRowCount(1);
    mark(0, true);
    click(0, 0);
    EXPECT_EQ(text(0), "     0");
    EXPECT_EQ(grid.item(0, 1), nullptr);
    EXPECT_FALSE(grid.property("Tag").isValid());
}

TEST_F(GridToggleCheckTest, ATagThatIsNoRowNumberLeavesTheRowPlainAndTakesItsNumber) {
    mark(1, false);
    mark(2, false);
    for (const char* tag : {"", "asc"}) {
        grid.setProperty("Tag", tag);
        click(2, 1);
        EXPECT_TRUE(normal(2)) << tag;
        EXPECT_EQ(grid.property("Tag").toString(), "2");
    }
    EXPECT_EQ(grid.item(0, 1), nullptr);
    click(1, 1);  // now the tag holds a row: the next row lights up
    EXPECT_TRUE(highlighted(1));
    grid.setProperty("Tag", "9");
    click(2, 1);
    EXPECT_TRUE(highlighted(2));
    EXPECT_TRUE(highlighted(1));  // the old row is not known any more
}

TEST(GmSys, ShellSendKeysMovesTheFocusInTabOrder) {
    QWidget w;
    auto* layout = new QVBoxLayout(&w);
    QLineEdit a, b, hidden, c;
    for (QLineEdit* e : {&a, &b, &hidden, &c}) layout->addWidget(e);
    hidden.hide();
    w.show();
    QApplication::setActiveWindow(&w);
    b.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &b);

    Gm::ShellSendKeys("{tab}", true);
    EXPECT_EQ(QApplication::focusWidget(), &c);  // the hidden box is passed over
    Gm::ShellSendKeys("+{tab}", true);
    EXPECT_EQ(QApplication::focusWidget(), &b);
    Gm::ShellSendKeys("x", true);
    EXPECT_EQ(QApplication::focusWidget(), &b);

    Gm::ShellSendKeys("+{TAB}", false);
    EXPECT_EQ(QApplication::focusWidget(), &b);  // once the current event is handled
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &a);
}

TEST(GmSys, RecoverUndoesHash) {
    const char* texts[] = {"", "user01", "ABCxyz0189", "a.b-c_d@e"};
    for (const char* t : texts) EXPECT_EQ(Gm::Recover(Gm::Hash(t)), QString(t)) << t;
    EXPECT_EQ(Gm::Hash("abz09"), "de}3<");
}

}  // namespace
