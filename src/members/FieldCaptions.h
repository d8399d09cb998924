#pragma once
// The captions of the 34 member columns shown in the record screen
// (Label1(0..33)): loading them from the member file's 항목이름 row, and the
// list choices, search choices and menu captions made from them.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

class QAction;
class QComboBox;
class QLabel;

namespace FieldCaptions {

constexpr int kCount = 34;
using Captions = std::array<QString, kCount>;

// What the labels show before any member file is read. Boxes 4 and 7 (the
// detail address lines) and 32 start without a caption.
Captions defaults();

// The labels from a stored row (stored[i] = 항목<i>, "" for Null): 4 and 7
// read "상세주소 " + the caption of 3 / 6, 31 always "집배코드".
Captions fromStored(const QStringList& stored);

// The row written into an empty 항목이름: 항목0..항목33 from the labels (31
// as "집배코드"), then 항목34 = "가".
QStringList toStore(const Captions& shown);

// The name column i goes by where columns are listed for a choice or a
// heading: its caption, or, where it has none (32 by default), the column's
// own name, so that no list holds a blank entry nobody can tell apart.
QString listed(int i, const QString& caption);

// xCboItem(0/1): 34 column entries, then "고객코드순", "고유번호순".
QStringList listChoices(const Captions& c);
// xCboFindItem: "전체", then the 34 column entries.
QStringList findChoices(const Captions& c);
// The caption of column i in a list or search choice: 4 and 7 name their
// main address line with "2".
QString choiceCaption(const Captions& c, int i);

// mnuEnv: "존칭/인쇄크기/" + caption 2 without blanks + " 인쇄여부 변경".
QString envMenuCaption(const Captions& c);
// Item i of a field-role menu: the caption without blanks.
QString roleItemCaption(const Captions& c, int i);
// Item i of the duplicate-search list: name + "+" + caption i, item 1 the name alone.
QString sameListCaption(const Captions& c, int i);

// The main screen's controls that show the captions and their choices.
struct CaptionScreen {
    std::array<QLabel*, kCount> Label1{};
    std::array<QComboBox*, 2> xCboItem{};
    QComboBox* xCboFindItem = nullptr;
    QAction* mnuEnv = nullptr;
    // The search menu's entries for columns 0..19 (mnuFindList).
    std::vector<QAction*> mnuFindList;
};

Captions shown(const CaptionScreen& s);
void show(CaptionScreen& s, const Captions& c);

// Captions mnuEnv and the search menu and refills the three choices,
// selecting the two sort items in xCboItem(0/1) and column 0 in xCboFindItem.
void fillChoices(CaptionScreen& s, int firstSortItem, int secondSortItem);

// Switches the run to the program's default member file (folder, file
// name: gDbPath, gDbName and the window captions); folderMade says that the
// 데이타 folder had to be made, so the last-database file is rewritten too.
using UseDefaultDatabase = std::function<void(const QString& folder, const QString& name, bool folderMade)>;

// Loads the captions of the member file at dbFile into the labels (an empty
// 항목이름 receives the captions on screen), then fills the choices. A file
// whose folder may not be written gives way to the default file; any other
// error is logged and shown, and the choices are left as they were.
void DefLabel(CaptionScreen& s, const QString& dbFile, int firstSortItem, int secondSortItem,
              const UseDefaultDatabase& useDefault);

}  // namespace FieldCaptions
