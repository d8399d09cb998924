// Another office's program on the same member file, in a process of its own:
// every road that writes the member on view is refused when the member changed
// behind the form or the file is held, writes nothing that was not read whole,
// and loses neither the other office's change nor what was typed.
#include "members/frmTop.h"

#include "MemberFixture.h"
#include "OtherOffice.h"
#include "RecordScreen.h"
#include "ScriptedFileDialog.h"
#include "dues/BulkAmountPanel.h"
#include "dues/frmChangeDon.h"
#include "shared/PhotoFiles.h"
#include "platform/ui/Ui.h"
#include "shared/frmMsg.h"

#include <QCheckBox>
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

using fixture::kWaitNote;
using fixture::NoteWatch;
using fixture::OtherOffice;
using fixture::RecordScreen;
using fixture::shortWaits;
using fixture::bulkPanel;

QVariantMap columns(std::initializer_list<std::pair<const char*, QVariant>> list) {
    QVariantMap m;
    for (const auto& [k, v] : list) m.insert(QString::fromUtf8(k), v);
    return m;
}

// The roads that write the member on view, and what each writes.
using fixture::Road;

struct Case {
    Road road;
    const char* name;
    const char* column;   // the member's column the road writes; "" for a month
    const char* written;  // its value once written
};

const Case kRoads[] = {
    {Road::Save, "save", "성명", "병"},
    {Road::Memo, "memo", "메모1", "새 메모"},
    {Road::MonthTick, "month tick", "", "1"},
    {Road::ExclusionMark, "exclusion mark", "입력일시", "1"},
    {Road::CompanyMark, "company mark", "인쇄추가", "1"},
    {Road::HomeDelivery, "home delivery", "배달장소", "1"},
};

void take(frmTop& top, Road road) { fixture::takeOnForm(top, road); }

struct SharedFile : ::testing::Test {
    RecordScreen s;
    std::unique_ptr<OtherOffice> other;

    void SetUp() override {
        s.add(5, columns({{"성명", QStringLiteral("갑")}, {"참고14", QStringLiteral("5")}, {"주소11", QStringLiteral("회사")},
                          {"주소21", QStringLiteral("자택")}, {"배달장소", QStringLiteral("0")},
                          {"인쇄추가", QStringLiteral("0")}, {"입력일시", QStringLiteral("0")}}));
        s.add(6, columns({{"성명", QStringLiteral("정")}, {"참고14", QStringLiteral("6")}, {"주소11", QStringLiteral("정의 회사")}}));
        fixture::addDues(gDbMember, 5, 2024, 3, 10000, 0);
        fixture::addDues(gDbMember, 6, 2024, 3, 70000, 1);
        shortWaits();
        other = std::make_unique<OtherOffice>(gDbMember.Name());
        s.open();
        ASSERT_EQ(s.top->txtData[1]->text(), QStringLiteral("갑"));
    }
    void TearDown() override { other.reset(); }

    QString stored(const Case& c) {
        if (!*c.column)
            return gDbMember.Scalar(QStringLiteral("SELECT 납입여부 FROM 금액 WHERE 회원번호 = 5 AND 월 = 3")).toString();
        return s.stored(5, QString::fromUtf8(c.column)).toString();
    }
    // The form's value of what the road writes.
    QString shown(const Case& c) {
        frmTop& top = *s.top;
        switch (c.road) {
            case Road::Save: return top.txtData[1]->text();
            case Road::Memo: return top.RtxtData[0]->toPlainText();
            case Road::MonthTick: return top.xCheckNap[3]->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
            case Road::ExclusionMark: return top.xChkPrint->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
            case Road::CompanyMark: return top.ChkAdd->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
            case Road::HomeDelivery: return top.OptWhere[1]->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
            default: break;
        }
        return {};
    }
};

// Another office changes the member (or, for a tick, its month) first: the
// write is refused with the write conflict, the other change stays, and the
// form shows it; taken again, the road writes and the other change still stands.
TEST_F(SharedFile, EveryRoadRefusesAWriteOverAnotherOfficesChangeAndKeepsIt) {
    int round = 0;
    for (const Case& c : kRoads) {
        SCOPED_TRACE(c.name);
        const QString theirs = QStringLiteral("다른 컴퓨터 %1").arg(round++);
        s.top->DataRefresh(0);
        const QString before = stored(c);
        other->run(QStringLiteral("UPDATE 회원명부 SET 메모2 = '%1' WHERE codeman = 5; "
                                  "UPDATE 금액 SET 금액 = 20000 + %2 WHERE 회원번호 = 5 AND 월 = 3;")
                       .arg(theirs)
                       .arg(round));
        s.ui.shown.clear();
        take(*s.top, c.road);
        EXPECT_TRUE(s.ui.texts().contains(dao::errorText(dao::err::WriteConflict))) << s.ui.texts().join(u'|').toStdString();
        EXPECT_EQ(stored(c), before);
        EXPECT_EQ(s.stored(5, QStringLiteral("메모2")).toString(), theirs);
        EXPECT_EQ(s.top->RtxtData[1]->toPlainText(), theirs);
        EXPECT_EQ(s.top->xtxtDon[3]->text(), QStringLiteral("%L1").arg(20000 + round).replace(u'.', u','));
        EXPECT_EQ(shown(c), before);

        s.ui.shown.clear();
        take(*s.top, c.road);
        EXPECT_TRUE(s.ui.shown.empty()) << s.ui.texts().join(u'|').toStdString();
        EXPECT_EQ(stored(c), QString::fromUtf8(c.written));
        EXPECT_EQ(s.stored(5, QStringLiteral("메모2")).toString(), theirs);
        EXPECT_EQ(gDbMember.Scalar(QStringLiteral("SELECT 금액 FROM 금액 WHERE 회원번호 = 5 AND 월 = 3")).toInt(), 20000 + round);
        // Back as it was for the next road.
        gDbMember.Execute(QStringLiteral("UPDATE 회원명부 SET 성명 = '갑', 메모1 = '', 입력일시 = '0', 인쇄추가 = '0', "
                                         "배달장소 = '0' WHERE codeman = 5"));
        gDbMember.Execute(QStringLiteral("UPDATE 금액 SET 납입여부 = 0, 납입날짜 = '' WHERE 회원번호 = 5"));
    }
}

// Another office holds the file: the write is refused with the file in use,
// nothing is written; what was typed stays in the boxes, a tick or a flag goes
// back to what the file holds. Once the file is free the road writes.
TEST_F(SharedFile, EveryRoadOnAHeldFileWritesNothingAndKeepsWhatWasTyped) {
    for (const Case& c : kRoads) {
        SCOPED_TRACE(c.name);
        s.top->DataRefresh(0);
        const QString before = stored(c);
        other->hold();
        s.ui.shown.clear();
        {
            const NoteWatch note;
            take(*s.top, c.road);
            EXPECT_EQ(note.first, kWaitNote);
        }
        other->release();
        EXPECT_EQ(frmMsg::loaded(), nullptr);
        EXPECT_TRUE(s.ui.texts().contains(dao::errorText(dao::err::InUse))) << s.ui.texts().join(u'|').toStdString();
        EXPECT_EQ(stored(c), before);
        const bool typed = c.road == Road::Save || c.road == Road::Memo;
        EXPECT_EQ(shown(c), typed ? QString::fromUtf8(c.written) : before);
        EXPECT_FALSE(gBusy);

        s.ui.shown.clear();
        if (typed) s.top->xCmdSave->click();
        else take(*s.top, c.road);
        EXPECT_TRUE(s.ui.shown.empty()) << s.ui.texts().join(u'|').toStdString();
        EXPECT_EQ(stored(c), QString::fromUtf8(c.written));
        gDbMember.Execute(QStringLiteral("UPDATE 회원명부 SET 성명 = '갑', 메모1 = '', 입력일시 = '0', 인쇄추가 = '0', "
                                         "배달장소 = '0' WHERE codeman = 5"));
        gDbMember.Execute(QStringLiteral("UPDATE 금액 SET 납입여부 = 0, 납입날짜 = '' WHERE 회원번호 = 5"));
    }
}

// A move while another office holds the file: the wait note shows from the
// first try on, the user is asked as the list refresh asks; given up, the list
// goes back to the member the form shows, whose boxes hold only its own
// values, and a save writes it there. Waited out, the next member shows whole.
TEST_F(SharedFile, AMoveOnAHeldFileShowsTheMemberWholeOrStaysOnTheOneShown) {
    s.ui.then(ui::Answer::Cancel);
    other->hold();
    {
        const NoteWatch note;
        s.top->Data1->MoveNext();
        EXPECT_EQ(note.first, kWaitNote);
    }
    other->release();
    ASSERT_EQ(s.ui.shown.size(), 1u);
    EXPECT_EQ(s.ui.shown[0].text, QStringLiteral("다른 컴퓨터에서 자료를 저장하고 있습니다. 계속 기다리시겠습니까?"));
    EXPECT_EQ(s.top->Data1->AbsolutePosition(), 0);
    EXPECT_EQ(s.top->txtData[1]->text(), QStringLiteral("갑"));
    EXPECT_EQ(s.top->txtData[3]->text(), QStringLiteral("회사"));
    EXPECT_EQ(s.top->gLblNo->text(), QStringLiteral("고유번호 5"));
    EXPECT_EQ(s.top->xtxtDon[3]->text(), QStringLiteral("10,000"));
    EXPECT_EQ(frmMsg::loaded(), nullptr);

    // What the form shows is still compared with the file at the save.
    other->run(QStringLiteral("UPDATE 회원명부 SET 메모2 = '다른 컴퓨터' WHERE codeman = 5;"));
    s.ui.shown.clear();
    s.top->txtData[1]->setText(QStringLiteral("병"));
    s.top->xCmdSave->click();
    EXPECT_TRUE(s.ui.texts().contains(dao::errorText(dao::err::WriteConflict))) << s.ui.texts().join(u'|').toStdString();
    EXPECT_EQ(s.stored(5, QStringLiteral("메모2")).toString(), QStringLiteral("다른 컴퓨터"));
    s.ui.shown.clear();
    s.top->txtData[1]->setText(QStringLiteral("병"));
    s.top->xCmdSave->click();
    EXPECT_TRUE(s.ui.shown.empty()) << s.ui.texts().join(u'|').toStdString();
    EXPECT_EQ(s.stored(5, QStringLiteral("성명")).toString(), QStringLiteral("병"));
    EXPECT_EQ(s.stored(6, QStringLiteral("성명")).toString(), QStringLiteral("정"));
    EXPECT_EQ(s.stored(5, QStringLiteral("메모2")).toString(), QStringLiteral("다른 컴퓨터"));

    // The lock ends while the user is asked: the next member shows whole.
    ui::setBoxHook([&](const ui::Box& b) {
        s.ui.shown.push_back(b);
        if (b.buttons != ui::Buttons::RetryCancel) return ui::Reply{};
        other->release();
        return ui::Reply{ui::Answer::Retry};
    });
    other->hold();
    s.top->Data1->MoveNext();
    ui::setBoxHook([&](const ui::Box& b) {
        s.ui.shown.push_back(b);
        return ui::Reply{};
    });
    EXPECT_EQ(s.top->Data1->AbsolutePosition(), 1);
    EXPECT_EQ(s.top->txtData[1]->text(), QStringLiteral("정"));
    EXPECT_EQ(s.top->txtData[3]->text(), QStringLiteral("정의 회사"));
    EXPECT_EQ(s.top->gLblNo->text(), QStringLiteral("고유번호 6"));
    EXPECT_EQ(s.top->xtxtDon[3]->text(), QStringLiteral("70,000"));
    EXPECT_TRUE(s.top->xCheckNap[3]->isChecked());
}

// The member's amount of a 2024 month (0-based); -1 without its row.
qint64 amount(int month) {
    const QVariant v = gDbMember.Scalar(
        QStringLiteral("SELECT 금액 FROM 금액 WHERE 회원번호 = 5 AND 년도 = 2024 AND 월 = ?"), {month});
    return v.isNull() ? -1 : v.toLongLong();
}

QString won(qint64 amount) { return amount < 0 ? QString() : QStringLiteral("%L1").arg(amount).replace(u'.', u','); }

// The member's whole row as stored.
QVariantList storedRow() {
    return gDbMember.OpenRecordset(QStringLiteral("SELECT * FROM 회원명부 WHERE codeman = 5"), dao::RecordsetType::Snapshot)
        .Values();
}

// Boxes answered as the scripted ones are, except that a wait on a held file is given up.
void giveUpWaits(RecordScreen& s) {
    ui::setBoxHook([&s](const ui::Box& b) {
        s.ui.shown.push_back(b);
        if (b.buttons == ui::Buttons::RetryCancel) return ui::Reply{ui::Answer::Cancel};
        if (b.buttons == ui::Buttons::YesNo) return ui::Reply{ui::Answer::Yes};
        return ui::Reply{};
    });
}


const QString kBulkDone = QStringLiteral("4월~5월 금액의 2개 데이타를 ");

// The bulk amount panel after another office changed the member on view (its
// fee, memo and months): the run reads the member as the file holds it then,
// so their change stands (a month they filled is kept when asked), the form
// shows the file afterwards, and a save from it loses nothing.
TEST_F(SharedFile, TheBulkPanelBuildsOnAnotherOfficesChangeAndTheFormShowsTheFile) {
    struct BulkCase {
        const char* mode;
        const char* amount;
        bool keepFilled;
        qint64 april, may;  // once written
        const char* total;  // 참고10
    };
    // Theirs: April 20,000, March 7,000, the fee 25,000.
    const BulkCase cases[] = {
        {"월금액", "30,000", true, 20000, 30000, "60000"},
        {"기본금액적용", "", false, 25000, 25000, "50000"},
        {"전월금액복사", "", true, 20000, 7000, "14000"},
        {"총금액", "50,005", false, 25000, 25000, "50000"},
    };
    dao::Recordset& list = s.top->Data1->Recordset;
    int round = 0;
    for (const BulkCase& c : cases) {
        SCOPED_TRACE(c.mode);
        frmTop& top = *s.top;
        top.DataRefresh(0);
        ASSERT_EQ(top.xtxtDon[3]->text(), QStringLiteral("10,000"));
        top.DBGrid1->SelBookmarks = {list.BookmarkAt(0), list.BookmarkAt(1)};
        BulkAmountPanel& panel = bulkPanel(top, c.mode, c.amount, c.keepFilled);
        const QString theirs = QStringLiteral("다른 컴퓨터 %1").arg(round++);
        other->run(QStringLiteral("UPDATE 회원명부 SET 메모2 = '%1', 비고1 = '25,000' WHERE codeman = 5; "
                                  "UPDATE 금액 SET 금액 = 20000 WHERE 회원번호 = 5 AND 월 = 3; "
                                  "INSERT INTO 금액 (회원번호, 년도, 월, 금액, 납입여부, 납입날짜) VALUES (5, 2024, 2, 7000, 0, '');")
                       .arg(theirs));
        s.ui.shown.clear();
        panel.xCmdNew->click();
        ASSERT_EQ(s.ui.shown.size(), 2u) << s.ui.texts().join(u'|').toStdString();
        EXPECT_TRUE(s.ui.shown[1].text.startsWith(kBulkDone)) << s.ui.shown[1].text.toStdString();
        EXPECT_EQ(amount(3), c.april);
        EXPECT_EQ(amount(4), c.may);
        EXPECT_EQ(amount(2), 7000);
        EXPECT_EQ(s.stored(5, QStringLiteral("메모2")).toString(), theirs);
        EXPECT_EQ(s.stored(5, QStringLiteral("비고1")).toString(), QStringLiteral("25,000"));
        EXPECT_EQ(s.stored(5, QStringLiteral("참고10")).toString(), QString::fromUtf8(c.total));
        // The form shows the member as the file now holds it.
        EXPECT_EQ(top.Data1->AbsolutePosition(), 0);
        EXPECT_EQ(top.RtxtData[1]->toPlainText(), theirs);
        EXPECT_EQ(top.txtData[17]->text(), QStringLiteral("25,000"));
        EXPECT_EQ(top.xtxtDon[2]->text(), QStringLiteral("7,000"));
        EXPECT_EQ(top.xtxtDon[3]->text(), won(c.april));
        EXPECT_EQ(top.xtxtDon[4]->text(), won(c.may));
        EXPECT_EQ(top.txtData[28]->text(), QStringLiteral("2024-04"));
        EXPECT_EQ(top.txtData[29]->text(), QString::fromUtf8(c.total));
        EXPECT_EQ(top.txtData[30]->text(), QStringLiteral("2"));

        s.ui.shown.clear();
        top.txtData[1]->setText(QStringLiteral("병"));
        top.xCmdSave->click();
        EXPECT_TRUE(s.ui.shown.empty()) << s.ui.texts().join(u'|').toStdString();
        EXPECT_EQ(s.stored(5, QStringLiteral("성명")).toString(), QStringLiteral("병"));
        EXPECT_EQ(s.stored(5, QStringLiteral("메모2")).toString(), theirs);
        EXPECT_EQ(s.stored(5, QStringLiteral("참고10")).toString(), QString::fromUtf8(c.total));
        EXPECT_EQ(amount(3), c.april);
        EXPECT_EQ(amount(4), c.may);
        panel.xCmdKumExit->click();
        gDbMember.Execute(QStringLiteral("UPDATE 회원명부 SET 성명 = '갑', 비고1 = '', 메모2 = '', 참고9 = '', 참고10 = '', "
                                         "참고11 = '' WHERE codeman = 5"));
        gDbMember.Execute(QStringLiteral("DELETE FROM 금액 WHERE 회원번호 = 5 AND 월 <> 3"));
        gDbMember.Execute(QStringLiteral("UPDATE 금액 SET 금액 = 10000 WHERE 회원번호 = 5"));
    }
}

// The bulk amount panel and the month change of the find menu while another
// office holds the file: the run waits with the note from the start and is
// refused as the file in use, writing no member of the selection; the form
// still shows what the file holds. Once the file is free the run writes and
// the form shows it.
TEST_F(SharedFile, TheBulkAmountRunsOnAHeldFileWriteNothingAndSaySo) {
    enum class Run { Panel, MonthChange };
    struct BulkRoad {
        Run run;
        const char* name;
        const char* done;  // the completion message once written
        int months;        // written from April on
    };
    const BulkRoad roads[] = {
        {Run::Panel, "bulk panel", "4월~5월 금액의 2개 데이타를 \r\n'30000'원으로 변경하였습니다", 2},
        {Run::MonthChange, "month change", "4월 금액의 2개 데이타를 \r\n'30,000'로 변경하였습니다", 1},
    };
    giveUpWaits(s);
    frmTop& top = *s.top;
    dao::Recordset& list = top.Data1->Recordset;
    ui::setModalHook([](QDialog& d) {
        auto& w = dynamic_cast<frmChangeDon&>(d);
        w.cboFind->setCurrentIndex(3);
        w.txtFind[1]->setText(QStringLiteral("30,000"));
        w.Command1[1]->click();
        w.Command1[0]->click();
        return d.result();
    });
    const auto take = [&](const BulkRoad& r) {
        if (r.run == Run::MonthChange) return top.mnuDonChange->trigger();
        bulkPanel(top, "월금액", "30,000", false).xCmdNew->click();
    };
    for (const BulkRoad& r : roads) {
        SCOPED_TRACE(r.name);
        top.DataRefresh(0);
        top.DBGrid1->SelBookmarks = {list.BookmarkAt(0), list.BookmarkAt(1)};
        const QVariantList before = storedRow();
        other->hold();
        s.ui.shown.clear();
        {
            const NoteWatch note;
            take(r);
            EXPECT_EQ(note.first, kWaitNote) << s.ui.texts().join(u'|').toStdString();
        }
        other->release();
        EXPECT_EQ(frmMsg::loaded(), nullptr);
        EXPECT_TRUE(s.ui.texts().contains(dao::errorText(dao::err::InUse))) << s.ui.texts().join(u'|').toStdString();
        EXPECT_EQ(gDbMember.Scalar(QStringLiteral("SELECT count(*) FROM 금액 WHERE 월 = 4")).toInt(), 0);
        EXPECT_EQ(amount(3), 10000);
        EXPECT_EQ(gDbMember.Scalar(QStringLiteral("SELECT 금액 FROM 금액 WHERE 회원번호 = 6 AND 월 = 3")).toInt(), 70000);
        EXPECT_EQ(storedRow(), before);
        EXPECT_EQ(s.stored(6, QStringLiteral("참고9")).toString(), QString());
        EXPECT_FALSE(gBusy);
        EXPECT_EQ(top.Data1->AbsolutePosition(), 0);
        EXPECT_EQ(top.txtData[1]->text(), QStringLiteral("갑"));
        EXPECT_EQ(top.xtxtDon[3]->text(), QStringLiteral("10,000"));
        EXPECT_EQ(top.xtxtDon[4]->text(), QString());
        EXPECT_EQ(top.txtData[28]->text(), QString());

        s.ui.shown.clear();
        take(r);
        ASSERT_EQ(s.ui.shown.size(), 2u) << s.ui.texts().join(u'|').toStdString();
        EXPECT_EQ(s.ui.shown[1].text, QString::fromUtf8(r.done));
        EXPECT_EQ(amount(3), 30000);
        EXPECT_EQ(amount(4), r.months > 1 ? 30000 : -1);
        EXPECT_EQ(top.xtxtDon[3]->text(), QStringLiteral("30,000"));
        EXPECT_EQ(top.xtxtDon[4]->text(), r.months > 1 ? QStringLiteral("30,000") : QString());
        top.xFrameList->xCmdKumExit->click();
        gDbMember.Execute(QStringLiteral("UPDATE 회원명부 SET 참고9 = '', 참고10 = '', 참고11 = ''"));
        gDbMember.Execute(QStringLiteral("DELETE FROM 금액 WHERE 월 <> 3"));
        gDbMember.Execute(QStringLiteral("UPDATE 금액 SET 금액 = 10000 WHERE 회원번호 = 5"));
        gDbMember.Execute(QStringLiteral("UPDATE 금액 SET 금액 = 70000 WHERE 회원번호 = 6"));
    }
    ui::setModalHook({});
}

// A photo is a file named by the member on view: adding or deleting one
// writes nothing into the member file, and goes only to the member the form
// shows as the file holds it. Another office changed the member: refused with
// the write conflict, the form shows their change, and taken again it is
// done. The file held: refused as in use after the wait note, done once the
// file is free. Held after a change: both, one after the other. A save from
// the form afterwards loses nothing of theirs.
TEST_F(SharedFile, PhotosGoOnlyToTheMemberAsShownAndWriteNothingIntoTheMemberFile) {
    if (!gAppPath.endsWith(u'/')) gAppPath += u'/';
    const QString picture = s.home.file(QStringLiteral("camera/a.jpg"));
    QDir().mkpath(QFileInfo(picture).absolutePath());
    QImage img(30, 40, QImage::Format_RGB32);
    img.fill(Qt::green);
    ASSERT_TRUE(img.save(picture, "PNG"));
    const QString photo = photoBaseName(5, 0) + QStringLiteral(".jpg");
    ScriptedFileDialog files;

    enum class Step { Add, Delete };
    enum class Other { Changes, Holds, ChangesAndHolds };
    struct PhotoCase {
        Step step;
        Other other;
        const char* name;
    };
    const PhotoCase cases[] = {
        {Step::Add, Other::Changes, "add over a change"},
        {Step::Delete, Other::Changes, "delete over a change"},
        {Step::Add, Other::Holds, "add on a held file"},
        {Step::Delete, Other::Holds, "delete on a held file"},
        {Step::Add, Other::ChangesAndHolds, "add on a file held after a change"},
        {Step::Delete, Other::ChangesAndHolds, "delete on a file held after a change"},
    };
    const QString conflict = dao::errorText(dao::err::WriteConflict), inUse = dao::errorText(dao::err::InUse);
    int round = 0;
    for (const PhotoCase& c : cases) {
        SCOPED_TRACE(c.name);
        frmTop& top = *s.top;
        QFile::remove(photo);
        const bool adding = c.step == Step::Add;
        if (!adding) ASSERT_TRUE(QFile::copy(picture, photo));
        top.DataRefresh(0);
        ASSERT_EQ(top.cmdPDel[0]->isHidden(), adding);
        const QString theirs = QStringLiteral("다른 컴퓨터 %1").arg(round++);
        const bool changed = c.other != Other::Holds, held = c.other != Other::Changes;
        if (changed)
            other->run(QStringLiteral("UPDATE 회원명부 SET 메모2 = '%1' WHERE codeman = 5; "
                                      "UPDATE 금액 SET 금액 = 20000 WHERE 회원번호 = 5 AND 월 = 3;")
                           .arg(theirs));
        const QVariantList row = storedRow();
        const auto take = [&] {
            s.ui.shown.clear();
            if (adding) {
                files.choose(picture);
                top.glblPhoto_Click(0);
            } else {
                top.cmdPDel_Click(0);
            }
        };
        const auto untouched = [&](const QString& told) {
            EXPECT_TRUE(s.ui.texts().contains(told)) << s.ui.texts().join(u'|').toStdString();
            EXPECT_TRUE(s.ui.texts().contains(QStringLiteral("저장되지 않았습니다.")));
            EXPECT_EQ(QFile::exists(photo), !adding);
            EXPECT_EQ(top.cmdPDel[0]->isHidden(), adding);
            EXPECT_EQ(storedRow(), row);
            EXPECT_EQ(frmMsg::loaded(), nullptr);
            EXPECT_FALSE(gBusy);
        };
        if (held) {
            other->hold();
            {
                const NoteWatch note;
                take();
                EXPECT_EQ(note.first, kWaitNote);
            }
            other->release();
            untouched(inUse);
        }
        if (changed) {
            take();
            untouched(conflict);
            EXPECT_EQ(top.RtxtData[1]->toPlainText(), theirs);
            EXPECT_EQ(top.xtxtDon[3]->text(), QStringLiteral("20,000"));
        }
        take();
        EXPECT_EQ(QFile::exists(photo), adding) << s.ui.texts().join(u'|').toStdString();
        EXPECT_EQ(top.cmdPDel[0]->isHidden(), !adding);
        EXPECT_EQ(top.glblPhoto[0]->isHidden(), adding);
        EXPECT_EQ(storedRow(), row);

        // The form shows the member as stored: a save goes through and keeps their change.
        s.ui.shown.clear();
        top.txtData[1]->setText(QStringLiteral("병"));
        top.xCmdSave->click();
        EXPECT_TRUE(s.ui.shown.empty()) << s.ui.texts().join(u'|').toStdString();
        EXPECT_EQ(s.stored(5, QStringLiteral("성명")).toString(), QStringLiteral("병"));
        EXPECT_EQ(s.stored(5, QStringLiteral("메모2")), row.at(38));
        EXPECT_EQ(QFile::exists(photo), adding);
        gDbMember.Execute(QStringLiteral("UPDATE 회원명부 SET 성명 = '갑', 메모2 = '' WHERE codeman = 5"));
        gDbMember.Execute(QStringLiteral("UPDATE 금액 SET 금액 = 10000 WHERE 회원번호 = 5"));
    }
}

// A list of more than a hundred members that have customer codes: the grid
// reads rows far from the member on view, another office changes that member,
// and a save (the ordinary one or the date-search one) or a flag write is
// still refused, at every place tried; so is the second save after one that
// went through.
TEST_F(SharedFile, AStaleWriteIsRefusedAfterTheListReadRowsFarFromTheMemberOnView) {
    {
        dao::Transaction t(gDbMember);
        for (int i = 100; i < 250; ++i)
            s.add(i, columns({{"성명", QStringLiteral("회원%1").arg(i)}, {"참고14", QString::number(i)}}));
        t.commit();
    }
    s.open();
    enum class Write { Save, DateSearchSave, ExclusionMark, SecondSave };
    int round = 0;
    for (const int k : {0, 1, 60, 99, 100, 120, 151}) {
        for (const Write w : {Write::Save, Write::DateSearchSave, Write::ExclusionMark, Write::SecondSave}) {
            SCOPED_TRACE(testing::Message() << "row " << k << " write " << int(w));
            frmTop& top = *s.top;
            const bool dateSearch = w == Write::DateSearchSave || w == Write::SecondSave;
            top.xCmdSaveTag = dateSearch ? QStringLiteral("날짜로검색") : QString();
            top.DataRefresh(float(k));
            dao::Recordset& rs = top.Data1->Recordset;
            const qint64 member = rs.Value(QStringLiteral("codeman")).toLongLong();
            const QString name = top.txtData[1]->text();
            if (w == Write::SecondSave) {
                s.ui.shown.clear();
                top.txtData[1]->setText(name + QStringLiteral("!"));
                top.xCmdSave->click();
                ASSERT_TRUE(s.ui.shown.empty()) << s.ui.texts().join(u'|').toStdString();
            }
            // The grid paints another block of rows.
            const int away = k < 80 ? 140 : 10;
            for (int p = away; p < away + 10; ++p) rs.ValuesAt(p);
            const QString theirs = QStringLiteral("다른 컴퓨터 %1").arg(round++);
            other->run(QStringLiteral("UPDATE 회원명부 SET 메모1 = '%1' WHERE codeman = %2;").arg(theirs).arg(member));
            const QString before = s.stored(member, QStringLiteral("성명")).toString();
            const QString mark = s.stored(member, QStringLiteral("입력일시")).toString();
            s.ui.shown.clear();
            if (w == Write::ExclusionMark) {
                top.xChkPrint->setChecked(!top.xChkPrint->isChecked());
            } else {
                top.txtData[1]->setText(QStringLiteral("새 이름"));
                top.xCmdSave->click();
            }
            EXPECT_TRUE(s.ui.texts().contains(dao::errorText(dao::err::WriteConflict))) << s.ui.texts().join(u'|').toStdString();
            EXPECT_EQ(s.stored(member, QStringLiteral("메모1")).toString(), theirs);
            EXPECT_EQ(s.stored(member, QStringLiteral("성명")).toString(), before);
            EXPECT_EQ(s.stored(member, QStringLiteral("입력일시")).toString(), mark);
            EXPECT_EQ(top.RtxtData[0]->toPlainText(), theirs);
        }
    }
    s.top->xCmdSaveTag.clear();
}

}  // namespace
