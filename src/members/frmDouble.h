#pragma once
// The duplicate list "중복데이타 리스트" over 중복테이블, ordered by 성명 and,
// when the last duplicate search compared another column, by that column:
// each candidate shown in the window's own boxes, deleted one at a time after
// a question, or every copy the sort puts after the row it repeats removed at
// once. Deleted members go to the trash file with their dues rows.
#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QToolButton;
class RecordsetModel;

class frmDouble : public QDialog {
public:
    explicit frmDouble(QWidget* parent = nullptr);
    ~frmDouble() override;

    QTableView* DBGrid1 = nullptr;
    QWidget* Data1 = nullptr;             // the record navigator
    QLabel* Data1Caption = nullptr;       // "현/전 : <position>/<count>"
    std::array<QToolButton*, 4> Data1Move{};  // first, previous, next, last
    std::array<QLabel*, 20> Label1{};
    std::array<QLineEdit*, 20> txtData{};
    QLabel* lblDDD = nullptr;
    QPushButton* cmdJuso = nullptr;
    QString cmdJusoTag;  // the heading of the address that is hidden
    std::array<QRadioButton*, 2> OptWhere{};  // 회사, 자택
    QCheckBox* ChkAdd = nullptr;
    QPushButton* cmdAllSelect = nullptr;
    std::array<QPushButton*, 2> cmdGet{};  // 0 delete, 1 close

    void Form_Load();
    void AddGrid(int col, int field, double width);
    void Data1_Reposition();
    void cmdJuso_Click();
    void cmdGet_Click(int index);
    void cmdAllSelect_Click();

private:
    void moveTo(int position);
    void showDDD(const QString& code);
    RecordsetModel* model_ = nullptr;
};
