#pragma once
// "인쇄 화면": the one print preview. It shows a page of the document kind on
// its page picture, pages and scrolls, picks a printer and a range, and
// prints the same drawing with PreviewMode off onto a printer or a PDF file.
// The windows that opened it stay loaded underneath and are read live.
#include "platform/printing/PreviewSurface.h"
#include "print/engine/DrawPrimitives.h"
#include "print/engine/PageModel.h"
#include "print/engine/PreviewSettings.h"

#include <QDialog>
#include <QPointF>
#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
namespace dao {
class Database;
class Recordset;
}  // namespace dao
namespace printing {
class PrinterSurface;
}

// The page picture: a window onto the page image, which scrolls by moving
// the page's left and top (millimetres, 0 or less) inside its frame.
class PageView : public QWidget {
public:
    PageView(printing::PreviewSurface& page, QWidget* parent);
    QPointF pageAt;  // mm

protected:
    void paintEvent(QPaintEvent*) override;

private:
    printing::PreviewSurface& page_;
};

class frmBomPrn : public QDialog {
    Q_OBJECT
public:
    explicit frmBomPrn(PrintHost* host, QWidget* parent = nullptr);
    ~frmBomPrn() override;

    // --- controls
    QPushButton* Command1 = nullptr;  // "글꼴" / "적용"
    QLabel* Label2_1 = nullptr;       // "프린터"
    QComboBox* xCboPrinter = nullptr;
    std::array<QRadioButton*, 3> Option1{};  // "문서 전체", "현재면", the range
    std::array<QLineEdit*, 2> txtPg{};       // from, to
    QWidget* PicFloorOrg = nullptr;
    PageView* PicWorker = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QLabel* Label1 = nullptr;  // "Page"
    QLineEdit* txtPage = nullptr;
    std::array<QPushButton*, 4> cmdPage{};
    QLabel* gLbl2Dan = nullptr;  // "장수내려인쇄"
    QLineEdit* xTxt2Dan = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* CmdPdf = nullptr;  // "PDF 저장"
    QPushButton* cmdexit = nullptr;
    QComboBox* cboFontName = nullptr;
    std::array<QComboBox*, 5> cboFontSize{};
    std::array<QLabel*, 5> lblFontSize{};
    QLabel* lblSize = nullptr;   // "크 기"
    QLabel* lblTitle = nullptr;  // "제 목"
    QLineEdit* txtTitle = nullptr;
    QLineEdit* txtHa = nullptr;
    QCheckBox* xChkLock = nullptr;  // "크기고정"
    QLineEdit* Text1 = nullptr;     // the giro vertical offset, hidden
    QLabel* xPicLogo = nullptr;     // the envelope kinds' logo, on the page picture
    QPushButton* xCmdPicRemove = nullptr;
    QPushButton* xCmdPicFind = nullptr;

    // --- what the renderers and the page model work with
    printing::PreviewSurface picture;
    DrawPrimitives draw;
    PageModel page;
    bool SettingsReady = false;
    KindSettings kinds;
    QString GiroLeftMargin = QStringLiteral("0");
    QString GiroTopMargin = QStringLiteral("0");
    // The logo's place on the page picture, in twips.
    QPointF logoAt;
    // The recipient block of the member composed last (psAddressBlock).
    std::array<QString, 6> RecipientLines;

    // --- handlers
    void Form_Load();
    void Form_Resize();
    void Form_Activate();
    void Form_Unload();
    void cmdPage_Click(int index);
    void Option1_Click(int index);
    void txtPg_Change(int index);
    void Command1_Click();
    void CmdPrint_Click();
    void CmdPdf_Click();
    void psPrintPages();
    void VScroll1_Change();
    void HScroll1_Change();
    void psLoadPrnSettings();
    void cboFontName_Click();
    void cboFontSize_Click(int index);
    void txtPage_Enter();
    void txtPage_DblClick();
    // The recipient block of gRsWork's current member into RecipientLines.
    void psAddressBlock();
    // The delivery code of zip at (x, y + dy) when delivery codes were asked for.
    void psJBCodePrint(float x, float y, short dy, const QString& zip);
    QString pfJBCode(const QString& zip) const;
    void xCmdPicFind_Click();
    void xPicLogo_DblClick();
    void xCmdPicRemove_Click();
    void VScroll1_KeyDown(int key);
    void HScroll1_KeyDown(int key);
    // DrawScreen on the current surface, the controls copied in first.
    void drawPage();

    // The print run: into the chosen printer, or through prepare (tests and
    // "PDF 저장" send it to a PDF file).
    // True when the document was printed or saved whole.
    bool printRun(const std::function<void(printing::PrinterSurface&)>& prepare);
    // Giro slips whose items or OCR line would fall off the paper are not
    // sent; the user is told what runs off.
    bool giroOnPaper(const printing::PrinterSurface& printer);

protected:
    void showEvent(QShowEvent* e) override;
    void done(int result) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void build();
    void placeRangeBoxes();
    // The last page the navigation reaches: the to-box, never past the pages.
    long lastPage() const;
    void setPageButtons(long last);
    void syncModel();
    void chooseFont(const QString& name);
    void applyPageSize();
    void placeLogo();
    void arrangeForKind(int kind);
    void saveSettings();
    bool giroPaperAllowsSkip() const;

    bool laidOut_ = false;
    bool firstActivation_ = false;
    bool unloaded_ = false;
    QPoint dragFrom_;  // where the left button took the logo
    bool dragging_ = false;
    std::unique_ptr<dao::Database> carryDb_;
    std::unique_ptr<dao::Recordset> carryRs_;
};
