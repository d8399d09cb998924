#pragma once
// Another office's program on the member file, in a process of its own (the
// sqlite3 shell), and what the tests of the shared file watch for.
#include "members/frmTop.h"
#include "shared/frmMsg.h"

#include <QLabel>
#include <QProcess>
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
    // Runs the statements and waits until the shell has done them.
    void run(const QString& sql) { runUntil(sql + QStringLiteral("\nSELECT 'done';\n"), "done"); }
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
    void release() { run(QStringLiteral("ROLLBACK;")); }

private:
    void runUntil(const QString& text, const char* mark) {
        p_.write(text.toUtf8());
        QByteArray out;
        while (!out.contains(mark) && p_.waitForReadyRead(10000)) out += p_.readAllStandardOutput();
        ASSERT_TRUE(out.contains(mark)) << p_.readAllStandardError().toStdString();
    }
    QProcess p_;
};

// The member file opened again with a short wait for another writer, so that
// a held file answers in a fifth of a second instead of five.
inline void shortWaits(int ms = 200) {
    const QString path = gDbMember.Name();
    gDbMember.Close();
    gDbMember = dao::Database::Open(path, {false, {}, ms});
}

// The first progress note shown while it lives, as the note paints it.
struct NoteWatch {
    QString first;
    QTimer watch;
    NoteWatch() {
        QObject::connect(&watch, &QTimer::timeout, [this] {
            if (frmMsg* note = frmMsg::loaded(); note && first.isEmpty()) first = note->lblMessage->text();
        });
        watch.start(0);
    }
};

inline const QString kWaitNote = QStringLiteral("다른 컴퓨터의 작업을 기다리는 중...");

}  // namespace fixture
