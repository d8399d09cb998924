#include "members/MemberList.h"

#include "platform/ui/Ui.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/frmMsg.h"
#include "shell/EndProgram.h"

#include <QLabel>

namespace {

constexpr int kTypeMismatch = 3464;
// The first try waits this long for another writer: a save of another
// computer takes less, and a longer wait shows its note from here on.
constexpr int kFirstWaitMs = 200;
const QString kWaitNote = QStringLiteral("다른 컴퓨터의 작업을 기다리는 중...");

// Another computer's job holds the file's lock while it writes out its
// changes: the list waits with the note and tries again. After each full wait
// (as long as a write waits before it gives up) the user is asked whether to
// go on waiting; the note shows from the start of every wait. False: the user
// gave up on the file.
bool waitForLockedFile(int& tries) {
    if (++tries > 1) {
        frmMsg::Unload();
        if (ui::message(QStringLiteral("다른 컴퓨터에서 자료를 저장하고 있습니다. 계속 기다리시겠습니까?"),
                        ui::Buttons::RetryCancel, ui::Icon::Question, gAppTitle) != ui::Answer::Retry)
            return false;
    }
    frmMsg::DisplayWithDoEvents(kWaitNote);
    return true;
}

// The wait note goes once the waiting is over, however it ends; a job's
// own note that it covered ("데이타 삭제 중") shows again.
struct WaitNoteGoes {
    const int& tries;
    const QString before = frmMsg::loaded() ? frmMsg::loaded()->lblMessage->text() : QString();
    ~WaitNoteGoes() {
        if (tries == 0) return;
        if (before.isEmpty() || before == kWaitNote) frmMsg::Unload();
        else frmMsg::DisplayWithDoEvents(before);
    }
};

// The first try waits only briefly: a longer wait is one the note tells of.
int waitOfTry(int tries, const dao::Database& db = gDbMember) {
    const int full = dao::WaitLimit::of(db);
    return tries == 0 ? std::min(kFirstWaitMs, full) : full;
}

void openList(MemberListHost& host) {
    host.clearQuickSearch();
    gRsMemberTbl = gDbMember.OpenRecordset(QStringLiteral("회원명부"), dao::RecordsetType::Table);
    gRsMemberTbl.setIndex(QStringLiteral("codeman"));
    gRsAmount = gDbMember.OpenRecordset(QStringLiteral("금액"), dao::RecordsetType::Table);
    gRsAmount.setIndex(QStringLiteral("PrimaryKey"));
    gRsAmount2 = gDbMember.OpenRecordset(QStringLiteral("금액"), dao::RecordsetType::Table);
    gRsAmount2.setIndex(QStringLiteral("PrimaryKey"));
    const SqlCond q = memberListQuery(gFindCond, host.listOrder());
    gSql = q.text;
    gSqlValues = q.values;
    host.setListRecordset(gDbMember.OpenRecordset(gSql, dao::RecordsetType::Dynaset, gSqlValues));
    host.listReopened();
}

}  // namespace

SqlCond memberListQuery(const std::array<SqlCond, 10>& conditions, const QString& sSort) {
    SqlCond q;
    QString joined;
    for (const SqlCond& c : conditions) {
        joined += c.text;
        q.values += c.values;
    }
    q.text = QStringLiteral("Select * from 회원명부 ") + joined + u' ' + sSort;
    moveDeliveryCodeCalls(q.text);
    return q;
}

void moveDeliveryCodeCalls(QString& text) {
    text.replace(QStringLiteral("회원명부.val(left(참고12"), QStringLiteral("val(left(회원명부.참고12"));
    text.replace(QStringLiteral("회원명부.val(left(right(참고12"), QStringLiteral("val(left(right(회원명부.참고12"));
}

bool readThroughLock(const char* procedure, const std::function<void()>& read) {
    int tries = 0;
    const WaitNoteGoes noteGoes{tries};
    for (;;) {
        try {
            const dao::WaitLimit wait(gDbMember, waitOfTry(tries));
            read();
            return true;
        } catch (const AppError& e) {
            if (e.number != dao::err::InUse) throw;
            if (tries == 0) ErrLog(QStringLiteral("Top"), QString::fromUtf8(procedure), errInfoOf(e));
            if (!waitForLockedFile(tries)) return false;
        }
    }
}

void writeWithWaitNote(const std::function<bool(bool last)>& write) {
    if (write(false)) return;
    int tries = 1;
    const WaitNoteGoes noteGoes{tries};
    frmMsg::DisplayWithDoEvents(kWaitNote);
    write(true);
}

void writeThroughLock(const std::function<bool(bool last)>& write) { writeThroughLock(gDbMember, write); }

void writeThroughLock(dao::Database& db, const std::function<bool(bool last)>& write) {
    writeWithWaitNote([&](bool last) {
        if (last) return write(true);
        const dao::WaitLimit wait(db, waitOfTry(0, db));
        return write(false);
    });
}

void writeThroughLock(const std::function<void()>& write) { writeThroughLock(gDbMember, write); }

void writeThroughLock(dao::Database& db, const std::function<void()>& write) {
    writeThroughLock(db, [&](bool last) {
        try {
            write();
            return true;
        } catch (const AppError& e) {
            if (last || e.number != dao::err::InUse) throw;
            return false;
        }
    });
}

void refreshMemberList(MemberListHost& host) {
    bool fellBack = false;
    int tries = 0;
    const WaitNoteGoes noteGoes{tries};
    for (;;) {
        try {
            const dao::WaitLimit wait(gDbMember, waitOfTry(tries));
            openList(host);
            return;
        } catch (const std::exception& e) {
            const ErrInfo err = errInfoOf(e);
            // A wait is logged once, not at every try.
            if (err.number != dao::err::InUse || tries == 0) ErrLog(QStringLiteral("Top"), QStringLiteral("RefreshJuso"), err);
            if (err.number == dao::err::InUse) {
                if (waitForLockedFile(tries)) continue;
                ui::message(QStringLiteral("데이타가 열려있습니다. 닫고 다시 실행해 주세요"), ui::Buttons::Ok,
                            ui::Icon::None, gAppTitle);
                endProgramNow();
                return;
            }
            // A mismatch is not mended by rewriting every member on the way
            // past, nor by another database: it is reported.
            if (err.number == kTypeMismatch || fellBack) {
                showError(err);
                return;
            }
        }
        fellBack = true;
        try {
            host.fallBackToDefaultDatabase();
        } catch (const std::exception& e) {
            const ErrInfo err = errInfoOf(e);
            ErrLog(QStringLiteral("Top"), QStringLiteral("RefreshJuso"), err);
            showError(err);
            return;
        }
    }
}
