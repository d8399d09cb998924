// Ticking and unticking every recipient of the SMS window with its
// select-all box while the main screen shows the member list behind it:
// each tick is a list click, which moves the list to the current entry's
// member with the record display on.
#include "MemberFixture.h"
#include "TestSupport.h"
#include "members/MemberList.h"
#include "members/frmTop.h"
#include "shared/GmSys.h"
#include "sms/CheckList.h"
#include "sms/frmSms.h"

#include <QCheckBox>
#include <QDir>
#include <benchmark/benchmark.h>

namespace {

// The main screen is opened over n generated members, the SMS window gets one recipient for each,
// and two clicks on its select-all box are timed per pass. TopHost joins the two windows: moveList
// sets the position of the main screen's Data1, so the work the main screen does on a move is part
// of the measured time. The globals gDbMember and gRsAmount are opened before frmTop is made and
// closed after the loop.
class TopHost : public SmsHost {
public:
    explicit TopHost(frmTop& top) : top_(top) {}
    dao::Database& memberDb() override { return gDbMember; }
    void setBusy(bool busy) override { gBusy = busy; }
    void moveList(int position) override { top_.Data1->setAbsolutePosition(position); }
    bool writeMembers(const char*, const std::function<void()>& write) override {
        dao::Transaction t(gDbMember);
        write();
        t.commit();
        return true;
    }

private:
    // The host does not own the screen, which must outlive it; the benchmark declares top before
    // the host and the SMS window for that reason.
    frmTop& top_;
};

void BM_SmsSelectAllTicks(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    TempHome home;
    fixture::openMemberFolder(home.file(QString()));
    QDir(gAppPath).mkpath(QStringLiteral("옵션"));
    const QString insert = fixture::memberInsertSql();
    const auto& fields = MemberDb::memberFields();
    {
        dao::Transaction t(gDbMember);
        for (int i = 0; i < n; ++i) {
            QVariantList v;
            // Every field but the last gets text and the last gets the member number, so the
            // values match the columns of the insert one for one. Member 1234 gets 값234 in each
            // text field and 1001234 as its number.
            for (int c = 0; c < fields.size() - 1; ++c) v << QStringLiteral("값%1").arg(i % 1000);
            v << qlonglong(1000000 + i);
            gDbMember.Execute(insert, v);
        }
        t.commit();
    }
    gRsAmount = gDbMember.OpenRecordset(QStringLiteral("금액"), dao::RecordsetType::Table);
    gRsAmount.setIndex(QStringLiteral("PrimaryKey"));
    auto top = std::make_unique<frmTop>();
    top->Data1->setRecordset(gDbMember.OpenRecordset(QStringLiteral("Select * from 회원명부")));
    top->show();
    TopHost host(*top);
    frmSms w(host);
    std::vector<SmsRecipient> r;
    for (int i = 0; i < n; ++i)
        r.push_back({QStringLiteral("회원%1").arg(i), QStringLiteral("010%1").arg(20000000 + i), i, 1000000 + i, {}, {}});
    w.fillRecipients(r);
    w.show();
    // The current entry is set before the clock starts, halfway down, so that the ticks have a
    // member in mid-list to move to.
    w.List1->setCurrentRow(n / 2);
    gBusy = true;
    for (auto _ : state) {
        w.xChkAll->click();  // untick all
        w.xChkAll->click();  // tick all
    }
    // A pass ends with everything ticked, as it began, so a lower count means a click missed some
    // entries.
    if (w.List1->tickedCount() != n) state.SkipWithError("not every entry is ticked again");
    // Each entry is unticked and ticked once per pass, which makes 10,000 list clicks for 5,000
    // recipients.
    state.counters["clicks"] = 2.0 * n;
    gBusy = false;
    gRsAmount.Close();
    gDbMember.Close();
}
BENCHMARK(BM_SmsSelectAllTicks)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
