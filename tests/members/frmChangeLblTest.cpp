#include "members/frmChangeLbl.h"

#include "CaptionFixture.h"

#include <QLineEdit>
#include <QPushButton>

using namespace captionfixture;

namespace {

TEST(frmChangeLbl, SaveStoresTheCaptionsAndPutsThemOnTheMainScreen) {
    TempHome home;
    QStringList row;
    for (int i = 0; i < 34; ++i) row << QStringLiteral("c%1").arg(i);
    row << u("가");
    const QString path = captionFile(home, {row});
    Screen sc;
    FieldCaptions::DefLabel(sc.s, path, 1, 10, {});
    std::vector<std::unique_ptr<QAction>> find;
    QVector<QAction*> mnuFindList;
    for (int i = 0; i < 20; ++i) mnuFindList << find.emplace_back(std::make_unique<QAction>()).get();

    frmChangeLbl dlg(sc.s, path, mnuFindList);
    EXPECT_EQ(dlg.txtData[1]->text(), u("c1"));
    EXPECT_TRUE(dlg.txtData[4]->isHidden());
    dlg.txtData[1]->setText(u("회 원 명"));
    dlg.txtData[2]->setText(u("직위"));
    dlg.xCmdSave->click();

    const QStringList stored = storedRow(path);
    EXPECT_EQ(stored[1], u("회 원 명"));
    EXPECT_EQ(stored[2], u("직위"));
    EXPECT_EQ(stored[34], u("가"));
    EXPECT_EQ(sc.s.Label1[1]->text(), u("회 원 명"));
    EXPECT_EQ(sc.s.xCboItem[0]->currentText(), u("회 원 명"));
    EXPECT_EQ(sc.s.xCboItem[1]->currentIndex(), 10);
    EXPECT_EQ(sc.env->text(), u("존칭/인쇄크기/직위 인쇄여부 변경"));
    EXPECT_EQ(mnuFindList[1]->text(), u("회원명"));

    // Closing changes nothing.
    dlg.txtData[1]->setText(u("버림"));
    dlg.xCmdClose->click();
    EXPECT_EQ(sc.s.Label1[1]->text(), u("회 원 명"));
    EXPECT_EQ(storedRow(path)[1], u("회 원 명"));
}

TEST(frmChangeLbl, FailedSaveIsShown) {
    TempHome home;
    ScriptedUi boxes;
    Screen sc;
    frmChangeLbl dlg(sc.s, home.file("missing.mdb"), {});
    dlg.xCmdSave->click();
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(sc.s.Label1[1]->text(), u("성명"));
}

}  // namespace
