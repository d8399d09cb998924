#pragma once
// "항목 이름 변경": the field captions in the arrangement of the record form,
// on a main page and a page of the reference columns 20..31. A save stores
// them in the member file's 항목이름 row and then puts them on the main
// screen: headings, search menu, mnuEnv and the choice lists.
#include "members/FieldCaptions.h"

#include <QDialog>
#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class frmChangeLbl : public QDialog {
public:
    frmChangeLbl(FieldCaptions::CaptionScreen& screen, const QString& dbFile, QWidget* parent = nullptr);

    std::array<QLabel*, FieldCaptions::kCount> Label1{};
    std::array<QLineEdit*, FieldCaptions::kCount> txtData{};
    // 0 save and close, 1 close, 2 save and stay.
    std::array<QPushButton*, 3> Command1{};
    QPushButton* xCmdEtc = nullptr;
    QFrame* FrameMain2 = nullptr;

    void Form_Load();
    void xCmdEtc_Click();
    void Command1_Click(int index);
    // Stores the captions this window changed; true when the row was written
    // (or there is none). A caption another office renamed since the window
    // opened is not written over: nothing is stored and the clerk is told.
    bool DefLabel();

protected:
    bool focusNextPrevChild(bool next) override;

private:
    FieldCaptions::CaptionScreen& screen_;
    QString dbFile_;
    // What each box held when the window opened or last saved: a box that
    // still holds it was not changed here and is not written.
    std::array<QString, FieldCaptions::kCount> loaded_;
};
