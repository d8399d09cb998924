#pragma once
// "인쇄 종류 선택": the choice of one of the 20 document kinds and its options.
// OK prepares the print work table and opens the kind's settings window (or
// the preview for the plain lists); the dialog stays loaded, hidden, while
// they read its choices (PrintKindOptions), and unloads when they return.
#include "postal/JBCodeFill.h"
#include "print/engine/PrintKindOptions.h"
#include "print/engine/PrintWindows.h"

#include <QDialog>
#include <array>
#include <functional>

class PrintHost;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

// The settings windows of the kinds register how they are opened (shown
// modally over the hidden dialog); a kind without one ends the print.
namespace PrintKindWindows {
using Opener = std::function<void(PrintHost* host, QWidget* parent)>;
void add(int kind, Opener opener);
void remove(int kind);
// The kind's opener; null when none is registered.
const Opener* find(int kind);
}  // namespace PrintKindWindows

class frmPrint : public QDialog {
    Q_OBJECT
public:
    explicit frmPrint(PrintHost* host, QWidget* parent = nullptr);
    ~frmPrint() override;

    std::array<QRadioButton*, 20> optJong{};
    QGroupBox* FramePaper = nullptr;  // "용지"
    std::array<QRadioButton*, 2> OptPaper{};
    QGroupBox* FrameOrient = nullptr;
    std::array<QRadioButton*, 2> OptOrient{};
    QCheckBox* xChkTwo = nullptr;
    QCheckBox* xChkBarCode = nullptr;
    QCheckBox* xChkJBCode = nullptr;
    QCheckBox* xChkRemove = nullptr;
    QComboBox* xCboViriStyle = nullptr;
    std::array<QPushButton*, 2> Command1{};  // OK, Cancel

    // The choices as the other windows read them, kept with the controls.
    PrintKindOptions options;

    void Form_Load();
    void optJong_Click(int index);
    void Command1_Click(int index);
    void Form_Unload();
    // Makes sure of 지로/viri.mdb.
    void DefNorDbName();
    // The selected kind, -1 when none is.
    int chosenKind() const;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int result) override;

private:
    void syncOptions();
    PrintHost* host_;
    bool unloaded_ = false;
};

// "선택": the pages of kind 6 a person.
class frmCustPrint : public QDialog, public MemberSheetWindow {
    Q_OBJECT
public:
    explicit frmCustPrint(PrintHost* host, QWidget* parent = nullptr);
    ~frmCustPrint() override;
    bool chkCustTicked(int index) const override;
    std::array<QCheckBox*, 2> chkCust{};  // "일반 사항(1Pg)", "메모     (1Pg)"
    std::array<QPushButton*, 2> Command1{};
    void chkCust_Click(int index);
    void Command1_Click(int index);

private:
    PrintHost* host_;
};

// The delivery-code fill of the print work table (the postal subsystem's),
// run when the delivery-code box is ticked; until it is set the fill only
// makes JBApi anew.
inline std::function<void(PrintKindOptions&)> psJBCodeFill = [](PrintKindOptions& o) {
    JBCodeFill::psJBCodeFill(o.JBApi);
};
