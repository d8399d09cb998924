/*
 * Swaps dashes for dots, in a QString and in SQL text, so both compare alike.
 */
#include "dues/PayDate.h"

namespace PayDate {

QString key(const QString& stored) {
    QString dotted = stored;
    return dotted.replace(u'-', u'.');
}

QString sqlKey(const QString& column) { return QStringLiteral("replace(%1, '-', '.')").arg(column); }

}  // namespace PayDate
