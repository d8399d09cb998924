#pragma once
// The bulk change "찾기" beside the postal register editor: the postal code
// or the area code of every register row, or of the rows selected in the
// editor's list, set to a new value, optionally only where it holds an old one.
#include <QWidget>
#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class frmZipEdit;

class frmChangeDDD : public QWidget {
    Q_OBJECT
public:
    explicit frmChangeDDD(frmZipEdit* editor);

    QLabel* Label2 = nullptr;
    std::array<QPushButton*, 2> Command1{};    // 0 close, 1 change
    std::array<QRadioButton*, 2> Option1{};    // 0 "전체데이타", 1 "현재 선택된 데이타"
    QLabel* Label1 = nullptr;
    QCheckBox* Check1 = nullptr;
    QFrame* Line1 = nullptr;
    QFrame* Frame1 = nullptr;
    std::array<QRadioButton*, 3> Option2{};    // 0 "우편번호", 2 "DDD"; there is no 1
    std::array<QLineEdit*, 2> txtFind{};       // 0 old value, 1 new value

    void Form_Load();
    void Form_Unload();
    void Check1_Click();
    void Command1_Click(int index);

    static QString settingsPath();  // 옵션/ZipFind.mse

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    frmZipEdit* editor_;
};
