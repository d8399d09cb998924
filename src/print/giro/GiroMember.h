#pragma once
// The current member's row as the slip items read it: by position in the
// member table's column order, and by name.
#include "platform/dao/Dao.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

class GiroMember {
public:
    GiroMember() = default;
    GiroMember(QVariantList values, QStringList names) : values_(std::move(values)), names_(std::move(names)) {}
    // The record set's current row.
    static GiroMember current(const dao::Recordset& rs);

    // Null outside the row or for a missing name; names ignore letter case.
    QVariant at(int n) const { return n >= 0 && n < values_.size() ? values_[n] : QVariant(); }
    QVariant named(const QString& name) const;
    // The text stored, "" for Null.
    QString text(int n) const { return at(n).toString(); }
    QString text(const QString& name) const { return named(name).toString(); }
    qint64 codeman() const { return named(QStringLiteral("codeman")).toLongLong(); }
    // 배달장소 "1" or no value: the home columns; any other text the company's.
    bool deliveredHome() const;

private:
    QVariantList values_;
    QStringList names_;
};
