#pragma once
// A piece of SQL text with the values bound at its marks, in order.
#include <QString>
#include <QVariantList>

struct SqlCond {
    QString text;
    QVariantList values;
};
