#pragma once
// "현재 파일에 추가": asked before a merge writes, whether the rows go into
// the open member file or into a new one. The answer goes to gFindFrom:
// "0" the open file, "1" the new file, "" cancelled.
#include <QDialog>
#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

class frmAddOk : public QDialog {
    Q_OBJECT
public:
    explicit frmAddOk(QWidget* parent = nullptr);

    // The dialog's tag: the new file's name; Command1(0)'s: the source's
    // name; Command1(1)'s: the open file's name.
    QString Tag;
    std::array<QString, 2> Command1Tag;

    QLabel* Label1 = nullptr;
    std::array<QRadioButton*, 2> xOptFile{};
    std::array<QPushButton*, 2> Command1{};

    // Sets the captions, or answers "0" at once when the open file already
    // bears the new name; false then: the dialog is not to be shown.
    bool Form_Activate();
    void Command1_Click(int index);

    // Shows the dialog for a merge and returns the answer left in gFindFrom.
    static QString ask(const QString& newName, const QString& sourceName, const QString& openName,
                       QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    bool answered_ = false;
};
