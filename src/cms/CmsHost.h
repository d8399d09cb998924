#pragma once
// What the automatic-transfer windows need of the main screen, which sits
// above them: the member file it keeps open and the work year.
#include "platform/dao/Dao.h"

#include <QString>

class CmsHost {
public:
    virtual ~CmsHost() = default;
    virtual dao::Database& memberDb() = 0;
    // The tag of the main screen's xDtJobYear, "yyyy".
    virtual QString workYear() const = 0;
};
