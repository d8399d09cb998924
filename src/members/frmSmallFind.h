#pragma once
// The quick find dialog "찾기": one word and one of five comparisons for the
// field gFindItem names, handed back in gFindText ("-1" when cancelled) and
// gFindMode. "전체 자료" on OK saves and empties the main list's conditions.
#include <QDialog>
#include <QString>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class frmTop;

class frmSmallFind : public QDialog {
public:
    // top: the main screen whose captions, boxes and group list the fields
    // 0..34 take; items 1000 + n take the postal register editor's.
    explicit frmSmallFind(QWidget* parent = nullptr, const frmTop* top = nullptr);

    QLabel* lblFind = nullptr;
    QComboBox* cboFind = nullptr;  // 비슷, 아님, 같음, 시작, 위치
    QLineEdit* txtFind = nullptr;
    std::array<QRadioButton*, 2> optScope{};  // "전체 자료", "현재 검색된 자료"
    std::array<QPushButton*, 2> Command1{};   // OK, cancel
    QPushButton* xCmdGroup = nullptr;
    QListWidget* listGroup = nullptr;
    std::array<QLabel*, 2> Label2{};
    std::array<QLabel*, 1> Label1{};

    void Form_Load();
    void Command1_Click(int index);
    void xCmdGroup_Click();
    void listGroup_Click();

    // Esc and the close box cancel.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    const frmTop* top_;
    bool answered_ = false;
};
