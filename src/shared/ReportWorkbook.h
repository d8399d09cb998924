#pragma once
// The frame every report workbook of the main screen runs in: busy flag,
// list position, the new file in Excel/, the sheet filled and written under
// the hourglass, the list moved back, the workbook opened for the user, and
// the one way errors end a report.
#include "platform/dao/Dao.h"
#include "platform/xl/XlWriter.h"

#include <QString>
#include <functional>

// What a report needs of the main screen.
class ReportHost {
public:
    virtual ~ReportHost() = default;
    virtual dao::Recordset& listRecordset() = 0;  // Data1's record set
    virtual void setBusy(bool on) = 0;            // gBusy
    virtual void showListViews(bool shown) = 0;   // DBGrid1 and xFrame
    virtual QString workYear() const = 0;         // tag of xDtJobYear
    virtual QString fieldCaption(int n) const = 0;  // Label1(n)
    virtual void setPrintTag(const QString& tag) = 0;  // tag of xCmdPrint: the kept list position
};

struct ReportOptions {
    const char* procedure = "";  // for the log, with the source
    bool fileWord = false;       // the messages say "파일" instead of "화일"
    QString note;                // a progress note while the sheet is filled; "" none
    bool walksList = false;      // the list goes back to its position afterwards
    bool hidesList = false;      // DBGrid1 and xFrame are hidden while the sheet is filled
    xl::XlWriter::Mode mode = xl::XlWriter::Mode::Normal;
    const char* source = "Top";  // the log's source name
    bool numberFirst = false;    // an error's number gets a box of its own before its description
};

// Runs one report: fill writes the sheet. The path of the written workbook,
// "" when the report failed (logged and told).
QString runReport(ReportHost& host, const ReportOptions& options, const std::function<void(xl::XlWriter&)>& fill);

// The message for a workbook held open elsewhere (error 70), the path in front.
QString openFileMessage(const QString& path, bool fileWord = false);

// Opens a finished workbook with the desktop's handler; where there is none,
// says so and where the file is.
void showWorkbook(const QString& path);
