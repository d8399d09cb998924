#pragma once
// The envelope and wrapper settings windows, one design built four times:
// frmPutSend (kinds 7, 8, 19), frmJung (18), frmBig (10) and frmNews (12).
// What differs between them is an EnvelopeDesign; the renderers read the
// controls while the window stays loaded under the preview.
#include "print/engine/PrintWindows.h"
#include "print/envelopes/EnvelopeRun.h"
#include "print/envelopes/LineBox.h"
#include "print/envelopes/Print12.h"
#include "print/envelopes/NamedLayout.h"
#include "print/envelopes/SenderBlock.h"

#include <QDialog>
#include <QRectF>
#include <array>
#include <functional>
#include <vector>

class MarkPicture;
class PrintHost;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QAction;
class QPushButton;
class QRadioButton;

struct EnvelopeDesign {
    const char* caption;
    const char* source;  // "PutSend"
    bool news = false;
    SenderVariant sender;
    QRectF frameSend;  // twips
    // Files under 옵션/.
    QString settingsFile, phraseFile, phraseCreateName, posFile, barFile;
    // Defaults of the settings file's lines 2..6, 7..9, and the mark (10..17).
    std::array<const char*, 5> placeDefaults;
    std::array<int, 3> checkDefaults;
    std::array<const char*, 8> markDefaults;
    std::array<const char*, 5> phraseDefaults;  // envelope windows
    // Text1(5..9) as designed, their typing limits (0 none) and range labels.
    std::array<const char*, 5> designValues;
    std::array<int, 5> typingLimits;
    std::array<const char*, 5> rangeLabels;
    // Line boxes 0..7 (left, top, width, height), ChkSendMan(1), Text1(4).
    std::array<QRectF, 8> boxes;
    QRectF caption1, honor;
    double x0, y0;  // sample origin, twips
    double fontSize;
    bool centreEachLoad, readBlocks, firstSixAsValues, repeatPositionSets;
    const NamedLayoutKind* layouts;  // null: the menu does nothing
    double envelopeBottom;  // twips: the drawing of the envelope ends here
};

class EnvelopeSettings : public QDialog, public EnvelopeWindow {
    Q_OBJECT
public:
    EnvelopeSettings(const EnvelopeDesign& design, PrintHost* host, QWidget* parent);
    ~EnvelopeSettings() override;

    const EnvelopeDesign& design() const { return d_; }

    QMenuBar* menuBar = nullptr;
    QMenu* mnuFile = nullptr;
    std::array<QAction*, 2> mnuFileOpen{};
    QWidget* envelope = nullptr;  // the drawing the controls stand on
    std::array<QLineEdit*, 10> Text1_{};  // 4..9 used
    std::array<QLabel*, 10> Label2{};     // range labels of Text1(5..9)
    SenderBlock* FrameSend = nullptr;
    QFrame* Line6 = nullptr;
    std::array<QCheckBox*, 3> ChkSendMan{};
    MarkPicture* Picture1 = nullptr;
    std::array<QLineEdit*, 2> Text2{};
    std::array<QPushButton*, 1> cmdSuPost{};
    QCheckBox* ChkJung = nullptr;
    std::array<QLineEdit*, 4> txtJung{};
    std::array<QLabel*, 3> gLblJung{};
    std::vector<LineBox*> PicJul;
    std::array<QFrame*, 7> linPaper{};
    QLineEdit* txtMan_ = nullptr;
    QLineEdit* txtSu = nullptr;
    std::array<QPushButton*, 2> Command1{};
    // frmNews
    std::array<QRadioButton*, 2> optDan_{};
    std::array<QCheckBox*, 2> xChkMun{};
    std::array<QLineEdit*, 2> xTxtMun{}, xTxtMunSize{};

    // The preview the print button opens; tests answer it.
    std::function<void(PrintHost*, QWidget*)> showPreview;

    // EnvelopeWindow
    QString Text1(int index) const override;
    QString txtMan() const override;

    // What the envelope renderers read, as the controls stand now.
    EnvelopeLayout envelopeLayout() const;
    WrapperLayout wrapperLayout() const;  // frmNews

    // Where box k prints: across from H, down from the item top P.
    double paperX(int box, double H) const;
    double paperY(int box, double P) const;

    void Form_Resize();
    void CardDef();
    void JulPos();
    void ChkJung_Click();
    void xChkMun_Click(int index);
    void txtSu_LostFocus();
    void Text2_LostFocus(int index);
    void cmdSuPost_Click(int index);
    void Command1_Click(int index);
    void mnuFileOpen_Click(int index);
    void Form_Unload();

    // The values last loaded into the window (settings loader, sample), which
    // an opened layout falls back on.
    EnvelopeLayoutRecord held;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildNewsControls(double right);
    void placeCompanions(int box);
    void applyHeld();
    EnvelopeLayoutRecord current() const;
    QStringList settingsLines() const;
    QStringList defaultSettingsLines() const;
    QStringList phraseLines() const;
    QStringList munLines() const;
    QVector<double> boxPositions(int from, int to) const;
    void readSettingsBlocks(const QStringList& lines);
    void readPhrase();
    void readMun();
    void saveFiles();

    EnvelopeDesign d_;
    PrintHost* host_;
    bool shown_ = false, unloaded_ = false, loading_ = false;
};

// The windows as the print-kind dialog opens them for their kinds.
void registerEnvelopeWindows();
