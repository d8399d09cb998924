#pragma once
// The planner's word dialog "찾기": a word, a comparison and a scope for
// the column gFindItem, handed back in gFindText ("-1" when cancelled) and
// gFindMode. "전체 자료" saves and empties the planner's stack.
#include <QDialog>
#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmPlanFind : public QDialog {
public:
    // caption: the planner's header label of the column searched.
    explicit frmPlanFind(const QString& caption, QWidget* parent = nullptr);

    std::array<QLabel*, 2> Label2{};
    std::array<QRadioButton*, 2> optScope{};  // 0 "전체 자료", 1 "현재 검색된 자료"
    QLabel* Label1 = nullptr;
    QFrame* Line1 = nullptr;
    QLabel* lblFind = nullptr;
    QComboBox* cboFind = nullptr;
    QLineEdit* txtFind = nullptr;
    QFrame* Frame1 = nullptr;
    std::array<QRadioButton*, 2> OptEnd{};  // 0 "완결", 1 "미결"
    std::array<QPushButton*, 2> Command1{};  // 0 search, 1 cancel

    void Form_Load(const QString& caption);
    void Form_Resize();
    void Command1_Click(int index);

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void reject() override;

private:
    bool answered_ = false;
};
