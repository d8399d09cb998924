#pragma once
// "납입증명서": one payment certificate page per member selected in the main
// list, shown at full size with paging and scrolling and printed on the
// current printer by drawing the same page there.
#include "dues/PayCertificateHost.h"
#include "dues/PayCertificatePage.h"

#include <QDialog>
#include <QImage>
#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace printing {
class PreviewSurface;
class PrinterSurface;
}  // namespace printing

class frmPrintJun : public QDialog {
public:
    explicit frmPrintJun(PayCertificateHost& host, QWidget* parent = nullptr);
    ~frmPrintJun() override;

    QWidget* PicFloorOrg = nullptr;
    QWidget* PicWorker = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QLabel* gLblPage = nullptr;
    std::array<QPushButton*, 4> cmdPage{};
    QLabel* zlblFont = nullptr;
    QLineEdit* xTxtFont = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* xTxtName = nullptr;
    QCheckBox* xChkIn = nullptr;
    QCheckBox* xChkCurrent = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* cmdexit = nullptr;

    void EnvFont();
    void msScreenSet();
    void txtClear();
    void msDataLoad(int page);
    void SizeChange();
    void cmdPage_Click(int index);
    void VScroll1_Change();
    void xChkIn_Click();
    // Prints on the current printer; printTo draws on the given job.
    void CmdPrint_Click();
    void printTo(printing::PrinterSurface& paper);
    void PrintRoutine(printing::PageSurface& paper);
    void Form_Unload();

    int page() const { return page_; }
    int pageCount() const { return pageCount_; }
    const CertificatePage::Texts& texts() const { return texts_; }
    const QImage& pagePicture() const;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int result) override;

private:
    void render();

    PayCertificateHost& host_;
    std::unique_ptr<printing::PreviewSurface> picture_;
    CertificatePage::Texts texts_;
    QImage seal_;
    int page_ = 1, pageCount_ = 0;
    bool unloaded_ = false;
};
