#pragma once
// A main screen stand-in for the search benchmarks: it takes the shown list,
// counts it and reads its first member.
#include "members/FindConditions.h"

#include <benchmark/benchmark.h>

struct BenchListHost : FindStack::Host {
    QString sSort = QStringLiteral("Order By 회원명부.성명 Asc, 회원명부.전화1");
    int shown = 0;
    const QString& listOrder() const override { return sSort; }
    void showSearchList(dao::Recordset rs) override {
        shown = rs.RecordCount();
        benchmark::DoNotOptimize(rs.Value(QStringLiteral("성명")));
    }
};
