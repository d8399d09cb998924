#pragma once
// What the benchmark programs share: one scratch folder for the run and the
// making of a generated member file.
#include "cms/CmsHost.h"
#include "platform/dao/Dao.h"
#include "platform/ui/Ui.h"
#include "shared/ReportWorkbook.h"

#include <QString>
#include <functional>

// A path in the run's scratch folder, which goes when the program ends.
QString benchFile(const QString& name);

// A new member file in the scratch folder with the member tables, filled by
// fill in one transaction; its path.
QString makeMemberFile(const QString& name, const std::function<void(dao::Database&)>& fill);
// The same, made only at the first call for a name; later calls give its path.
QString memberFileOnce(const QString& name, const std::function<void(dao::Database&)>& fill);
// A copy of from at to (replacing it) that is on the disk before it is used,
// so that a timed job pays for its own writes and not for those of the copy.
void copyToDisk(const QString& from, const QString& to);

// The members of the peer measurement: names of three syllables, a Seoul
// street address, an apartment line and a five-digit postal code, codemans
// from 1000000.
void addPeerMembers(dao::Database& db, int count);

// 데이타/Member.mdb of a program folder with count members and the columns a
// register fills, as the sign-in benchmarks open it.
void writeSignInRegister(const QString& programFolder, int count);

// Boxes answered by hook while this lives; the run's own answers are back
// when it goes. Every box of a run is answered: by such a hook, else as the
// tests answer theirs, so that no benchmark waits for a user.
class BoxAnswers {
public:
    explicit BoxAnswers(ui::BoxHook hook) : before_(ui::setBoxHook(std::move(hook))) {}
    ~BoxAnswers() { ui::setBoxHook(std::move(before_)); }
    BoxAnswers(const BoxAnswers&) = delete;
    BoxAnswers& operator=(const BoxAnswers&) = delete;

private:
    ui::BoxHook before_;
};
// "확인" to every box, whatever its buttons.
inline ui::Reply okToEvery(const ui::Box&) { return {}; }

// The process's peak resident memory since the last reset, in MB: a
// benchmark resets it before its timed loop and reports it after.
void resetPeakMemory();
double peakMemoryMB();

// The main screen as the automatic-transfer windows see it: a member file
// and the work year.
struct BenchCmsHost : CmsHost {
    dao::Database db;
    QString year = QStringLiteral("2024");
    dao::Database& memberDb() override { return db; }
    QString workYear() const override { return year; }
};

// The scratch folder made and set as the program's home; its absolute path.
QString useBenchHome();

// The file a job opens for the user, caught instead of shown; nothing opens
// files once this goes.
struct OpenedFile {
    QString path;
    OpenedFile();
    ~OpenedFile();
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;
};

// The main screen as the report workbooks see it: its list and the work year.
struct BenchReportHost : virtual ReportHost {
    dao::Recordset list;
    dao::Recordset& listRecordset() override { return list; }
    void setBusy(bool) override {}
    void showListViews(bool) override {}
    QString workYear() const override { return QStringLiteral("2024"); }
    QString fieldCaption(int n) const override { return QStringLiteral("항목%1").arg(n); }
    void setPrintTag(const QString&) override {}
};

// Every member of the member file copied into the work table, as the print
// selection leaves it; list gives the table's width.
void fillWorkTable(dao::Recordset& list);
