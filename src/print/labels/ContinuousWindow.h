#pragma once
// The one design of the two continuous-paper settings windows ("연속용지 라벨
// 인쇄"): the paper's measures ⓐ..ⓔ and rows a sheet, a seventh box, six
// line boxes over one label at full scale and the honorific. The label and
// the postcard window differ in the data below and in a few steps.
#include "print/envelopes/ContinuousSheet.h"
#include "print/envelopes/LineBox.h"

#include <QDialog>
#include <QPoint>
#include <QStringList>
#include <array>
#include <functional>

class PrintHost;
class QGroupBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

struct ContinuousDesign {
    const char* source;       // the error log's source name
    const char* settings;     // 옵션/<name>: the seven boxes
    const char* positions;    // 옵션/<name>: the line boxes
    // The seven boxes in their file order: txtTop, txtHeight, txtHeight2,
    // txtHeight3, txtHeight4, txtHeight5, txtName.
    std::array<const char*, 7> defaults;
    std::array<int, 7> maxLength;
    std::array<const char*, 7> units;
    std::array<QPoint, 6> boxPlace;  // twips in FramePos
    std::array<int, 6> boxWidth;
    int boxHeight;
    int paperRows;       // rows of the drawing on the left
    bool restoreLine7;   // the seventh box is restored when the window opens
    bool closeWritesSettings;  // the close button writes the seven boxes first
};

class ContinuousWindow : public QDialog {
    Q_OBJECT
public:
    ContinuousWindow(const ContinuousDesign& design, PrintHost* host, QWidget* parent);
    ~ContinuousWindow() override;

    QLineEdit *txtTop = nullptr, *txtHeight_ = nullptr, *txtHeight2 = nullptr, *txtHeight3_ = nullptr;
    QLineEdit *txtHeight4 = nullptr, *txtHeight5 = nullptr, *txtName_ = nullptr;
    QGroupBox* Frame1 = nullptr;  // "라벨 옵션"
    QWidget* Picture1 = nullptr;  // the drawing of the paper
    QLabel* Picture2 = nullptr;   // the note beside the position button
    QPushButton* Command2 = nullptr;
    std::array<QPushButton*, 2> Command1{};
    QFrame* FramePos = nullptr;
    std::array<LineBox*, 6> PicJul{};
    std::array<QLineEdit*, 5> Text1{};  // only 4: the honorific

    // The preview opened by the print button; tests answer it.
    std::function<void(PrintHost*, QWidget*)> showPreview;

    ContinuousLayout layout() const;

    void Form_Load();
    void Form_Resize();
    void JulPos();
    void PicJul_MouseMove(int index);
    void Text1_LostFocus();
    void Command2_Click();
    void Command1_Click(int index);
    void Form_Unload();

protected:
    // The label window's check before the preview; true lets it open.
    virtual bool beforePrint() { return true; }
    // What the layout adds for the label window.
    virtual void fillLayout(ContinuousLayout&) const {}
    void writeSettings(bool cleaned);
    std::array<QLineEdit*, 7> boxes() const;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    const ContinuousDesign& design_;
    PrintHost* host_;

private:
    void buildControls();
    void placeHonorific();
    bool unloaded_ = false;
    bool shown_ = false;
};
