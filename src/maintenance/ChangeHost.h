#pragma once
// What find and replace needs of the main screen: the open member file, the
// field captions, the members selected in the list grid, the busy flag and
// the list position.
#include "platform/dao/Dao.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class QWidget;

class ChangeHost {
public:
    virtual ~ChangeHost() = default;
    virtual QWidget* window() = 0;
    virtual dao::Database& memberDb() = 0;
    // Label1(0..33).
    virtual QStringList fieldCaptions() = 0;
    // The rows (rowids) of every member selected in DBGrid1, in selection order.
    virtual QVector<qint64> selectedRows() = 0;
    virtual void setBusy(bool busy) = 0;
    // Remembers the list's position (xCmdPrint's tag); the result moves the
    // list back there when it holds a record.
    virtual std::function<void()> keepPosition() = 0;
};
