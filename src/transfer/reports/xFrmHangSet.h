#pragma once
// "목록순서": the column order of the list export and its two buttons, the
// workbook (xCmdExcel) and the CSV file (xCmdCSV).
#include "transfer/reports/ListExportHost.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

class xFrmHangSet : public QDialog {
    Q_OBJECT
public:
    explicit xFrmHangSet(ListExportHost& host, QWidget* parent = nullptr);

    std::array<QRadioButton*, 2> xOptExcel{};  // "기본 스타일", "사용자 정의"
    QWidget* PicFloorOrg = nullptr;            // the strip's frame
    QWidget* PicWorker = nullptr;              // the strip that carries the combos
    std::array<QComboBox*, 34> xCboItem{};
    QScrollBar* HScroll1 = nullptr;
    QPushButton* xCmdExcel = nullptr;
    QPushButton* xCmdCSV = nullptr;
    QWidget* xPicMsg = nullptr;
    QLabel* lblMessage = nullptr;

    void Form_Resize();  // builds the strip, once
    void HScroll1_Change();
    void xCmdExcel_Click();
    void xCmdCSV_Click();

    // The chosen index of each output column, -1 for none.
    QVector<int> chosenColumns() const;

private:
    void showMessage(bool shown);
    // The busy flag and the folder Excel; false (told) when the folder cannot be made.
    bool startExport(const char* procedure);
    ListExportHost& host_;
    bool built_ = false;
};

// The main screen's Excel button, the road to the column order window: the
// print selection, the list position, the busy flag while the window is open.
void xCmdExcel_Click(ListExportHost& host);
