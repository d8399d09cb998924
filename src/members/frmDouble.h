#pragma once
// The duplicate list "중복데이타 리스트" over 중복테이블, ordered by 성명 and,
// when the last duplicate search compared another column, by that column.
// The least window: the duplicate-list issue completes it.
#include <QDialog>

class QTableView;
class RecordsetModel;

class frmDouble : public QDialog {
public:
    explicit frmDouble(QWidget* parent = nullptr);
    ~frmDouble() override;

    QTableView* DBGrid1 = nullptr;
    void Form_Load();

private:
    RecordsetModel* model_ = nullptr;
};
