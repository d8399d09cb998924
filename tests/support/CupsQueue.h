#pragma once
// A CUPS scheduler of the test's own (its configuration, spool and log
// folders in a temporary folder, listening on a private socket) with one
// cups-pdf queue, whose A4 paper has a printable area 12 points (4.23 mm) in
// from every edge. CUPS_SERVER points at it while it lives, so that the
// printer list of this process is that one queue.
#include <QString>
#include <QTemporaryDir>

class CupsQueue {
public:
    CupsQueue();
    ~CupsQueue();
    CupsQueue(const CupsQueue&) = delete;
    CupsQueue& operator=(const CupsQueue&) = delete;

    // Empty when the queue is ready; else why it could not be set up.
    QString unavailable() const { return unavailable_; }
    QString name() const { return QStringLiteral("HoewonPdf"); }
    // Waits for the next job's PDF and returns its path; empty after the wait.
    QString nextPdf(int seconds = 60);

private:
    bool run(const QString& program, const QStringList& args);

    QTemporaryDir dir_;
    QString instanceConf_;
    qint64 pid_ = 0;
    QByteArray oldServer_;
    bool hadServer_ = false;
    QString unavailable_;
    QStringList taken_;
};
