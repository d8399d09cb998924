#pragma once
// The About window: program title, version and the copying warning.
#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;

// "버전 " + major + "." + minor.
QString aboutVersionText(int major, int minor);

class frmAboutHw : public QDialog {
    Q_OBJECT
public:
    explicit frmAboutHw(QWidget* parent = nullptr);

    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QFrame* Line1[2] = {};
    QPushButton* cmdOK = nullptr;

    void Form_Load();
    void cmdOK_Click();

    // The OK button is also the cancel button: Esc presses it.
    void reject() override { cmdOK_Click(); }
};
