#pragma once
// "항목 이름 변경": the editor of the field captions. It shows the captions of
// the main screen's labels, and its save button stores them in the member
// file's 항목이름 row and puts them back on the main screen.
#include "members/FieldCaptions.h"

#include <QDialog>
#include <QVector>
#include <array>

class QAction;
class QLineEdit;
class QPushButton;

class frmChangeLbl : public QDialog {
public:
    // mnuFindList: the search menu's items, re-captioned on save.
    frmChangeLbl(FieldCaptions::CaptionScreen& screen, const QString& dbFile,
                 const QVector<QAction*>& mnuFindList, QWidget* parent = nullptr);

    std::array<QLineEdit*, FieldCaptions::kCount> txtData{};
    QPushButton* xCmdSave = nullptr;
    QPushButton* xCmdClose = nullptr;

    void xCmdSave_Click();

private:
    FieldCaptions::CaptionScreen& screen_;
    QString dbFile_;
    QVector<QAction*> mnuFindList_;
};
