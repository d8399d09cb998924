#include "members/frmTop.h"

#include "RecordScreen.h"
#include "members/FieldRoles.h"
#include "members/MemberListModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

using fixture::RecordScreen;

// Types a member into the form as the user would.
void type(frmTop& top, const QString& name, const QString& code = {}) {
    top.txtData[1]->setText(name);
    top.txtData[33]->setText(code);
}

TEST(frmTopSave, MemberTypedOnAnEmptyListIsStoredAndShowsAfterARestart) {
    RecordScreen s;
    s.open();
    frmTop& top = *s.top;
    type(top, QStringLiteral("홍길동"));
    top.txtData[5]->setText(QStringLiteral("470-11"));
    top.txtData[19]->setText(QStringLiteral("서울"));
    top.xChkPrint->setChecked(true);
    top.OptKum[1]->setChecked(true);
    top.xCboKae->setCurrentIndex(2);
    top.RtxtData[0]->setPlainText(QStringLiteral("인물 메모"));
    top.xtxtDon[0]->setText(QStringLiteral("30,000"));
    top.xCmdSave->click();

    EXPECT_TRUE(s.ui.shown.empty()) << s.ui.texts().join(u'|').toStdString();
    ASSERT_EQ(s.members(), 1);
    EXPECT_FALSE(top.xCmdAddNew->isHidden());
    EXPECT_FALSE(gBusy);
    EXPECT_EQ(top.lastSavedGroup, QStringLiteral("서울"));
    EXPECT_EQ(top.listGroup->count(), 1);
    EXPECT_EQ(top.gridModel->rowCount(), 1);

    // A new start reads it back from the file.
    s.closeScreen();
    gDbMember.Close();
    gDbMember = dao::Database::Open(QDir(gAppPath).filePath(QStringLiteral("데이타/Member.mdb")));
    s.newScreen();
    s.open();
    EXPECT_EQ(s.top->txtData[1]->text(), QStringLiteral("홍길동"));
    EXPECT_EQ(s.top->gLblNo->text(), QStringLiteral("고유번호 1000000"));
    EXPECT_EQ(s.top->txtData[31]->text(), QStringLiteral("614|600(부산) 614(부산진) 12 0345"));
    EXPECT_EQ(s.top->txtData[33]->text(), QStringLiteral("1000000"));  // empty code: the display gives the number
    EXPECT_TRUE(s.top->xChkPrint->isChecked());
    EXPECT_TRUE(s.top->OptKum[1]->isChecked());
    EXPECT_EQ(s.top->xCboKae->currentIndex(), 2);
    EXPECT_EQ(s.top->RtxtData[0]->toPlainText(), QStringLiteral("인물 메모"));
    EXPECT_EQ(s.top->xtxtDon[0]->text(), QStringLiteral("30,000"));
    EXPECT_EQ(s.top->gLblMisu->text(), QStringLiteral("미수금 30,000 원"));
}

// A clerk entering by keyboard: Enter moves from box to box, from the group
// box to 저장, and on 저장 saves; Space on it saves as well.
TEST(frmTopSave, EnterOnTheSaveButtonSavesAsTheWalkLeadsThere) {
    RecordScreen s;
    s.open();
    frmTop& top = *s.top;
    top.resize(904, 632);
    top.show();
    top.activateWindow();
    QApplication::processEvents();
    struct Case {
        int key;
        QString text;
    };
    const Case cases[] = {{Qt::Key_Return, QStringLiteral("\r")}, {Qt::Key_Space, QStringLiteral(" ")}};
    int saved = 0;
    for (const Case& c : cases) {
        top.xCmdAddNew->click();
        type(top, QStringLiteral("홍길동%1").arg(saved));
        top.txtData[1]->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(pressOnFocus(Qt::Key_Return, QStringLiteral("\r")));
        EXPECT_EQ(QApplication::focusWidget(), top.txtData[2]) << "Enter in a box moves to the next one";
        top.txtData[19]->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(pressOnFocus(Qt::Key_Return, QStringLiteral("\r")));
        ASSERT_EQ(QApplication::focusWidget(), top.xCmdSave);
        EXPECT_EQ(s.members(), saved);
        ASSERT_TRUE(pressOnFocus(c.key, c.text));
        EXPECT_EQ(s.members(), ++saved) << c.text.toStdString();
        EXPECT_FALSE(top.xCmdAddNew->isHidden());
    }
    EXPECT_TRUE(s.ui.shown.empty()) << s.ui.texts().join(u'|').toStdString();
}

TEST(frmTopSave, NewMemberWithATakenCodeKeepsTheMode) {
    RecordScreen s;
    s.add(1000000, {{QStringLiteral("성명"), QStringLiteral("먼저")}, {QStringLiteral("참고14"), QStringLiteral("77")}});
    s.open();
    frmTop& top = *s.top;
    top.xCmdAddNew->hide();  // typing a new member
    type(top, QStringLiteral("나중"), QStringLiteral("77"));
    top.xCmdSave->click();
    EXPECT_EQ(s.ui.texts(), QStringList({QStringLiteral("이미 입력된 고객코드 입니다."), QStringLiteral("저장되지 않았습니다.")}));
    EXPECT_EQ(s.members(), 1);
    EXPECT_TRUE(top.xCmdAddNew->isHidden());
    EXPECT_EQ(top.txtData[1]->text(), QStringLiteral("나중"));
    EXPECT_FALSE(gBusy);
}

TEST(frmTopSave, LongCodeIsRefusedWithTheCodesCaption) {
    RecordScreen s;
    s.add(5, {{QStringLiteral("성명"), QStringLiteral("갑")}, {QStringLiteral("참고14"), QStringLiteral("5")}});
    s.open();
    s.top->Label1[33]->setText(QStringLiteral("고객코드"));
    s.top->txtData[33]->setText(QStringLiteral("98765432101"));
    s.top->txtData[1]->setText(QStringLiteral("을"));
    s.top->xCmdSaveShort->click();
    EXPECT_EQ(s.ui.texts(), QStringList{QStringLiteral("고객코드은 10자리이하로 입력 해주세요")});
    EXPECT_EQ(s.stored(5, QStringLiteral("성명")), QVariant(QStringLiteral("갑")));
}

TEST(frmTopSave, EditedMemberStaysOnScreenWithItsBalance) {
    RecordScreen s;
    s.add(5, {{QStringLiteral("성명"), QStringLiteral("갑")}, {QStringLiteral("참고14"), QStringLiteral("5")}});
    s.add(6, {{QStringLiteral("성명"), QStringLiteral("을")}, {QStringLiteral("참고14"), QStringLiteral("6")}});
    fixture::addDues(gDbMember, 6, 2023, 3, 10000, 0);
    s.open();
    frmTop& top = *s.top;
    top.DataRefresh(1);
    top.txtData[1]->setText(QStringLiteral("을2"));
    top.txtData[19]->setText(QStringLiteral("부산"));
    top.xtxtDon[5]->setText(QStringLiteral("20000"));
    top.xCmdSave->click();
    EXPECT_TRUE(s.ui.shown.empty()) << s.ui.texts().join(u'|').toStdString();
    EXPECT_EQ(s.members(), 2);
    EXPECT_EQ(s.stored(6, QStringLiteral("성명")), QVariant(QStringLiteral("을2")));
    // As a move shows it.
    EXPECT_EQ(top.gLblNo->text(), QStringLiteral("고유번호 6"));
    EXPECT_EQ(top.gLblMisu->text(), QStringLiteral("미수금 30,000 원"));
    // The same after the save of the date-search mode.
    top.xCmdSaveTag = QStringLiteral("날짜로검색");
    top.txtData[1]->setText(QStringLiteral("을3"));
    top.xCmdSave->click();
    top.xCmdSaveTag.clear();
    EXPECT_TRUE(s.ui.shown.empty()) << s.ui.texts().join(u'|').toStdString();
    EXPECT_EQ(s.stored(6, QStringLiteral("성명")), QVariant(QStringLiteral("을3")));
    EXPECT_EQ(top.gLblNo->text(), QStringLiteral("고유번호 6"));
    top.txtData[1]->setText(QStringLiteral("을2"));
    top.xCmdSave->click();
    EXPECT_EQ(top.Data1->AbsolutePosition(), 1);
    EXPECT_EQ(top.listGroup->item(0)->text(), QStringLiteral("부산"));
}

// Rare hanja outside the basic plane: two UTF-16 units each, one character
// each in the member file.
QString rareHanja(int n, char32_t first = 0x20000) {
    QString s;
    for (int i = 0; i < n; ++i) {
        const char32_t c = first + char32_t(i);
        s += QString::fromUcs4(&c, 1);
    }
    return s;
}

TEST(frmTopSave, ANameOutsideTheBasicPlaneIsShownWholeAndSavedUncut) {
    const QString name = rareHanja(30);  // 60 units in a column of 50 characters
    RecordScreen s;
    s.add(5, {{QStringLiteral("성명"), name}, {QStringLiteral("참고14"), QStringLiteral("5")}});
    s.open();
    frmTop& top = *s.top;
    DefTab(std::span<QLineEdit* const>(top.txtData.data(), 34), top.Data1->Recordset, top.xCmdSave, top.xCmdAddNew);
    QLineEdit* box = top.txtData[1];
    EXPECT_EQ(box->text(), name);
    top.DataRefresh(0);
    EXPECT_EQ(box->text(), name);
    top.txtData_LostFocus(1);  // 30 bytes as the code page writes them: no cut
    EXPECT_EQ(box->text(), name);
    top.txtData[19]->setText(QStringLiteral("부산"));
    top.xCmdSave->click();
    EXPECT_TRUE(s.ui.shown.empty()) << s.ui.texts().join(u'|').toStdString();
    EXPECT_EQ(s.stored(5, QStringLiteral("성명")), QVariant(name));

    // Typing stops at the column's 50 characters, however many units each takes.
    struct Case {
        QString start, typed;
        bool taken;
    };
    const Case cases[] = {{name, rareHanja(20, 0x20100), true},
                          {name + rareHanja(20, 0x20100), rareHanja(1, 0x20200), false},
                          {QString(49, u'a'), QStringLiteral("b"), true},
                          {QString(50, u'a'), QStringLiteral("b"), false}};
    for (const Case& c : cases) {
        box->setText(c.start);
        box->end(false);
        box->insert(c.typed);
        EXPECT_EQ(box->text(), c.taken ? c.start + c.typed : c.start) << c.start.size() << " + " << c.typed.size();
    }
}

TEST(frmTopSave, DateSearchModeChangesTheRowButNotItsCode) {
    RecordScreen s;
    s.add(5, {{QStringLiteral("성명"), QStringLiteral("갑")}, {QStringLiteral("참고14"), QStringLiteral("5")}});
    s.open();
    frmTop& top = *s.top;
    top.xCmdSaveTag = QStringLiteral("날짜로검색");
    top.txtData[1]->setText(QStringLiteral("갑2"));
    top.txtData[31]->setText(QStringLiteral("직접"));
    top.txtData[33]->setText(QStringLiteral("999"));
    top.xCmdSave->click();
    EXPECT_EQ(s.stored(5, QStringLiteral("성명")), QVariant(QStringLiteral("갑2")));
    EXPECT_EQ(s.stored(5, QStringLiteral("참고14")), QVariant(QStringLiteral("5")));
    EXPECT_EQ(s.stored(5, QStringLiteral("참고12")), QVariant(QStringLiteral("직접")));
    EXPECT_EQ(top.txtData[1]->text(), QStringLiteral("갑2"));  // not refilled
    EXPECT_FALSE(gBusy);

    top.txtData[33]->clear();
    top.txtData[1]->setText(QStringLiteral("갑3"));
    top.xCmdSave->click();
    EXPECT_EQ(s.stored(5, QStringLiteral("성명")), QVariant(QStringLiteral("갑2")));
    EXPECT_TRUE(s.ui.shown.empty());
}

TEST(frmTopSave, ARowThatDoesNotStoreSaysSo) {
    struct Case {
        const char* refusal;  // a trigger that refuses the row
        const char* said;     // after the engine's error
        int members, dues;
    };
    // The member row refused: nothing is saved. A dues row refused: the
    // member stays and the month is named.
    const Case cases[] = {
        {"CREATE TRIGGER refuse BEFORE INSERT ON 회원명부 BEGIN SELECT RAISE(ABORT, 'x'); END",
         "저장되지 않았습니다.", 0, 0},
        {"CREATE TRIGGER refuse BEFORE INSERT ON 금액 WHEN NEW.월 = 2 BEGIN SELECT RAISE(ABORT, 'x'); END",
         "3월 금액은 저장되지 않았습니다.", 1, 1},
    };
    for (const Case& c : cases) {
        RecordScreen s;
        s.open();
        gDbMember.Execute(QString::fromUtf8(c.refusal));
        type(*s.top, QStringLiteral("홍길동"));
        s.top->xtxtDon[0]->setText(QStringLiteral("1000"));
        s.top->xtxtDon[2]->setText(QStringLiteral("1000"));
        s.top->xCmdSave->click();
        const QStringList texts = s.ui.texts();
        ASSERT_EQ(texts.size(), 2) << texts.join(u'|').toStdString();
        EXPECT_FALSE(texts[0].isEmpty());
        EXPECT_EQ(texts[1], QString::fromUtf8(c.said));
        EXPECT_EQ(s.members(), c.members);
        EXPECT_EQ(gDbMember.Scalar(QStringLiteral("SELECT count(*) FROM 금액")).toInt(), c.dues);
        EXPECT_FALSE(gBusy);
    }
}

// Another program on the same file (the sqlite3 shell, as another computer's
// program would) changes the shown member, then one of its months: the save
// and then the tick are refused with the write conflict, the file keeps the
// other program's values and the form shows them.
TEST(frmTopSave, AChangeByAnotherProgramRefusesTheSaveAndTheTickAndTheFormShowsIt) {
    RecordScreen s;
    s.add(5, {{QStringLiteral("성명"), QStringLiteral("갑")}, {QStringLiteral("참고14"), QStringLiteral("5")}});
    fixture::addDues(gDbMember, 5, 2024, 3, 10000, 0);
    s.open();
    frmTop& top = *s.top;
    ASSERT_EQ(top.txtData[1]->text(), QStringLiteral("갑"));
    const auto otherProgram = [&](const QString& sql) {
        QProcess p;
        p.start(QStringLiteral("sqlite3"), {gDbMember.Name(), sql});
        ASSERT_TRUE(p.waitForFinished(10000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    };
    const QString conflict = dao::errorText(dao::err::WriteConflict);

    otherProgram(QStringLiteral("UPDATE 회원명부 SET 성명 = '을', 메모1 = '다른 컴퓨터' WHERE codeman = 5"));
    type(top, QStringLiteral("병"), QStringLiteral("5"));
    top.xtxtDon[3]->setText(QStringLiteral("30,000"));
    top.xCmdSave->click();
    EXPECT_EQ(s.ui.texts(), QStringList({conflict, QStringLiteral("저장되지 않았습니다.")}));
    EXPECT_EQ(s.stored(5, QStringLiteral("성명")), QVariant(QStringLiteral("을")));
    EXPECT_EQ(gDbMember.Scalar(QStringLiteral("SELECT 금액 FROM 금액 WHERE 월 = 3")).toInt(), 10000);
    EXPECT_EQ(top.txtData[1]->text(), QStringLiteral("을"));
    EXPECT_EQ(top.RtxtData[0]->toPlainText(), QStringLiteral("다른 컴퓨터"));
    EXPECT_EQ(top.xtxtDon[3]->text(), QStringLiteral("10,000"));
    EXPECT_FALSE(gBusy);

    otherProgram(QStringLiteral("UPDATE 금액 SET 금액 = 20000 WHERE 회원번호 = 5 AND 월 = 3"));
    s.ui.shown.clear();
    top.xCheckNap[3]->click();
    EXPECT_EQ(s.ui.texts(), QStringList({conflict, QStringLiteral("저장되지 않았습니다.")}));
    EXPECT_EQ(gDbMember.Scalar(QStringLiteral("SELECT 납입여부 || '/' || 금액 FROM 금액 WHERE 월 = 3")).toString(),
              QStringLiteral("0/20000"));
    EXPECT_FALSE(top.xCheckNap[3]->isChecked());
    EXPECT_EQ(top.xtxtDon[3]->text(), QStringLiteral("20,000"));

    // Shown anew, the form's own tick and save go through, one after the other.
    s.ui.shown.clear();
    top.xCheckNap[3]->click();
    type(top, QStringLiteral("병"), QStringLiteral("5"));
    top.xCmdSave->click();
    EXPECT_TRUE(s.ui.shown.empty()) << s.ui.texts().join(u'|').toStdString();
    EXPECT_EQ(s.stored(5, QStringLiteral("성명")), QVariant(QStringLiteral("병")));
    EXPECT_EQ(gDbMember.Scalar(QStringLiteral("SELECT 납입여부 || '/' || 금액 FROM 금액 WHERE 월 = 3")).toString(),
              QStringLiteral("1/20000"));
}

// A file another program holds for writing: the save waits the busy
// time-out, says the file is in use and keeps every box as typed.
TEST(frmTopSave, ASaveOnAFileLockedByAnotherProgramKeepsWhatWasTyped) {
    RecordScreen s;
    s.add(5, {{QStringLiteral("성명"), QStringLiteral("갑")}, {QStringLiteral("참고14"), QStringLiteral("5")}});
    const QString path = gDbMember.Name();
    gDbMember.Close();
    gDbMember = dao::Database::Open(path, {false, {}, 200});
    s.open();
    frmTop& top = *s.top;
    dao::Database other = dao::Database::Open(path);
    other.BeginTrans();
    other.Execute(QStringLiteral("UPDATE 금액 SET 금액 = 0"));
    type(top, QStringLiteral("병"), QStringLiteral("5"));
    top.xtxtDon[3]->setText(QStringLiteral("30,000"));
    top.xCmdSave->click();
    other.Rollback();
    EXPECT_EQ(s.ui.texts(), QStringList({dao::errorText(dao::err::InUse), QStringLiteral("저장되지 않았습니다.")}));
    EXPECT_EQ(s.stored(5, QStringLiteral("성명")), QVariant(QStringLiteral("갑")));
    EXPECT_EQ(top.txtData[1]->text(), QStringLiteral("병"));
    EXPECT_EQ(top.xtxtDon[3]->text(), QStringLiteral("30,000"));
    EXPECT_FALSE(gBusy);
}

}  // namespace
