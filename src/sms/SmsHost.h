#pragma once
// What the SMS window sees of the main screen: the member database and the
// member list behind the window, and the busy flag.
#include "platform/dao/Dao.h"

class SmsHost {
public:
    virtual ~SmsHost() = default;
    virtual dao::Database& memberDb() = 0;
    virtual void setBusy(bool busy) = 0;
    // Moves the member list to the 0-based position; with the busy flag
    // clear the main screen shows that member.
    virtual void moveList(int position) = 0;
};
