/*
 * Tests the window that sets the column order of a list and exports the list to Excel or CSV.
 * Window adds three members and opens the list, and a test then selects rows, clicks an export
 * button and looks at what the host recorded: opened books, message boxes, the busy flag and the
 * number of template copies. Order files and exports are checked on disk below h.home. The last
 * test goes in by the main screen's button instead and uses a modal hook to look at the window
 * while it is open.
 */
#include "transfer/reports/xFrmHangSet.h"

#include "LayoutCheck.h"
#include "ListExportFixture.h"
#include "platform/text/Cp949.h"
#include "shared/SettingsFile.h"
#include "shared/Twips.h"
#include "transfer/reports/ListExport.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace reportfx;

namespace {

struct Window : ListHost {
    Window() {
        for (int i = 1; i <= 3; ++i) fixture::addMember(gDbMember, i, {{u("성명"), u("회원%1").arg(i)}});
        // Comes after the members are added, so that the list is opened with them in it.
        open();
    }
    QVector<int> combos(const xFrmHangSet& w) const { return w.chosenColumns(); }
};

// Both ends are included: range(2, 9) gives eight numbers. It is empty when to is below from.
QVector<int> range(int from, int to) {
    QVector<int> out;
    for (int i = from; i <= to; ++i) out << i;
    return out;
}

TEST(xFrmHangSet, TheStripStartsFromTheListsColumnsAndLaysOutItsCombos) {
    Window h;
    xFrmHangSet w(h);
    EXPECT_EQ(w.windowTitle(), u("목록순서"));
    EXPECT_TRUE(w.xOptExcel[1]->isChecked());
    // 3 + 8 + 23 makes 34 entries, one for each combo from 0 to 33.
    EXPECT_EQ(h.combos(w), QVector<int>({1, 10, 0}) + range(2, 9) + range(11, 33));
    EXPECT_EQ(w.xCboItem[5]->count(), 36);
    EXPECT_EQ(w.xCboItem[5]->itemText(35), u("고유번호순"));
    for (int k : {0, 1, 2, 33}) EXPECT_EQ(w.xCboItem[k]->x(), twipsToPx(30 + 1590 * k)) << k;
    EXPECT_EQ(w.HScroll1->singleStep(), 46);
    EXPECT_EQ(w.HScroll1->pageStep(), 46);
    EXPECT_EQ(w.HScroll1->maximum(), 32767);
    w.HScroll1->setValue(100);
    // The maximum is worked out on the first scroll, so the starting 32767 has to be checked
    // before setValue(). One scroll step moves the strip by ten twips, hence -1000 for 100.
    EXPECT_EQ(w.HScroll1->maximum(), 4921);
    EXPECT_EQ(w.PicWorker->x(), twipsToPx(-1000));
    EXPECT_TRUE(w.xPicMsg->isHidden());
    w.HScroll1->setValue(0);

    layout::show(w);
    EXPECT_THAT(layout::problems(&w, {{w.xPicMsg}}), ::testing::IsEmpty());
}

TEST(xFrmHangSet, ASavedOrderFileSetsColumns2To33) {
    Window h;
    h.home.write(u("옵션/항목순서5.opt"), "5\r\n 40 \r\n7\r\n");
    xFrmHangSet w(h);
    const QVector<int> c = h.combos(w);
    // The file's lines start at the third combo, after 1 and 10. The combos hold 36 entries, so 40
    // fits none and leaves -1. The last combo, well past the file's three lines, shows 7, the last
    // number read.
    EXPECT_EQ(c.mid(0, 5), (QVector<int>{1, 10, 5, -1, 7}));
    EXPECT_EQ(c.last(), 7);
    h.home.write(u("옵션/항목순서5.opt"), "");
    xFrmHangSet empty(h);
    EXPECT_EQ(h.combos(empty).mid(2), QVector<int>(32, -1));
}

TEST(xFrmHangSet, TheExcelButtonMakesTheWorkCopyOnceAndLeavesTheBusyFlagSet) {
    Window h;
    h.select({1, 0});
    xFrmHangSet w(h);
    w.xCmdExcel->click();
    EXPECT_EQ(h.templateCopies, 1);
    ASSERT_EQ(h.opened.size(), 1) << h.boxes.texts().join(u'|').toStdString();
    // The click leaves the flag on; in the last test it is off again once xCmdExcel_Click() has
    // returned.
    EXPECT_TRUE(h.busy);
    EXPECT_TRUE(w.xPicMsg->isHidden());
    const xl::SheetReader s = h.lastBook();
    EXPECT_EQ(s.text(1, 1), u("항목1"));  // the user's order: the list's first column first
    EXPECT_EQ(s.text(2, 1), u("회원2"));
    w.xOptExcel[0]->setChecked(true);
    w.xCmdExcel->click();
    EXPECT_EQ(h.templateCopies, 1) << "an existing work copy is reused";
    EXPECT_EQ(h.lastBook().text(1, 1), u("항목0"));
}

// The work copy lies in the shared data folder under a fixed name: a link
// planted there must not steer the export's writes into the file it names.
TEST(xFrmHangSet, APlantedWorkCopyLinkIsReplacedByACopyOfOurOwn) {
    Window h;
    h.select({1, 0});
    const QString theirs = h.home.file(u("elsewhere/theirs.mdb"));
    QDir().mkpath(QFileInfo(theirs).path());
    // A real template copy, so that an export following the link could work and would change these
    // bytes.
    MemberDb::copyTemplateTo(theirs);
    const QByteArray before = h.home.read(u("elsewhere/theirs.mdb"));
    ASSERT_TRUE(QFile::link(theirs, ListExport::workCopyPath()));
    xFrmHangSet w(h);
    w.xCmdExcel->click();
    ASSERT_EQ(h.opened.size(), 1) << h.boxes.texts().join(u'|').toStdString();
    EXPECT_EQ(h.lastBook().text(2, 1), u("회원2"));
    EXPECT_EQ(h.home.read(u("elsewhere/theirs.mdb")), before);
    EXPECT_FALSE(QFileInfo(ListExport::workCopyPath()).isSymLink());
}

TEST(xFrmHangSet, TheCsvButton) {
    Window h;
    xFrmHangSet w(h);
    w.xCmdCSV->click();  // nothing selected yet
    EXPECT_EQ(h.boxes.texts(), QStringList{u("출력할 자료가 없습니다")});
    EXPECT_FALSE(h.busy);

    h.select({0, 2});
    h.buildPrintSelection();
    h.boxes.shown.clear();
    h.home.write(u("옵션/항목순서8.opt"), "old\r\n");
    w.xOptExcel[0]->setChecked(true);
    h.boxes.then(ui::Answer::No);
    w.xCmdCSV->click();
    EXPECT_EQ(h.home.read(u("옵션/항목순서8.opt")), QByteArray("old\r\n")) << "the basic style leaves it";
    EXPECT_TRUE(h.busy);
    // Three line ends: the heading and the two selected members.
    EXPECT_EQ(Cp949::decode(h.home.read(u("Excel/출력.csv"))).count(u("\r\n")), 3);

    w.xOptExcel[1]->setChecked(true);
    h.order = u("order by 회원명부.없는칸");  // the user's order tells its error in the caption
    h.boxes.shown.clear();
    w.xCmdCSV->click();
    EXPECT_TRUE(h.boxes.shown.empty());
    EXPECT_NE(w.windowTitle(), u("목록순서"));
    const QStringList lines = SettingsFile::readLines(h.home.file(u("옵션/항목순서8.opt")));
    // One line for each combo from the third on, 34 - 2 = 32. The untouched order therefore begins
    // with 0 and ends with 33, and it is saved although the query fails.
    EXPECT_EQ(lines.size(), 32);
    EXPECT_EQ(lines.first(), u("0"));
    EXPECT_EQ(lines.last(), u("33"));
}

TEST(xFrmHangSet, TheMainScreensExcelButtonOpensTheWindowOnTheSelection) {
    Window h;
    h.select({0, 2});
    h.list.setAbsolutePosition(1);
    QStringList seen;
    bool busyWhileOpen = false;
    // The hook runs in place of the dialog's own loop and holds references to locals, so it is
    // cleared before they go. The cast throws if some other dialog was opened.
    ui::setModalHook([&](QDialog& d) {
        auto& w = dynamic_cast<xFrmHangSet&>(d);
        seen << w.windowTitle();
        busyWhileOpen = h.busy;
        return 0;
    });
    xCmdExcel_Click(h);
    ui::setModalHook({});
    EXPECT_EQ(seen, QStringList{u("목록순서")});
    EXPECT_EQ(h.built, 1);
    EXPECT_EQ(h.hangSetTag, u("Excel"));
    EXPECT_TRUE(busyWhileOpen);
    EXPECT_FALSE(h.busy);
    EXPECT_EQ(gRsWork, &h.list);
    EXPECT_EQ(h.list.AbsolutePosition(), 1);
    // The global points at a list that ends with this test, so later tests must not find it there.
    gRsWork = nullptr;
}

}  // namespace
