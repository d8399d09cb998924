#pragma once
// The roles the user gives each entry box of the record screen with check
// marks under "옵  션" (telephone, area code, skip on entry, date, Korean
// input, resident number, numeric sort, duplicate check), their files in
// 옵션/, the rules between roles, and the tab order and entry limits.
#include "members/FieldCaptions.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class QAction;
class QLineEdit;
class QMenu;
class QWidget;
namespace dao {
class Recordset;
}

// In the order the role files are read and written.
enum class FieldRole { Su, Nal, Tel, DDD, Tab, HanGul, JuMin, Sametxt };
constexpr int kFieldRoleCount = 8;

struct FieldRoleInfo {
    FieldRole role;
    const char* menu;       // parent menu name, e.g. "mnuTel"
    const char* caption;    // parent menu caption
    const char* file;       // in 옵션/
    int boxes;              // items: boxes 0..boxes-1
    const char* procedure;  // the click handler's name in the error log
};

const std::array<FieldRole, kFieldRoleCount>& allFieldRoles();
const FieldRoleInfo& fieldRoleInfo(FieldRole role);

namespace FieldRoles {

// The lines a missing role file is created with ("1" for the boxes that
// start with the role). The area-code file gets one more, empty, line.
QStringList defaultLines(FieldRole role);

// tel.opt's lines: when none of lines 3..20 is exactly "0" (a line missing
// at the end counts as not "0") the role files are broken and all are made
// again.
bool needsReset(const QStringList& telLines);

// What a click on item `box` of a role menu changes in that box.
struct Click {
    std::vector<std::pair<FieldRole, bool>> marks;  // the clicked role first
    enum class Ime { Unchanged, Hangul, NoControl } ime = Ime::Unchanged;
    std::optional<bool> tabStop;
};
Click click(FieldRole role, int box, bool wasChecked);

}  // namespace FieldRoles

// The input-method modes a text box can ask for. Linux input methods cannot
// be switched per box, so the mode is kept on the box (property "IMEMode")
// and given to Qt as input-method hints, which input methods may follow.
enum class ImeMode { NoControl = 0, Alpha = 8, Hangul = 10 };
void setImeMode(QWidget* box, ImeMode mode);
ImeMode imeMode(const QWidget* box);

// Tab order 1..34 for txtData(0..33), then xCmdSave and xCmdAddNew; each
// box's typing limit is its column's size in characters (charLimit; 0 =
// unbounded, left as it is).
void DefTab(std::span<QLineEdit* const> txtData, const std::vector<int>& fieldSizes,
            QWidget* xCmdSave, QWidget* xCmdAddNew);
// The same with the sizes of the member list's columns.
void DefTab(std::span<QLineEdit* const> txtData, const dao::Recordset& memberList,
            QWidget* xCmdSave, QWidget* xCmdAddNew);

// The role menus, the duplicate-search list and the import-type menu of the
// main screen. The check marks are the roles: readers ask isOn().
class FieldRoleMenus : public QObject {
public:
    // The role menus go under optionMenu ("옵  션"), the duplicate search under
    // findMenu ("찾  기"), the import types under fileMenu ("파  일"). txtData
    // are the entry boxes whose input mode and tab stop the roles set.
    FieldRoleMenus(QMenu* optionMenu, QMenu* findMenu, QMenu* fileMenu,
                   std::span<QLineEdit* const> txtData, QObject* parent = nullptr);

    QMenu *mnuTel, *mnuDDD, *mnuTab, *mnuNal, *mnuCode, *mnuJuMin, *mnuSu, *mnuSametxt;
    QAction* mnuZipCheck;
    QMenu* mnuSame;
    QMenu* mnuOtherDb;
    QVector<QAction*> mnuTelField, mnuDDDfield, mnuTabField, mnuNalField, mnuCodeField,
        mnuJuMinField, mnuSuField, mnuSametxtField, mnuSameList, mnuDbType;

    QVector<QAction*>& items(FieldRole role);
    const QVector<QAction*>& items(FieldRole role) const;
    bool isOn(FieldRole role, int box) const;

    // Builds the items from the captions, applies the role files and gives
    // the Korean-input boxes their mode. Once per run.
    void sMenuAdd(const FieldCaptions::Captions& captions);
    // Creates missing role files and reads them into the check marks.
    void LoadFieldOptions();
    // Re-captions every item from the captions; no check mark changes.
    void caption(const FieldCaptions::Captions& captions);
    // Writes the eight role files from the check marks.
    void SaveFieldOptions() const;

    void mnuTelField_Click(int index) { roleField_Click(FieldRole::Tel, index); }
    void mnuDDDfield_Click(int index) { roleField_Click(FieldRole::DDD, index); }
    void mnuTabField_Click(int index) { roleField_Click(FieldRole::Tab, index); }
    void mnuNalField_Click(int index) { roleField_Click(FieldRole::Nal, index); }
    void mnuCodeField_Click(int index) { roleField_Click(FieldRole::HanGul, index); }
    void mnuJuMinField_Click(int index) { roleField_Click(FieldRole::JuMin, index); }
    void mnuSuField_Click(int index) { roleField_Click(FieldRole::Su, index); }
    void mnuSametxtField_Click(int index) { roleField_Click(FieldRole::Sametxt, index); }
    void mnuZipCheck_Click();

private:
    void roleField_Click(FieldRole role, int index);
    QAction* addItem(QMenu* menu, QVector<QAction*>& array, std::function<void(int)> onClick);

    std::vector<QLineEdit*> txtData_;
    bool built_ = false;
};

// The caption command "항목 이름 변경": holds the ready flag off while the
// rename dialog is shown, then re-captions the role menus and the
// duplicate-search list from the labels.
void mnuChangeItem_Click(bool& ready, const std::function<void()>& showRenameDialog,
                         const FieldCaptions::CaptionScreen& screen, FieldRoleMenus& menus);
