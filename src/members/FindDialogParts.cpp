/*
 * Builds the widgets the search dialogs have in common and ties the scope choice to the condition
 * stack. applyScope sets the pair from gFindCond, and saveAndClearIfAll has to run before the new
 * condition is pushed, or that condition would be cleared too.
 */
#include "members/FindDialogParts.h"
#include "platform/ui/Pictures.h"

#include "members/FindConditions.h"
#include "shared/MemberState.h"
#include "shared/Twips.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace FindDialogParts {

void fixedDialog(QDialog& d, const QString& title, double width, double height) {
    d.setWindowTitle(title);
    d.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    d.setFixedSize(twipsSize(width, height));
}

std::array<QRadioButton*, 2> scopeOptions(QDialog& d, double top) {
    std::array<QRadioButton*, 2> scope{new QRadioButton(QStringLiteral("전체 자료"), &d),
                                       new QRadioButton(QStringLiteral("현재 검색된 자료"), &d)};
    // An own group makes the pair exclusive by itself, apart from other radio buttons in the same
    // dialog.
    auto* group = new QButtonGroup(&d);
    for (QRadioButton* o : scope) group->addButton(o);
    setTwips(scope[0], 120, top, 1500, 300);
    setTwips(scope[1], 1680, top, 2200, 300);
    return scope;
}

void applyScope(const std::array<QRadioButton*, 2>& scope) {
    // Conditions fill from slot 0, so an empty slot 0 means nothing is stacked.
    scope[1]->setEnabled(!gFindCond[0].text.isEmpty());
    scope[0]->setChecked(true);
}

void saveAndClearIfAll(const std::array<QRadioButton*, 2>& scope) {
    if (scope[0]->isChecked()) FindStack::saveAndClear();
}

std::array<QPushButton*, 2> okCancel(QDialog& d, double left) {
    const char* const pictures[] = {"edit-find", "process-stop"};
    std::array<QPushButton*, 2> b{};
    for (int i = 0; i < 2; ++i) {
        b[i] = new QPushButton(ui::picture(pictures[i]), QString(), &d);
        b[i]->setToolTip(i == 0 ? QStringLiteral("확인") : QStringLiteral("취소"));
        // The tops are 120 and 600, which leaves 75 twips between the buttons.
        setTwips(b[i], left, 120 + i * 480, 1305, 405);
    }
    b[0]->setDefault(true);
    return b;
}

}  // namespace FindDialogParts
