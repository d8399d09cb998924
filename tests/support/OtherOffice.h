#pragma once
// The sqlite3 shell on a member file, kept running in a process of its own:
// another computer's program on the same file.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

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
    void run(const QString& sql) {
        send(sql);
        ASSERT_TRUE(done().contains("done")) << p_.readAllStandardError().toStdString();
    }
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
    void release() { run(QStringLiteral("ROLLBACK;")); }

private:
    QProcess p_;
    QByteArray out_;
};
