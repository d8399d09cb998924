#pragma once
// The main screen as the automatic-transfer windows see it, in a test.
#include "cms/CmsHost.h"

class CmsTestHost : public CmsHost {
public:
    dao::Database* db = nullptr;
    QString year = QStringLiteral("2024");
    dao::Database& memberDb() override { return *db; }
    QString workYear() const override { return year; }
};
