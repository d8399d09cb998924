/*
 * Lets the user set four margins and the single- or double-sided choice of the diary sheet, beside
 * a drawing that shows what ⓐ to ⓓ measure. The constructor builds the controls, publishes the
 * window in gPrintWindows and then loads Diary.opt into them. The print button opens the preview
 * over the still open window, so that the current, unsaved entries can be read through the
 * DiaryWindow getters. Closing or destroying the window writes the six values back once, guarded
 * by unloaded_.
 */
#include "print/labels/frmPDiary.h"

#include "platform/AppError.h"
#include "print/engine/DocKinds.h"
#include "print/engine/PrintHost.h"
#include "print/engine/frmBomPrn.h"
#include "print/engine/frmPrint.h"
#include "shared/ErrLog.h"
#include "shared/GmSys.h"
#include "shared/OptionFolder.h"
#include "shared/SettingsFile.h"
#include "shared/Twips.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace {

const char* const kMarks[4] = {"ⓐ", "ⓑ", "ⓒ", "ⓓ"};

QString diaryFile() { return optionFile(QStringLiteral("Diary.opt")); }

// The sheet: three columns of six entries, the punch holes and the measures.
class SheetPicture : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF page = QRectF(rect()).adjusted(1, 1, -2, -2);
        p.fillRect(page, Qt::white);
        p.setPen(Qt::black);
        p.drawRect(page);
        const double top = page.top() + 24, left = page.left() + 18;
        const double colW = (page.width() - 30) / 3, rowH = (page.height() - 36) / 6;
        for (int c = 0; c < 3; ++c) {
            for (int r = 0; r < 6; ++r) p.drawRect(QRectF(left + c * colW, top + r * rowH, colW - 10, rowH - 8));
            p.setBrush(Qt::lightGray);
            // The two holes sit at 1.5 and 4.5 row heights, in the second and fifth entries. The
            // brush goes back to NoBrush afterwards, or the next column's entries would be filled
            // grey.
            for (int h = 0; h < 2; ++h) p.drawEllipse(QPointF(left + c * colW + 6, top + rowH * (1.5 + 3 * h)), 3, 3);
            p.setBrush(Qt::NoBrush);
        }
        p.setPen(Qt::red);
        p.drawLine(QPointF(left + colW / 2, page.top()), QPointF(left + colW / 2, top));
        p.drawText(QPointF(left + colW / 2 + 3, page.top() + 18), QString::fromUtf8(kMarks[0]));
        // ⓑ runs from the top of one entry to the top of the next, the 8-pixel gap included; ⓓ
        // below likewise spans a whole column step, while ⓐ and ⓒ start at the page edge.
        p.drawLine(QPointF(left + colW - 18, top), QPointF(left + colW - 18, top + rowH));
        p.drawText(QPointF(left + colW - 34, top + rowH / 2 + 5), QString::fromUtf8(kMarks[1]));
        p.drawLine(QPointF(page.left(), top + rowH * 2.5), QPointF(left, top + rowH * 2.5));
        p.drawText(QPointF(page.left() + 2, top + rowH * 2.5 - 3), QString::fromUtf8(kMarks[2]));
        p.drawLine(QPointF(left, top + rowH * 4.5), QPointF(left + colW, top + rowH * 4.5));
        p.drawText(QPointF(left + colW / 2, top + rowH * 4.5 - 3), QString::fromUtf8(kMarks[3]));
    }
};

}  // namespace

frmPDiary::frmPDiary(PrintHost* host, QWidget* parent) : QDialog(parent), host_(host) {
    setWindowTitle(QStringLiteral("연속용지 라벨 인쇄"));
    buildControls();
    gPrintWindows.frmPDiary = this;
    showPreview = [](PrintHost* h, QWidget* parent) {
        frmBomPrn preview(h, parent);
        preview.exec();
    };
    Form_Load();
}

// The edits are still readable here because the boxes are child widgets, deleted later by the base
// class destructor.
frmPDiary::~frmPDiary() {
    if (!unloaded_) Form_Unload();
    if (gPrintWindows.frmPDiary == this) gPrintWindows.frmPDiary = nullptr;
}

void frmPDiary::buildControls() {
    setFixedSize(twipsSize(8400, 4560));
    setTwips(new SheetPicture(this), 120, 120, 3000, 4200);
    auto* note = new QLabel(QStringLiteral("<-- 용지는 A4용지 기준     이며 잘라서 시스템     다이어리에 부착가      "
                                           "능합니다.(펀칭하여     부착하세요!)"),
                            this);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTwips(note, 3240, 120, 1500, 2700);

    Frame1 = new QGroupBox(QStringLiteral("위치조정"), this);
    setTwips(Frame1, 4860, 120, 3420, 1980);
    const char* captions[4] = {"mm(위여백)", "mm(세로간격)", "mm(좌측여백1)", "mm(좌측여백2)"};
    for (int i = 0; i < 4; ++i) {
        const double y = 330 + i * 390;
        auto* mark = new QLabel(QString::fromUtf8(kMarks[i]), Frame1);
        mark->setStyleSheet(QStringLiteral("color: red;"));
        setTwips(mark, 120, y, 330, 330);
        txtPos_[i] = new QLineEdit(QStringLiteral("10"), Frame1);
        txtPos_[i]->setMaxLength(3);
        txtPos_[i]->setAlignment(Qt::AlignRight);
        setTwips(txtPos_[i], 480, y, 600, 330);
        setTwips(new QLabel(QString::fromUtf8(captions[i]), Frame1), 1170, y, 2100, 330);
    }
    setTwips(new QLabel(QStringLiteral("양면인쇄여부 :"), this), 4860, 2250, 1440, 330);
    OptTwo_[0] = new QRadioButton(QStringLiteral("단면"), this);
    setTwips(OptTwo_[0], 6330, 2250, 900, 330);
    OptTwo_[1] = new QRadioButton(QStringLiteral("양면"), this);
    setTwips(OptTwo_[1], 7260, 2250, 900, 330);
    for (int i = 0; i < 2; ++i) connect(OptTwo_[i], &QRadioButton::clicked, this, [this, i] { OptTwo_Click(i); });
    // Radio buttons exclude one another within one parent. The face pair has FrameOdd as its
    // parent, so choosing a face leaves the choice between 단면 and 양면 alone.
    FrameOdd = new QGroupBox(this);
    setTwips(FrameOdd, 4860, 2640, 3420, 600);
    OptOdd_[0] = new QRadioButton(QStringLiteral("홀수면"), FrameOdd);
    setTwips(OptOdd_[0], 120, 150, 1400, 330);
    OptOdd_[1] = new QRadioButton(QStringLiteral("짝수면"), FrameOdd);
    setTwips(OptOdd_[1], 1620, 150, 1400, 330);
    OptTwo_[0]->setChecked(true);
    OptOdd_[0]->setChecked(true);
    FrameOdd->hide();

    Command1[1] = new QPushButton(QStringLiteral("인쇄"), this);
    setTwips(Command1[1], 4860, 3870, 1500, 450);
    Command1[0] = new QPushButton(QStringLiteral("닫기"), this);
    setTwips(Command1[0], 6480, 3870, 1500, 450);
    for (int i = 0; i < 2; ++i) connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
}

bool frmPDiary::OptTwo(int index) const { return OptTwo_.at(index)->isChecked(); }

bool frmPDiary::OptOdd(int index) const { return OptOdd_.at(index)->isChecked(); }
QString frmPDiary::txtPos(int index) const { return txtPos_.at(index)->text(); }

void frmPDiary::Form_Load() {
    trap("PDiary", "Form_Load", [&] {
        Gm::CenterForm(*this);
        if (!SettingsFile::exists(diaryFile()))
            SettingsFile::writeLines(diaryFile(), {"20", "25", "18", "90", "0", "0"});
        // All six values are read before any is applied.
        QStringList values;
        // Values may stand one to a line or several to a line: "20,25,18,90,1,0" reads like six
        // lines and gives the margins 20, 25, 18 and 90, double-sided, odd face.
        for (const QString& line : SettingsFile::readLines(SettingsFile::resolve(diaryFile())))
            for (const QString& v : line.split(u',')) values << v.trimmed();
        while (!values.isEmpty() && values.size() > 6 && values.last().isEmpty()) values.removeLast();
        // With five values or fewer nothing is applied, and the boxes keep the 10 that
        // buildControls gave them.
        if (values.size() < 6) throw AppError(62, QStringLiteral("Input past end of file"));
        for (int i = 0; i < 4; ++i) txtPos_[i]->setText(values[i]);
        // Whatever is not exactly "0", an empty value too, selects the second button.
        const int side = values[4] != QStringLiteral("0") ? 1 : 0;
        OptTwo_[side]->setChecked(true);
        // setChecked does not emit clicked, so the handler is called by hand to show or hide
        // FrameOdd.
        OptTwo_Click(side);
        OptOdd_[values[5] != QStringLiteral("0") ? 1 : 0]->setChecked(true);
    });
}

void frmPDiary::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    trap("PDiary", "Form_Resize", [&] { Command1[1]->setFocus(); });
}

void frmPDiary::OptTwo_Click(int index) {
    trap("PDiary", "OptTwo_Click", [&] { FrameOdd->setVisible(index == 1); });
}

// Button 1 previews and leaves the window open; button 0 closes it, which goes through closeEvent
// and so saves.
void frmPDiary::Command1_Click(int index) {
    trap("PDiary", "Command1_Click", [&] {
        if (index == 1) {
            if (showPreview) showPreview(host_, this);
        } else {
            close();
        }
    });
}

void frmPDiary::closeEvent(QCloseEvent* e) {
    if (!unloaded_) Form_Unload();
    e->accept();
    QDialog::closeEvent(e);
}

void frmPDiary::Form_Unload() {
    // Set before the write, so that a write that fails is not tried again when the destructor runs
    // after closeEvent.
    unloaded_ = true;
    trap("PDiary", "Form_Unload", [&] {
        // The order is the one Form_Load reads: ⓐ to ⓓ, sides, face. Margins of 20, 25, 18 and 90
        // with 양면 and 짝수면 chosen are stored as 20, 25, 18, 90, 1, 1.
        SettingsFile::writeLines(diaryFile(), {txtPos_[0]->text(), txtPos_[1]->text(), txtPos_[2]->text(), txtPos_[3]->text(),
                                               OptTwo(0) ? QStringLiteral("0") : QStringLiteral("1"),
                                               OptOdd_[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1")});
    });
}

void registerDiaryWindow() {
    PrintKindWindows::add(dkAddrDiary, [](PrintHost* host, QWidget* parent) {
        // The window lives on the stack during exec(), so gPrintWindows.frmPDiary points to it
        // only until this call returns.
        frmPDiary w(host, parent);
        w.exec();
    });
}
