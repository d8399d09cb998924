#pragma once
// The file box: pick a folder and a database file through drive, folder and
// file lists. The caller shows it modally and reads gPickFolder and gFileName.
#include <QDialog>
#include <QString>

class DirListBox;
class FileListBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The chosen folder, ending in the separator; "" after a cancel.
inline QString gPickFolder;
// The last file chosen: the file box leaves the bare file name here, the file
// dialogs of the member database the full path.
inline QString gFileName;

class frmMyFile : public QDialog {
    Q_OBJECT
public:
    explicit frmMyFile(QWidget* parent = nullptr);

    QComboBox* Drive1 = nullptr;
    DirListBox* Dir1 = nullptr;
    FileListBox* File1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QLabel* Label1 = nullptr;

    void Form_Load();
    void Form_Resize();
    void Drive1_GotFocus();
    void Drive1_Change();
    void Dir1_Change();
    void File1_PathChange();
    void File1_Click();
    void File1_DblClick();
    void Combo1_Click();
    void Combo1_KeyPress(int keyAscii);
    void Text1_KeyPress(int keyAscii);
    void Command1_Click();
    void Command2_Click();

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QString pickedFolder() const;
    bool sized_ = false;
    int lastDrive_ = 0;
};
