#pragma once
// What the search dialogs share: the scope pair "전체 자료" / "현재 검색된
// 자료" and the OK and cancel picture buttons.
#include <QDialog>
#include <array>

class QPushButton;
class QRadioButton;

namespace FindDialogParts {

// A fixed-size dialog with a title bar and a close box, width x height twips.
void fixedDialog(QDialog& d, const QString& title, double width, double height);

// The scope pair at its place; "현재 검색된 자료" only while the list is narrowed.
std::array<QRadioButton*, 2> scopeOptions(QDialog& d, double top);
void applyScope(const std::array<QRadioButton*, 2>& scope);
// On OK with "전체 자료": the conditions saved and emptied.
void saveAndClearIfAll(const std::array<QRadioButton*, 2>& scope);
// OK above cancel at the given left edge (twips).
std::array<QPushButton*, 2> okCancel(QDialog& d, double left);

}  // namespace FindDialogParts
