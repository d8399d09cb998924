#pragma once
// "중복데이타 리스트": the members already holding what was typed into a new
// record (the rows of 중복테이블), shown modally. The user goes on with the
// entry or picks one of them; the answer goes back in gFindFrom: the picked
// member's codeman, or "" to go on.
#include <QDialog>
#include <array>

class QLabel;
class QPushButton;
class QTableWidget;

class frmDoubleInput : public QDialog {
    Q_OBJECT
public:
    explicit frmDoubleInput(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;  // the icon beside the notice
    QLabel* Label1 = nullptr;
    QTableWidget* DBGrid1 = nullptr;
    QLabel* Data1 = nullptr;  // the position in the list
    std::array<QPushButton*, 3> cmdGet{};  // 1 go on with the entry, 2 go to the member

    void Form_Activate();
    void Data1_Reposition();
    void cmdGet_Click(int index);

protected:
    void showEvent(QShowEvent* e) override;

private:
    QVector<qint64> codemans_;  // of the grid's rows
    bool activated_ = false;
};
