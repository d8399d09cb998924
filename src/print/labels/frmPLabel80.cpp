/*
 * Adds to ContinuousWindow what address labels need: a start row, and a mode that fills sheets
 * with one person's labels. The seventh box holds the start row and is checked against the row
 * count both when it loses focus and before the preview. fillLayout passes the start row, the mode
 * and the sheet count on to the layout that gContLabelLayout hands out.
 */
#include "print/labels/frmPLabel80.h"

#include "platform/text/Val.h"
#include "platform/ui/Ui.h"
#include "print/engine/DocKinds.h"
#include "print/engine/frmPrint.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/Twips.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <cmath>

namespace {

const ContinuousDesign kLabel80 = {
    "PLabel80",
    "lbl80.opt",
    "lbl80julpos.opt",
    {"13", "280", "40", "6", "10", "100", "1"},
    {5, 5, 5, 5, 5, 5, 2},
    {"mm(위여백)", "mm(용지세로)", "mm(라벨간격)", "줄(라벨 세로 갯수)", "mm(라벨1 좌측여백)", "mm(라벨2 좌측여백)",
     "줄(처음 시작줄)"},
    {QPoint(240, 240), QPoint(240, 510), QPoint(240, 780), QPoint(240, 1620), QPoint(840, 1050), QPoint(3000, 1380)},
    {6075, 6075, 6075, 6075, 3015, 2295},
    255,
    6,
    false,
    true,
};

}  // namespace

frmPLabel80::frmPLabel80(PrintHost* host, QWidget* parent) : ContinuousWindow(kLabel80, host, parent) {
    ChkOne_ = new QCheckBox(QStringLiteral("한사람만 채우기     장"), this);
    setTwips(ChkOne_, 3480, 3360, 3300, 330);
    txtJang_ = new QLineEdit(QStringLiteral("1"), this);
    txtJang_->setAlignment(Qt::AlignRight);
    // The page count reads inside the caption, over its blanks before "장".
    const QFontMetrics fm(ChkOne_->font());
    QStyleOptionButton opt;
    opt.initFrom(ChkOne_);
    const int text = ChkOne_->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, ChkOne_).left();
    const int from = ChkOne_->x() + text + fm.horizontalAdvance(QStringLiteral("한사람만 채우기"));
    // One pixel stays free at both ends of the five blanks: at 4 pixels a blank the box is 18
    // wide, and in narrow fonts it keeps at least 14.
    txtJang_->setGeometry(from + 1, ChkOne_->y(), std::max(fm.horizontalAdvance(QStringLiteral("     ")) - 2, 14),
                          ChkOne_->height());
    txtName_->installEventFilter(this);
    gPrintWindows.frmPLabel80 = this;
    gContLabelLayout = [this] { return layout(); };
    // Runs after the check box and the sheet box exist, and after the base constructor, so virtual
    // calls reach this class's fillLayout and eventFilter.
    Form_Load();
}

frmPLabel80::~frmPLabel80() {
    if (gPrintWindows.frmPLabel80 == this) gPrintWindows.frmPLabel80 = nullptr;
    gContLabelLayout = nullptr;
}

QString frmPLabel80::txtHeight() const { return txtHeight_->text(); }
QString frmPLabel80::txtHeight3() const { return txtHeight3_->text(); }
bool frmPLabel80::ChkOne() const { return ChkOne_->isChecked(); }
QString frmPLabel80::txtJang() const { return txtJang_->text(); }
QString frmPLabel80::txtName() const { return txtName_->text(); }

void frmPLabel80::fillLayout(ContinuousLayout& l) const {
    l.startRow = std::lround(text::Val(txtName()));
    l.onePerson = ChkOne();
    l.sheets = text::Val(txtJang());
}

bool frmPLabel80::eventFilter(QObject* watched, QEvent* event) {
    // The check does not consume the event: the base class still gets it and decides whether it
    // goes further.
    if (watched == txtName_ && event->type() == QEvent::FocusOut) txtName_LostFocus();
    return ContinuousWindow::eventFilter(watched, event);
}

bool frmPLabel80::txtName_LostFocus() {
    bool ok = true;
    trap("PLabel80", "txtName_LostFocus", [&] {
        const double start = text::Val(txtName()), rows = text::Val(txtHeight3());
        QString message;
        // With 6 rows, 1 to 6 pass; 7 or 0 brings a message, puts the box back to 1 and returns
        // false, which stops the preview through beforePrint.
        if (start > rows) message = QStringLiteral("처음 시작 줄수가 전체 줄수보다 클 수 없습니다");
        else if (start < 1) message = QStringLiteral("처음 시작 줄수가 0보다 작을 수 없습니다.");
        if (message.isEmpty()) return;
        ok = false;
        ui::info(message, gAppTitle);
        txtName_->setText(QStringLiteral("1"));
    });
    return ok;
}

void registerContLabelWindow() {
    registerPrint14();
    PrintKindWindows::add(dkLabelCont, [](PrintHost* host, QWidget* parent) {
        frmPLabel80 w(host, parent);
        w.exec();
    });
}
