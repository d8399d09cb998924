#pragma once
// "그림 편집": the postage-paid mark editor over the eight shared mark values.
#include <QDialog>
#include <array>

class MarkPicture;
class QLineEdit;
class QPushButton;

class frmPost : public QDialog {
    Q_OBJECT
public:
    explicit frmPost(QWidget* parent = nullptr);

    MarkPicture* Picture1 = nullptr;
    std::array<QLineEdit*, 4> Text1{};  // top, left, width, height
    std::array<QLineEdit*, 3> Text2{};  // post office, the two insets
    QLineEdit* txtBul = nullptr;        // mark text
    std::array<QPushButton*, 2> Command1{};  // confirm, cancel

    void Form_Load();
    void Command1_Click(int index);
};
