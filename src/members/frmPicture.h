#pragma once
// "<성명>님의 사진": one member photo at its own size; a click on it opens the
// photo in the image editor set up as a companion program.
#include <QDialog>

class QLabel;

class frmPicture : public QDialog {
public:
    // photo: the lookup's answer for the slot ("" when there is none).
    frmPicture(const QString& memberName, QString photo, QWidget* parent = nullptr);

    QLabel* Picture1 = nullptr;

    // False when there was no photo: the message was shown, the window is
    // not to be shown.
    bool Form_Load();
    void Picture1_Click();

private:
    QString photo_;
};
