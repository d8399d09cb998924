#pragma once
// "항목 이름 변경": the field captions in the arrangement of the record form,
// on a main page and a page of the reference columns 20..31. A save stores
// them in the member file's 항목이름 row and then puts them on the main
// screen: headings, search menu, mnuEnv and the choice lists.
#include "members/FieldCaptions.h"

#include <QDialog>
#include <QVector>
#include <array>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class frmChangeLbl : public QDialog {
public:
    // mnuFindList: the search menu's items, re-captioned on save.
    frmChangeLbl(FieldCaptions::CaptionScreen& screen, const QString& dbFile,
                 const QVector<QAction*>& mnuFindList, QWidget* parent = nullptr);

    std::array<QLabel*, FieldCaptions::kCount> Label1{};
    std::array<QLineEdit*, FieldCaptions::kCount> txtData{};
    // 0 save and close, 1 close, 2 save and stay.
    std::array<QPushButton*, 3> Command1{};
    QPushButton* xCmdEtc = nullptr;
    QFrame* FrameMain2 = nullptr;

    void Form_Load();
    void xCmdEtc_Click();
    void Command1_Click(int index);
    // Stores the captions; true when the row was written (or there is none).
    bool DefLabel();

    // The choice lists after a rename: entries 4 and 7 "<heading> #2".
    static QStringList listChoices(const FieldCaptions::Captions& c);
    static QStringList findChoices(const FieldCaptions::Captions& c);

protected:
    bool focusNextPrevChild(bool next) override;

private:
    FieldCaptions::CaptionScreen& screen_;
    QString dbFile_;
    QVector<QAction*> mnuFindList_;
};
