/*
 * Checks how the per-box roles travel between lines of 0 and 1 in option files, ticks in the menus
 * and the state of the input boxes. The first tests call the static rules of FieldRoles on plain
 * values: default lines, the reset test and the marks a click changes. RoleMenusTest then runs
 * those rules through files, menus and boxes: a test writes option files, calls build(), loads
 * with sMenuAdd or LoadFieldOptions, clicks, and reads back the result. Files must be written
 * before the load for the ticks to show them. The last test covers the tab chain and the length
 * limits of the boxes.
 */
#include "members/FieldRoles.h"

#include "TestSupport.h"
#include "platform/AppError.h"
#include "platform/dao/Dao.h"
#include "shared/CharLimit.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// Ends each line, the last one too, with CR LF: {"0", "0"} gives "0\r\n0\r\n". An expected file
// built with this therefore fails to match one whose last line is not closed.
QByteArray lines(std::initializer_list<const char*> ls) {
    QByteArray b;
    for (const char* l : ls) b += QByteArray(l) + "\r\n";
    return b;
}

// Same line format as lines(), for long runs: repeat("0", 4) is twelve bytes.
QByteArray repeat(const char* line, int n) {
    QByteArray b;
    for (int i = 0; i < n; ++i) b += QByteArray(line) + "\r\n";
    return b;
}

TEST(FieldRoles, FilesAreCreatedWithTheirDefaultMarks) {
    // The list in on holds the zero-based boxes whose default mark is "1"; every other box must be
    // "0".
    struct Case { FieldRole role; int lines; std::vector<int> on; };
    const Case cases[] = {
        {FieldRole::Su, 34, {}},
        {FieldRole::Nal, 34, {0}},
        {FieldRole::Tel, 20, {10, 11, 12, 14}},
        {FieldRole::DDD, 21, {10, 11}},
        {FieldRole::Tab, 20, {}},
        {FieldRole::HanGul, 20, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 18, 19}},
        {FieldRole::JuMin, 20, {}},
        {FieldRole::Sametxt, 20, {1}},
    };
    for (const Case& c : cases) {
        const QStringList got = FieldRoles::defaultLines(c.role);
        // Stops at a wrong count, so the comparison below only has to explain wrong marks.
        ASSERT_EQ(got.size(), c.lines) << fieldRoleInfo(c.role).file;
        QStringList want;
        for (int i = 0; i < fieldRoleInfo(c.role).boxes; ++i)
            want << (std::count(c.on.begin(), c.on.end(), i) ? "1" : "0");
        // The area-code defaults hold 21 lines for 20 boxes, the last one empty. The first start
        // writes that extra line to ddd.opt as well.
        if (c.role == FieldRole::DDD) want << QString();
        EXPECT_EQ(got, want) << fieldRoleInfo(c.role).file;
    }
}

TEST(FieldRoles, TelFileWithoutAZeroInLines3To20CallsForAReset) {
    QStringList allOn(20, "1");
    allOn[0] = allOn[1] = "0";
    QStringList oneZero = allOn;
    oneZero[19] = "0";
    QStringList blankZero = allOn;
    blankZero[5] = "0 ";
    struct Case { QStringList tel; bool reset; };
    const Case cases[] = {
        {allOn, true},
        {oneZero, false},
        {blankZero, true},
        {{}, true},
        {{"0", "0"}, true},
        {{"1", "1", "0"}, false},
        {FieldRoles::defaultLines(FieldRole::Tel), false},
    };
    for (const Case& c : cases) EXPECT_EQ(FieldRoles::needsReset(c.tel), c.reset) << c.tel.join(",").toStdString();
}

TEST(FieldRoles, CheckingARoleClearsTheRolesItExcludes) {
    using R = FieldRole;
    using Marks = std::vector<std::pair<R, bool>>;
    // The marks are compared as a vector, so their order matters too: the clicked role comes
    // first, then the other roles it sets or clears.
    struct Case { R role; int box; Marks marks; };
    // The rules are not symmetric. Tel clears DDD, but DDD switches Tel on. HanGul is cleared by
    // five roles and clears none itself. For Su the exclusions hold at box 19 and are gone at box
    // 25, since the boxes past 19 have no other role than Su and Nal.
    const Case cases[] = {
        {R::Tel, 10, {{R::Tel, true}, {R::DDD, false}, {R::Nal, false}, {R::HanGul, false}, {R::JuMin, false}, {R::Su, false}}},
        {R::DDD, 10, {{R::DDD, true}, {R::Tel, true}, {R::Nal, false}, {R::HanGul, false}, {R::JuMin, false}, {R::Su, false}}},
        {R::Nal, 3, {{R::Nal, true}, {R::Tel, false}, {R::DDD, false}, {R::HanGul, false}, {R::JuMin, false}, {R::Su, false}}},
        {R::JuMin, 2, {{R::JuMin, true}, {R::Tel, false}, {R::DDD, false}, {R::Nal, false}, {R::HanGul, false}, {R::Su, false}}},
        {R::Su, 19, {{R::Su, true}, {R::Tel, false}, {R::DDD, false}, {R::Nal, false}, {R::HanGul, false}, {R::JuMin, false}}},
        {R::Su, 25, {{R::Su, true}}},
        {R::Nal, 33, {{R::Nal, true}}},
        {R::HanGul, 5, {{R::HanGul, true}}},
        {R::Tab, 5, {{R::Tab, true}}},
        {R::Sametxt, 5, {{R::Sametxt, true}}},
    };
    for (const Case& c : cases) {
        // The last argument is the state before the click: false means the click checks the role,
        // true that it unchecks it.
        const auto got = FieldRoles::click(c.role, c.box, false);
        EXPECT_EQ(got.marks, c.marks) << fieldRoleInfo(c.role).file << " box " << c.box;
    }
    // Only HanGul changes the input mode and only Tab the tab stop. Checking Tab gives false,
    // which takes the box out of the tab chain.
    EXPECT_EQ(FieldRoles::click(R::HanGul, 1, false).ime, FieldRoles::Click::Ime::Hangul);
    EXPECT_EQ(FieldRoles::click(R::Tab, 1, false).tabStop, false);
    EXPECT_EQ(FieldRoles::click(R::Tel, 1, false).ime, FieldRoles::Click::Ime::Unchanged);

    // Unchecking touches nothing else, but gives back the box's mode and tab stop.
    EXPECT_EQ(FieldRoles::click(R::DDD, 10, true).marks, (Marks{{R::DDD, false}}));
    EXPECT_EQ(FieldRoles::click(R::HanGul, 1, true).ime, FieldRoles::Click::Ime::NoControl);
    EXPECT_EQ(FieldRoles::click(R::Tab, 1, true).tabStop, true);
}

// The main screen's part that the roles need: the three menus and the boxes.
class RoleMenusTest : public ::testing::Test {
protected:
    // The folder has to exist before a test writes option files into it.
    void SetUp() override { QDir().mkpath(home.file(u("옵션"))); }
    // May be called repeatedly in one test. Each call makes 35 new boxes, while the earlier ones
    // stay children of window until it is destroyed. The new FieldRoleMenus is constructed before
    // the assignment deletes the previous one, so for a moment both exist over the same three
    // menus.
    void build() {
        for (auto& b : txtData) b = new QLineEdit(&window);
        menus = std::make_unique<FieldRoleMenus>(&option, &find, &file, txtData);
    }
    QString opt(const char* name) const { return home.file(u("옵션/") + u(name)); }
    QByteArray read(const char* name) const { return home.read(u("옵션/") + u(name)); }
    void write(const char* name, const QByteArray& b) const { home.write(u("옵션/") + u(name), b); }

    // Members are destroyed in reverse order: menus goes first, while the QMenus and boxes it was
    // given still exist, then the window with its boxes, and home last.
    TempHome home;
    QWidget window;
    QMenu option, find, file;
    std::array<QLineEdit*, 35> txtData{};
    std::unique_ptr<FieldRoleMenus> menus;
};

TEST_F(RoleMenusTest, FirstStartCreatesTheFilesAndBuildsTheMenus) {
    build();
    menus->sMenuAdd(FieldCaptions::defaults());

    // Ten zeros, two ones and eight zeros are the 20 box lines; the closing "\r\n" is the empty
    // 21st line of the area-code defaults.
    EXPECT_EQ(read("ddd.opt"), repeat("0", 10) + repeat("1", 2) + repeat("0", 8) + "\r\n");
    EXPECT_EQ(read("ButtView.opt"), repeat("0", 4));
    EXPECT_EQ(read("su.opt"), repeat("0", 34));
    EXPECT_TRUE(menus->isOn(FieldRole::Tel, 14));
    EXPECT_FALSE(menus->isOn(FieldRole::Tel, 13));
    EXPECT_TRUE(menus->isOn(FieldRole::Nal, 0));
    EXPECT_TRUE(menus->isOn(FieldRole::Sametxt, 1));

    // Hidden detail lines keep their marks, and their boxes type Hangul.
    EXPECT_FALSE(menus->mnuCodeField[4]->isVisible());
    EXPECT_TRUE(menus->isOn(FieldRole::HanGul, 4));
    EXPECT_EQ(imeMode(txtData[4]), ImeMode::Hangul);
    EXPECT_EQ(imeMode(txtData[15]), ImeMode::NoControl);
    EXPECT_FALSE(menus->mnuSameList[7]->isVisible());

    EXPECT_EQ(menus->mnuTelField.size(), 20);
    EXPECT_EQ(menus->mnuNalField.size(), 34);
    EXPECT_EQ(menus->mnuSuField.size(), 34);
    EXPECT_EQ(menus->mnuSameList.size(), 20);
    EXPECT_EQ(menus->mnuTelField[10]->text(), u("전화(회사)"));
    EXPECT_EQ(menus->mnuNalField[0]->text(), u("가입일자"));
    EXPECT_EQ(menus->mnuSameList[1]->text(), u("성명"));
    EXPECT_EQ(menus->mnuSameList[9]->text(), u("성명+회사/부서"));
    // This combined entry starts ticked although the default Sametxt lines hold a "1" at index 1
    // only.
    EXPECT_TRUE(menus->mnuSameList[9]->isChecked());
    EXPECT_TRUE(menus->mnuNalField[20]->isVisible());
    EXPECT_FALSE(menus->mnuSuField[32]->isVisible());  // 참고13 has no caption
    EXPECT_EQ(menus->mnuTel->title(), u("전화번호(\"-\"자동입력) 필드로 지정"));

    ASSERT_EQ(menus->mnuDbType.size(), 4);
    EXPECT_EQ(menus->mnuDbType[0]->text(), u("엑셀(Excel)"));
    EXPECT_EQ(menus->mnuDbType[3]->text(), u("dBASE"));

    // The menus can be filled once per object; a second call throws. A test that needs a fresh
    // start calls build() again.
    EXPECT_THROW(menus->sMenuAdd(FieldCaptions::defaults()), AppError);

    // After a shutdown the area-code file has its 20 lines.
    menus->SaveFieldOptions();
    EXPECT_EQ(read("ddd.opt"), repeat("0", 10) + repeat("1", 2) + repeat("0", 8));
    EXPECT_EQ(read("su.opt"), repeat("0", 34));
}

TEST_F(RoleMenusTest, BrokenTelFileResetsEveryRoleFile) {
    const QByteArray brokenTels[] = {repeat("1", 20), QByteArray(), lines({"0", "0"})};
    for (const QByteArray& tel : brokenTels) {
        write("tel.opt", tel);
        // Both files are filled with ones again in every round, because the previous round has
        // reset them to zeros and a missing reset would otherwise go unnoticed.
        write("su.opt", repeat("1", 34));
        write("JUMIN.opt", repeat("1", 20));
        build();
        // LoadFieldOptions is enough here: it resets the files and loads the marks without any
        // captions in the menus.
        menus->LoadFieldOptions();
        // join() puts CR LF only between the lines, so the one after the last line is added by
        // hand.
        EXPECT_EQ(read("tel.opt"), QByteArray(FieldRoles::defaultLines(FieldRole::Tel).join("\r\n").toUtf8() + "\r\n"));
        EXPECT_EQ(read("su.opt"), repeat("0", 34));
        EXPECT_EQ(read("JUMIN.opt"), repeat("0", 20));
        EXPECT_FALSE(menus->isOn(FieldRole::Su, 0));
    }
}

// An absent tel.opt differs from an empty one: it is written anew and the other files keep their
// marks. HanGul box 0 shows this, as it would be on by default but stays off as written.
TEST_F(RoleMenusTest, MissingTelFileAloneIsMadeAgain) {
    write("su.opt", repeat("1", 34));
    write("HanGul.opt", repeat("0", 20));
    build();
    menus->sMenuAdd(FieldCaptions::defaults());
    EXPECT_TRUE(QFile::exists(opt("tel.opt")));
    EXPECT_EQ(read("su.opt"), repeat("1", 34));
    EXPECT_TRUE(menus->isOn(FieldRole::Su, 33));
    EXPECT_FALSE(menus->isOn(FieldRole::HanGul, 0));
}

TEST_F(RoleMenusTest, OnlyAnExactOneTicksAndFileNamesIgnoreCase) {
    write("TEL.OPT", lines({"1", "1 ", "-1", "0", " 1"}) + repeat("0", 15));
    // Only two lines for 20 boxes: box 1 is on and leaves the tab chain, box 2 has no line and
    // keeps its tab stop.
    write("tab.opt", lines({"0", "1"}));
    build();
    menus->sMenuAdd(FieldCaptions::defaults());
    EXPECT_TRUE(menus->isOn(FieldRole::Tel, 0));
    EXPECT_FALSE(menus->isOn(FieldRole::Tel, 1));
    EXPECT_FALSE(menus->isOn(FieldRole::Tel, 2));
    EXPECT_FALSE(menus->isOn(FieldRole::Tel, 4));
    EXPECT_FALSE(QFile::exists(opt("tel.opt")));  // the existing TEL.OPT was used
    // A short file leaves the boxes past its end off.
    EXPECT_TRUE(menus->isOn(FieldRole::Tab, 1));
    EXPECT_FALSE(menus->isOn(FieldRole::Tab, 2));
    EXPECT_EQ(txtData[1]->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(txtData[2]->focusPolicy(), Qt::StrongFocus);
}

TEST_F(RoleMenusTest, MenuClicksFollowTheRulesBetweenRoles) {
    build();
    menus->sMenuAdd(FieldCaptions::defaults());
    // Box 13 starts with HanGul on by default. Without that, the checks below could not tell a
    // cleared mark from one that was never set.
    ASSERT_EQ(imeMode(txtData[13]), ImeMode::Hangul);

    // Area code on box 13 brings the telephone role and clears Korean input,
    // whose input mode stays until the next start.
    menus->mnuDDDfield[13]->trigger();
    EXPECT_TRUE(menus->isOn(FieldRole::DDD, 13));
    EXPECT_TRUE(menus->isOn(FieldRole::Tel, 13));
    EXPECT_FALSE(menus->isOn(FieldRole::HanGul, 13));
    EXPECT_EQ(imeMode(txtData[13]), ImeMode::Hangul);

    // Unchecking the telephone keeps the area code; checking it again clears it.
    menus->mnuTelField_Click(13);
    EXPECT_FALSE(menus->isOn(FieldRole::Tel, 13));
    EXPECT_TRUE(menus->isOn(FieldRole::DDD, 13));
    // Going from unchecked to checked applies the exclusions of Tel, which include DDD; the
    // uncheck before it touched Tel alone.
    menus->mnuTelField[13]->trigger();
    EXPECT_TRUE(menus->isOn(FieldRole::Tel, 13));
    EXPECT_FALSE(menus->isOn(FieldRole::DDD, 13));

    menus->mnuCodeField_Click(0);  // was on
    EXPECT_EQ(imeMode(txtData[0]), ImeMode::NoControl);
    menus->mnuCodeField_Click(0);
    EXPECT_EQ(imeMode(txtData[0]), ImeMode::Hangul);

    menus->mnuTabField[2]->trigger();
    EXPECT_EQ(txtData[2]->focusPolicy(), Qt::ClickFocus);
    menus->mnuTabField[2]->trigger();
    EXPECT_EQ(txtData[2]->focusPolicy(), Qt::StrongFocus);

    // Boxes past 19 have only the date and numeric-sort roles.
    menus->mnuSuField_Click(25);
    menus->mnuNalField_Click(25);
    EXPECT_TRUE(menus->isOn(FieldRole::Su, 25));
    EXPECT_TRUE(menus->isOn(FieldRole::Nal, 25));

    EXPECT_FALSE(menus->mnuZipCheck->isChecked());
    menus->mnuZipCheck->trigger();
    EXPECT_TRUE(menus->mnuZipCheck->isChecked());

    menus->SaveFieldOptions();
    // Splitting at "\n" leaves the CR on each piece, so a ticked box 25 reads "1\r" at index 25.
    EXPECT_EQ(home.read(u("옵션/su.opt")).split('\n')[25], QByteArray("1\r"));
}

TEST_F(RoleMenusTest, CaptionCommandRecaptionsAndHidesUncaptionedExtraFields) {
    build();
    menus->sMenuAdd(FieldCaptions::defaults());
    FieldCaptions::CaptionScreen screen;
    for (auto& l : screen.Label1) l = new QLabel(&window);
    // The labels must carry the default captions before the command runs, because it takes the new
    // captions from them after the dialog.
    FieldCaptions::show(screen, FieldCaptions::defaults());
    // Ticked before its caption is emptied, to show below that hiding an entry does not drop its
    // mark.
    menus->mnuSuField_Click(22);

    bool ready = true;
    bool readyDuringDialog = true;
    // The lambda plays the dialog: it edits the labels as a user would and notes the flag, which
    // must be off while the dialog is open and on again afterwards. Blanks inside a caption are
    // dropped for the menus, so "이 름" becomes "이름", also within combined entries such as "이름+직책".
    mnuChangeItem_Click(ready, [&] {
        readyDuringDialog = ready;
        screen.Label1[1]->setText(u("이 름"));
        screen.Label1[22]->setText(QString());
        screen.Label1[32]->setText(u("메 모"));
    }, screen, *menus);
    EXPECT_FALSE(readyDuringDialog);
    EXPECT_TRUE(ready);
    EXPECT_EQ(menus->mnuSameList[1]->text(), u("이름"));
    EXPECT_EQ(menus->mnuSameList[2]->text(), u("이름+직책"));
    EXPECT_FALSE(menus->mnuSuField[22]->isVisible());
    EXPECT_FALSE(menus->mnuNalField[22]->isVisible());
    EXPECT_TRUE(menus->isOn(FieldRole::Su, 22));
    EXPECT_TRUE(menus->mnuNalField[32]->isVisible());
    EXPECT_EQ(menus->mnuNalField[32]->text(), u("메모"));
    EXPECT_FALSE(menus->mnuTelField[4]->isVisible());

    // A failing dialog is reported and the flag comes back on.
    ScriptedUi boxes;
    mnuChangeItem_Click(ready, [] { throw AppError(3051, u("읽기전용")); }, screen, *menus);
    EXPECT_TRUE(ready);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.texts()[0], u("읽기전용"));
}

TEST(FieldRoles, DefTabOrdersTheBoxesAndLimitsThemToTheFieldSizes) {
    QWidget w;
    std::array<QLineEdit*, 35> txtData{};
    for (auto& b : txtData) b = new QLineEdit(&w);
    auto* save = new QPushButton(&w);
    auto* addNew = new QPushButton(&w);
    // Made in another order, so the chain has to be set.
    auto* other = new QPushButton(&w);
    // Puts another button right after box 0, so the expected chain cannot come from the order of
    // creation.
    QWidget::setTabOrder(txtData[0], other);

    // There may be more sizes than boxes. A size of 0 sets no real limit: box 5 ends up with
    // 32767, the default maximum length of a QLineEdit.
    std::vector<int> sizes(43, 50);
    sizes[0] = 10;
    sizes[33] = 10;
    sizes[5] = 0;
    DefTab(txtData, sizes, save, addNew);
    EXPECT_EQ(charLimit(txtData[0]), 10);
    EXPECT_EQ(charLimit(txtData[3]), 50);
    EXPECT_EQ(charLimit(txtData[5]), 32767);
    // The chain runs from box 0 to box 33, then to the save and add buttons. Box 34 is not
    // checked.
    for (int i = 0; i < 33; ++i) EXPECT_EQ(txtData[i]->nextInFocusChain(), txtData[i + 1]) << i;
    EXPECT_EQ(txtData[33]->nextInFocusChain(), save);
    EXPECT_EQ(save->nextInFocusChain(), addNew);

    // Twenty sizes do not cover the boxes of the chain, so the call throws instead of leaving some
    // without a limit.
    EXPECT_THROW(DefTab(txtData, std::vector<int>(20, 50), save, addNew), AppError);

    // The sizes the member list reads back from its file.
    TempHome home;
    dao::Database db = dao::Database::Create(home.file("m.mdb"));
    dao::TableDef def;
    def.name = u("회원명부");
    // Column 3 gets 100 and the other text columns 20, so a shift by one column would show in the
    // limits.
    for (int i = 0; i < 34; ++i) def.fields << dao::FieldDef::text(QStringLiteral("c%1").arg(i), i == 3 ? 100 : 20);
    def.fields << dao::FieldDef::memo(u("메모1")) << dao::FieldDef::longInt(u("codeman"));
    db.Append(def);
    dao::Recordset list = db.OpenRecordset(u("SELECT * FROM 회원명부"));
    // The table has no records, so the sizes come from the column definitions and not from stored
    // texts.
    DefTab(txtData, list, save, addNew);
    EXPECT_EQ(charLimit(txtData[3]), 100);
    EXPECT_EQ(charLimit(txtData[33]), 20);
}

}  // namespace
