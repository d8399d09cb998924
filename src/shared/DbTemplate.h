#pragma once
// Empty template databases that the program makes itself.
#include "platform/dao/Dao.h"

#include <QString>
#include <functional>

// Makes the file at path when it is missing: built aside by build and moved
// in whole, so that a failed build leaves no half template.
void ensureTemplateFile(const QString& path, const std::function<void(dao::Database&)>& build);
