/*
 * Runs the dialog for labels on continuous paper, driven by a ContinuousDesign that supplies the
 * defaults, file names and box sizes. Seven option boxes travel to and from a settings file by
 * index, and six draggable line boxes keep their places in a second file. Form_Load fills the
 * options, the first show lets JulPos place the lines, and layout() gathers both for printing.
 * Closing saves: the close button writes the positions and the honorific, while Form_Unload writes
 * the options once on whichever way out comes first.
 */
#include "print/labels/ContinuousWindow.h"

#include "platform/AppError.h"
#include "platform/text/Val.h"
#include "print/engine/PrintHost.h"
#include "print/engine/frmBomPrn.h"
#include "print/envelopes/LineSample.h"
#include "print/envelopes/LinePosFile.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"
#include "shared/GmSys.h"
#include "shared/OptionFolder.h"
#include "shared/PassOver.h"
#include "shared/PrintEnv.h"
#include "shared/PrintEnvFile.h"
#include "shared/SettingsFile.h"
#include "shared/Twips.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {

// The drawing of the paper: two columns of items between the feed holes,
// with the five measures marked where they are taken.
class PaperPicture : public QWidget {
public:
    // The row count divides the paper height, so it must not be zero. The ⓓ mark sits two and a
    // half rows down and needs at least three rows to fall on an item.
    PaperPicture(int rows, QWidget* parent) : QWidget(parent), rows_(rows) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF paper = QRectF(rect()).adjusted(1, 1, -2, -2);
        p.fillRect(paper, Qt::white);
        p.setPen(Qt::black);
        p.drawRect(paper);
        const double hole = 10;
        p.setBrush(Qt::lightGray);
        for (double y = paper.top() + 12; y < paper.bottom() - 6; y += 24) {
            p.drawEllipse(QPointF(paper.left() + hole, y), 3, 3);
            p.drawEllipse(QPointF(paper.right() - hole, y), 3, 3);
        }
        p.setBrush(Qt::NoBrush);
        // Each side gives up 26 pixels to the feed holes, and 8 separate the columns. A paper 200
        // wide leaves (200 - 52 - 8) / 2 = 70 for each item.
        const double left = paper.left() + 2.6 * hole, gap = 8;
        const double w = (paper.width() - 5.2 * hole - gap) / 2;
        const double top = paper.top() + 40, pitch = (paper.height() - 60) / rows_;
        for (int r = 0; r < rows_; ++r)
            for (int c = 0; c < 2; ++c) p.drawRect(QRectF(left + c * (w + gap), top + r * pitch, w, pitch - 6));
        p.setPen(Qt::red);
        QFont f = font();
        f.setBold(true);
        p.setFont(f);
        auto mark = [&](QPointF at, const char* letter) { p.drawText(at, QString::fromUtf8(letter)); };
        p.drawLine(QPointF(left + w / 2, paper.top()), QPointF(left + w / 2, top));
        mark({left + w / 2 + 3, paper.top() + 26}, "ⓐ");
        // The line runs from one item's top to the next one's top, so ⓑ includes the gap between
        // rows. In the same way ⓓ below goes from left edge to left edge, column gap included.
        p.drawLine(QPointF(left + w - 10, top), QPointF(left + w - 10, top + pitch));
        mark({left + w - 30, top + pitch / 2}, "ⓑ");
        p.drawLine(QPointF(paper.left(), top + pitch * 1.5), QPointF(left, top + pitch * 1.5));
        mark({paper.left() + hole + 3, top + pitch * 1.5 - 4}, "ⓒ");
        p.drawLine(QPointF(left, top + pitch * 2.5), QPointF(left + w + gap, top + pitch * 2.5));
        mark({left + w / 2, top + pitch * 2.5 - 4}, "ⓓ");
        p.drawLine(QPointF(paper.right() - 2 * hole, paper.top()), QPointF(paper.right() - 2 * hole, paper.bottom()));
        mark({paper.right() - 2 * hole - 18, paper.bottom() - 8}, "ⓔ");
    }

private:
    int rows_;
};

// The display order of the seven boxes (file order index) and their marks.
constexpr std::array<int, 7> kShown = {0, 2, 4, 5, 1, 3, 6};
// Indexed by file order, not by screen row. Read through kShown they come out as ⓐ ⓑ ⓒ ⓓ ⓔ and two
// boxes without a mark.
constexpr std::array<const char*, 7> kMarks = {"ⓐ", "ⓔ", "ⓑ", "", "ⓒ", "ⓓ", ""};

}  // namespace

ContinuousWindow::ContinuousWindow(const ContinuousDesign& design, PrintHost* host, QWidget* parent)
    : QDialog(parent), design_(design), host_(host) {
    setWindowTitle(QStringLiteral("연속용지 라벨 인쇄"));
    buildControls();
    showPreview = [](PrintHost* h, QWidget* parent) {
        frmBomPrn preview(h, parent);
        preview.exec();
    };
}

// A dialog that ends without a close event, as with Escape, still gets its options saved here. The
// boxes are child widgets and remain alive until the base class destructor runs.
ContinuousWindow::~ContinuousWindow() {
    if (!unloaded_) Form_Unload();
}

void ContinuousWindow::buildControls() {
    setFixedSize(twipsSize(10335, 7410));
    Picture1 = new PaperPicture(design_.paperRows, this);
    setTwips(Picture1, 120, 120, 3240, 6795);

    Frame1 = new QGroupBox(QStringLiteral("라벨 옵션"), this);
    setTwips(Frame1, 3480, 120, 6735, 3150);
    // File order, the same as in boxes() and design_.defaults. Changing one of them alone would
    // load values into the wrong boxes.
    std::array<QLineEdit**, 7> fields = {&txtTop, &txtHeight_, &txtHeight2, &txtHeight3_,
                                         &txtHeight4, &txtHeight5, &txtName_};
    for (int row = 0; row < 7; ++row) {
        // The row sets the height on screen, i picks the data: row 1 gives i = 2, so txtHeight2
        // with mark ⓑ stands at y = 330 + 390 = 720.
        const int i = kShown[row];
        const double y = 330 + row * 390;
        auto* letter = new QLabel(QString::fromUtf8(kMarks[i]), Frame1);
        letter->setStyleSheet(QStringLiteral("color: red;"));
        setTwips(letter, 150, y, 330, 330);
        auto* box = new QLineEdit(QString::fromUtf8(design_.defaults[i]), Frame1);
        box->setMaxLength(design_.maxLength[i]);
        box->setAlignment(Qt::AlignRight);
        setTwips(box, 480, y, 900, 330);
        *fields[i] = box;
        setTwips(new QLabel(QString::fromUtf8(design_.units[i]), Frame1), 1470, y, 3600, 330);
    }

    Command2 = new QPushButton(QStringLiteral("인쇄위치조정"), this);
    setTwips(Command2, 3480, 3840, 1500, 450);
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    Picture2 = new QLabel(QStringLiteral("노란 줄을 끌어 옮기세요"), this);
    Picture2->setStyleSheet(QStringLiteral("color: blue;"));
    setTwips(Picture2, 5100, 3840, 2400, 450);
    Picture2->hide();
    Command1[1] = new QPushButton(QStringLiteral("인쇄"), this);
    setTwips(Command1[1], 7620, 3840, 1200, 450);
    Command1[0] = new QPushButton(QStringLiteral("닫기"), this);
    setTwips(Command1[0], 8940, 3840, 1200, 450);
    for (int i = 0; i < 2; ++i) connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });

    FramePos = new QFrame(this);
    // The name limits the style to this frame. A plain QFrame rule would also draw the border on
    // QLabel children, since QLabel derives from QFrame.
    FramePos->setObjectName(QStringLiteral("FramePos"));
    FramePos->setStyleSheet(QStringLiteral("QFrame#FramePos { background: white; border: 1px solid gray; }"));
    setTwips(FramePos, 3480, 4440, 6735, 2475);
    FramePos->hide();
    for (int i = 0; i < 6; ++i) {
        PicJul[i] = new LineBox(FramePos);
        PicJul[i]->setSize(design_.boxWidth[i], design_.boxHeight);
        PicJul[i]->move(design_.boxPlace[i].x(), design_.boxPlace[i].y());
        PicJul[i]->dropped = [this, i] { PicJul_MouseMove(i); };
    }
    Text1[4] = new QLineEdit(FramePos);
    Text1[4]->setStyleSheet(QStringLiteral("color: blue; background: white; font-weight: bold;"));
    Text1[4]->resize(twipsSize(1455, 285));
    Text1[4]->installEventFilter(this);
    // Needs both PicJul[4] and Text1[4], so it comes after the two are built.
    placeHonorific();
}

std::array<QLineEdit*, 7> ContinuousWindow::boxes() const {
    return {txtTop, txtHeight_, txtHeight2, txtHeight3_, txtHeight4, txtHeight5, txtName_};
}

// Takes the boxes and lines as they stand on screen, saved or not. The four measures set here are
// ⓐ, ⓑ, ⓒ and ⓓ.
ContinuousLayout ContinuousWindow::layout() const {
    ContinuousLayout l;
    l.top = text::Val(txtTop->text());
    l.pitch = text::Val(txtHeight2->text());
    l.left = text::Val(txtHeight4->text());
    l.offset = text::Val(txtHeight5->text());
    for (int i = 0; i < 6; ++i) {
        l.boxLeft[i] = PicJul[i]->Left();
        l.boxTop[i] = PicJul[i]->Top();
    }
    // Called last, so it receives the common values already filled in and may add to or replace
    // them.
    fillLayout(l);
    return l;
}

bool ContinuousWindow::eventFilter(QObject* watched, QEvent* event) {
    // The event is only observed and then passed on, so the edit box still handles its own loss of
    // focus.
    if (watched == Text1[4] && event->type() == QEvent::FocusOut) Text1_LostFocus();
    return QDialog::eventFilter(watched, event);
}

// --- handlers

void ContinuousWindow::Form_Load() {
    trap(design_.source, "Form_Load", [&] {
        Gm::CenterForm(*this);
        Text1[4]->setText(gHonor);
        const QString path = optionFile(QString::fromUtf8(design_.settings));
        if (!SettingsFile::exists(path)) {
            QStringList defaults;
            for (const char* d : design_.defaults) defaults << QString::fromUtf8(d);
            SettingsFile::writeLines(path, defaults);
        }
        // All seven are read before any box is set: a short file changes nothing.
        const QStringList lines = SettingsFile::readLines(SettingsFile::resolve(path));
        // The seventh line is required even when restoreLine7 is off and its value gives way to
        // "1".
        if (lines.size() < 7) throw AppError(62, QStringLiteral("Input past end of file"));
        const auto b = boxes();
        for (int i = 0; i < 6; ++i) b[i]->setText(lines[i].trimmed());
        txtName_->setText(design_.restoreLine7 ? lines[6].trimmed() : QStringLiteral("1"));
    });
}

void ContinuousWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!shown_) {
        shown_ = true;
        Form_Resize();
    }
}

// Resize events can arrive before the first show. They are ignored until showEvent has made the
// first placement.
void ContinuousWindow::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    if (shown_) Form_Resize();
}

// Each run puts the line boxes back to the places in the file, so drags not yet saved are lost. If
// JulPos fails, the print button does not get the focus.
void ContinuousWindow::Form_Resize() {
    trap(design_.source, "Form_Resize", [&] {
        JulPos();
        Command1[1]->setFocus();
    });
}

// Keeps the honorific 30 twips to the right of line box 4. With that box at 600 and 1500 wide, the
// edit goes to 2130. Whatever moves box 4 must call this afterwards.
void ContinuousWindow::placeHonorific() {
    moveTwips(Text1[4], PicJul[4]->Left() + widthTwips(PicJul[4]) + 30, PicJul[4]->Top());
}

void ContinuousWindow::JulPos() {
    logAndRethrow(design_.source, "JulPos", [&] {
        // With gAddrLines at 0 both boxes 2 and 3 are hidden, at 1 only box 2 shows, and any other
        // value shows both.
        PicJul[2]->setVisible(gAddrLines != 0);
        PicJul[3]->setVisible(gAddrLines != 0 && gAddrLines != 1);
        const RecordSample record = host_ ? host_->currentRecord() : RecordSample{};
        for (int i = 0; i < 6; ++i) PicJul[i]->setText(lineSample(i, record));
        const QString path = optionFile(QString::fromUtf8(design_.positions));
        // On first use the file is created from the places buildControls gave the boxes, so the
        // read below has something to find.
        if (!SettingsFile::exists(path)) {
            QVector<double> pos;
            for (const LineBox* b : PicJul) pos << b->Left() << b->Top();
            LinePosFile::write(path, pos);
        }
        // Stays outside the try so that the values read before a failure are still there for the
        // catch block.
        QVector<short> values;
        auto place = [&] {
            LinePosFile::apply(values, 6, [&](int box, short l, short t) {
                PicJul[box]->move(l, t);
                if (box == 4) placeHonorific();
            });
        };
        try {
            LinePosFile::readInto(SettingsFile::resolve(path), values);
        } catch (...) {
            place();  // the boxes read before the bad value keep their places
            throw;
        }
        place();
        // Six boxes with left and top make 12 values. Ten values leave a remainder and raise the
        // error, but only after place() has used what was read. An empty list passes and moves
        // nothing.
        if (values.size() % 12 != 0) throw AppError(62, QStringLiteral("Input past end of file"));
    });
}

void ContinuousWindow::PicJul_MouseMove(int index) {
    trap(design_.source, "PicJul_MouseMove", [&] {
        if (index == 4) placeHonorific();
    });
}

void ContinuousWindow::Text1_LostFocus() {
    trap(design_.source, "Text1_Lostfocus", [&] { gHonor = Text1[4]->text(); });
}

// Hiding the frame keeps the dragged places, and the close button writes them even while it is
// hidden.
void ContinuousWindow::Command2_Click() {
    trap(design_.source, "Command2_Click", [&] {
        const bool show = !FramePos->isVisible();
        FramePos->setVisible(show);
        Picture2->setVisible(show);
    });
}

// Writes in the order of boxes(), which Form_Load reads back by index. With cleaned set, the box
// itself is handed to RemoveEnter; otherwise a copy of its text is stripped and the box stays
// untouched.
void ContinuousWindow::writeSettings(bool cleaned) {
    QStringList lines;
    // A line break inside a box would shift every later line of the file.
    for (QLineEdit* b : boxes())
        lines << (cleaned ? Gm::RemoveEnter(*b) : QString(b->text()).remove(u'\r').remove(u'\n'));
    SettingsFile::writeLines(optionFile(QString::fromUtf8(design_.settings)), lines);
}

void ContinuousWindow::Command1_Click(int index) {
    trap(design_.source, "Command1_Click", [&] {
        if (index == 1) {
            // Printing saves nothing here. beforePrint() can refuse, and then no preview opens.
            if (beforePrint() && showPreview) showPreview(host_, this);
            return;
        }
        if (design_.closeWritesSettings) writeSettings(true);
        QVector<double> pos;
        for (const LineBox* b : PicJul) pos << b->Left() << b->Top();
        LinePosFile::write(optionFile(QString::fromUtf8(design_.positions)), pos);
        // writeEnv70 takes no argument, so gHonor carries the box's text during the call and then
        // gets its former value back.
        const QString honor = gHonor;
        gHonor = Text1[4]->text();
        writeEnv70();
        gHonor = honor;
        // Comes last, so a write that throws leaves the dialog open. closeEvent then runs
        // Form_Unload, which writes the options whatever closeWritesSettings says.
        close();
    });
}

void ContinuousWindow::closeEvent(QCloseEvent* e) {
    if (!unloaded_) Form_Unload();
    e->accept();
    QDialog::closeEvent(e);
}

void ContinuousWindow::Form_Unload() {
    // Set before the write, so the destructor does not repeat the save after a close, even when
    // the write failed.
    unloaded_ = true;
    trap(design_.source, "Form_Unload", [&] { writeSettings(false); });
}
