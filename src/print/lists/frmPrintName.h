#pragma once
// "☎ Telephone": name badges of the selected members, four to an A4
// landscape sheet, paged on screen and printed straight to the printer.
#include "print/lists/BadgeSheet.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

class PrintHost;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QWidget;
namespace printing {
class PageSurface;
class PrinterSurface;
}

class frmPrintName : public QDialog {
    Q_OBJECT
public:
    // photoFile: the member's first photo file, "" when it has none.
    frmPrintName(PrintHost* host, std::function<QString(qint64 codeman)> photoFile, QWidget* parent = nullptr);
    ~frmPrintName() override;

    QWidget* PicFloorOrg = nullptr;
    QWidget* PicWorker = nullptr;
    QFrame* Line1 = nullptr;
    std::array<QLabel*, 12> gLblSu{};
    std::array<QLabel*, 4> xImgSaJ{};
    QScrollBar *VScroll1 = nullptr, *HScroll1 = nullptr;
    QLabel* gLblPage = nullptr;
    std::array<QPushButton*, 4> cmdPage{};
    QLabel* zlblFont = nullptr;
    QLineEdit* xTxtFont = nullptr;
    QCheckBox* xChkCurrent = nullptr;
    QPushButton *xCmdPrint = nullptr, *xCmdPdf = nullptr, *xcmdexit = nullptr;

    long selectedCount() const { return selected_; }
    long pageCount() const { return pages_; }
    long currentPage() const { return current_; }
    QString leftMargin() const { return left_; }
    QString topMargin() const { return top_; }

    void Form_Load();
    void Form_Activate();
    void Form_Unload();
    void EnvFont();
    void msScreenSet();
    void msDataLoad(long page);
    void SizeChange();
    void cmdPage_Click(int index);
    void gLblPage_DblClick();
    void VScroll1_Change();
    void HScroll1_Change();
    void xCmdPrint_Click();
    void xCmdPdf_Click();
    void xcmdExit_Click();
    // Prints the sheets on a prepared printer surface.
    // True when the sheets were printed or saved whole.
    bool printSheets(printing::PrinterSurface& paper);

    // Drawing routines on the page picture (switch on) or the printer.
    void ELine(float x1, float y1, float x2, float y2, float width);
    void EZipBarLine(float x1, float y1, float x2, float y2, float width);
    void ESize(short& size);
    void EBold(bool bold);
    void ENormal(const QString& value);
    void glblsu_KeyDown(int index, int keyCode, int shift);

protected:
    void done(int result) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    printing::PageSurface* target();
    void printLoaded(printing::PageSurface& paper);

    PrintHost* host_;
    std::function<QString(qint64)> photoFile_;
    bool preview_ = true;
    bool activated_ = false;
    bool unloaded_ = false;
    long selected_ = 0, pages_ = 0, current_ = 1;
    QString left_ = QStringLiteral("0"), top_ = QStringLiteral("0");
    printing::PageSurface* paper_ = nullptr;  // while printing
    std::unique_ptr<printing::PageSurface> picture_;  // what the drawing routines leave on the page picture
    double curX_ = 0, curY_ = 0;                       // twips, where ENormal prints
};
