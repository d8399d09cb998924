#pragma once
// What the import and merge need of the main screen.
#include <QString>
#include <QStringList>

class QWidget;

class ImportHost {
public:
    virtual ~ImportHost() = default;
    virtual QWidget* window() = 0;
    // The captions of member columns 0..33 (Label1).
    virtual QStringList fieldCaptions() = 0;
    // The group list's entries in their order (listGroup).
    virtual QStringList groupList() = 0;
    // Points the bulk jobs' working rows at the member list (gRsWork).
    virtual void pointWorkAtList() = 0;
    // Drops the search and reloads the list (cmdFirst_Click).
    virtual void reloadList() = 0;
    // The File-open command (mnuOpen_Click(0)).
    virtual void openFileCommand() = 0;
};
