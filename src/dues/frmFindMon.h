#pragma once
// "찾기": asks which month of the work year a dues search is about, whether it
// looks for non-payers or payers, and whether earlier unpaid months count
// too. It hands its answer back through gFindFrom, gFindTo, gFindMode and
// gFindText (shared/FindState.h) and remembers the month in 옵션/검색월.opt.
#include <QDialog>
#include <QString>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frmFindMon : public QDialog {
public:
    // xCmdAllTag: the mode the caller asks for ("0" non-payers only, "1"
    // payers only, anything else both), as the tag of the main screen's
    // button xCmdAll carries it.
    explicit frmFindMon(const QString& xCmdAllTag, QWidget* parent = nullptr);

    std::array<QLabel*, 1> Label2{};
    std::array<QPushButton*, 2> Command1{};  // 0 confirm, 1 cancel
    std::array<QLabel*, 1> Label1{};
    std::array<QComboBox*, 1> cboFind{};
    std::array<QLabel*, 1> Label3{};
    std::array<QRadioButton*, 2> OptNap{};  // 0 "미납자", 1 "납입자"
    QCheckBox* Check1 = nullptr;

    void Form_Load();
    void Command1_Click(int index);
    void Form_Unload();

    // The chosen month entry, 0 = "1" .. 11 = "12"; -1 while a typed text
    // stands in the box instead of a chosen entry.
    int monthIndex() const;

    static QString settingsPath();  // 옵션/검색월.opt

    void done(int result) override;

private:
    void chooseMonth(int index);

    QString modeTag_;
    bool typed_ = false;
    bool answered_ = false;
};
