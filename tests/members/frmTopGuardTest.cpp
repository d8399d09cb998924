// Every road that writes the member on view, against another office's
// program on the same file (the sqlite3 shell in a process of its own): the
// road writes only into the member the form shows, as the form shows it, and
// into the months of the work year it shows; anything else is refused with
// the reason and "저장되지 않았습니다.", and nothing is written that was not read.
#include "members/frmTop.h"

#include "MemberFixture.h"
#include "OtherOffice.h"
#include "RecordScreen.h"
#include "ScriptedFileDialog.h"
#include "dues/BulkAmountPanel.h"
#include "dues/frmChangeDon.h"
#include "members/MemberDb.h"
#include "platform/ui/Ui.h"
#include "shared/Account.h"
#include "shared/DbPath.h"
#include "shared/Workspace.h"
#include "shared/PhotoFiles.h"
#include "shared/frmMsg.h"
#include "sms/frmSms.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using fixture::NoteWatch;
using fixture::OtherOffice;
using fixture::RecordScreen;

using fixture::Road;

struct RoadCase {
    Road road;
    const char* name;
};

const RoadCase kRoads[] = {
    {Road::Save, "save"},
    {Road::DateSearchSave, "date-search save"},
    {Road::Memo, "memo"},
    {Road::MonthTick, "month tick"},
    {Road::WholeYear, "whole-year tick"},
    {Road::ExclusionMark, "print exclusion"},
    {Road::CompanyMark, "company mark"},
    {Road::HomeDelivery, "home delivery"},
    {Road::BulkMonthly, "bulk panel 월금액"},
    {Road::BulkDefault, "bulk panel 기본금액적용"},
    {Road::BulkCopyPrevious, "bulk panel 전월금액복사"},
    {Road::BulkTotal, "bulk panel 총금액"},
    {Road::MonthChange, "월별 금액 모두바꾸기"},
    {Road::PhotoAdd, "photo add"},
    {Road::PhotoDelete, "photo delete"},
    {Road::SmsStamp, "SMS 수신동의 stamp"},
};

// What another office did before the road is taken.
enum class Other { Changed, Deleted, Replaced, YearRows, WriteLock, ReadLock };

// What the clerk is told.
enum class Told { Written, Conflict, Deleted, InUse };

bool readsMemberAtRun(Road r) {
    return r == Road::BulkMonthly || r == Road::BulkDefault || r == Road::BulkCopyPrevious || r == Road::BulkTotal ||
           r == Road::MonthChange;
}
bool writesShownMonths(Road r) {
    return r == Road::Save || r == Road::DateSearchSave || r == Road::Memo || r == Road::MonthTick ||
           r == Road::WholeYear;
}
bool photo(Road r) { return r == Road::PhotoAdd || r == Road::PhotoDelete; }

Told expected(Road r, Other o) {
    switch (o) {
        case Other::WriteLock: return Told::InUse;
        // A photo goes into no file another office reads.
        case Other::ReadLock: return photo(r) ? Told::Written : Told::InUse;
        // The stamp adds to every member's memo as stored, whoever they are.
        case Other::Deleted: return r == Road::SmsStamp ? Told::Written : Told::Deleted;
        case Other::Replaced: return r == Road::SmsStamp ? Told::Written : Told::Conflict;
        case Other::Changed:
            return r == Road::SmsStamp || readsMemberAtRun(r) ? Told::Written : Told::Conflict;
        case Other::YearRows: return writesShownMonths(r) ? Told::Conflict : Told::Written;
    }
    return Told::Written;
}

QVariantMap columns(std::initializer_list<std::pair<const char*, QVariant>> list) {
    QVariantMap m;
    for (const auto& [k, v] : list) m.insert(QString::fromUtf8(k), v);
    return m;
}

// Member 6 is on view: the file's last member, whose number and row id a new
// member takes when it is deleted. Its 2024 has March 7,000 and April 10,000.
struct Office {
    RecordScreen s;
    std::unique_ptr<OtherOffice> other;
    ScriptedFileDialog files;
    QString picture, photoFile;
    QStringList boxes;

    explicit Office(Road road, int waitMs = 100) {
        gUserId = QStringLiteral("tester");
        gDbPath = QDir(gAppPath).filePath(QStringLiteral("데이타")) + QDir::separator();
        Gm::setWorkTableNames(gUserId);
        if (!gAppPath.endsWith(u'/')) gAppPath += u'/';
        s.add(5, columns({{"성명", QStringLiteral("갑")}, {"참고14", QStringLiteral("5")}}));
        s.add(6, columns({{"성명", QStringLiteral("정")}, {"참고14", QStringLiteral("6")}, {"주소11", QStringLiteral("회사")},
                          {"주소21", QStringLiteral("자택")}, {"비고1", QStringLiteral("25,000")},
                          {"배달장소", QStringLiteral("0")}, {"인쇄추가", QStringLiteral("0")},
                          {"입력일시", QStringLiteral("0")}}));
        fixture::addDues(gDbMember, 6, 2024, 2, 7000, 0);
        fixture::addDues(gDbMember, 6, 2024, 3, 10000, 0);
        picture = s.home.file(QStringLiteral("camera/a.jpg"));
        QDir().mkpath(QFileInfo(picture).absolutePath());
        QImage img(30, 40, QImage::Format_RGB32);
        img.fill(Qt::green);
        EXPECT_TRUE(img.save(picture, "PNG"));
        photoFile = photoBaseName(6, 0) + QStringLiteral(".jpg");
        QDir().mkpath(QFileInfo(photoFile).absolutePath());
        if (road == Road::PhotoDelete) EXPECT_TRUE(QFile::copy(picture, photoFile));
        fixture::shortWaits(waitMs);
        other = std::make_unique<OtherOffice>(gDbMember.Name());
        s.open();
        s.top->DataRefresh(1);
        EXPECT_EQ(s.top->txtData[1]->text(), QStringLiteral("정"));
        // Waits on a held file are given up; every question is answered yes.
        ui::setBoxHook([this](const ui::Box& b) {
            boxes << b.text;
            if (b.buttons == ui::Buttons::RetryCancel) return ui::Reply{ui::Answer::Cancel};
            if (b.buttons == ui::Buttons::YesNo) return ui::Reply{ui::Answer::Yes};
            return ui::Reply{};
        });
        ui::setModalHook([](QDialog& d) {
            if (auto* change = dynamic_cast<frmChangeDon*>(&d)) {
                change->cboFind->setCurrentIndex(3);
                change->txtFind[1]->setText(QStringLiteral("30,000"));
                change->Command1[1]->click();
                change->Command1[0]->click();
            } else if (auto* sms = dynamic_cast<frmSms*>(&d)) {
                sms->xCmdAdd_Click();
            }
            return d.result();
        });
    }
    ~Office() {
        ui::setModalHook({});
        other.reset();
    }

    // The whole file as stored: what was not written stays exactly so.
    QString file() {
        QStringList out;
        const auto dump = [&](const QString& sql) {
            gDbMember.ForEachRow(sql, {}, [&](const QVariantList& row) {
                QStringList cells;
                for (const QVariant& v : row) cells << (v.isNull() ? QStringLiteral("<null>") : v.toString());
                out << cells.join(u'|');
            });
        };
        dump(QStringLiteral("SELECT rowid, * FROM 회원명부 ORDER BY rowid"));
        dump(QStringLiteral("SELECT * FROM 금액 ORDER BY 회원번호, 년도, 월"));
        return out.join(u'\n');
    }
    QVariant stored(const char* column) {
        return gDbMember.Scalar(QStringLiteral("SELECT %1 FROM 회원명부 WHERE codeman = 6").arg(QString::fromUtf8(column)));
    }
    QVariant month(int m, const char* column) {
        return gDbMember.Scalar(QStringLiteral("SELECT %1 FROM 금액 WHERE 회원번호 = 6 AND 년도 = 2024 AND 월 = ?")
                                    .arg(QString::fromUtf8(column)),
                                {m});
    }

    void bulk(const char* mode, const char* amount) {
        frmTop& top = *s.top;
        BulkAmountPanel& panel = fixture::bulkPanel(top, mode, amount, false);
        panel.xCmdNew->click();
        panel.xCmdKumExit->click();
    }

    void take(Road road) {
        frmTop& top = *s.top;
        if (fixture::takeOnForm(top, road)) return;
        switch (road) {
            case Road::BulkMonthly: bulk("월금액", "30,000"); break;
            case Road::BulkDefault: bulk("기본금액적용", ""); break;
            case Road::BulkCopyPrevious: bulk("전월금액복사", ""); break;
            case Road::BulkTotal: bulk("총금액", "50,000"); break;
            case Road::MonthChange: top.mnuDonChange->trigger(); break;
            case Road::PhotoAdd:
                files.choose(picture);
                top.glblPhoto_Click(0);
                break;
            case Road::PhotoDelete: top.cmdPDel_Click(0); break;
            case Road::SmsStamp: top.xCmdSms->click(); break;
            default: break;
        }
    }

    // What the road writes, found in the file.
    void expectWritten(Road road) {
        switch (road) {
            case Road::Save:
            case Road::DateSearchSave: EXPECT_EQ(stored("성명").toString(), QStringLiteral("병")); break;
            case Road::Memo: EXPECT_EQ(stored("메모1").toString(), QStringLiteral("새 메모")); break;
            case Road::MonthTick: EXPECT_EQ(month(3, "납입여부").toInt(), 1); break;
            case Road::WholeYear:
                EXPECT_EQ(month(2, "납입여부").toInt(), 1);
                EXPECT_EQ(month(3, "납입여부").toInt(), 1);
                break;
            case Road::ExclusionMark: EXPECT_EQ(stored("입력일시").toString(), QStringLiteral("1")); break;
            case Road::CompanyMark: EXPECT_EQ(stored("인쇄추가").toString(), QStringLiteral("1")); break;
            case Road::HomeDelivery: EXPECT_EQ(stored("배달장소").toString(), QStringLiteral("1")); break;
            case Road::BulkMonthly:
            case Road::BulkDefault:
            case Road::BulkCopyPrevious:
            case Road::BulkTotal: {
                const qint64 each = road == Road::BulkMonthly ? 30000 : road == Road::BulkCopyPrevious ? 7000 : 25000;
                EXPECT_EQ(stored("참고9").toString(), QStringLiteral("2024-04"));
                EXPECT_EQ(month(4, "금액").toLongLong(), each);
                break;
            }
            case Road::MonthChange: EXPECT_EQ(month(3, "금액").toInt(), 30000); break;
            case Road::PhotoAdd: EXPECT_TRUE(QFile::exists(photoFile)); break;
            case Road::PhotoDelete: EXPECT_FALSE(QFile::exists(photoFile)); break;
            case Road::SmsStamp:
                // Every member as stored, the one on view among them when it is still there.
                EXPECT_EQ(gDbMember.Scalar(QStringLiteral("SELECT count(*) FROM 회원명부 WHERE instr(메모2, ?) > 0"),
                                           {QStringLiteral("광고수신동의일 : ")})
                              .toInt(),
                          gDbMember.Scalar(QStringLiteral("SELECT count(*) FROM 회원명부")).toInt());
                break;
        }
    }
};

const QString kNotSaved = QStringLiteral("저장되지 않았습니다.");
const QString kWaitOn = QStringLiteral("다른 컴퓨터에서 자료를 저장하고 있습니다. 계속 기다리시겠습니까?");

QString toldText(Told t) {
    switch (t) {
        case Told::Conflict: return dao::errorText(dao::err::WriteConflict);
        case Told::Deleted: return dao::errorText(dao::err::RecordDeleted);
        case Told::InUse: return dao::errorText(dao::err::InUse);
        case Told::Written: break;
    }
    return {};
}

// The statement with which another office adds 새사람 as member 6, every column filled.
QString newcomer() {
    const QVariantMap given = columns({{"성명", QStringLiteral("새사람")}, {"참고14", QStringLiteral("6")},
                                       {"주소11", QStringLiteral("새 회사")}, {"주소21", QStringLiteral("새 자택")},
                                       {"비고1", QStringLiteral("25,000")}, {"배달장소", QStringLiteral("0")},
                                       {"인쇄추가", QStringLiteral("0")}, {"입력일시", QStringLiteral("0")}});
    QStringList names, values;
    for (const dao::FieldDef& f : MemberDb::memberFields()) {
        names << dao::quoteName(f.name);
        values << (f.name == u"codeman" ? QStringLiteral("6") : u'\'' + given.value(f.name).toString() + u'\'');
    }
    return QStringLiteral("INSERT INTO 회원명부 (%1) VALUES (%2);").arg(names.join(u','), values.join(u','));
}

// Every road after what the other office did: what is stored and what the clerk is told.
void runTable(Other o) {
    for (const RoadCase& c : kRoads) {
        SCOPED_TRACE(c.name);
        Office f(c.road);
        frmTop& top = *f.s.top;
        const qint64 row = gDbMember.Scalar(QStringLiteral("SELECT rowid FROM 회원명부 WHERE codeman = 6")).toLongLong();
        const bool held = o == Other::WriteLock || o == Other::ReadLock;
        switch (o) {
            case Other::Changed:
                f.other->run(QStringLiteral("UPDATE 회원명부 SET 메모2 = '다른 컴퓨터' WHERE codeman = 6; "
                                            "UPDATE 금액 SET 금액 = 20000 WHERE 회원번호 = 6 AND 월 = 3;"));
                break;
            case Other::Deleted:
            case Other::Replaced:
                f.other->run(QStringLiteral("DELETE FROM 금액 WHERE 회원번호 = 6; DELETE FROM 회원명부 WHERE codeman = 6;"));
                if (o == Other::Deleted) break;
                // 새사람 takes the next number, the deleted member's, and its row id.
                f.other->run(newcomer());
                ASSERT_EQ(gDbMember.Scalar(QStringLiteral("SELECT rowid FROM 회원명부 WHERE codeman = 6")).toLongLong(), row);
                break;
            case Other::YearRows:
                f.other->run(QStringLiteral("UPDATE 금액 SET 금액 = 20000 WHERE 회원번호 = 6 AND 월 = 3;"));
                break;
            case Other::WriteLock:
            case Other::ReadLock: break;
        }
        const QString before = f.file();
        const bool photoBefore = QFile::exists(f.photoFile);
        if (o == Other::WriteLock) f.other->hold();
        if (o == Other::ReadLock) f.other->holdRead();
        QString note;
        {
            const NoteWatch watch;
            f.take(c.road);
            note = watch.first;
        }
        if (held) f.other->release();
        EXPECT_EQ(frmMsg::loaded(), nullptr);
        EXPECT_FALSE(gBusy);

        const Told told = expected(c.road, o);
        const QString texts = f.boxes.join(u'|');
        if (told == Told::Written) {
            for (Told t : {Told::Conflict, Told::Deleted, Told::InUse})
                // Shown afterwards, a member on view that another office deleted is said to be gone.
                if (!(t == Told::Deleted && o == Other::Deleted))
                    EXPECT_FALSE(f.boxes.contains(toldText(t))) << texts.toStdString();
            EXPECT_FALSE(f.boxes.contains(kNotSaved)) << texts.toStdString();
            f.expectWritten(c.road);
            if (o == Other::Changed) EXPECT_TRUE(f.stored("메모2").toString().startsWith(QStringLiteral("다른 컴퓨터")));
            if (o == Other::YearRows && !readsMemberAtRun(c.road)) EXPECT_EQ(f.month(3, "금액").toInt(), 20000);
            continue;
        }
        EXPECT_TRUE(f.boxes.contains(toldText(told))) << texts.toStdString();
        EXPECT_TRUE(f.boxes.contains(kNotSaved)) << texts.toStdString();
        if (told == Told::InUse) {
            EXPECT_EQ(note, fixture::kWaitNote);
            // Said before the list is read again and the clerk is asked whether to wait on.
            const qsizetype asked = f.boxes.indexOf(kWaitOn);
            if (asked >= 0) EXPECT_LT(f.boxes.indexOf(kNotSaved), asked) << texts.toStdString();
        }
        // Nothing written: no row, no month, no orphan, no photo.
        EXPECT_EQ(f.file().toStdString(), before.toStdString());
        EXPECT_EQ(QFile::exists(f.photoFile), photoBefore);
        // Typed boxes are kept unless the form shows another office's change.
        if (told != Told::Conflict) {
            if (c.road == Road::Save || c.road == Road::DateSearchSave) EXPECT_EQ(top.txtData[1]->text(), QStringLiteral("병"));
            if (c.road == Road::Memo) EXPECT_EQ(top.RtxtData[0]->toPlainText(), QStringLiteral("새 메모"));
        }
        if (c.road == Road::MonthTick) EXPECT_FALSE(top.xCheckNap[3]->isChecked());
    }
}

TEST(frmTopGuard, AnotherOfficeChangedTheMember) { runTable(Other::Changed); }
TEST(frmTopGuard, AnotherOfficeDeletedTheMember) { runTable(Other::Deleted); }
TEST(frmTopGuard, AnotherOfficeDeletedTheMemberAndANewOneTookItsNumberAndRow) { runTable(Other::Replaced); }
TEST(frmTopGuard, AnotherOfficeChangedTheWorkYearsRows) { runTable(Other::YearRows); }
TEST(frmTopGuard, AnotherOfficeHoldsTheFile) { runTable(Other::WriteLock); }
TEST(frmTopGuard, AnotherOfficeHoldsOnlyAReadTransaction) { runTable(Other::ReadLock); }

// Another office holds the file while the clerk changes the work year to 2025
// (the picker or ▲) and gives up waiting: the year goes back to 2024 with the
// form, whose boxes still show 2024; a save, a tick and 전체월 afterwards go
// into 2024 only. A work year that reads otherwise than the months shown is
// refused.
TEST(frmTopGuard, AGivenUpYearChangePutsTheYearBackAndWritesGoToTheYearShown) {
    enum class Way { Picker, StepUp };
    for (const Way way : {Way::Picker, Way::StepUp}) {
        SCOPED_TRACE(way == Way::Picker ? "picker" : "step up");
        Office f(Road::Save);
        frmTop& top = *f.s.top;
        top.xDtJobYear->setDate(QDate(2024, 1, 1));
        const QString label = top.lblDefine->text();
        const QDate picked = top.xDtJobYear->date();
        ASSERT_EQ(picked, QDate(2024, 1, 1));
        f.other->hold();
        if (way == Way::Picker) top.xDtJobYear->setDate(QDate(2025, 1, 1));
        else top.lblFirstUp->click();
        f.other->release();
        EXPECT_TRUE(f.boxes.contains(kWaitOn)) << f.boxes.join(u'|').toStdString();
        EXPECT_EQ(top.xDtJobYear->property("Tag").toString(), QStringLiteral("2024"));
        EXPECT_EQ(top.xDtJobYear->date(), picked);
        EXPECT_EQ(top.lblDefine->text(), label);
        EXPECT_EQ(top.xtxtDon[3]->text(), QStringLiteral("10,000"));

        f.boxes.clear();
        top.xtxtDon[0]->setText(QStringLiteral("12,345"));
        top.xCmdSave->click();
        top.xCheckNap[3]->click();
        top.xCheckJun->click();
        EXPECT_TRUE(f.boxes.isEmpty()) << f.boxes.join(u'|').toStdString();
        EXPECT_EQ(gDbMember.Scalar(QStringLiteral("SELECT count(*) FROM 금액 WHERE 년도 = 2025")).toInt(), 0);
        EXPECT_EQ(f.month(0, "금액").toInt(), 12345);
        for (int m : {0, 2, 3}) EXPECT_EQ(f.month(m, "납입여부").toInt(), 1) << m;
    }
    // The year's tag moved without the form following it: the months shown are 2024's.
    for (const Road road : {Road::Save, Road::MonthTick, Road::WholeYear}) {
        Office f(road);
        frmTop& top = *f.s.top;
        top.xDtJobYear->setProperty("Tag", QStringLiteral("2025"));
        const QString before = f.file();
        f.take(road);
        EXPECT_TRUE(f.boxes.contains(dao::errorText(dao::err::WriteConflict))) << f.boxes.join(u'|').toStdString();
        EXPECT_TRUE(f.boxes.contains(kNotSaved));
        EXPECT_EQ(f.file().toStdString(), before.toStdString());
    }
}

// Another office only reads (a long list), and lets go while the clerk's
// write waits: the write is stored on its second try, not refused as a
// change behind the form, and what was typed is what is stored.
TEST(frmTopGuard, AWriteWaitingOnAReaderIsStoredOnceTheReaderEnds) {
    for (const Road road : {Road::Save, Road::DateSearchSave, Road::Memo, Road::MonthTick, Road::WholeYear,
                            Road::ExclusionMark, Road::CompanyMark, Road::HomeDelivery, Road::BulkMonthly,
                            Road::MonthChange, Road::SmsStamp}) {
        SCOPED_TRACE(int(road));
        Office f(road, 2000);
        f.other->holdReadFor(0.4);
        f.take(road);
        EXPECT_FALSE(f.boxes.contains(kNotSaved)) << f.boxes.join(u'|').toStdString();
        EXPECT_FALSE(f.boxes.contains(dao::errorText(dao::err::WriteConflict)));
        f.expectWritten(road);
        EXPECT_EQ(frmMsg::loaded(), nullptr);
    }
}

}  // namespace
