// The import items of the File menu reach the import with the screen's
// captions, groups and list.
#include "JetWriter.h"
#include "LoadedScreen.h"
#include "ScriptedFileDialog.h"
#include "members/FieldRoles.h"
#include "transfer/frmAddOk.h"
#include "transfer/frmGetDbf.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>

// The window is inspected from inside the modal hook, since trigger() does not return until the
// dialog has been dealt with. The file dialog answer has to be queued before that, because the
// import asks for its source file first.
TEST_F(LoadedScreen, ImportItemsOpenTheMatchingWindowOverTheScreensList) {
    members(2);
    load();
    ASSERT_EQ(top->roleMenus->mnuDbType.size(), 4);
    EXPECT_EQ(top->roleMenus->mnuOtherDb->title(), QStringLiteral("데이타 가져오기(엑셀등)"));
    EXPECT_EQ(top->roleMenus->mnuDbType[2]->text(), QStringLiteral("Access(mdb)"));
    const QString source = home.file(QStringLiteral("명부.mdb"));
    jetfixture::write(source, {{QStringLiteral("명부"), {{QStringLiteral("이름"), jetfixture::Type::Text, 10}},
                                {{QStringLiteral("홍길동")}}}});
    ScriptedFileDialog dialogs;
    dialogs.choose(source);
    QStringList targets, groups;
    bool workIsList = false;
    // The reference cast throws if the item opens another kind of dialog, so a wrong window cannot
    // pass unnoticed. Texts are copied out here, while the window's combo boxes exist, and
    // compared later.
    ui::setModalHook([&](QDialog& d) {
        auto& w = dynamic_cast<frmGetDbf&>(d);
        for (int i = 0; i < w.cboField[0]->count(); ++i) targets << w.cboField[0]->itemText(i);
        for (int i = 0; i < w.xCboGroup->count(); ++i) groups << w.xCboGroup->itemText(i);
        // Addresses are compared, not contents: the import has to work on the screen's own
        // recordset, and an equal copy would fail.
        workIsList = gRsWork == &top->Data1->Recordset;
        return 0;
    });
    top->roleMenus->mnuDbType[2]->trigger();
    // The hook refers to locals of this test, so it is removed before the first assertion that can
    // return early.
    ui::setModalHook({});
    // A fatal check, because the lines below index the list as far as entry 34.
    ASSERT_EQ(targets.size(), 37);
    // List positions and label indexes do not run in step: entry 2 takes Label1[1], entry 5 takes
    // Label1[3] and entry 34 takes Label1[33], so no fixed offset converts one to the other.
    EXPECT_EQ(targets[2], top->Label1[1]->text());
    EXPECT_EQ(targets[5], top->Label1[3]->text() + QStringLiteral(" #2"));
    // Column 32 has no caption of its own: it is listed by its name, not as a blank.
    EXPECT_EQ(targets[32], QStringLiteral("집배코드"));
    EXPECT_EQ(targets[33], QStringLiteral("참고13"));
    EXPECT_EQ(targets[34], top->Label1[33]->text());
    for (int k = 0; k < targets.size(); ++k) EXPECT_FALSE(targets[k].trimmed().isEmpty()) << k;
    EXPECT_EQ(groups, (QStringList{QStringLiteral("그룹명 입력/선택"), QStringLiteral("서울")}));
    EXPECT_TRUE(workIsList);
}

TEST_F(LoadedScreen, MergedMembersShowInTheMainList) {
    members(2);
    load();
    const QString source = home.file(QStringLiteral("명부.mdb"));
    jetfixture::write(source, {{QStringLiteral("명부"), {{QStringLiteral("이름"), jetfixture::Type::Text, 10}},
                                {{QStringLiteral("홍길동")}, {QStringLiteral("김철수")}}}},
                      {jetfixture::Version::Jet4, true});
    ScriptedFileDialog dialogs;
    dialogs.choose(source);
    // One hook serves both dialogs and tells them apart by type. The pointer cast gives null for a
    // dialog of another type, which then simply returns 0.
    ui::setModalHook([&](QDialog& d) {
        if (auto* w = dynamic_cast<frmGetDbf*>(&d)) {
            // Combo box 0 belongs to the first source column, 이름. Its target has to be picked
            // before cmdGet_Click starts the import.
            w->cboField[0]->setCurrentIndex(2);  // 성명
            w->cmdGet_Click(0);
        } else if (auto* a = dynamic_cast<frmAddOk*>(&d)) {
            a->Command1_Click(0);  // the open file
        }
        return 0;
    });
    top->roleMenus->mnuDbType[2]->trigger();
    ui::setModalHook({});
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("2건의 데이타가 성공적으로 결합되었습니다")));
    // Two seeded members plus two imported ones make 4, read from the screen's own list without
    // reloading it here.
    EXPECT_EQ(top->Data1->Recordset.RecordCount(), 4);
    dao::Recordset rs = gDbMember.OpenRecordset(QStringLiteral("SELECT 성명, codeman FROM 회원명부 ORDER BY codeman"),
                                                dao::RecordsetType::Snapshot);
    // Seeded members hold codes 1000000 and 1000001, so the imported rows continue with 1000002
    // and 1000003. Ordered by codeman, the last row is therefore the second imported name.
    rs.MoveLast();
    EXPECT_EQ(rs.Value(0).toString(), QStringLiteral("김철수"));
    EXPECT_EQ(rs.Value(1).toLongLong(), 1000003);
}

TEST_F(LoadedScreen, MemberFileEntriesSitAboveTheOrganisationsItemAndMergeIntoTheList) {
    members(2);
    load();
    QStringList same, older;
    for (QAction* a : top->mnuGet->actions()) same << a->text();
    // Separators are written as "-" so that the comparison also fixes where the dividing line
    // stands.
    for (QAction* a : top->GetDb->actions()) older << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(same, QStringList{QStringLiteral("같은버젼")});
    EXPECT_EQ(older, (QStringList{"6.0~", "-", "v4.9~5.9", "v4.7~4.8", "v4.4~4.6", "v4.3e", "v4.0~4.3", "v3.5", "v3.0",
                                  "v2.5", "v2.0", "v1.5"}));
    const QList<QAction*> file = top->mnuFile->actions();
    EXPECT_LT(file.indexOf(top->GetDb->menuAction()), file.indexOf(top->mnuCheongSol));
    EXPECT_LT(file.indexOf(top->mnuGet->menuAction()), file.indexOf(top->GetDb->menuAction()));

    const QString other = home.file(QStringLiteral("다른곳.mdb"));
    {
        // The inner block ends this database handle's life before the import opens the same file.
        dao::Database db = dao::Database::Create(other);
        MemberDb::createTables(db);
        db.Execute(QStringLiteral("INSERT INTO 회원명부 (성명, codeman) VALUES ('새회원', 5)"));
    }
    ScriptedFileDialog dialogs;
    dialogs.choose(other);
    ui::setModalHook([](QDialog& d) {
        if (auto* a = dynamic_cast<frmAddOk*>(&d)) a->Command1_Click(0);
        return 0;
    });
    top->mnuGet->actions()[0]->trigger();
    ui::setModalHook({});
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("1건의 데이타를 성공적으로 결합하였습니다")));
    // Two seeded members plus the one merged from the other file.
    EXPECT_EQ(top->Data1->Recordset.RecordCount(), 3);
    EXPECT_EQ(dialogs.shown.size(), 2u);  // then the File-open command's dialog
}
