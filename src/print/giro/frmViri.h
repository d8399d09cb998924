#pragma once
// The giro settings window: the style's settings and its layout editor. It
// stays loaded under the preview, which reads it through ViriWindow.
#include "platform/dao/Dao.h"
#include "print/engine/PrintWindows.h"
#include "print/giro/GiroOcrLine.h"
#include "print/giro/GiroPayFile.h"
#include "print/giro/GiroPrintCommand.h"
#include "print/giro/GiroSettings.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

class PrintHost;
namespace printing {
class PrinterSurface;
}
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class LayoutRowGrid;

// What the window reads of the main screen.
class ViriScreen {
public:
    virtual ~ViriScreen() = default;
    virtual QString fieldCaption(int n) const = 0;  // Label1(n), 0..33
    virtual QString workYear() const = 0;           // tag of xDtJobYear
};

class frmViri : public QDialog, public ViriWindow {
    Q_OBJECT
public:
    // style: the list index of frmPrint.xCboViriStyle.
    frmViri(const ViriScreen& screen, int style, PrintHost* host = nullptr, QWidget* parent = nullptr);
    ~frmViri() override;

    // The controls as they are now, the layout rows in the editor's order.
    GiroSettings settings() const;
    int style() const { return style_; }

    bool optPaper(int index) const override;
    QString txtHeight() const override;
    bool xChkOld() const override;
    bool xOptOcr(int index) const override;

    // What the OCR line reads of this window and the main screen.
    GiroOcrLine::Context ocrContext() const;

    // The editor's rows; null before the layout database opened.
    dao::Recordset* Data1();

    QComboBox* cboMonth = nullptr;
    std::array<QLineEdit*, 1> txtOcr{};
    std::array<QRadioButton*, 3> xOptOcr_{};
    QLabel* lblOcrPos = nullptr;  // "가로 세로"
    QLineEdit* txtLeftOcr = nullptr;
    QLineEdit* txtTopOcr = nullptr;
    QLineEdit* txtCodeGap = nullptr;
    QLineEdit* txtAmtGap = nullptr;
    QCheckBox* chkComma = nullptr;
    QLineEdit* xTxtOver = nullptr;
    QLineEdit* txtPersent = nullptr;
    std::array<QRadioButton*, 8> optPaper_{};
    QLineEdit* txtHeight_ = nullptr;
    QCheckBox* xChkOld_ = nullptr;
    QLabel* lblCha = nullptr;  // "회차"
    QLineEdit* xTxtCha = nullptr;
    std::array<QLineEdit*, 12> xTxtJun{};
    std::array<QLineEdit*, 7> xTxtOn{};
    std::array<QLineEdit*, 13> xTxtHang{};
    std::array<QLabel*, 13> lblHang{};
    QGroupBox* FrameHidden = nullptr;
    QLineEdit* xTxtCompany = nullptr;
    QDateEdit* xDtBalH = nullptr;
    QDateEdit* xDtTax = nullptr;
    QComboBox* cboItemOcr = nullptr;
    QComboBox* cboFontOcr = nullptr;
    QPushButton* xCmdCd = nullptr;
    QGroupBox* xFrameCd = nullptr;
    QPushButton* xCmdMa = nullptr;
    QCheckBox* xChkChungKu = nullptr;
    QPushButton* xCmdOil = nullptr;
    QTabWidget* SSTab1 = nullptr;

    // The tax-invoice workbooks: the toggle, its frame and the workbook button.
    QPushButton* xCmdTax = nullptr;  // "세금계산서 자료생성"
    QGroupBox* xFrameTax = nullptr;
    QPushButton* xCmdTaxBal = nullptr;
    // The virtual-account controls, never shown.
    QPushButton* xCmdKaSang = nullptr;  // "가상계좌번호 발급"
    QGroupBox* xFrameKaSang = nullptr;
    QDateEdit* xDtStart = nullptr;      // "시작일"
    QPushButton* xCmdBalK = nullptr;    // "발급받기"
    QPushButton* xCmdKaSangResult = nullptr;  // "발급결과보기"

    QLineEdit* txtTop = nullptr;
    QLineEdit* txtLeft = nullptr;
    QComboBox* cboItem = nullptr;
    QLineEdit* txtInput = nullptr;
    QComboBox* cboFont = nullptr;
    QTableView* DBGrid1 = nullptr;
    QGroupBox* FrameEdit = nullptr;  // "항목 편집"
    std::array<QPushButton*, 4> cmdButton{};
    QPushButton* cmdFirst = nullptr;
    std::array<QPushButton*, 2> Command1{};

    void Form_Resize();
    void cboItem_Click();
    void CmdButton_Click(int index);
    void cmdFirst_Click();
    void Data1_Reposition();
    void xOptOcr_Click(int index);
    void Command1_Click(int index);
    // Fills the carry-over work table for the print; false when it could not (the trap said why).
    bool buildCarryOver(const GiroSettings& s);
    void Form_Unload();
    void xCmdTax_Click();
    void xCmdTaxBal_Click();
    void xCmdKasang_Click() {}
    void xCmdBalK_Click() {}
    void xCmdKaSangResult_Click() {}
    // "전자납부 파일생성": the first click shows its frame, later ones make the file.
    void xCmdCd_Click();
    // "청구서 인쇄" and "가온협회엑셀", for their accounts only.
    void xCmdMa_Click();
    void xCmdOil_Click();

    // The bills' print job before it starts; tests send it to a PDF file.
    std::function<void(printing::PrinterSurface&)> preparePrinter;

    // The modal preview of the narrowed selection; tests put their own here.
    std::function<void(PrintHost*, QWidget*)> showPreview;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // Escape ends the dialog without a close event; it saves all the same.
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildControls();
    void buildEditor();
    void buildTaxControls();
    // The frame's date and caption follow the month chosen now.
    void setTaxMonth();
    void Form_Load();
    void DefNorDbName();
    void GridSetting();
    void LoadGiroOcrSettings();
    void apply(const GiroSettings& s);
    QString rowContent() const;
    // The boxes as the four fields of a row.
    std::array<QString, 4> rowValues() const;
    void showRow(dao::Recordset& rs);
    // A check's message and its focus.
    void stopWith(const GiroPrintCommand::Stop& stop);
    // The selection narrowed to the members who owe the month; false (after
    // its message) when nobody is left.
    bool narrowToOwing(const GiroSettings& s, QVector<dao::Bookmark>& kept);
    void noTarget(const QVector<dao::Bookmark>& selection);
    void giveBackSelection(const QVector<dao::Bookmark>& selection);
    void psPringChungKu(const GiroSettings& s, const QVector<dao::Bookmark>& members);
    void psOutput(const GiroSettings& s, const QVector<dao::Bookmark>& members);
    // The data records and the trailer after the header in text.
    void psaddtext(QByteArray& text, const GiroPayFile::Context& ctx, const QVector<dao::Bookmark>& members);

    const ViriScreen& screen_;
    int style_;
    PrintHost* host_;
    dao::Database db_;
    LayoutRowGrid* rows_ = nullptr;  // Data1 under DBGrid1
    bool setUp_ = false;
    bool unloaded_ = false;
};

// The OCR line of a slip, from the loaded giro settings window; error 364
// when it is not loaded.
QString pfOCR(const QString& code, const QString& amount);
