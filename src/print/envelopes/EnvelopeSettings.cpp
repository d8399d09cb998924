/*
 * Drives one settings window for envelopes or wrappers, taking the differences between them from
 * the design record d_. buildControls lays out the controls once; the first show then runs
 * Form_Resize, which loads the option files into the controls, the held record and shared globals
 * such as gHonor and gStartNo. Renderers read the window through envelopeLayout, wrapperLayout,
 * paperX and paperY. Command1(0) writes the files back in the line order the readers expect and
 * closes the window, and Form_Unload runs once per window.
 */
#include "print/envelopes/EnvelopeSettings.h"

#include "platform/AppError.h"
#include "platform/text/Format.h"
#include "platform/text/Val.h"
#include "platform/ui/Ui.h"
#include "print/engine/DocKinds.h"
#include "print/engine/PrintHost.h"
#include "print/engine/frmBomPrn.h"
#include "print/engine/frmPrint.h"
#include "print/envelopes/EnvelopeControls.h"
#include "print/envelopes/EnvelopeSample.h"
#include "print/envelopes/LinePosFile.h"
#include "print/envelopes/LineSample.h"
#include "print/envelopes/MarkOutline.h"
#include "print/envelopes/frmPost.h"
#include "shared/ErrLog.h"
#include "shared/GmSys.h"
#include "shared/OptionFolder.h"
#include "shared/PassOver.h"
#include "shared/PrintEnv.h"
#include "shared/PrintEnvFile.h"
#include "shared/SettingsFile.h"
#include "shared/Twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>
#include <optional>

namespace {

constexpr double kWidth = 11700;

int roundInt(double v) { return text::whole<int>(v); }
// Fifteen significant digits keep 1000000 as 1000000; the default of six would give 1e+06, and
// that text would land in gStartNo.
QString plain(double v) { return QString::number(v, 'g', 15); }

// The white drawing of the envelope or wrapper the controls stand on.
class EnvelopeDrawing : public QWidget {
public:
    EnvelopeDrawing(double bottom, QWidget* parent) : QWidget(parent), bottom_(bottom) {
        setObjectName(QStringLiteral("envelope"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        const QRect r = twipsRect(120, 120, kWidth - 240, bottom_ - 120);
        p.fillRect(r, Qt::white);
        p.setPen(Qt::black);
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }

private:
    double bottom_;
};

// Of the eight mark values, 4 and 7 are text (the lines of Text2) and pass unconverted; the rest
// are stored as numbers. Reading, saving and writing defaults must agree on this split.
bool markIsNumber(int i) { return i != 4 && i != 7; }

}  // namespace

EnvelopeSettings::EnvelopeSettings(const EnvelopeDesign& design, PrintHost* host, QWidget* parent)
    : QDialog(parent), d_(design), host_(host) {
    setWindowTitle(QString::fromUtf8(d_.caption));
    buildControls();
    // Held as a function member, so the preview opened by Command1_Click can be replaced or left
    // empty; the caller tests it first.
    showPreview = [](PrintHost* h, QWidget* parent) {
        frmBomPrn preview(h, parent);
        preview.exec();
    };
}

EnvelopeSettings::~EnvelopeSettings() {
    // Covers a window destroyed without a close event. After closeEvent the flag is already set,
    // so the unload work is not done twice.
    if (!unloaded_) Form_Unload();
}

void EnvelopeSettings::buildControls() {
    const bool news = d_.news;
    // Envelope windows get three rows of 420 twips and a 240 margin below the drawing, for the
    // length, the counts and the phrase. The wrapper window has nothing there.
    const double bottomRows = news ? 0 : 3 * 420 + 240;
    const double clientH = d_.envelopeBottom + 120 + bottomRows;
    menuBar = new QMenuBar(this);
    mnuFile = menuBar->addMenu(QStringLiteral("파일"));
    mnuFileOpen[0] = mnuFile->addAction(QStringLiteral("열기"));
    mnuFileOpen[1] = mnuFile->addAction(QStringLiteral("저장"));
    for (int i = 0; i < 2; ++i) connect(mnuFileOpen[i], &QAction::triggered, this, [this, i] { mnuFileOpen_Click(i); });
    envelope = new EnvelopeDrawing(d_.envelopeBottom, this);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    lay->setMenuBar(menuBar);
    lay->addWidget(envelope);
    envelope->setFixedSize(twipsSize(kWidth, clientH));
    QFont f = font();
    f.setFamily(QStringLiteral("굴림체"));
    f.setPointSizeF(9);
    setFont(f);

    auto edit = [this](double l, double t, double w, double h = 300) {
        auto* e = new QLineEdit(envelope);
        setTwips(e, l, t, w, h);
        return e;
    };
    auto label = [this](const QString& text, double l, double t, double w) {
        auto* lb = new QLabel(text, envelope);
        setTwips(lb, l, t, w, 300);
        return lb;
    };

    FrameSend = new SenderBlock(d_.sender, envelope);
    setTwips(FrameSend, d_.frameSend.x(), d_.frameSend.y(), d_.frameSend.width(), d_.frameSend.height());
    Line6 = new QFrame(envelope);
    Line6->setFrameShape(QFrame::HLine);
    setTwips(Line6, d_.frameSend.x(), d_.frameSend.bottom() + 15, d_.frameSend.width(), 30);
    ChkSendMan[0] = FrameSend->ChkSendMan0;

    const double xr = news ? 7300 : 6480;
    // Text1(5..9): one row each; frmNews has its first column's label above the box.
    const int order[5] = {9, 5, 6, 7, 8};
    double y = news ? 900 : 690;
    for (int r = 0; r < 5; ++r) {
        const int i = order[r];
        // Labels, design values and typing limits count from 0 at Text1(5), whatever row the box
        // lands in: the top row holds i = 9, so it takes entry 4.
        const int k = i - 5;
        const bool lengthBelow = !news && i == 8;
        double bx = xr, by = y;
        if (lengthBelow) {
            bx = 300;
            by = d_.envelopeBottom + 120;
        }
        if (news && i == 5) {
            label(QString::fromUtf8(d_.rangeLabels[k]), xr, y - 330, 3000);
        }
        Text1_[i] = edit(bx, by, 600);
        Text1_[i]->setText(QString::fromUtf8(d_.designValues[k]));
        if (d_.typingLimits[k] > 0) Text1_[i]->setMaxLength(d_.typingLimits[k]);
        if (!(news && i == 5)) {
            Label2[i] = label(QString::fromUtf8(d_.rangeLabels[k]), bx + 660, by, lengthBelow ? 4800 : news ? 3660 : 2640);
        }
        // The length box below the drawing uses up no row. In the wrapper window the first step is
        // wider so that the label above Text1(5) fits: the boxes stand at 900 and 1590, the label
        // at 1260, clear of the first box's lower edge at 1200.
        if (!lengthBelow) y += news && i == 9 ? 690 : 360;
    }
    Text1_[4] = edit(d_.honor.x(), d_.honor.y(), d_.honor.width(), d_.honor.height());
    Text1_[4]->setText(QStringLiteral("귀 하"));
    if (news) Text1_[4]->setMaxLength(8);

    ChkSendMan[1] = new QCheckBox(QStringLiteral("받는 사람"), envelope);
    setTwips(ChkSendMan[1], d_.caption1.x(), d_.caption1.y(), d_.caption1.width(), d_.caption1.height());
    ChkSendMan[2] = new QCheckBox(QStringLiteral("요금별납 인쇄 여부"), envelope);
    const double markTop = news ? 3480 : 420;
    setTwips(ChkSendMan[2], xr, news ? markTop : 2220, 2400, 300);
    for (int i = 0; i < 3; ++i) ChkSendMan[i]->setChecked(true);
    Picture1 = new MarkPicture(envelope);
    setTwips(Picture1, 9780, markTop, 1695, 1695);
    Text2[0] = Picture1->addLine(QStringLiteral("서울강남우체국"), 135, 600);
    Text2[1] = Picture1->addLine(QStringLiteral(" 요 금 별 납"), 120, 900);
    for (QLineEdit* e : Text2) e->installEventFilter(this);
    cmdSuPost[0] = new QPushButton(QStringLiteral("수정"), envelope);
    setTwips(cmdSuPost[0], 9780, markTop + 1740, 900, 330);
    connect(cmdSuPost[0], &QPushButton::clicked, this, [this] { cmdSuPost_Click(0); });

    const int boxes = news ? 8 : 7;
    for (int i = 0; i < boxes; ++i) {
        auto* b = new LineBox(envelope);
        b->setObjectName(QStringLiteral("PicJul%1").arg(i));
        QFont bf = b->font();
        bf.setFamily(QStringLiteral("굴림체"));
        bf.setPointSizeF(d_.fontSize);
        b->setFont(bf);
        b->setFontSize(d_.fontSize);
        b->setSize(d_.boxes[i].width(), d_.boxes[i].height());
        b->move(d_.boxes[i].x(), d_.boxes[i].y());
        // Runs when the box reports a drop. Only boxes 0 and 4 have a companion control to bring
        // along; for the others placeCompanions does nothing.
        b->dropped = [this, i] {
            trap((QString::fromUtf8(d_.source) + QStringLiteral(".frm")).toUtf8().constData(), "PicJul_MouseMove",
                 [&] { placeCompanions(i); });
        };
        PicJul.push_back(b);
    }
    // held starts from the design places, so applyHeld has positions to use even if no position
    // file was read. Box k keeps its left at 2k and its top at 2k + 1.
    for (int i = 0; i < 6; ++i) {
        held.boxes[2 * i] = d_.boxes[i].x();
        held.boxes[2 * i + 1] = d_.boxes[i].y();
    }
    PicJul[6]->hide();
    if (news) PicJul[7]->hide();
    else PicJul[6]->setText(QStringLiteral("|||| ||| |||| || ||| |||"));

    if (news) {
        buildNewsControls(xr);
    } else {
        for (int i = 0; i < 7; ++i) {
            linPaper[i] = new QFrame(envelope);
            linPaper[i]->setFrameShape(QFrame::HLine);
            // Seven short lines spread evenly from 600 down to 300 above the bottom: with a bottom
            // of 6900 they stand 1000 apart, from 600 to 6600.
            setTwips(linPaper[i], 150, 600 + i * (d_.envelopeBottom - 900) / 6, 240, 30);
            if (d_.layouts == &kPutSendLayouts) linPaper[i]->hide();
        }
        const double y2 = d_.envelopeBottom + 540, y3 = y2 + 420;
        label(QStringLiteral("인원수"), 300, y2, 600);
        txtMan_ = edit(930, y2, 600);
        txtMan_->setText(QStringLiteral("1"));
        label(QStringLiteral("시작번호"), 1650, y2, 780);
        txtSu = edit(2460, y2, 600);
        txtSu->installEventFilter(this);
        ChkJung = new QCheckBox(QStringLiteral("봉투에 문구 넣기"), envelope);
        setTwips(ChkJung, 3300, y2, 2400, 300);
        connect(ChkJung, &QCheckBox::toggled, this, [this] { ChkJung_Click(); });
        txtJung[0] = edit(300, y3, 2700);
        txtJung[0]->setText(QStringLiteral("정 기 간 행 물"));
        const char* names[3] = {"좌", "상", "크기"};
        const char* values[3] = {"25", "100", "10"};
        for (int i = 0; i < 3; ++i) {
            gLblJung[i] = label(QString::fromUtf8(names[i]), 3120 + i * 1080, y3, 420);
            txtJung[i + 1] = edit(3570 + i * 1080, y3, 510);
            txtJung[i + 1]->setText(QString::fromUtf8(values[i]));
        }
        // The new check box is unticked and has signalled nothing yet, so the phrase fields must
        // be hidden by a direct call.
        ChkJung_Click();
    }

    const double cy = news ? d_.envelopeBottom - 600 : d_.envelopeBottom + 540;
    const char* buttons[2] = {"닫기", "인쇄"};
    // Built in reverse so that the print button (1) comes before the close button (0) in Qt's
    // default tab order, which follows creation.
    for (int i = 1; i >= 0; --i) {
        Command1[i] = new QPushButton(QString::fromUtf8(buttons[i]), envelope);
        setTwips(Command1[i], i == 1 ? 8700 : 10140, cy, 1320, 480);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
}

void EnvelopeSettings::buildNewsControls(double xr) {
    auto* l3 = new QLabel(QStringLiteral("가로칸수 :"), envelope);
    setTwips(l3, xr, 3060, 1050, 300);
    const char* dan[2] = {"2 단", "3 단"};
    for (int i = 0; i < 2; ++i) {
        optDan_[i] = new QRadioButton(QString::fromUtf8(dan[i]), envelope);
        setTwips(optDan_[i], xr + 1140 + i * 900, 3060, 840, 300);
    }
    optDan_[0]->setChecked(true);
    for (int i = 0; i < 2; ++i) {
        const double y = 5700 + i * 390;
        xChkMun[i] = new QCheckBox(QStringLiteral("문구%1").arg(i + 1), envelope);
        setTwips(xChkMun[i], xr, y, 900, 300);
        connect(xChkMun[i], &QCheckBox::toggled, this, [this, i] { xChkMun_Click(i); });
        xTxtMun[i] = new QLineEdit(QStringLiteral("정 기 간 행 물"), envelope);
        setTwips(xTxtMun[i], xr + 960, y, 1800, 300);
        auto* size = new QLabel(QStringLiteral("크기"), envelope);
        setTwips(size, xr + 2820, y, 420, 300);
        xTxtMunSize[i] = new QLineEdit(QStringLiteral("10"), envelope);
        setTwips(xTxtMunSize[i], xr + 3270, y, 510, 300);
    }
}

// --- what the renderers read

QString EnvelopeSettings::Text1(int index) const {
    // buildControls creates only boxes 4 to 9; another index gives an empty string instead of
    // reaching through a null pointer.
    return index >= 0 && index < int(Text1_.size()) && Text1_[index] ? Text1_[index]->text() : QString();
}

QString EnvelopeSettings::txtMan() const { return txtMan_ ? txtMan_->text() : QString(); }

EnvelopeLayout EnvelopeSettings::envelopeLayout() const { return readEnvelopeLayout(*this, d_.x0, d_.y0); }

WrapperLayout EnvelopeSettings::wrapperLayout() const {
    WrapperLayout l;
    auto num = [this](int i) { return text::Val(Text1(i)); };
    l.t5 = num(5), l.t6 = num(6), l.t7 = num(7), l.t8 = num(8), l.t9 = num(9);
    readSharedControls(*this, l);
    for (int p = 0; p < 2; ++p) {
        // The phrase controls exist only in the wrapper window. Elsewhere the pointers are null
        // and the layout keeps its default phrases.
        if (!xChkMun[p]) continue;
        l.phrase[p] = xChkMun[p]->isChecked();
        l.phraseText[p] = xTxtMun[p]->text();
        l.phraseSize[p] = xTxtMunSize[p]->text();
    }
    return l;
}

double EnvelopeSettings::paperX(int box, double H) const {
    // With H = 10, a box 1134 twips right of d_.x0 prints at 10 + 1134 / 56.7 = 30 mm.
    return EnvelopeSample::paperX(H, PicJul.at(box)->Left(), d_.x0);
}

double EnvelopeSettings::paperY(int box, double P) const {
    // Text1(7) is read at each call, so a value just typed moves the result without being saved
    // first.
    return EnvelopeSample::paperY(P, text::Val(Text1(7)), PicJul.at(box)->Top(), d_.y0);
}

// --- loading

void EnvelopeSettings::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Only the first show starts a load. Until then resizeEvent ignores the resizes that come with
    // building and laying out the window.
    if (!shown_) {
        shown_ = true;
        Form_Resize();
    }
}

void EnvelopeSettings::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // loading_ stops a step that itself resizes the window from starting a second load inside the
    // first. A resize at another time runs the whole load again, file reading included, so the
    // controls are refilled from the files.
    if (shown_ && !loading_) Form_Resize();
}

void EnvelopeSettings::Form_Resize() {
    loading_ = true;
    const bool putSend = !d_.news && d_.layouts == &kPutSendLayouts;
    // The steps are handed to a runner so that one list, in one order, serves both ways of
    // handling errors; the runner is picked at the end.
    auto steps = [&](auto step) {
        if (d_.centreEachLoad) step([&] { Gm::CenterForm(*this); });
        if (!d_.news) {
            step([&] {
                if (gPrintWindows.frmPrint && gPrintWindows.frmPrint->xChkBarCode) PicJul[6]->show();
            });
            if (putSend)
                step([&] {
                    // This window serves several kinds. buildControls left linPaper hidden, and
                    // the length row is wanted for dkEnvelopeSmallCont alone, so the kind decides
                    // both here.
                    if (gDocKind == dkEnvelopeSmallCont) {
                        for (QFrame* l : linPaper) l->show();
                        Text1_[8]->show();
                        Label2[8]->show();
                    } else {
                        Text1_[8]->hide();
                        Label2[8]->hide();
                    }
                    // Hiding does not clear anything: the boxes keep their values, and
                    // settingsLines still writes them.
                    if (gDocKind == dkWindowEnvelope) {
                        for (QWidget* w : std::initializer_list<QWidget*>{FrameSend, Line6, Text1_[9], Label2[9], Text1_[5],
                                                                          Label2[5], ChkSendMan[2], cmdSuPost[0], Picture1})
                            w->hide();
                        PicJul[6]->show();
                    }
                });
            step([&] { ChkJung_Click(); });
        }
        step([&] { CardDef(); });
        step([&] { FrameSend->SendData(); });
        step([&] { JulPos(); });
        if (d_.news) {
            step([&] {
                Text2[0]->setText(gPostOffice);
                Text2[1]->setText(gMarkText);
            });
        } else {
            // Replaces the design value 1 by the size of the selection, or by 0 when there is no
            // host.
            step([&] { txtMan_->setText(QString::number(host_ ? host_->selectedCount() : 0)); });
        }
        // The wrapper window sets the mark too, so that its tick refills the sender lines.
        step([&] { FrameSend->setTag(QStringLiteral("Loding")); });
        step([&] { Command1[1]->setFocus(); });
    };
    // With putSend the steps run in a row inside one trap, so a throw skips those left. The other
    // windows give each step a passOver of its own. Either way loading_ is cleared after the run,
    // as later resizes depend on it.
    if (putSend) {
        trap("PutSend", "Form_Resize", [&] { steps([](auto&& f) { f(); }); });
    } else {
        steps([](auto&& f) { passOver(f); });
    }
    loading_ = false;
}

void EnvelopeSettings::CardDef() {
    if (d_.news) {
        // The wrapper's two reads share one try: if the settings block is too short, readMun is
        // skipped, and the error is logged here without leaving CardDef.
        try {
            const QString path = optionFile(d_.settingsFile);
            if (!SettingsFile::exists(path)) SettingsFile::writeLines(path, defaultSettingsLines());
            readSettingsBlocks(SettingsFile::readLines(path));
            readMun();
        } catch (const std::exception& e) {
            ErrLog(QStringLiteral("News"), QStringLiteral("CardDef"), e);
        }
        return;
    }
    // Creating the settings file, reading it and handling the phrase file are separate passOver
    // calls, so that trouble with one does not cost the next its turn.
    passOver([&] {
        const QString path = optionFile(d_.settingsFile);
        if (!SettingsFile::exists(path)) SettingsFile::writeLines(path, defaultSettingsLines());
    });
    passOver([&] { readSettingsBlocks(SettingsFile::readLines(optionFile(d_.settingsFile))); });
    passOver([&] {
        if (!SettingsFile::exists(optionFile(d_.phraseFile))) {
            QStringList lines;
            for (const char* v : d_.phraseDefaults) lines << QString::fromUtf8(v);
            SettingsFile::writeLines(optionFile(d_.phraseCreateName), lines);
        }
    });
    passOver([&] { readPhrase(); });
}

void EnvelopeSettings::readSettingsBlocks(const QStringList& lines) {
    // An envelope block has 17 lines: six texts for Text1(4) to Text1(9), three ticks, eight mark
    // values. The wrapper block has 18, because the column choice stands seventh and pushes the
    // ticks to index 7 and the marks to index 10. settingsLines and defaultSettingsLines must keep
    // the same order.
    const int block = d_.news ? 18 : 17;
    const int n = static_cast<int>(lines.size());
    int dan = -1;
    // The first pass runs even for an empty file; the wrapper then throws, while an envelope
    // window keeps what held already has. With readBlocks set, later blocks overwrite earlier
    // ones, so the last one counts. An incomplete envelope block replaces only what it contains:
    // in a file of 20 lines, the three lines after the first block change just the first three
    // texts.
    for (int start = 0; start == 0 || (d_.readBlocks && start < n); start += block) {
        if (d_.news && n - start < block) throw AppError(62, QStringLiteral("Input past end of file"));
        for (int i = 0; i < block && start + i < n; ++i) {
            const QString& line = lines[start + i];
            if (i < 6) held.texts[i] = d_.firstSixAsValues ? SettingsFile::item(line) : line;
            else if (d_.news && i == 6) dan = roundInt(text::Val(line));
            else if (i - (d_.news ? 7 : 6) < 3) held.checks[i - (d_.news ? 7 : 6)] = roundInt(SettingsFile::number(line));
            else {
                // The marks are stored through the pointers from markValues() and not in held,
                // which is why Text2 is refilled separately below.
                const int m = i - (d_.news ? 10 : 9);
                *markValues()[m] = markIsNumber(m) ? SettingsFile::item(line) : line;
            }
        }
    }
    for (int i = 0; i < 6; ++i) Text1_[4 + i]->setText(held.texts[i]);
    // gHonor overrides the first text of the block, so Text1(4) shows the shared value whatever
    // the file holds.
    Text1_[4]->setText(gHonor);
    // dan stays −1 if no column line was read, and the choice of columns is then left as it is. 0
    // picks two columns, any other value from 1 up picks three.
    if (d_.news && dan >= 0) optDan_[dan != 0 ? 1 : 0]->setChecked(true);
    for (int i = 0; i < 3; ++i) ChkSendMan[i]->setChecked(held.checks[i] != 0);
    if (txtSu) txtSu->setText(gStartNo);
    Text2[0]->setText(gPostOffice);
    Text2[1]->setText(gMarkText);
}

void EnvelopeSettings::readPhrase() {
    const QStringList l = SettingsFile::readLines(optionFile(d_.phraseFile));
    if (!l.isEmpty()) ChkJung->setChecked(roundInt(SettingsFile::number(l[0])) != 0);
    for (int i = 1; i < 5 && i < l.size(); ++i) txtJung[i - 1]->setText(i == 1 ? l[i] : SettingsFile::item(l[i]));
}

void EnvelopeSettings::readMun() {
    const QString path = optionFile(QStringLiteral("Mun.opt"));
    if (!SettingsFile::exists(path)) {
        // Ten lines: tick, text and size for each of the two phrases, then left and top of boxes 6
        // and 7. A new file takes the places from where the boxes stand now.
        QStringList lines = {QStringLiteral("0"), QStringLiteral("정기간행물"), QStringLiteral("10"),
                             QStringLiteral("0"),  QStringLiteral("안내"),       QStringLiteral("10")};
        for (int b : {6, 7}) lines << SettingsFile::formatNumber(PicJul[b]->Left()) << SettingsFile::formatNumber(PicJul[b]->Top());
        SettingsFile::writeLines(path, lines);
    }
    const QStringList l = SettingsFile::readLines(path);
    if (l.size() < 10) throw AppError(62, QStringLiteral("Input past end of file"));
    for (int i = 0; i < 2; ++i) {
        xChkMun[i]->setChecked(roundInt(text::Val(l[3 * i])) != 0);
        xTxtMun[i]->setText(l[3 * i + 1]);
        xTxtMunSize[i]->setText(l[3 * i + 2]);
    }
    for (int b = 0; b < 2; ++b) PicJul[6 + b]->move(roundInt(SettingsFile::number(l[6 + 2 * b])), roundInt(SettingsFile::number(l[7 + 2 * b])));
    // Needed although setChecked can signal by itself: it stays silent when the tick does not
    // change, and when it does signal, the phrase text has not been filled in yet, so the box
    // would show the old one.
    for (int i = 0; i < 2; ++i) xChkMun_Click(i);
}

// Keeps two controls beside the boxes they belong to, with a gap of 30 twips. The offsets use the
// design size of the box, not its current one: box 4 at left 3000 with a design width of 2000 puts
// Text1(4) at 5030.
void EnvelopeSettings::placeCompanions(int box) {
    if (box == 4)
        moveTwips(Text1_[4], PicJul[4]->Left() + d_.boxes[4].width() + 30, PicJul[4]->Top());
    if (box == 0)
        moveTwips(ChkSendMan[1], PicJul[0]->Left(), PicJul[0]->Top() - d_.boxes[0].height() - 30);
}

void EnvelopeSettings::JulPos() {
    const QByteArray source = (QString::fromUtf8(d_.source) + QStringLiteral(".frm")).toUtf8();
    logAndRethrow(source.constData(), "JulPos", [&] {
        // With gAddrLines at 0 both boxes are hidden, at 1 only box 2 shows, and with any other
        // value both do.
        PicJul[2]->setVisible(gAddrLines != 0);
        PicJul[3]->setVisible(gAddrLines != 0 && gAddrLines != 1);
        const RecordSample record = host_ ? host_->currentRecord() : RecordSample{};
        for (int k = 0; k < 6; ++k) PicJul[k]->setText(lineSample(k, record));
        const QString pos = optionFile(d_.posFile);
        // A missing file is first created from the present places, so the read that follows gives
        // back the same layout.
        if (!SettingsFile::exists(pos)) LinePosFile::write(pos, boxPositions(0, 6));
        const QVector<short> v = LinePosFile::read(SettingsFile::resolve(pos));
        const int n = static_cast<int>(v.size());
        int i = 0;
        // A set is twelve shorts, left and top for six boxes. With repeatPositionSets every set is
        // applied in turn and the last one stays: of 24 values, the second twelve count. An empty
        // file is accepted only in that mode; otherwise the first box already throws.
        if (!d_.repeatPositionSets || n > 0) {
            do {
                for (int k = 0; k < 6; ++k) {
                    // The check comes per box, so a file cut short moves the boxes it covers
                    // before the throw. With 26 values and repeated sets, box 0 is moved a third
                    // time and box 1 fails.
                    if (i + 1 >= n) throw AppError(62, QStringLiteral("Input past end of file"));
                    PicJul[k]->move(v[i], v[i + 1]);
                    held.boxes[2 * k] = v[i];
                    held.boxes[2 * k + 1] = v[i + 1];
                    if (k == 0 || k == 4) placeCompanions(k);
                    i += 2;
                }
            } while (d_.repeatPositionSets && i < n);
        }
        // Box 6 has a file of its own in the envelope windows. In the wrapper window boxes 6 and 7
        // were already placed from Mun.opt by readMun.
        if (d_.news) return;
        const QString bar = optionFile(d_.barFile);
        if (!SettingsFile::exists(bar)) LinePosFile::write(bar, boxPositions(6, 7));
        const QVector<short> b = LinePosFile::read(SettingsFile::resolve(bar));
        if (b.size() < 2) throw AppError(62, QStringLiteral("Input past end of file"));
        PicJul[6]->move(b[0], b[1]);
    });
}

// Gives left and top in turn for boxes from up to but not including to, the order JulPos reads
// them back in.
QVector<double> EnvelopeSettings::boxPositions(int from, int to) const {
    QVector<double> v;
    for (int k = from; k < to; ++k) v << PicJul[k]->Left() << PicJul[k]->Top();
    return v;
}

// --- handlers

void EnvelopeSettings::ChkJung_Click() {
    // The wrapper window has no phrase check box, so there is nothing to show or hide.
    if (!ChkJung) return;
    const bool on = ChkJung->isChecked();
    for (QLineEdit* e : txtJung) e->setVisible(on);
    for (QLabel* l : gLblJung) l->setVisible(on);
}

void EnvelopeSettings::xChkMun_Click(int index) {
    trap(d_.source, "xChkMun_Click", [&] {
        LineBox* box = PicJul.at(6 + index);
        if (xChkMun[index]->isChecked()) {
            // The text is copied at this moment only; typing in xTxtMun afterwards does not reach
            // the box until the handler runs again.
            box->setText(xTxtMun[index]->text());
            box->show();
        } else {
            box->hide();
        }
    });
}

void EnvelopeSettings::txtSu_LostFocus() {
    // Leaving the field is what stores the start number. The text goes through Val and plain, and
    // later loads fill txtSu from gStartNo.
    trap(d_.source, "txtSu_LostFocus", [&] { gStartNo = plain(text::Val(txtSu->text())); });
}

void EnvelopeSettings::Text2_LostFocus(int) {
    trap(d_.source, "Text2_LostFocus", [&] { gPostOffice = Text2[0]->text(); });
}

void EnvelopeSettings::cmdSuPost_Click(int index) {
    auto run = [&] {
        if (index == 0) {
            frmPost editor(this);
            ui::showModal(editor);
        }
        // The lines are refilled from the globals once the editor call returns, replacing whatever
        // was typed into them before.
        Text2[0]->setText(gPostOffice);
        Text2[1]->setText(gMarkText);
    };
    if (d_.layouts == &kPutSendLayouts) trap("PutSend", "cmdSuPost_Click", run);
    else passOver(run);
}

bool EnvelopeSettings::eventFilter(QObject* watched, QEvent* event) {
    // Switching to another window also takes the focus away, but does not count as leaving the
    // field, so nothing is stored then. The event is passed on in either case, as the line edits
    // need it themselves.
    if (event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason) {
        if (watched == txtSu) txtSu_LostFocus();
        else if (watched == Text2[0]) Text2_LostFocus(0);
        else if (watched == Text2[1]) Text2_LostFocus(1);
    }
    return QDialog::eventFilter(watched, event);
}

QStringList EnvelopeSettings::settingsLines() const {
    QStringList l;
    // Must match readSettingsBlocks line for line: 6 texts, the column choice for wrappers only, 3
    // ticks and 8 marks, 17 or 18 in all. An added line here would shift everything the reader
    // takes after it.
    for (int i = 4; i <= 9; ++i) l << Text1_[i]->text();
    if (d_.news) l << SettingsFile::formatNumber(optDan_[0]->isChecked() ? 0 : 1);
    for (QCheckBox* c : ChkSendMan) l << SettingsFile::formatNumber(c->isChecked() ? 1 : 0);
    const auto marks = markValues();
    for (int i = 0; i < 8; ++i) {
        // The two text marks come from the controls, while the numeric ones have no control here
        // and come from markValues().
        if (i == 4) l << Text2[0]->text();
        else if (i == 7) l << Text2[1]->text();
        else l << SettingsFile::formatNumber(text::Val(*marks[i]));
    }
    return l;
}

QStringList EnvelopeSettings::defaultSettingsLines() const {
    // gHonor is the first of the six texts, so placeDefaults has to supply the other five for the
    // later lines to fall into place.
    QStringList lines{gHonor};
    for (const char* v : d_.placeDefaults) lines << QString::fromUtf8(v);
    if (d_.news) lines << QStringLiteral("1");  // three across
    for (int c : d_.checkDefaults) lines << SettingsFile::formatNumber(c);
    for (int i = 0; i < 8; ++i) {
        const QString v = QString::fromUtf8(d_.markDefaults[i]);
        lines << (markIsNumber(i) ? SettingsFile::formatNumber(text::Val(v)) : v);
    }
    return lines;
}

QStringList EnvelopeSettings::phraseLines() const {
    // The same five lines readPhrase takes: tick, phrase, left, top, size.
    return {ChkJung->isChecked() ? QStringLiteral("1") : QStringLiteral("0"), txtJung[0]->text(), txtJung[1]->text(),
            txtJung[2]->text(), txtJung[3]->text()};
}

QStringList EnvelopeSettings::munLines() const {
    QStringList l;
    for (int i = 0; i < 2; ++i)
        l << (xChkMun[i]->isChecked() ? QStringLiteral("1") : QStringLiteral("0")) << xTxtMun[i]->text()
          << xTxtMunSize[i]->text();
    for (int b : {6, 7}) l << SettingsFile::formatNumber(PicJul[b]->Left()) << SettingsFile::formatNumber(PicJul[b]->Top());
    return l;
}

void EnvelopeSettings::saveFiles() {
    // The writes are collected first, so that the same list can be run in either of two ways:
    // stopping at a failure or trying them all.
    std::vector<std::function<void()>> writes;
    writes.push_back([&] { SettingsFile::writeLines(optionFile(d_.settingsFile), settingsLines()); });
    if (d_.news) writes.push_back([&] { SettingsFile::writeLines(optionFile(QStringLiteral("Mun.opt")), munLines()); });
    writes.push_back([&] { LinePosFile::write(optionFile(d_.posFile), boxPositions(0, 6)); });
    if (!d_.news) writes.push_back([&] { LinePosFile::write(optionFile(d_.barFile), boxPositions(6, 7)); });
    writes.push_back([] { writeEnv70(); });
    // The kBigLayouts window is left out because Command1_Click writes its phrase file when
    // printing.
    if (!d_.phraseFile.isEmpty() && d_.layouts != &kBigLayouts)
        writes.push_back([&] { SettingsFile::writeLines(optionFile(d_.phraseFile), phraseLines()); });
    // The throw leaves through Command1_Click before its close() is reached. Files written earlier
    // in the list keep their new content.
    if (d_.layouts == &kPutSendLayouts) {
        // A failure stops here; the window stays open.
        for (auto& w : writes) w();
        return;
    }
    // Every file is attempted; the first failure is shown once all are done.
    std::optional<ErrInfo> first;
    for (auto& w : writes) {
        try {
            w();
        } catch (const std::exception& e) {
            const ErrInfo info = errInfoOf(e);
            ErrLog(QString::fromUtf8(d_.source), QStringLiteral("Command1_Click"), info);
            // Each failure is logged, but only the first is kept for the message. As saveFiles
            // then returns normally, the window closes even after a failed write.
            if (!first) first = info;
        }
    }
    if (first) showError(*first);
}

void EnvelopeSettings::Command1_Click(int index) {
    auto body = [&] {
        // Done for both buttons, since loading fills Text1(4) from gHonor and a text left only in
        // the box would be lost.
        gHonor = Text1_[4]->text();
        if (index == 1) {
            // The preview gets this window itself, so it works with the values in the controls;
            // printing does not call saveFiles.
            if (showPreview) showPreview(host_, this);
            if (d_.layouts == &kBigLayouts)
                passOver([&] { SettingsFile::writeLines(optionFile(d_.phraseFile), phraseLines()); });
        } else {
            saveFiles();
            // close() leads to closeEvent and so to Form_Unload, which must come after the saving.
            close();
        }
    };
    if (d_.layouts == &kPutSendLayouts) trap("PutSend", "Command1_Click", body);
    else passOver(body);
}

void EnvelopeSettings::closeEvent(QCloseEvent* e) {
    if (!unloaded_) Form_Unload();
    e->accept();
    QDialog::closeEvent(e);
}

void EnvelopeSettings::Form_Unload() {
    // Set before the work starts, so that a failure below cannot make the destructor run it again.
    unloaded_ = true;
    FrameSend->Form_Unload();
    // Other windows write the phrase file here too, so the phrase is kept even when the window is
    // closed without Command1(0), which the settings and positions are not.
    if (d_.news || d_.layouts == &kBigLayouts) return;
    trap(d_.source, "Form_Unload", [&] { SettingsFile::writeLines(optionFile(d_.phraseFile), phraseLines()); });
}

// --- named layouts

EnvelopeLayoutRecord EnvelopeSettings::current() const { return readLayoutRecord<6>(*this); }

void EnvelopeSettings::applyHeld() {
    for (int k = 0; k < 6; ++k) {
        PicJul[k]->move(held.boxes[2 * k], held.boxes[2 * k + 1]);
        // The companions are placed only after their box has moved, as their position is worked
        // out from it.
        if (k == 0 || k == 4) placeCompanions(k);
    }
    for (int i = 0; i < 6; ++i) Text1_[4 + i]->setText(held.texts[i]);
    if (txtSu) txtSu->setText(gStartNo);
    // As in loading, gHonor wins over the first held text, which the loop above has just put into
    // the box.
    Text1_[4]->setText(gHonor);
    for (int i = 0; i < 3; ++i) {
        ChkSendMan[i]->setChecked(held.checks[i] != 0);
        // Called directly because setChecked signals only on a change, and the sender block has to
        // follow the tick even if it stayed the same.
        FrameSend->ChkSendMan_Click(i);
    }
    Text2[0]->setText(gPostOffice);
    Text2[1]->setText(gMarkText);
}

void EnvelopeSettings::mnuFileOpen_Click(int index) {
    // Without a layouts record the menu entries do nothing.
    if (!d_.layouts) return;
    NamedLayout::mnuFileOpen_Click(
        index, *d_.layouts, this, [this] { return current().lines(); },
        [this](const QStringList& lines) {
            // held and the mark values are taken from the lines first, since applyHeld fills the
            // controls from held and the globals. The sender block is moved last, to the position
            // just read.
            held.read(lines);
            takeMarkValues(held, lines);
            applyHeld();
            FrameSend->moveToPosition(held.senderPosition);
        });
}
