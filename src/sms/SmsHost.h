#pragma once
// What the SMS window sees of the main screen: the member database and the
// member list behind the window, and the busy flag.
#include "platform/dao/Dao.h"

#include <functional>

class SmsHost {
public:
    virtual ~SmsHost() = default;
    virtual dao::Database& memberDb() = 0;
    virtual void setBusy(bool busy) = 0;
    // Moves the member list to the 0-based position; with the busy flag
    // clear the main screen shows that member.
    virtual void moveList(int position) = 0;
    // Runs a write of the member file's rows as the main screen's writes run:
    // in one transaction, the wait note showing while another computer's job
    // holds the file; afterwards the main screen shows its member as stored.
    // False when it was not written, the reason and that nothing was saved
    // said already.
    virtual bool writeMembers(const char* procedure, const std::function<void()>& write) = 0;
};
