#pragma once
// "데이타 결합(Excel)": the matching window over the first worksheet of a
// workbook, read from its working copy Excel/Imsi.xls.
#include "transfer/MatchWindow.h"
#include "transfer/SheetScan.h"

class QTableWidget;

class frmGetExcel : public MatchWindow {
    Q_OBJECT
public:
    explicit frmGetExcel(ImportHost& host, QWidget* parent = nullptr);

    QTableWidget* xGrdKyoY = nullptr;
    // What the reader found: the last non-empty row, their count, the columns.
    SheetScan::Extent extent;

    void Form_Load();
    // The set-up once the window shows; false when the reader closed it.
    bool Form_Resize();
    // The workbook reader: copies gFileName, reads it, fills the grid and the
    // counter. False when the window is to close.
    bool psGridSet();
    void cmdGet_Click(int index);

private:
    // The sheet as the reader read it; the merge takes the same rows, since
    // the working copy does not change while the window is open.
    xl::SheetReader sheet_;

public:
    // The working copy's path.
    static QString workingCopy();
    // Loads, sets up and shows the window modally.
    static void run(ImportHost& host, const QString& title);
};
