#pragma once
// The member list's query and the refresh that reopens the list and the
// keyed record sets beside it (their state is in shared/MemberState.h).
#include "platform/dao/Dao.h"
#include "shared/MemberState.h"

#include <QString>
#include <QVariantList>
#include <array>
#include <functional>

// "Select * from 회원명부 " + the conditions joined + " " + the order, with the
// conditions' values in order, and the engine's delivery-code calls moved in
// front of the table prefix.
SqlCond memberListQuery(const std::array<SqlCond, 10>& conditions, const QString& sSort);
// The engine's delivery-code calls moved in front of the table prefix.
void moveDeliveryCodeCalls(QString& text);

// What the refresh needs of the main screen.
class MemberListHost {
public:
    virtual ~MemberListHost() = default;
    virtual const QString& listOrder() const = 0;            // sSort
    virtual void clearQuickSearch() = 0;                     // xChkRem, txtFind
    virtual void setListRecordset(dao::Recordset rs) = 0;    // Data1's recordset
    virtual void listReopened() = 0;                         // cmdAllSelect, xCmdSave.Tag
    // Goes back to the default member database: remembers it as the last
    // database, chooses it again, backs it up, reopens gDbMember and
    // gRsAmount on it and captions the windows.
    virtual void fallBackToDefaultDatabase() = 0;
};

// Reopens the member list and the keyed record sets. 3008 (the file locked
// by another computer's job) waits with the note and tries again; when the
// user gives up waiting, the file is taken as held by another program and
// the program ends after its message; any other failure, but a type
// mismatch, falls back to the default database once and starts again; what
// still fails is logged and shown, and the list stays as it was.
void refreshMemberList(MemberListHost& host);

// Runs read. While another computer's job holds the member file, the note
// shows as soon as the wait begins, read is tried again, and after each full
// wait (as long as a write waits before it gives up) the user is asked
// whether to wait on, as the list refresh asks; waiting on, the note shows
// again at once. The first wait is logged under procedure. False when the
// user gave up; any other failure passes on.
bool readThroughLock(const char* procedure, const std::function<void()>& read);

// Runs write(false) with a brief wait for another writer's lock; when it
// answers false (the file was held), the wait note shows and write(true)
// runs with the full wait. The note goes when it ends. On gDbMember unless
// another connection of the member file is named.
void writeThroughLock(const std::function<bool(bool last)>& write);
void writeThroughLock(dao::Database& db, const std::function<bool(bool last)>& write);
// The same for a write that throws: 3008 on the first run asks for the second.
void writeThroughLock(const std::function<void()>& write);
void writeThroughLock(dao::Database& db, const std::function<void()>& write);
// The same for a write on a connection it opens itself, which sets its own
// waits: write(false) waits briefly, write(true) the full time.
void writeWithWaitNote(const std::function<bool(bool last)>& write);
