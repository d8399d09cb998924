#pragma once
// "우편번호 바꾸기": looks up the postal code of the address group on show in
// the main screen and writes it into that group's postal-code box, leaving
// the address as it is. Opened modally by the main screen's postal-code
// button, whose tag says the group: "0" the company address (boxes 3, 4, 5),
// anything else the home address (boxes 6, 7, 8).
#include <QDialog>
#include <QString>
#include <array>
#include <span>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;
class ZipPickList;

class frmChangeZip : public QDialog {
public:
    // txtData: the main screen's entry boxes 0..33.
    frmChangeZip(const QString& xCmdEditZipTag, std::span<QLineEdit* const> txtData, QWidget* parent = nullptr);

    QLineEdit* xTxtDong = nullptr;
    QPushButton* xCmdFind = nullptr;
    ZipPickList* listZipCode = nullptr;
    QWidget* Picture1 = nullptr;
    QLabel* lblMessage = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* xCmdJunC2 = nullptr;
    std::array<QLabel*, 2> Label3{};
    QCheckBox* xChkSuMan = nullptr;
    QLineEdit* Text2 = nullptr;
    // The frame "변환정보": the breakdown of an address into its parts.
    QGroupBox* Frame2 = nullptr;
    std::array<QLineEdit*, 2> xTxtWoo{};
    std::array<QLineEdit*, 6> xTxtJuso{};
    std::array<QLineEdit*, 2> xTxtBun{};
    std::array<QLineEdit*, 2> xTxtTong{};
    std::array<QLineEdit*, 2> xTxtBlock{};
    std::array<QLineEdit*, 3> xTxtKun{};
    std::array<QLineEdit*, 3> xTxtKunDong{};
    std::array<QLineEdit*, 2> xTxtSa{};
    std::array<QLineEdit*, 2> xTxtEtc{};
    QLineEdit* xTxtCount = nullptr;
    QString xTxtJusoTag;  // the tag of xTxtJuso(0): "Changed" once its text was shortened

    int JusoIndex = 3;      // first address line of the group worked on
    bool ListPick = false;  // the next selection event is the user's pick

    void Form_Load();
    void xCmdFind_Click();
    void xTxtDong_KeyDown(int keyCode);
    void listZipCode_MouseDown();
    void ListZipCode_Click();
    void ListZipCode_KeyPress(int keyAscii);
    void Form_Resize();
    void ParseCurrentAddress();
    void xTxtJuso_Change(int index);
    void xTxtJuso_LostFocus(int index);
    // Every box of the frame but xTxtCount, and the tag of xTxtJuso(0).
    void clearBreakdown();
    // The batch fill of missing postal codes.
    void xCmdJunC2_Click();
    void psModu2();
    bool batchRunning() const { return running_; }

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void buildBreakdownFrame();
    QLineEdit* codeBox() const { return txtData_[JusoIndex + 2]; }

    QString tag_;
    bool running_ = false;       // the batch walk runs
    int openHeight_ = -1;        // the height the batch button opened the window to
    void setOuterHeight(double twips);
    bool stopAsked_ = false;     // the window was closed during it
    bool closed_ = false;  // a pick or Esc closed it: later list events do nothing
    std::span<QLineEdit* const> txtData_;
};
