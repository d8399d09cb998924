#pragma once
// Another office's program on the member file, in a process of its own (the
// sqlite3 shell), and what the tests of the shared file watch for.
#include "dues/BulkAmountPanel.h"
#include "members/frmTop.h"
#include "shared/frmMsg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QProcess>
#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>

namespace fixture {

// The sqlite3 shell on the member file, kept running: another computer's program.
class OtherOffice {
public:
    explicit OtherOffice(const QString& path) {
        p_.start(QStringLiteral("sqlite3"), {path});
        EXPECT_TRUE(p_.waitForStarted(10000));
    }
    ~OtherOffice() {
        p_.write(".quit\n");
        p_.waitForFinished(10000);
    }
    OtherOffice(const OtherOffice&) = delete;
    OtherOffice& operator=(const OtherOffice&) = delete;
    // Runs the statements and waits until the shell has done them.
    void run(const QString& sql) { runUntil(sql + QStringLiteral("\nSELECT 'done';\n"), "done"); }
    // Hands the shell the statements and goes on while it runs them.
    void send(const QString& sql) {
        p_.write((sql + QStringLiteral("\nSELECT 'done';\n")).toUtf8());
        p_.waitForBytesWritten(10000);
    }
    // What the shell printed until it had done what it was sent last.
    QByteArray done(int waitMs = 30000) {
        while (!out_.contains("done") && p_.waitForReadyRead(waitMs)) out_ += p_.readAllStandardOutput();
        QByteArray out;
        out.swap(out_);
        return out;
    }
    // Holds the file as a long bulk job of another office does: nobody reads or writes it meanwhile.
    void hold() { run(QStringLiteral("BEGIN EXCLUSIVE;")); }
    // Holds only a read transaction, as a long list or report of another office does: others
    // may read and write, but no write can be committed meanwhile.
    void holdRead() { run(QStringLiteral("BEGIN; SELECT count(*) FROM 회원명부;")); }
    // The same, let go by the shell itself after the seconds given.
    void holdReadFor(double seconds) {
        runUntil(QStringLiteral("BEGIN; SELECT count(*) FROM 회원명부; SELECT 'held';\n.shell sleep %1\nROLLBACK;\n")
                     .arg(seconds),
                 "held");
    }
    // Holds the file whole, let go by the shell itself after the seconds given.
    void holdFor(double seconds) {
        runUntil(QStringLiteral("BEGIN EXCLUSIVE; SELECT 'held';\n.shell sleep %1\nROLLBACK;\n").arg(seconds), "held");
    }
    void release() { run(QStringLiteral("ROLLBACK;")); }

private:
    void runUntil(const QString& text, const char* mark) {
        p_.write(text.toUtf8());
        QByteArray out;
        while (!out.contains(mark) && p_.waitForReadyRead(10000)) out += p_.readAllStandardOutput();
        ASSERT_TRUE(out.contains(mark)) << p_.readAllStandardError().toStdString();
    }
    QProcess p_;
    QByteArray out_;
};

// The member file opened again with a short wait for another writer, so that
// a held file answers in a fifth of a second instead of five.
inline void shortWaits(int ms = 200) {
    const QString path = gDbMember.Name();
    gDbMember.Close();
    gDbMember = dao::Database::Open(path, {false, {}, ms});
}

// The progress notes shown while it lives, as the note paints them: the first,
// and every text in the order first seen.
struct NoteWatch {
    QString first;
    QStringList seen;
    QTimer watch;
    NoteWatch() {
        QObject::connect(&watch, &QTimer::timeout, [this] {
            frmMsg* note = frmMsg::loaded();
            if (!note) return;
            const QString text = note->lblMessage->text();
            if (first.isEmpty()) first = text;
            if (!seen.contains(text)) seen << text;
        });
        watch.start(0);
    }
};

// The bulk amount panel opened for April and May 2024 of the members selected.
inline BulkAmountPanel& bulkPanel(frmTop& top, const char* mode, const char* amount, bool keepFilled) {
    top.xCmdNext->click();
    BulkAmountPanel& panel = *top.xFrameList;
    panel.xDtMiN1->setDate(QDate(2024, 4, 1));
    panel.xCboKumA->setCurrentText(QString::fromUtf8(mode));
    panel.xTxtKumA->setText(QString::fromUtf8(amount));
    panel.xCboKae2->setCurrentText(QStringLiteral("2"));
    panel.xChkJon->setChecked(keepFilled);
    return panel;
}

inline const QString kWaitNote = QStringLiteral("다른 컴퓨터의 작업을 기다리는 중...");

// The roads that write the member on view.
enum class Road {
    Save,
    DateSearchSave,
    Memo,
    MonthTick,
    WholeYear,
    ExclusionMark,
    CompanyMark,
    HomeDelivery,
    BulkMonthly,
    BulkDefault,
    BulkCopyPrevious,
    BulkTotal,
    MonthChange,
    PhotoAdd,
    PhotoDelete,
    SmsStamp,
};

// Takes a road of the record form itself: the name typed as 병 and saved, a
// memo saved, April ticked, 전체월, a print flag set. False for any other road.
inline bool takeOnForm(frmTop& top, Road road) {
    switch (road) {
        case Road::Save:
        case Road::DateSearchSave:
            if (road == Road::DateSearchSave) top.xCmdSaveTag = QStringLiteral("날짜로검색");
            top.txtData[1]->setText(QStringLiteral("병"));
            top.xCmdSave->click();
            top.xCmdSaveTag.clear();
            return true;
        case Road::Memo:
            top.RtxtData[0]->setPlainText(QStringLiteral("새 메모"));
            top.xCmdSave->click();
            return true;
        case Road::MonthTick: top.xCheckNap[3]->click(); return true;
        case Road::WholeYear: top.xCheckJun->click(); return true;
        case Road::ExclusionMark: top.xChkPrint->setChecked(true); return true;
        case Road::CompanyMark:
            top.ChkAdd->setChecked(true);
            top.ChkAdd_MouseUp();
            return true;
        case Road::HomeDelivery:
            top.OptWhere[1]->setChecked(true);
            top.OptWhere_MouseUp();
            return true;
        default: return false;
    }
}

}  // namespace fixture
