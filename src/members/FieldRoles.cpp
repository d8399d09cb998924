/*
 * Keeps the roles an entry box can have as check marks in menus, one item per box, and applies
 * input mode and tab stop to the boxes. The marks are the state: isOn reads them, LoadFieldOptions
 * sets them from one option file per role, and SaveFieldOptions writes them back. A click goes
 * through roleField_Click to FieldRoles::click, which works out the changes without touching a
 * control. The constructor makes item 0 of the arrays, and sMenuAdd, allowed once, adds the rest
 * before loading the files. DefTab separately sets the tab order and length limits.
 */
#include "members/FieldRoles.h"

#include "shared/CharLimit.h"
#include "shared/PassOver.h"
#include "shared/OptionFolder.h"
#include "platform/AppError.h"
#include "platform/dao/Dao.h"
#include "shared/ErrLog.h"
#include "shared/SettingsFile.h"

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLineEdit>
#include <QMenu>
#include <algorithm>

namespace {

// fieldRoleInfo indexes this table with the role's number, so the rows must stay in the order of
// the enumerators. The count in a row sets both the menu's items and the box lines of its default
// file.
const FieldRoleInfo kRoles[kFieldRoleCount] = {
    {FieldRole::Su, "mnuSu", "수치형태로 정렬", "su.opt", 34, "mnuSuField_Click"},
    {FieldRole::Nal, "mnuNal", "날짜 입력되는 필드로 지정", "nal.opt", 34, "mnuNalField_Click"},
    {FieldRole::Tel, "mnuTel", "전화번호(\"-\"자동입력) 필드로 지정", "tel.opt", 20,
     "mnuTelField_Click"},
    {FieldRole::DDD, "mnuDDD", "DDD 입력되는 필드로 지정", "ddd.opt", 20, "mnuDDDfield_Click"},
    {FieldRole::Tab, "mnuTab", "입력시 건너뛰는 필드로 지정", "tab.opt", 20, "mnuTabField_Click"},
    {FieldRole::HanGul, "mnuCode", "한글전용 필드로 지정", "HanGul.opt", 20, "mnuCodeField_Click"},
    {FieldRole::JuMin, "mnuJuMin", "주민번호 입력되는 필드로 지정", "JUMIN.opt", 20,
     "mnuJuminField_Click"},
    {FieldRole::Sametxt, "mnuSametxt", "입력중 중복 체크할 항목 선택", "sametxt.opt", 20,
     "mnuSametxtField_Click"},
};

// The roles that exclude each other within one box.
constexpr FieldRole kExclusive[] = {FieldRole::Tel, FieldRole::DDD, FieldRole::Nal,
                                    FieldRole::HanGul, FieldRole::JuMin, FieldRole::Su};

// These defaults may overlap: box 10 starts with Tel, DDD and HanGul together. The exclusion of
// roles is applied by a click, not here.
bool startsOn(FieldRole role, int box) {
    switch (role) {
    case FieldRole::Tel: return box == 10 || box == 11 || box == 12 || box == 14;
    case FieldRole::DDD: return box == 10 || box == 11;
    case FieldRole::Nal: return box == 0;
    case FieldRole::HanGul: return box != 15 && box != 16 && box != 17;
    case FieldRole::Sametxt: return box == 1;
    default: return false;
    }
}

QString roleFile(FieldRole role) { return optionFile(QString::fromUtf8(fieldRoleInfo(role).file)); }

}  // namespace

const std::array<FieldRole, kFieldRoleCount>& allFieldRoles() {
    static const std::array<FieldRole, kFieldRoleCount> roles = {
        FieldRole::Su,  FieldRole::Nal,    FieldRole::Tel,   FieldRole::DDD,
        FieldRole::Tab, FieldRole::HanGul, FieldRole::JuMin, FieldRole::Sametxt};
    return roles;
}

const FieldRoleInfo& fieldRoleInfo(FieldRole role) { return kRoles[static_cast<int>(role)]; }

namespace FieldRoles {

QStringList defaultLines(FieldRole role) {
    QStringList lines;
    for (int box = 0; box < fieldRoleInfo(role).boxes; ++box)
        lines << (startsOn(role, box) ? QStringLiteral("1") : QStringLiteral("0"));
    if (role == FieldRole::DDD) lines << QString();
    return lines;
}

bool needsReset(const QStringList& telLines) {
    for (int line = 3; line <= 20; ++line)
        if (line <= telLines.size() && telLines[line - 1] == QLatin1String("0")) return false;
    return true;
}

Click click(FieldRole role, int box, bool wasChecked) {
    Click c;
    c.marks.emplace_back(role, !wasChecked);
    // Unchecking touches no other role: taking DDD off a box leaves the Tel mark that came with
    // it.
    if (wasChecked) {
        if (role == FieldRole::HanGul) c.ime = Click::Ime::NoControl;
        if (role == FieldRole::Tab) c.tabStop = true;
        return c;
    }
    // HanGul returns before the exclusion loop, so turning it on clears no other mark, whereas
    // turning on Tel clears HanGul.
    if (role == FieldRole::HanGul) {
        c.ime = Click::Ime::Hangul;
        return c;
    }
    if (role == FieldRole::Tab) {
        c.tabStop = false;
        return c;
    }
    if (role == FieldRole::Sametxt) return c;
    // Only boxes 0..19 have items in the other role menus.
    if (box >= 20) return c;
    // DDD brings Tel with it, so the loop must skip that pair or it would clear the mark just set.
    // For box 5 the marks are DDD and Tel on, and Nal, HanGul, JuMin and Su off.
    if (role == FieldRole::DDD) c.marks.emplace_back(FieldRole::Tel, true);
    for (FieldRole other : kExclusive)
        if (other != role && !(role == FieldRole::DDD && other == FieldRole::Tel))
            c.marks.emplace_back(other, false);
    return c;
}

}  // namespace FieldRoles

void setImeMode(QWidget* box, ImeMode mode) {
    box->setProperty("IMEMode", static_cast<int>(mode));
    Qt::InputMethodHints hints = box->inputMethodHints() & ~(Qt::ImhPreferLatin | Qt::ImhLatinOnly);
    if (mode == ImeMode::Alpha) hints |= Qt::ImhPreferLatin;
    box->setInputMethodHints(hints);
    // The input method works with the focused widget, so it needs telling of new hints only when
    // this box has the focus.
    if (box->hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImHints);
}

ImeMode imeMode(const QWidget* box) {
    return static_cast<ImeMode>(box->property("IMEMode").toInt());
}

void DefTab(std::span<QLineEdit* const> txtData, const std::vector<int>& fieldSizes,
            QWidget* xCmdSave, QWidget* xCmdAddNew) {
    logAndRethrow("Top", "DefTab", [&] {
        constexpr int n = FieldCaptions::kCount;
        if (txtData.size() < n) throw AppError(340, QStringLiteral("Control array element does not exist"));
        if (fieldSizes.size() < n) throw AppError(3265, QStringLiteral("Item not found in this collection."));
        for (int i = 0; i < n; ++i) {
            // Qt builds the tab chain pair by pair, so the calls have to run in ascending order: 0
            // to 33, then xCmdSave, then xCmdAddNew.
            if (i > 0) QWidget::setTabOrder(txtData[i - 1], txtData[i]);
            if (fieldSizes[i] > 0) {
                // Setting the limit may set the text anew, caret at its end;
                // the shown member keeps the start of a wide value in view.
                setCharLimit(txtData[i], fieldSizes[i]);
                txtData[i]->setCursorPosition(0);
            }
        }
        QWidget::setTabOrder(txtData[n - 1], xCmdSave);
        QWidget::setTabOrder(xCmdSave, xCmdAddNew);
    });
}

void DefTab(std::span<QLineEdit* const> txtData, const dao::Recordset& memberList,
            QWidget* xCmdSave, QWidget* xCmdAddNew) {
    std::vector<int> sizes;
    logAndRethrow("Top", "DefTab", [&] {
        for (const dao::FieldDef& f : memberList.FieldDefs()) sizes.push_back(f.size);
    });
    DefTab(txtData, sizes, xCmdSave, xCmdAddNew);
}

// Keeps pointers to the boxes without owning them, so the boxes must stay alive while the menus
// are in use. The order of the parentMenu calls is the order of the entries in the option menu.
FieldRoleMenus::FieldRoleMenus(QMenu* optionMenu, QMenu* findMenu, QMenu* fileMenu,
                               std::span<QLineEdit* const> txtData, QObject* parent)
    : QObject(parent), txtData_(txtData.begin(), txtData.end()) {
    const auto parentMenu = [&](FieldRole role) {
        QMenu* m = optionMenu->addMenu(QString::fromUtf8(fieldRoleInfo(role).caption));
        m->setObjectName(QString::fromUtf8(fieldRoleInfo(role).menu));
        return m;
    };
    mnuTel = parentMenu(FieldRole::Tel);
    mnuDDD = parentMenu(FieldRole::DDD);
    mnuTab = parentMenu(FieldRole::Tab);
    mnuNal = parentMenu(FieldRole::Nal);
    mnuCode = parentMenu(FieldRole::HanGul);
    mnuJuMin = parentMenu(FieldRole::JuMin);
    optionMenu->addSeparator();
    mnuSu = parentMenu(FieldRole::Su);
    optionMenu->addSeparator();
    mnuSametxt = parentMenu(FieldRole::Sametxt);
    mnuZipCheck = optionMenu->addAction(QStringLiteral("우편번호 자동입력 안함"));
    mnuZipCheck->setObjectName(QStringLiteral("mnuZipCheck"));
    mnuZipCheck->setCheckable(true);
    connect(mnuZipCheck, &QAction::triggered, this, [this](bool now) {
        // Qt has already toggled the action when triggered arrives, so the mark is put back first.
        // setChecked does not emit triggered, so this does not call itself again.
        mnuZipCheck->setChecked(!now);  // the handler flips it
        mnuZipCheck_Click();
    });

    mnuSame = findMenu->addMenu(QStringLiteral("중복자 검색"));
    mnuSame->setObjectName(QStringLiteral("mnuSame"));
    mnuOtherDb = fileMenu->addMenu(QStringLiteral("데이타 가져오기(엑셀등)"));
    mnuOtherDb->setObjectName(QStringLiteral("mnuOtherDb"));

    // Each array starts with item 0 only.
    const auto first = [&](QMenu* menu, FieldRole role) {
        addItem(menu, items(role), [this, role](int i) { roleField_Click(role, i); });
    };
    first(mnuTel, FieldRole::Tel);
    first(mnuDDD, FieldRole::DDD);
    first(mnuTab, FieldRole::Tab);
    first(mnuNal, FieldRole::Nal);
    first(mnuCode, FieldRole::HanGul);
    first(mnuJuMin, FieldRole::JuMin);
    first(mnuSu, FieldRole::Su);
    first(mnuSametxt, FieldRole::Sametxt);
    addItem(mnuSame, mnuSameList, {});
    addItem(mnuOtherDb, mnuDbType, {})->setCheckable(false);
}

// The index is the array's size before the item is added, and the handler keeps it for good; items
// may therefore only be appended, not moved or removed.
QAction* FieldRoleMenus::addItem(QMenu* menu, QVector<QAction*>& array,
                                 std::function<void(int)> onClick) {
    QAction* a = menu->addAction(QString());
    a->setCheckable(true);
    const int index = array.size();
    if (onClick)
        connect(a, &QAction::triggered, this, [a, index, onClick](bool now) {
            a->setChecked(!now);  // the handler decides the mark
            onClick(index);
        });
    array.push_back(a);
    return a;
}

QVector<QAction*>& FieldRoleMenus::items(FieldRole role) {
    switch (role) {
    case FieldRole::Su: return mnuSuField;
    case FieldRole::Nal: return mnuNalField;
    case FieldRole::Tel: return mnuTelField;
    case FieldRole::DDD: return mnuDDDfield;
    case FieldRole::Tab: return mnuTabField;
    case FieldRole::HanGul: return mnuCodeField;
    case FieldRole::JuMin: return mnuJuMinField;
    case FieldRole::Sametxt: break;
    }
    return mnuSametxtField;
}

const QVector<QAction*>& FieldRoleMenus::items(FieldRole role) const {
    return const_cast<FieldRoleMenus*>(this)->items(role);
}

// Before sMenuAdd only item 0 exists, so other boxes read as off. The same test lets callers ask
// about boxes 20 to 33 in a role that has 20 items.
bool FieldRoleMenus::isOn(FieldRole role, int box) const {
    const auto& array = items(role);
    return box >= 0 && box < array.size() && array[box]->isChecked();
}

void FieldRoleMenus::sMenuAdd(const FieldCaptions::Captions& captions) {
    logAndRethrow("Top", "sMenuAdd", [&] {
        if (built_) throw AppError(360, QStringLiteral("Object already loaded"));
        // Set before the items are made, so a call that fails halfway cannot be repeated either.
        built_ = true;
        const std::pair<QMenu*, FieldRole> menus[] = {
            {mnuTel, FieldRole::Tel},   {mnuDDD, FieldRole::DDD},      {mnuTab, FieldRole::Tab},
            {mnuNal, FieldRole::Nal},   {mnuCode, FieldRole::HanGul},  {mnuJuMin, FieldRole::JuMin},
            {mnuSu, FieldRole::Su},     {mnuSametxt, FieldRole::Sametxt}};
        for (const auto& [menu, role] : menus) {
            const int last = fieldRoleInfo(role).boxes - 1;
            // Starts from the item the constructor made, so Tel grows from 1 to 20 items and Nal
            // from 1 to 34.
            while (items(role).size() <= last)
                addItem(menu, items(role), [this, role = role](int i) { roleField_Click(role, i); });
        }
        while (mnuSameList.size() < 20) addItem(mnuSame, mnuSameList, {});
        caption(captions);
        for (auto* array : {&mnuTelField, &mnuDDDfield, &mnuTabField, &mnuNalField, &mnuCodeField,
                            &mnuJuMinField, &mnuSuField, &mnuSameList, &mnuSametxtField}) {
            (*array)[4]->setVisible(false);
            (*array)[7]->setVisible(false);
        }
        mnuSameList[9]->setChecked(true);
        // Needs the full arrays, as it sets one mark per existing item, and must come before the
        // loop below, which reads the loaded HanGul marks.
        LoadFieldOptions();
        for (int i = 0; i < 20 && i < static_cast<int>(txtData_.size()); ++i)
            if (mnuCodeField[i]->isChecked() && txtData_[i]) setImeMode(txtData_[i], ImeMode::Hangul);
    });
}

void FieldRoleMenus::caption(const FieldCaptions::Captions& captions) {
    for (FieldRole role : allFieldRoles()) {
        auto& array = items(role);
        for (int i = 0; i < array.size(); ++i) {
            const QString text = FieldCaptions::roleItemCaption(captions, i);
            array[i]->setText(text);
            // Items 20 and up exist only for Su and Nal. Their visibility follows the caption, so
            // one appears once its column is named. Items 4 and 7 are not touched and stay hidden
            // as sMenuAdd left them.
            if (i >= 20) array[i]->setVisible(!text.isEmpty());
        }
    }
    for (int i = 0; i < mnuSameList.size(); ++i)
        mnuSameList[i]->setText(FieldCaptions::sameListCaption(captions, i));
}

void FieldRoleMenus::LoadFieldOptions() {
    passOver([&] {
        // The Tel file decides for all roles: when it needs a reset, the role files are removed
        // and the loop below writes the defaults. If it is missing, nothing is removed.
        const QString tel = roleFile(FieldRole::Tel);
        if (!SettingsFile::exists(tel)) return;
        if (!FieldRoles::needsReset(SettingsFile::readLines(tel).mid(0, 20))) return;
        for (FieldRole role : allFieldRoles())
            passOver([&] { QFile::remove(SettingsFile::resolve(roleFile(role))); });
    });
    for (FieldRole role : allFieldRoles()) {
        const QString path = roleFile(role);
        passOver([&] {
            if (!SettingsFile::exists(path)) SettingsFile::writeLines(path, FieldRoles::defaultLines(role));
        });
        // Declared outside the passOver so that it is simply empty when nothing was read; the
        // role's marks then all go off.
        QStringList lines;
        passOver([&] { lines = SettingsFile::readLines(path); });
        auto& array = items(role);
        for (int i = 0; i < array.size(); ++i) {
            const bool on = i < lines.size() && SettingsFile::isOn(lines[i]);
            array[i]->setChecked(on);
            if (role == FieldRole::Tab && on && i < static_cast<int>(txtData_.size()) && txtData_[i])
                txtData_[i]->setFocusPolicy(Qt::ClickFocus);
        }
    }
    passOver([&] {
        const QString path = optionFile(QStringLiteral("ButtView.opt"));
        if (!SettingsFile::exists(path))
            SettingsFile::writeLines(path, QStringList(4, QStringLiteral("0")));
    });
    while (mnuDbType.size() < 4) addItem(mnuOtherDb, mnuDbType, {})->setCheckable(false);
    const char* const types[] = {"엑셀(Excel)", "Access(accdb)", "Access(mdb)", "dBASE"};
    for (int i = 0; i < 4; ++i) mnuDbType[i]->setText(QString::fromUtf8(types[i]));
}

void FieldRoleMenus::SaveFieldOptions() const {
    for (FieldRole role : allFieldRoles()) {
        passOver([&] {
            QStringList lines;
            for (QAction* a : items(role)) lines << (a->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
            SettingsFile::writeLines(roleFile(role), lines);
        });
    }
}

void FieldRoleMenus::roleField_Click(FieldRole role, int index) {
    trap("Top", fieldRoleInfo(role).procedure, [&] {
        auto& array = items(role);
        if (index < 0 || index >= array.size())
            throw AppError(340, QStringLiteral("Control array element does not exist"));
        // The handler made in addItem has put the mark back, so isChecked gives the state before
        // the click.
        const FieldRoles::Click c = FieldRoles::click(role, index, array[index]->isChecked());
        for (const auto& [r, on] : c.marks)
            if (index < items(r).size()) items(r)[index]->setChecked(on);
        QLineEdit* box = index < static_cast<int>(txtData_.size()) ? txtData_[index] : nullptr;
        if (!box) return;
        if (c.ime == FieldRoles::Click::Ime::Hangul) setImeMode(box, ImeMode::Hangul);
        if (c.ime == FieldRoles::Click::Ime::NoControl) setImeMode(box, ImeMode::NoControl);
        if (c.tabStop) box->setFocusPolicy(*c.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    });
}

void FieldRoleMenus::mnuZipCheck_Click() {
    trap("Top", "mnuZipCheck_Click", [&] { mnuZipCheck->setChecked(!mnuZipCheck->isChecked()); });
}

void mnuChangeItem_Click(bool& ready, const std::function<void()>& showRenameDialog,
                         const FieldCaptions::CaptionScreen& screen, FieldRoleMenus& menus) {
    trap("Top", "mnuChangeItem_Click", [&] {
        // ready is false only while the dialog runs and is set back on both ways out; without the
        // catch, a dialog that throws would leave it false.
        ready = false;
        try {
            showRenameDialog();
        } catch (...) {
            ready = true;
            throw;
        }
        ready = true;
        // Reads the labels, so new names must be on them when the dialog returns.
        menus.caption(FieldCaptions::shown(screen));
    });
}
