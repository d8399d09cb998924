#pragma once
// One-column rows into a table many to a statement: a statement per value
// costs most of a long list's time.
#include "platform/dao/Dao.h"

#include <QString>
#include <QVariantList>
#include <functional>

// `into` is the statement up to its VALUES ("INSERT INTO temp.x (c)");
// between statements `between` runs (the window answering meanwhile).
inline void insertMany(dao::Database& db, const QString& into, const QVariantList& values,
                       const std::function<void()>& between = {}) {
    constexpr qsizetype kPerStatement = 500;
    for (qsizetype at = 0; at < values.size(); at += kPerStatement) {
        const QVariantList some = values.mid(at, kPerStatement);
        QString marks = QStringLiteral(" VALUES (?)");
        for (qsizetype i = 1; i < some.size(); ++i) marks += QStringLiteral(",(?)");
        db.Execute(into + marks, some);
        if (between) between();
    }
}
