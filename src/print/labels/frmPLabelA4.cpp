/*
 * Lets the user pick an A4 label sheet, adjust its four measures, choose the first label to print,
 * add a phrase and drag the address lines about. The constructor builds the controls and loads the
 * option files; the drawing waits for the first show, when Form_Resize selects the stored kind and
 * xCboKindLabel_Click draws the sheet and calls JulPos. displayTag_ tells a redraw of stored
 * values from a choice by the user, and loaded_ silences the combo box handler while code moves
 * its index. Other code reads the result through layout(), and Form_Unload stores it on closing.
 */
#include "print/labels/frmPLabelA4.h"

#include "platform/AppError.h"
#include "platform/text/Format.h"
#include "platform/text/Val.h"
#include "print/engine/DocKinds.h"
#include "print/engine/PrintHost.h"
#include "print/engine/frmBomPrn.h"
#include "print/engine/frmPrint.h"
#include "print/envelopes/Print13.h"
#include "print/envelopes/LinePosFile.h"
#include "shared/ErrLog.h"
#include "shared/GmSys.h"
#include "shared/OptionFolder.h"
#include "shared/PrintEnv.h"
#include "shared/PassOver.h"
#include "shared/PrintEnvFile.h"
#include "shared/SettingsFile.h"
#include "shared/Twips.h"

#include <algorithm>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QPainter>
#include <QPolygonF>
#include <QStyle>
#include <QStyleOptionButton>
#include <cmath>
#include <optional>

namespace {

// Twips in a millimetre, 1440 / 25.4 rounded. The line boxes in FramePos use it at full scale; the
// sheet drawing divides by kSheetScale, which makes 210 mm 4820.6 twips wide instead of 11907.
constexpr double kTw = 56.7;
constexpr double kSheetScale = 2.47;
const char* const kColours[16] = {"검정",     "파랑",     "녹색",     "청록",     "빨강",     "자홍",
                                  "노랑",     "흰색",     "회색",     "연한파랑", "연한녹색", "연한청록",
                                  "연한빨강", "연한자홍", "연한노랑", "밝은흰색"};
const QStringList kMeasureDefaults = {"15.1", "38", "6", "102"};
// Switch, phrase, left, top, size and colour index, the order in which Form_Load reads them and
// Form_Unload writes them.
const QStringList kPhraseDefaults = {"0", "안내문구", "1", "1", "10", "0"};

// The kind is part of the name, so measures and positions are kept per kind: kind 4 uses
// lblA44.opt and lblA4Pos4.opt.
QString measureFile(const QString& kind) { return optionFile(QStringLiteral("lblA4%1.opt").arg(kind)); }
QString posFile(const QString& kind) { return optionFile(QStringLiteral("lblA4Pos%1.opt").arg(kind)); }
QString barFile() { return optionFile(QStringLiteral("A4BarJulPos.opt")); }

// The lines of an option file, written with its defaults when missing; a
// file shorter than needed is an error.
QStringList optionLines(const QString& path, const QStringList& defaults) {
    if (!SettingsFile::exists(path)) SettingsFile::writeLines(path, defaults);
    QStringList lines = SettingsFile::readLines(SettingsFile::resolve(path));
    if (lines.size() < defaults.size()) throw vbError(62, QDir::toNativeSeparators(SettingsFile::resolve(path)));
    return lines;
}

int roundInt(double v) { return text::whole<int>(v); }

// The shortest decimal text of a single-precision measure.
// The measure as text in its shortest decimal form (13.1, 15.15, 14).
QString shortest(double v) { return QString::number(v, 'g', 15); }

// A red dimension line with an arrow head at each end.
class DimensionArrow : public QWidget {
public:
    explicit DimensionArrow(bool vertical, QWidget* parent) : QWidget(parent), vertical_(vertical) {
        // The arrows lie above the cells, and without this they would take clicks meant for the
        // radio buttons beneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(Qt::red, 1));
        p.setBrush(Qt::red);
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const double h = 3;
        if (vertical_) {
            const double x = r.center().x();
            p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
            p.drawPolygon(QPolygonF{{x, r.top()}, {x - h, r.top() + 2 * h}, {x + h, r.top() + 2 * h}});
            p.drawPolygon(QPolygonF{{x, r.bottom()}, {x - h, r.bottom() - 2 * h}, {x + h, r.bottom() - 2 * h}});
        } else {
            const double y = r.center().y();
            p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
            p.drawPolygon(QPolygonF{{r.left(), y}, {r.left() + 2 * h, y - h}, {r.left() + 2 * h, y + h}});
            p.drawPolygon(QPolygonF{{r.right(), y}, {r.right() - 2 * h, y - h}, {r.right() - 2 * h, y + h}});
        }
    }

private:
    bool vertical_;
};

}  // namespace

frmPLabelA4::frmPLabelA4(PrintHost* host, QStringList captions, QWidget* parent)
    : QDialog(parent), host_(host), captions_(std::move(captions)) {
    setWindowTitle(QStringLiteral("A4용지 라벨 인쇄"));
    buildControls();
    gPrintWindows.frmPLabelA4 = this;
    gA4LabelLayout = [this] { return layout(); };
    showPreview = [](PrintHost* h, QWidget* parent) {
        frmBomPrn preview(h, parent);
        preview.exec();
    };
    Form_Load();
}

frmPLabelA4::~frmPLabelA4() {
    // A window destroyed without a close event is saved here, while its child widgets still exist.
    if (!unloaded_) Form_Unload();
    if (gPrintWindows.frmPLabelA4 == this) gPrintWindows.frmPLabelA4 = nullptr;
    gA4LabelLayout = nullptr;
}

void frmPLabelA4::buildControls() {
    setFixedSize(twipsSize(10020, 7740));
    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setStyleSheet(QStringLiteral("QFrame#Shape1 { background: white; border: 1px solid black;"
                                         "border-right: 3px solid black; border-bottom: 3px solid black; }"));
    setTwips(Shape1, 240, 240, 210 * kTw / kSheetScale, 297 * kTw / kSheetScale);

    const char* markText[4] = {"ⓐ", "ⓑ", "ⓒ", "ⓓ"};
    for (int i = 0; i < 4; ++i) {
        xLin[i] = new DimensionArrow(i < 2, Shape1);
        gLblMark[i] = new QLabel(QString::fromUtf8(markText[i]), Shape1);
        gLblMark[i]->setStyleSheet(QStringLiteral("color: red; background: transparent;"));
        gLblMark[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    const double x = 5400;
    auto label = [this](const QString& text, double l, double t, double w) {
        auto* lb = new QLabel(text, this);
        setTwips(lb, l, t, w, 300);
        return lb;
    };
    xCboKindLabel_ = new QComboBox(this);
    setTwips(xCboKindLabel_, x, 240, 4335, 330);
    // A heading takes index 0, so from 1 on the combo index equals the kind number given to
    // a4SheetKind.
    xCboKindLabel_->addItem(QStringLiteral("줄수 칸수 가로   세로"));
    for (int i = 1; i <= kA4SheetKinds; ++i) xCboKindLabel_->addItem(QString::fromUtf8(a4SheetKind(i)->entry));
    // Connected after the items are in, because the first addItem already moves the index from -1
    // to 0 and would call the handler before the measure boxes exist.
    connect(xCboKindLabel_, &QComboBox::currentIndexChanged, this, [this] { xCboKindLabel_Click(); });

    const char* marks[4] = {"ⓐ mm(위여백)", "ⓑ mm(라벨높이)", "ⓒ mm(좌측여백)", "ⓓ mm(라벨넓이)"};
    const char* designTexts[4] = {"13", "38", "5", "100"};
    std::array<QLineEdit**, 4> boxes = {&xTxtA, &xTxtB, &xTxtC, &xTxtD};
    for (int i = 0; i < 4; ++i) {
        const double t = 720 + i * 390;
        *boxes[i] = new QLineEdit(QString::fromUtf8(designTexts[i]), this);
        (*boxes[i])->setMaxLength(5);
        setTwips(*boxes[i], x, t, 900, 330);
        label(QString::fromUtf8(marks[i]), x + 990, t, 2000)->setStyleSheet(QStringLiteral("color: red;"));
    }
    // Two hidden boxes hold state: xTxtFirst_ the number of labels to skip, xTxtKind the kind
    // number that names the option files.
    xTxtFirst_ = new QLineEdit(QStringLiteral("0"), this);
    xTxtFirst_->hide();
    xTxtKind = new QLineEdit(this);
    xTxtKind->setMaxLength(5);
    xTxtKind->hide();

    ChkOne_ = new QCheckBox(QStringLiteral("한사람만 채우기"), this);
    setTwips(ChkOne_, x, 2400, 2800, 330);
    connect(ChkOne_, &QCheckBox::clicked, this, [this] { ChkOne_Click(); });
    txtJang_ = new QLineEdit(QStringLiteral("1"), this);
    setTwips(txtJang_, x + 1950, 2400, 450, 330);
    txtJang_->hide();

    xChkJung = new QCheckBox(QStringLiteral("라벨에 문구 넣기"), this);
    setTwips(xChkJung, x, 2850, 2800, 330);
    connect(xChkJung, &QCheckBox::clicked, this, [this] { xChkJung_Click(); });
    Frame2 = new QGroupBox(QStringLiteral("문구넣기"), this);
    setTwips(Frame2, x, 3240, 4335, 1500);
    txtJung[0] = new QLineEdit(Frame2);
    setTwips(txtJung[0], 120, 300, 4095, 330);
    const char* captions[4] = {"", "좌", "상", "크기"};
    for (int i = 1; i <= 3; ++i) {
        gLblJung[i] = new QLabel(QString::fromUtf8(captions[i]), Frame2);
        setTwips(gLblJung[i], 120 + (i - 1) * 1050, 720, 450, 300);
        txtJung[i] = new QLineEdit(Frame2);
        setTwips(txtJung[i], 570 + (i - 1) * 1050, 720, 420, 330);
    }
    gLblJung[0] = new QLabel(QStringLiteral("색상"), Frame2);
    setTwips(gLblJung[0], 120, 1110, 450, 300);
    xCboColor = new QComboBox(Frame2);
    for (const char* c : kColours) xCboColor->addItem(QString::fromUtf8(c));
    setTwips(xCboColor, 570, 1080, 1800, 330);

    Command2 = new QPushButton(QStringLiteral("인쇄위치조정"), this);
    setTwips(Command2, x, 6960, 1500, 450);
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    Command1[1] = new QPushButton(QStringLiteral("인쇄"), this);
    setTwips(Command1[1], x + 1620, 6960, 1300, 450);
    Command1[0] = new QPushButton(QStringLiteral("닫기"), this);
    setTwips(Command1[0], x + 3030, 6960, 1300, 450);
    for (int i = 0; i < 2; ++i) connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });

    FramePos = new QFrame(this);
    FramePos->setStyleSheet(QStringLiteral("QFrame { background: white; border: 1px solid gray; }"));
    FramePos->hide();
    for (int i = 0; i < 7; ++i) {
        PicJul[i] = new LineBox(FramePos);
        const int box = i;
        PicJul[i]->dropped = [this, box] {
            trap("PLabelA4", "PicJul_MouseMove", [&] {
                // The honorific is no line box of its own; it follows box 4, the name, 30 twips to
                // the right of its edge.
                if (box == 4) xTxtJon->move(twipsToPx(PicJul[4]->Left() + widthTwips(PicJul[4]) + 30), PicJul[4]->y());
            });
        };
    }
    PicJul[6]->setSize(4065, 285);
    PicJul[6]->move(240, 1740);
    PicJul[6]->setText(QStringLiteral("|||| ||| |||| ||"));
    PicJul[6]->hide();
    xTxtJon = new QLineEdit(QStringLiteral("귀 하"), FramePos);
    xTxtJon->setStyleSheet(QStringLiteral("color: blue;"));
}

// --- the layout others read

int frmPLabelA4::xCboKindLabel() const { return xCboKindLabel_->currentIndex(); }
bool frmPLabelA4::ChkOne() const { return ChkOne_->isChecked(); }
QString frmPLabelA4::txtJang() const { return txtJang_->text(); }
QString frmPLabelA4::xTxtFirst() const { return xTxtFirst_->text(); }
double frmPLabelA4::PicJulFontSize(int index) const { return PicJul.at(index)->fontSize(); }

A4LabelLayout frmPLabelA4::layout() const {
    A4LabelLayout l;
    l.kind = xCboKindLabel();
    // Narrowed to single precision, as xCboKindLabel_Click does, so that the drawing and the
    // readers of the layout work with the same measures.
    l.A = float(text::Val(xTxtA->text()));
    l.B = float(text::Val(xTxtB->text()));
    l.C = float(text::Val(xTxtC->text()));
    l.D = float(text::Val(xTxtD->text()));
    l.first = long(text::Val(xTxtFirst()));
    l.onePerson = ChkOne();
    l.sheets = text::Val(txtJang());
    l.phrase = xChkJung->isChecked();
    l.phraseText = txtJung[0]->text();
    l.phraseLeft = float(text::Val(txtJung[1]->text()));
    l.phraseTop = float(text::Val(txtJung[2]->text()));
    l.phraseSize = text::Val(txtJung[3]->text());
    l.phraseColor = static_cast<short>(std::max(0, xCboColor->currentIndex()));
    for (int i = 0; i < 7; ++i) {
        l.boxLeft[i] = PicJul[i]->Left();
        l.boxTop[i] = PicJul[i]->Top();
    }
    return l;
}

// --- handlers

void frmPLabelA4::Form_Load() {
    trap("PLabelA4", "Form_Load", [&] {
        Gm::CenterForm(*this);
        loaded_ = false;
        const QStringList phrase = optionLines(optionFile(QStringLiteral("AddA4Word.opt")), kPhraseDefaults);
        const bool on = SettingsFile::item(phrase[0]) == QStringLiteral("1");
        // setChecked emits no clicked, so xChkJung_Click does not run and Frame2 is set here.
        xChkJung->setChecked(on);
        Frame2->setVisible(on);
        txtJung[0]->setText(phrase[1]);
        for (int i = 1; i <= 3; ++i) txtJung[i]->setText(SettingsFile::item(phrase[i + 1]));
        xCboColor->setCurrentIndex(roundInt(SettingsFile::number(phrase[5])));
        loaded_ = true;
        const QString kindFile = optionFile(QStringLiteral("lblKind.opt"));
        xTxtKind->setText(SettingsFile::item(optionLines(kindFile, {QStringLiteral("4")})[0]));
        // A short file fills the boxes it has lines for; the others keep
        // their design texts, so that no measure is left empty (0 mm).
        const QString measures = measureFile(xTxtKind->text());
        if (!SettingsFile::exists(measures)) SettingsFile::writeLines(measures, kMeasureDefaults);
        const QStringList m = SettingsFile::readLines(SettingsFile::resolve(measures));
        std::array<QLineEdit*, 4> boxes = {xTxtA, xTxtB, xTxtC, xTxtD};
        for (int i = 0; i < 4 && i < m.size(); ++i) boxes[i]->setText(QString(m[i]).remove(u' '));
        if (m.size() < 4) throw vbError(62, QDir::toNativeSeparators(SettingsFile::resolve(measures)));
        if (gPrintWindows.frmPrint && gPrintWindows.frmPrint->xChkBarCode) PicJul[6]->show();
    });
}

void frmPLabelA4::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Form_Resize waits for the first show; resize events that come earlier are ignored by
    // resizeEvent through the same flag.
    if (!shown_) {
        shown_ = true;
        Form_Resize();
    }
}

void frmPLabelA4::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    if (shown_) Form_Resize();
}

void frmPLabelA4::Form_Resize() {
    trap("PLabelA4", "Form_Resize", [&] {
        // While this tag is set, xCboKindLabel_Click keeps the measures loaded from the file. It
        // is emptied before the range error is thrown as well, or the user's next choice would not
        // bring the new kind's measures.
        displayTag_ = QStringLiteral("처음 디스플레이");
        const int kind = roundInt(text::Val(xTxtKind->text()));
        if (kind < 0 || kind > kA4SheetKinds) {
            displayTag_.clear();
            throw AppError(380, QStringLiteral("Invalid property value"));
        }
        // setCurrentIndex emits nothing when the index stays the same, so the handler is then
        // called directly. A stored kind 0 is such a case on the first show, as the combo box
        // starts at 0.
        if (xCboKindLabel_->currentIndex() == kind) xCboKindLabel_Click();
        else xCboKindLabel_->setCurrentIndex(kind);
        displayTag_.clear();
        Command1[1]->setFocus();
    });
}

void frmPLabelA4::xCboKindLabel_Click() {
    if (!loaded_) return;
    trap("PLabelA4", "xCboKindLabel_Click", [&] {
        const int index = xCboKindLabel_->currentIndex();
        const int kindNo = roundInt(text::Val(xTxtKind->text()));
        // Picking the heading while kind 0 is in use changes nothing: the combo box returns to
        // entry 1, with loaded_ off so that the move does not call this handler again.
        if (displayTag_.isEmpty() && index == 0 && kindNo == 0) {
            loaded_ = false;
            xCboKindLabel_->setCurrentIndex(1);
            loaded_ = true;
            return;
        }
        if (displayTag_.isEmpty() && index == kindNo) return;
        xTxtKind->setText(QString::number(index));
        // Kind 0 is drawn as entry 1, yet xTxtKind stays "0", so it keeps option files of its own,
        // apart from those of kind 1.
        if (index == 0) {
            loaded_ = false;
            xCboKindLabel_->setCurrentIndex(1);
            loaded_ = true;
        }
        const A4SheetKind* kind = a4SheetKind(xCboKindLabel_->currentIndex());
        if (!kind) throw AppError(380, QStringLiteral("Invalid property value"));
        // Cells and buttons are kept and reused between kinds. All but the first are hidden, then
        // the loop below shows those the new kind needs: going from 14 labels to 10 leaves four
        // hidden.
        for (size_t k = 1; k < xShapeLabel.size(); ++k) {
            xShapeLabel[k]->hide();
            xOptLabel[k]->hide();
        }
        if (displayTag_.isEmpty()) {
            // B goes in first because A is worked out from its text: the height left over is split
            // evenly between top and bottom. Seven rows of 38.1 mm leave 297 - 266.7 = 30.3, so A
            // becomes 15.15.
            xTxtB->setText(shortest(kind->height));
            xTxtA->setText(shortest((297 - kind->rows * text::Val(xTxtB->text())) / 2));
            xTxtC->setText(shortest(kind->left));
            xTxtD->setText(shortest(kind->width));
        }
        const double A = float(text::Val(xTxtA->text())), B = float(text::Val(xTxtB->text()));
        const double C = float(text::Val(xTxtC->text())), D = float(text::Val(xTxtD->text()));
        const double fw = D * kTw;
        // JulPos lays out the lines from these two. The frame is one label at full size with its
        // right edge fixed at 9735 twips: 100 mm is 5670 twips, so its left edge is at 4065.
        frameW_ = fw;
        frameH_ = B * kTw;
        setTwips(FramePos, 9735 - fw, 240, fw, frameH_);
        // The cells are drawn inside the sheet picture, from its corner.
        const double sx = 0, sy = 0;
        int k = 0;
        for (int r = 1; r <= kind->rows; ++r) {
            for (int c = 1; c <= kind->columns; ++c, ++k) {
                // k counts from 0 across the rows, so in two columns the first label of row 2 is
                // 2. The button's handler captures a copy, because k goes on changing.
                if (k >= static_cast<int>(xShapeLabel.size())) {
                    auto* cell = new QFrame(Shape1);
                    auto* opt = new QRadioButton(Shape1);
                    if (k > 0) opt->setToolTip(QStringLiteral("%1번째 라벨부터 인쇄").arg(k + 1));
                    const int index = k;
                    connect(opt, &QRadioButton::clicked, this, [this, index] { xOptLabel_Click(index); });
                    xShapeLabel.push_back(cell);
                    xOptLabel.push_back(opt);
                }
                QFrame* cell = xShapeLabel[k];
                // With A 15.1 and B 38, row 2 starts at (15.1 + 38) / 2.47 * 56.7 = 1218.9 twips
                // in the drawing.
                const double top = sy + (A + (r - 1) * B) / kSheetScale * kTw;
                const double left = sx + (C + (c - 1) * D) / kSheetScale * kTw;
                const double h = B / kSheetScale * kTw, w = D / kSheetScale * kTw;
                setTwips(cell, left, top, w, h);
                cell->show();
                // Raised in this order, the button lies above its cell; placeArrows raises the
                // arrows after the loop, above both.
                cell->raise();
                setTwips(xOptLabel[k], left + 100, top + h / 2 - 100, 240, 240);
                xOptLabel[k]->show();
                xOptLabel[k]->raise();
            }
        }
        placeArrows(C / kSheetScale * kTw, A / kSheetScale * kTw, D / kSheetScale * kTw, B / kSheetScale * kTw);
        // A new kind starts at label 1 again. setChecked emits no clicked, so the handler is
        // called to clear the grey cells and set xTxtFirst_ to 0.
        xOptLabel[0]->setChecked(true);
        xOptLabel_Click(0);
        JulPos();
    });
}

// Label 1's cell in sheet twips: ⓐ down to its top, ⓑ over its height, ⓒ in
// from the sheet's left edge, ⓓ over its width, each mark beside its arrow.
void frmPLabelA4::placeArrows(double left, double top, double width, double height) {
    const double t = 150;  // the arrows' thickness
    setTwips(xLin[0], left + width * 0.55, 0, t, top);
    setTwips(xLin[1], left + width * 0.8, top, t, height);
    setTwips(xLin[2], 0, top + height * 0.3, left, t);
    setTwips(xLin[3], left, top + height * 0.75, width, t);
    setTwips(gLblMark[0], left + width * 0.55 + t, std::max(0.0, top / 2 - 120), 240, 240);
    setTwips(gLblMark[1], left + width * 0.8 - 250, top + height / 2 - 120, 240, 240);
    // A narrow margin would push the mark off the sheet: 5 mm is 114.8 twips here, and 57.4 - 120
    // is negative, so the mark stays at 0.
    setTwips(gLblMark[2], std::max(0.0, left / 2 - 120), top + height * 0.3 + t, 240, 240);
    setTwips(gLblMark[3], left + width / 2 - 120, top + height * 0.75 - 240, 240, 240);
    for (int i = 0; i < 4; ++i) {
        xLin[i]->show();
        xLin[i]->raise();
        gLblMark[i]->show();
        gLblMark[i]->raise();
    }
}

void frmPLabelA4::xOptLabel_Click(int index) {
    trap("PLabelA4", "xOptLabel_Click", [&] {
        for (size_t k = 0; k < xShapeLabel.size(); ++k) {
            // index is the number of labels already used up: the third button has index 2, greys
            // labels 1 and 2 and stores 2, which layout() reports as first.
            const bool used = static_cast<int>(k) < index;
            xShapeLabel[k]->setProperty("used", used);
            xShapeLabel[k]->setStyleSheet(used ? QStringLiteral("QFrame { background: white; border: 2px solid #E0E0E0; }")
                                               : QStringLiteral("QFrame { background: white; border: 2px solid black; }"));
        }
        xTxtFirst_->setText(QString::number(index));
    });
}

void frmPLabelA4::ChkOne_Click() {
    const bool on = ChkOne_->isChecked();
    ChkOne_->setText(on ? QStringLiteral("한사람만 채우기       장") : QStringLiteral("한사람만 채우기"));
    // The sheet box stands in the caption's run of blanks, before "장".
    const QFontMetrics fm(ChkOne_->font());
    QStyleOptionButton opt;
    opt.initFrom(ChkOne_);
    const int text = ChkOne_->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, ChkOne_).left();
    const int from = ChkOne_->x() + text + fm.horizontalAdvance(QStringLiteral("한사람만 채우기 "));
    const int gap = fm.horizontalAdvance(QStringLiteral("     "));
    txtJang_->setGeometry(from, ChkOne_->y(), std::max(gap, 20), ChkOne_->height());
    txtJang_->setVisible(on);
}

void frmPLabelA4::xChkJung_Click() {
    if (xChkJung->isVisible()) Frame2->setVisible(xChkJung->isChecked());
}

void frmPLabelA4::Command2_Click() { FramePos->setVisible(!FramePos->isVisible()); }

void frmPLabelA4::writeBarPos() {
    // One file serves all kinds, unlike the positions of the six lines.
    LinePosFile::write(barFile(), {PicJul[6]->Left(), PicJul[6]->Top()});
}

void frmPLabelA4::Command1_Click(int index) {
    trap("PLabelA4", "Command1_Click", [&] {
        writeBarPos();
        if (index == 1) {
            // The honorific goes into gHonor before the preview opens. Closing without printing
            // leaves gHonor as it was, since Form_Unload restores it.
            gHonor = xTxtJon->text();
            if (showPreview) showPreview(host_, this);
        } else {
            close();
        }
    });
}

void frmPLabelA4::closeEvent(QCloseEvent* e) {
    if (!unloaded_) Form_Unload();
    e->accept();
    QDialog::closeEvent(e);
}

void frmPLabelA4::Form_Unload() {
    // Set first, so that after a failed write the destructor does not start the saving again.
    unloaded_ = true;
    trap("PLabelA4", "Form_Unload", [&] {
        const QString kind = xTxtKind->text();
        // Only the kind selected at this moment has its files written; an error in one write skips
        // those after it.
        SettingsFile::writeLines(measureFile(kind), {xTxtA->text(), xTxtB->text(), xTxtC->text(), xTxtD->text()});
        SettingsFile::writeLines(optionFile(QStringLiteral("lblKind.opt")), {kind});
        QVector<double> pos;
        for (int i = 0; i < 6; ++i) pos << PicJul[i]->Left() << PicJul[i]->Top();
        LinePosFile::write(posFile(kind), pos);
        // gHonor is changed just for writeEnv70, which takes no argument, and then put back: the
        // typed honorific is stored, while the running program keeps the value it had.
        const QString honor = gHonor;
        gHonor = xTxtJon->text();
        writeEnv70();
        gHonor = honor;
        SettingsFile::writeLines(optionFile(QStringLiteral("AddA4Word.opt")),
                                 {xChkJung->isChecked() ? QStringLiteral("1") : QStringLiteral("0"), txtJung[0]->text(),
                                  txtJung[1]->text(), txtJung[2]->text(), txtJung[3]->text(),
                                  QString::number(xCboColor->currentIndex())});
    });
}

// --- the line boxes

QString frmPLabelA4::sampleText(int box) const {
    // Chooses the text by the field number set for this box; where no case below fits, the field's
    // own caption is used. Box 0 with field 3 shows 주소, with field 1 caption 1.
    const int n = gLineItem[box];
    auto caption = [&](int i) -> std::optional<QString> {
        // captions_ is empty when the window was opened without a host; the missing caption then
        // becomes error 340, which JulPos passes over.
        if (i < 0 || i >= captions_.size()) return std::nullopt;
        return captions_[i];
    };
    if (box <= 1) {
        if (n == 3 || n == 6) return QStringLiteral("주소");
        if (n == 4 || n == 7) return QStringLiteral("주소 #2");
        if (n == 9) return QStringLiteral("회사/부서");
    } else if (box <= 3) {
        if (n == 9) return QStringLiteral("회사부서");
    } else if (box == 4 && n == 1) {
        const auto name = caption(1), title = caption(2);
        if (!name || !title) throw AppError(340, QStringLiteral("Control array element doesn't exist"));
        if (gNoTitle != 0) return *name;
        return gTitleRight != 0 ? *name + QStringLiteral(" & ") + *title : *title + QStringLiteral(" & ") + *name;
    } else if (box == 5 && (n == 5 || n == 8)) {
        return QStringLiteral("우편번호");
    }
    const auto c = caption(n);
    if (!c) throw AppError(340, QStringLiteral("Control array element doesn't exist"));
    return *c;
}

void frmPLabelA4::JulPos() {
    const A4SheetKind* kind = a4SheetKind(xCboKindLabel_->currentIndex());
    if (!kind) return;
    const double s = kind->fontSize;
    const double W = frameW_, H = frameH_;
    passOver([&] {
        // gAddrLines 0 hides both boxes, 1 shows box 2 alone, and other values show both.
        PicJul[2]->setVisible(gAddrLines != 0);
        PicJul[3]->setVisible(gAddrLines != 0 && gAddrLines != 1);
    });
    QString previous;
    for (int i = 0; i < 6; ++i) {
        // At a kind's font size of 10, boxes 0 to 3 use 10, the name 11 and box 5 12.
        const double size = i == 4 ? s + 1 : i == 5 ? s + 2 : s;
        PicJul[i]->setFontSize(size);
        if (i == 4) {
            xTxtJon->setText(gHonor);
            QFont f = xTxtJon->font();
            f.setPointSizeF(s + 1);
            xTxtJon->setFont(f);
        }
        // If sampleText throws, previous still holds the text of the box before, and this box
        // shows that.
        passOver([&] { previous = sampleText(i); });
        PicJul[i]->setText(previous);
        if (i == 5) {
            PicJul[i]->setSize(1.3 * PicJul[i]->textWidth(previous), 1.1 * PicJul[i]->textHeight() + 30);
        } else {
            double h = PicJul[i]->textHeight();
            if (i == 4) {
                // The name's height is measured at the common size s, so its box is as high as
                // boxes 0 to 3; its larger font is put back afterwards.
                const double keep = PicJul[i]->fontSize();
                PicJul[i]->setFontSize(s);
                h = PicJul[i]->textHeight();
                PicJul[i]->setFontSize(keep);
            }
            PicJul[i]->setSize(W / 2, h + 30);
        }
    }
    const double mm3 = 3 * kTw;
    const double jonW = widthTwips(xTxtJon);
    double top[6] = {mm3, mm3 + H / 7, mm3 + 2 * H / 7, PicJul[3]->Top(), 0, mm3 + 4.6 * H / 7};
    // FramePos starts hidden, so isVisible would be false for its children; isVisibleTo asks
    // whether the box would show along with the frame.
    if (PicJul[3]->isVisibleTo(FramePos)) top[3] = mm3 + 3 * H / 7;
    // For a 38 mm label H / 7 is 307.8 twips, so the name starts at 170.1 + 1169.6 = 1339.7 when
    // box 3 shows and at 1216.6 otherwise.
    top[4] = mm3 + (PicJul[3]->isVisibleTo(FramePos) ? 3.8 : 3.4) * H / 7;
    // The name line centred-ish, but on a narrow label never left of the
    // margin the other lines keep.
    const double nameLeft = std::max(mm3, (W - (widthTwips(PicJul[4]) + jonW + 30)) / 2.5);
    double left[6] = {mm3, mm3, mm3, mm3, nameLeft, W / 2.5};
    for (int i = 0; i < 6; ++i) PicJul[i]->move(left[i], top[i]);
    auto placeJon = [&] {
        setTwips(xTxtJon, PicJul[4]->Left() + widthTwips(PicJul[4]) + 30, PicJul[4]->Top(), jonW > 0 ? jonW : 600,
                 heightTwips(PicJul[4]));
    };
    placeJon();
    const QString kindNo = xTxtKind->text();
    passOver([&] {
        // A missing file is first written with the computed places and then read back. Once it
        // exists it wins, so later changes to the label's measures do not move the lines.
        if (!SettingsFile::exists(posFile(kindNo))) {
            QVector<double> pos;
            for (int i = 0; i < 6; ++i) pos << PicJul[i]->Left() << PicJul[i]->Top();
            LinePosFile::write(posFile(kindNo), pos);
        }
        LinePosFile::apply(LinePosFile::read(SettingsFile::resolve(posFile(kindNo))), 6, [&](int box, short l, short t) {
            PicJul[box]->move(l, t);
            // The honorific has no entry in the file, so it is placed again once the name has its
            // stored spot.
            if (box == 4) placeJon();
        });
    });
    // A separate passOver, so that an error in the line positions does not keep the bar box from
    // its place. The file holds a single pair, so the box number is ignored.
    passOver([&] {
        if (!SettingsFile::exists(barFile())) writeBarPos();
        LinePosFile::apply(LinePosFile::read(SettingsFile::resolve(barFile())), 1,
                           [&](int, short l, short t) { PicJul[6]->move(l, t); });
    });
}

void registerLabelA4Window() {
    registerPrint13();
    PrintKindWindows::add(dkLabelA4, [](PrintHost* host, QWidget* parent) {
        QStringList captions;
        // Takes the captions 0 to 33; without a host the list stays empty.
        for (int k = 0; host && k < 34; ++k) captions << host->fieldCaption(k);
        frmPLabelA4 w(host, captions, parent);
        w.exec();
    });
}
