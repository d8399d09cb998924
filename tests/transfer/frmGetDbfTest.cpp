/*
 * Opens the import window on an in-memory table and follows it from loading to the finished merge.
 * Each source column gets a combo whose index names the target field; these choices are saved as a
 * mapping file, loaded again by name, and used by the merge to fill member rows. DbfWindow
 * supplies the folder, the source and the window, while ScriptedUi and TargetAnswer stand in for
 * the user and must exist before the click that raises their question. Combos have to be set after
 * open(), because opening builds a new window and loads the mapping.
 */
#include "transfer/frmGetDbf.h"

#include "ImportFixture.h"
#include "MemberFixture.h"
#include "platform/text/Cp949.h"
#include "transfer/ColumnMapping.h"
#include "shared/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include "LayoutCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// A table of n text columns and the given number of rows.
class WideTable : public tables::TableFile {
public:
    // Each cell holds its zero-based row and column, so a merged value shows where it came from:
    // 2-2 is the third row of the third column.
    WideTable(int columns, int rows) {
        for (int c = 0; c < columns; ++c) cols_.push_back({QStringLiteral("F%1").arg(c), tables::ColumnType::Text, 20});
        for (int r = 0; r < rows; ++r) {
            tables::Row row;
            for (int c = 0; c < columns; ++c) row << QStringLiteral("%1-%2").arg(r).arg(c);
            rows_ << row;
        }
    }
    QVector<tables::Table> tables() const override { return {{QStringLiteral("T"), false}}; }
    QVector<tables::Column> columns(const QString&) override { return cols_; }
    // A sink that returns false ends the reading early.
    void readRows(const QString&, const tables::RowSink& sink) override {
        for (const auto& r : rows_)
            if (!sink(r)) return;
    }

private:
    QVector<tables::Column> cols_;
    QVector<tables::Row> rows_;
};

// The window is declared after the source and the folder comes from the base, so on destruction
// the window goes first, while what it was built on still exists.
struct DbfWindow : ImportFolder {
    WideTable source;
    std::unique_ptr<frmGetDbf> w;
    explicit DbfWindow(int columns = 5, int rows = 3) : source(columns, rows) {}
    // Each call replaces the window with a fresh one, so a test can open twice to see what a
    // changed mapping folder does. The result is that of Form_Resize, which is false when the
    // source has no rows.
    bool open() {
        w = std::make_unique<frmGetDbf>(host, source, QStringLiteral("T"));
        return w->Form_Resize();
    }
    QString mse(const QString& name) const { return QString::fromLatin1(home.read(QStringLiteral("인쇄폼저장/엑셀결합위치/") + name + QStringLiteral(".mse"))); }
};

}  // namespace

TEST(frmGetDbf, EveryTargetAndTheBottomRowShowWholeAtTheDesignSize) {
    DbfWindow f(3, 2);
    f.host.captions = designCaptions();
    ASSERT_TRUE(f.open());
    EXPECT_EQ(f.w->size(), twipsSize(14370, 7545));
    EXPECT_THAT(everyStateProblems(*f.w), ::testing::IsEmpty());
}

TEST(frmGetDbf, OffersOneComboPerSourceColumnUpTo72) {
    DbfWindow f(100, 2);
    ASSERT_TRUE(f.open());
    layout::show(*f.w);
    EXPECT_THAT(layout::problems(f.w.get()), ::testing::IsEmpty());
    // The 100 source columns are cut to 72, so the last zero-based index is 71.
    EXPECT_EQ(f.w->lastColumn(), 71);
    EXPECT_EQ(f.w->cboField.size(), 72);
    EXPECT_EQ(f.w->Data1->columnCount(), 72);
    EXPECT_EQ(f.w->cboField[0]->currentIndex(), -1);  // the first starts empty
    EXPECT_EQ(f.w->cboField[1]->currentText(), QStringLiteral("선택 안함"));
    EXPECT_EQ(f.w->cboField[5]->count(), ColumnMapping::kTargetCount);
    EXPECT_EQ(f.w->cboField[1]->x() - f.w->cboField[0]->x(), 147);
    EXPECT_EQ(f.w->gLblCount->text(), QStringLiteral("1/2"));
    // The counter follows the grid's current row: index 1 of two rows shows as 2/2.
    f.w->DBGrid1->setCurrentIndex(f.w->Data1->index(1, 0));
    EXPECT_EQ(f.w->gLblCount->text(), QStringLiteral("2/2"));
    EXPECT_EQ(f.w->xCboGroup->currentText(), QStringLiteral("그룹명 입력/선택"));
    EXPECT_EQ(f.w->xCboGroup->count(), 3);
    EXPECT_TRUE(f.w->Option1[0]->isChecked());
    // The strip scrolls ten millimetres a step.
    f.w->HScroll1->setValue(2);
    // Two steps are 20 mm, which is 75.6 pixels at 96 dots per inch, so the strip sits at -76.
    EXPECT_EQ(f.w->PicWorker->x(), -76);
    EXPECT_EQ(f.w->HScroll1->maximum(), 255);  // 2800 mm of strip
}

TEST(frmGetDbf, AnEmptySourceSaysSoAndCloses) {
    DbfWindow f(3, 0);
    ScriptedUi ui;
    EXPECT_FALSE(f.open());
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("데이타가 없습니다")});
}

TEST(frmGetDbf, CodePrefixShowsOnlyForTheOrganisationsFile) {
    for (const char* name : {"Member.mdb", "푸른들회원.mdb"}) {
        DbfWindow f;
        // Set after the fixture is built but before the window opens, so the window already meets
        // this name while loading.
        gDbName = QString::fromUtf8(name);
        ASSERT_TRUE(f.open());
        f.w->show();
        EXPECT_EQ(f.w->xtxtChin->isVisible(), gDbName.contains(QStringLiteral("푸른들"))) << name;
        // The prefix has its text even when the field is hidden.
        EXPECT_EQ(f.w->xtxtChin->text(), QStringLiteral("16"));
    }
}

TEST(frmGetDbf, FirstUseOffersTheDatabaseNameAndSavingCreatesTheMapping) {
    DbfWindow f;
    ASSERT_TRUE(f.open());
    EXPECT_EQ(f.w->xCboPosition->count(), 1);
    EXPECT_EQ(f.w->xCboPosition->currentText(), QStringLiteral("Member"));
    EXPECT_EQ(f.w->mappingPath(), ColumnMapping::pathOf(f.w->mappingFolder(), QStringLiteral("Member")));
    f.w->cboField[0]->setCurrentIndex(2);
    f.w->cboField[3]->setCurrentIndex(35);
    {
        ScriptedUi ui;
        ui.then(ui::Answer::Ok, QStringLiteral("Member"));
        f.w->xCmdPosSave_Click();
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].title, QStringLiteral("위치저장"));
        EXPECT_EQ(ui.shown[0].text, QStringLiteral("위치저장할 이름을 입력하세요"));
        EXPECT_EQ(ui.shown[0].defaultText, QStringLiteral("Member"));
    }
    // The file has one line per source column, the number between spaces and ended by CRLF. Column
    // 0 holds 2, column 3 holds 35, and the three untouched combos write 0, the index of 선택 안함.
    EXPECT_EQ(f.mse(QStringLiteral("Member")), QStringLiteral(" 2 \r\n 0 \r\n 0 \r\n 35 \r\n 0 \r\n"));
    EXPECT_EQ(f.w->xCboPosition->count(), 1);  // the same name: the list stays
    {
        ScriptedUi ui;
        ui.then(ui::Answer::Ok, QStringLiteral("둘째"));
        f.w->xCmdPosSave_Click();
    }
    // A new name joins the list and becomes the current one, and mappingPath() follows it.
    EXPECT_EQ(f.w->xCboPosition->count(), 2);
    EXPECT_EQ(f.w->xCboPosition->currentText(), QStringLiteral("둘째"));
    EXPECT_EQ(f.w->mappingPath(), ColumnMapping::pathOf(f.w->mappingFolder(), QStringLiteral("둘째")));
}

TEST(frmGetDbf, ABadMappingNameSavesNothing) {
    DbfWindow f;
    ASSERT_TRUE(f.open());
    ScriptedUi ui;
    // This name points out of the mapping folder into its parent, which is where the check below
    // looks for a stray file. The second scripted answer dismisses the error box.
    ui.then(ui::Answer::Ok, QStringLiteral("../밖"));
    ui.then(ui::Answer::Ok);
    f.w->xCmdPosSave_Click();
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[1].text, QStringLiteral("파일 이름이 잘못되었습니다"));
    EXPECT_FALSE(QFileInfo::exists(f.home.file(QStringLiteral("인쇄폼저장/밖.mse"))));
    EXPECT_EQ(f.w->xCboPosition->count(), 1);
}

TEST(frmGetDbf, TheRememberedMappingLoadsAndAnUnknownOneAddsTheDatabaseName) {
    DbfWindow f;
    ColumnMapping::save(ColumnMapping::pathOf(ColumnMapping::folder(), QStringLiteral("가")), {3, 40, -1, 0, 1, 2, 3, 4, 5, 6});
    ColumnMapping::save(ColumnMapping::pathOf(ColumnMapping::folder(), QStringLiteral("나")), {7, 8});
    ColumnMapping::rememberName(ColumnMapping::folder(), QStringLiteral("나"));
    ASSERT_TRUE(f.open());
    EXPECT_EQ(f.w->xCboPosition->currentText(), QStringLiteral("나"));
    // A shorter mapping leaves the other combos as they were.
    EXPECT_EQ(f.w->choices(), (QVector<int>{7, 8, 0, 0, 0}));

    // The remembered name has no mapping file. The database name is then appended as the third
    // entry, yet the first entry, 가, is the one selected and loaded.
    ColumnMapping::rememberName(ColumnMapping::folder(), QStringLiteral("없음"));
    ASSERT_TRUE(f.open());
    EXPECT_EQ(f.w->xCboPosition->count(), 3);
    EXPECT_EQ(f.w->xCboPosition->itemText(2), QStringLiteral("Member"));
    EXPECT_EQ(f.w->xCboPosition->currentText(), QStringLiteral("가"));
    // 40 is past the list, -1 leaves no choice, lines past column 4 go unused.
    EXPECT_EQ(f.w->choices(), (QVector<int>{3, 0, -1, 0, 1}));
}

TEST(frmGetDbf, AMappingLineBelowMinusOneStopsTheLoading) {
    DbfWindow f;
    f.home.write(QStringLiteral("인쇄폼저장/엑셀결합위치/Member.mse"), " 4 \r\n-3 \r\n 5 \r\n");
    ScriptedUi ui;
    ASSERT_TRUE(f.open());
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("속성 값이 잘못되었습니다")});
    // The 4 read before the bad line stays in place and the 5 after it is not applied. The window
    // opens all the same.
    EXPECT_EQ(f.w->choices(), (QVector<int>{4, 0, 0, 0, 0}));
}

TEST(frmGetDbf, CloseButtonClosesTheWindow) {
    DbfWindow f;
    ASSERT_TRUE(f.open());
    f.w->show();
    // Index 1 is the close button; index 0 starts the merge.
    f.w->cmdGet[1]->click();
    EXPECT_FALSE(f.w->isVisible());
}

TEST(frmGetDbf, MergeAddsEveryRowToTheOpenFileAndKeepsTheMapping) {
    DbfWindow f(3, 3);
    ASSERT_TRUE(f.open());
    f.w->sourceTitle = QStringLiteral("회원.dbf");
    f.w->show();
    f.w->cboField[0]->setCurrentIndex(2);   // 성명
    f.w->cboField[2]->setCurrentIndex(11);  // 전화1
    // Answers the target question with the open file and keeps the file name that was offered.
    TargetAnswer target("0");
    ScriptedUi ui;
    f.w->cmdGet[0]->click();
    // The offered name is the source title with its extension changed: 회원.dbf becomes 회원.mdb.
    EXPECT_EQ(target.offered, QStringLiteral("회원.mdb"));
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("3건의 데이타가 성공적으로 결합되었습니다")});
    const auto m = ImportFolder::members(f.db);
    ASSERT_EQ(m.size(), 3);
    EXPECT_EQ(m[0][QStringLiteral("성명")].toString(), QStringLiteral("0-0"));
    EXPECT_EQ(m[2][QStringLiteral("전화1")].toString(), QStringLiteral("2-2"));
    // No source column was mapped to 일자, yet it is filled, so its value does not come from the
    // source.
    EXPECT_EQ(m[2][QStringLiteral("일자")].toString(), QStringLiteral("2024.03.05"));
    // The merge itself writes the mapping and the remembered name; nothing was saved by hand
    // before.
    EXPECT_EQ(f.mse(QStringLiteral("Member")), QStringLiteral(" 2 \r\n 0 \r\n 11 \r\n"));
    EXPECT_EQ(f.home.read(QStringLiteral("인쇄폼저장/엑셀결합위치/결합위치.pos")), QByteArray("Member\r\n"));
    EXPECT_FALSE(f.w->isVisible());
}

namespace {

// The source's first column merged as 성명 into a new file, opened afterwards.
dao::Database mergedIntoANewFile(DbfWindow& f) {
    // A fatal ASSERT needs a function returning void, so this helper, which returns a database,
    // can only use EXPECT.
    EXPECT_TRUE(f.open());
    f.w->sourceTitle = QStringLiteral("회원.dbf");
    f.w->cboField[0]->setCurrentIndex(2);
    TargetAnswer target("1");
    ScriptedUi ui;
    f.w->cmdGet_Click(0);
    // Opened by its path, because f.db remains on the file that was open before the merge.
    return dao::Database::Open(gDbPath + QStringLiteral("회원.mdb"));
}

}  // namespace

TEST(frmGetDbf, MergeIntoANewFileMakesItFromTheTemplate) {
    DbfWindow f(2, 2);
    dao::Database made = mergedIntoANewFile(f);
    EXPECT_EQ(ImportFolder::members(made).size(), 2);
    // The file that was already open receives no rows.
    EXPECT_TRUE(ImportFolder::members(f.db).isEmpty());
    EXPECT_EQ(gFindFrom, QStringLiteral("1"));
}

TEST(frmGetDbf, ANewFileFromAnOlderTemplateIsBroughtUpToDateBeforeTheMerge) {
    DbfWindow f(2, 2);
    // An older template that cannot be written: every new file starts narrow.
    fixture::oldMemberFile(MemberDb::templatePath());
    // While this guard lives the template cannot be widened in place, so the new file has to be
    // brought up to date itself. The template must be written before the guard is created.
    ReadOnlyFile readOnly(MemberDb::templatePath());
    if (!readOnly.available()) GTEST_SKIP() << "no way to make a file read-only here";
    dao::Database made = mergedIntoANewFile(f);
    // Measured in the new file, not in the template, which is still narrow.
    EXPECT_EQ(fixture::customerCodeSize(made), MemberDb::kCustomerCodeSize);
}

TEST(frmGetDbf, NoChosenColumnOrACancelledTargetWritesNothing) {
    DbfWindow f(2, 2);
    ASSERT_TRUE(f.open());
    f.w->sourceTitle = QStringLiteral("회원.dbf");
    f.w->show();
    {
        // An empty answer cancels the target question. The merge then ends without any box,
        // although no column is chosen either, so the target is asked for before the columns are
        // checked.
        TargetAnswer target("");
        ScriptedUi ui;
        f.w->cmdGet_Click(0);
        EXPECT_TRUE(ui.shown.empty());
    }
    {
        // With a target given, the missing choice is reported. The first combo has no selection
        // and the second stands on 선택 안함; neither counts as chosen.
        TargetAnswer target("1");
        ScriptedUi ui;
        f.w->cmdGet_Click(0);
        EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("결합하려는 항목을 한개이상 선택해 주세요")});
    }
    // The new file was made before the question about the columns.
    EXPECT_TRUE(QFileInfo::exists(gDbPath + QStringLiteral("회원.mdb")));
    EXPECT_TRUE(ImportFolder::members(f.db).isEmpty());
    // The window stays open, unlike after a successful merge, so the user can choose columns and
    // try again.
    EXPECT_TRUE(f.w->isVisible());
}

TEST(frmGetDbf, RowsThatFailAreNamedInTheEndBox) {
    DbfWindow f(1, 3);
    ASSERT_TRUE(f.open());
    f.w->sourceTitle = QStringLiteral("t.dbf");
    f.w->cboField[0]->setCurrentIndex(2);
    // Makes the database refuse the second of the three rows, whose only value is 1-0. ABORT
    // undoes just the failing statement, so the rows before it survive.
    f.db.Execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON 회원명부 WHEN NEW.성명 = '1-0' "
                                "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    TargetAnswer target("0");
    ScriptedUi ui;
    f.w->cmdGet_Click(0);
    // One refused row does not stop the merge: 0-0 and 2-0 go in, and a single box reports 2
    // merged and 1 failed.
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("2건의 데이타가 성공적으로 결합되었습니다\r\n1건은 처리하지 못했습니다")});
}
