/*
 * Lets the user choose, for an upper and a lower line of twenty rows each, which item to print and
 * how many characters wide, and keeps that choice between openings. The constructor builds the
 * widgets, puts the window in two global pointers and runs Form_Load, which fills the item lists
 * and has DefLabel set the saved layout. From then on the widgets themselves hold the choice:
 * row() hands them to readers, and controls() collects them for saving. read_ only remembers the
 * layout last read from a file. Closing goes through done() to Form_Unload, which writes the
 * settings file.
 */
#include "print/lists/frmPrnOpt.h"
#include "platform/ui/Pictures.h"

#include "platform/ui/FileDialog.h"
#include "platform/ui/Ui.h"
#include "print/engine/DocKinds.h"
#include "print/engine/PrintHost.h"
#include "print/engine/frmBomPrn.h"
#include "print/engine/frmPrint.h"
#include "print/lists/ColumnExcel.h"
#include "print/lists/ItemText.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/GmSys.h"
#include "shared/PassOver.h"
#include "shared/SettingsFile.h"
#include "shared/Answer.h"
#include "shell/frmMyFile.h"
#include "shared/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace {

// Holds the working layout: DefLabel reads it when the window opens and Form_Unload overwrites it
// on closing. A layout opened by name reaches this file only through that closing write.
QString optFile() { return QDir(gAppPath).filePath(QStringLiteral("옵션/optprn.opt")); }
QString layoutFolder() { return QDir(gAppPath).filePath(QStringLiteral("인쇄폼저장/원하는항목")); }

QFont gulim(double points) {
    QFont f(QStringLiteral("굴림체"));
    f.setPointSizeF(points);
    return f;
}

// One frame of the animation: a dot that moves round a square.
QPixmap frame(int n) {
    QPixmap pm(twipsToPx(495), twipsToPx(495));
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x40, 0x60, 0x40), 2));
    p.drawRoundedRect(QRectF(2, 2, pm.width() - 4, pm.height() - 4), 4, 4);
    p.setBrush(QColor(0xFF, 0x80, 0x00));
    // n picks one of these three places, so it must be 0 to 2. They are fractions of the pixmap's
    // side, so the dot keeps its place in the square whatever twipsToPx gives.
    const QPointF at[] = {{0.3, 0.3}, {0.7, 0.5}, {0.3, 0.7}};
    p.drawEllipse(QPointF(at[n].x() * pm.width(), at[n].y() * pm.height()), pm.width() / 7.0, pm.width() / 7.0);
    return pm;
}

// The first row (upper and lower counted apart, in file order) whose item
// or mark does not read, or whose item is outside the list.
int firstBadRow(const QStringList& lines) {
    // Three lines make a row: item, mark, width. k counts row * 2 + line, so lines[7] is the mark
    // of k = 2, the upper line of row 1. The width is not tested. The caller must bring at least
    // 120 lines; the result 40 means that no row is bad.
    for (int k = 0; k < 40; ++k) {
        bool itemOk = false, markOk = false;
        const int item = lines[k * 3].trimmed().toInt(&itemOk);
        lines[k * 3 + 1].trimmed().toInt(&markOk);
        if (!itemOk || !markOk || item < -1 || item > 39) return k;
    }
    return 40;
}

}  // namespace

// The order of the steps counts: the width boxes come before the other fields because Qt takes the
// Tab order from creation, and Form_Load comes after all widgets because it writes into them.
// ready_ is still false here, so the mark handlers connected on the way do nothing yet.
frmPrnOpt::frmPrnOpt(PrintHost* host, QWidget* parent) : QDialog(parent), host_(host) {
    setWindowTitle(QStringLiteral("인쇄할 항목 선택"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(gulim(12));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xE6, 0xEA, 0xD8));
    setPalette(pal);

    mnuFile = new QMenuBar(this);
    QMenu* file = mnuFile->addMenu(QStringLiteral("파일"));
    connect(file->addAction(QStringLiteral("열기")), &QAction::triggered, this, [this] { mnuFileOpen_Click(0); });
    connect(file->addAction(QStringLiteral("저장")), &QAction::triggered, this, [this] { mnuFileOpen_Click(1); });
    const int menuHeight = mnuFile->sizeHint().height();
    mnuFile->setGeometry(0, 0, twipsToPx(8850), menuHeight);
    // The menu bar's height is added to the window and not taken from the client area, so the
    // positions below count from the client's top and hold whatever height the style gives the
    // menu.
    client = new QWidget(this);
    client->setGeometry(0, menuHeight, twipsToPx(8850), twipsToPx(7500));
    setFixedSize(twipsToPx(8850), menuHeight + twipsToPx(7500));

    // The width boxes first: Tab, Enter and Down run through them by row,
    // the upper line, then the lower.
    for (int line = 0; line < 2; ++line)
        for (int i = 0; i < 20; ++i) {
            QLineEdit* t = new QLineEdit(client);
            // Two characters at most, so a typed width ends at 99. Nothing here holds the text to
            // digits; row() passes it on as it stands.
            t->setMaxLength(2);
            t->setFont(gulim(9.75));
            t->installEventFilter(this);
            (line == 0 ? txtCol : txtCol2)[i] = t;
        }
    // In twips: row 0 starts at 360 and row 19 at 360 + 19 * 330 = 6630, so the last row ends at
    // 6930, inside the client's 7500.
    const double rowTop = 360, rowPitch = 300 + 30;
    for (int i = 0; i < 20; ++i) {
        const double top = rowTop + i * rowPitch;
        for (int line = 0; line < 2; ++line) {
            QComboBox* c = new QComboBox(client);
            c->setEditable(true);
            c->setFont(gulim(9));
            QPalette cp = c->palette();
            cp.setColor(QPalette::Base, QColor(0xC0, 0xFF, 0xFF));
            c->setPalette(cp);
            QCheckBox* m = new QCheckBox(client);
            (line == 0 ? cboHang : cboHang2)[i] = c;
            (line == 0 ? chkPrint_ : chkPrint2_)[i] = m;
            setTwips(c, line == 0 ? 60 : 3780, top, 1875, 300);
            setTwips(m, line == 0 ? 2160 : 5880, top, line == 0 ? 315 : 255, 315);
            setTwips(widthBox(line, i), line == 0 ? 2700 : 6420, top, 375, 285);
            connect(m, &QCheckBox::toggled, this, [this, line, i] { chkPrint_Click(line, i); });
        }
    }
    const char* const heads[2] = {"윗줄", "아랫줄"};
    const char* const columns[2] = {"       항목     선택  길이(칸) ", "        항목     선택  길이(칸) "};
    for (int line = 0; line < 2; ++line) {
        Label1[line] = new QLabel(QString::fromUtf8(heads[line]), client);
        Label1[line]->setStyleSheet(QStringLiteral("color: #FFFF00; background: #FF0000;"));
        Label2[line] = new QLabel(QString::fromUtf8(columns[line]), client);
        Label2[line]->setFont(gulim(9.75));
    }
    // The heads start after the line labels and end above row 0, so that
    // none lies over another in this font.
    setTwips(Label1[0], 60, 30, 555, 300);
    setTwips(Label2[0], 615, 105, 2880, 255);
    setTwips(Label1[1], 3780, 30, 795, 300);
    setTwips(Label2[1], 4575, 105, 2640, 255);
    Line1 = new QFrame(client);
    Line1->setStyleSheet(QStringLiteral("background: white;"));
    setTwips(Line1, 3600 - 22, 0, 45, 7500);

    const char* const icons[4] = {"document-print-preview", "system-log-out",
                                             "edit-clear", "x-office-spreadsheet"};
    for (int k = 0; k < 3; ++k) Command1[k] = new QPushButton(client);
    xCmdExcel = new QPushButton(client);
    xCmdExcel->setToolTip(QStringLiteral("엑셀로 선택된 데이타를 보냅니다."));
    QPushButton* const buttons[4] = {Command1[0], xCmdExcel, Command1[1], Command1[2]};
    const char* const names[4] = {"미리보기", "엑셀", "닫기", "초기화"};
    for (int k = 0; k < 4; ++k) {
        // The buttons run from top to bottom as preview, Excel, close, reset, but the icons are
        // listed as preview, close, reset, Excel. So k = 1 takes icon 3, k = 2 icon 1 and k = 3
        // icon 2.
        buttons[k]->setIcon(ui::picture(icons[k == 1 ? 3 : k == 2 ? 1 : k == 3 ? 2 : 0]));
        buttons[k]->setIconSize(QSize(twipsToPx(360), twipsToPx(360)));
        buttons[k]->setAccessibleName(QString::fromUtf8(names[k]));
        setTwips(buttons[k], 7380, 180 + 540 * k, 1335, 435);
    }
    for (int k = 0; k < 3; ++k) connect(Command1[k], &QPushButton::clicked, this, [this, k] { Command1_Click(k); });
    connect(xCmdExcel, &QPushButton::clicked, this, [this] { xCmdExcel_Click(); });
    Label3 = new QLabel(QStringLiteral("* 한글(2칸) * 영문(1칸)"), client);
    Label4 = new QLabel(QStringLiteral("항목에서 \"빈칸\"을 선택하면 Space"), client);
    for (QLabel* l : {Label3, Label4}) {
        l->setWordWrap(true);
        l->setFont(gulim(9));
    }
    setTwips(Label3, 7440, 2400, 1275, 480);
    setTwips(Label4, 7440, 2880, 1275, 675);
    for (int k = 0; k < 3; ++k) {
        Picture1[k] = new QLabel(client);
        Picture1[k]->setPixmap(frame(k));
        setTwips(Picture1[k], 8160, 6420, 495, 495);
        // Just one picture may show at a time, since Timer1_Timer has no counter and works out the
        // next frame from what is visible.
        Picture1[k]->setVisible(k == 0);
    }
    chkLine_ = new QCheckBox(QStringLiteral("선삽입"), client);
    chkLine_->setFont(gulim(9));
    setTwips(chkLine_, 7440, 7020, 1215, 240);
    // This tick is not part of ColumnLayout, so neither the settings file nor a named layout keeps
    // it, and each new window starts with it set.
    chkLine_->setChecked(true);
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    // Both pointers are in place while Form_Load is still filling the rows; ready() tells when
    // loading has finished.
    gPrintWindows.frmPrnOpt = this;
    gColumnChoice = this;
    Form_Load();
    Timer1->start();
}

frmPrnOpt::~frmPrnOpt() {
    // Cleared only if they still point here: a window opened later has put itself in, and its
    // entry must outlast this one.
    if (gPrintWindows.frmPrnOpt == this) gPrintWindows.frmPrnOpt = nullptr;
    if (gColumnChoice == this) gColumnChoice = nullptr;
}

bool frmPrnOpt::chkPrint2(int index) const { return chkPrint2_[index]->isChecked(); }
bool frmPrnOpt::chkLine() const { return chkLine_->isChecked(); }

// Reads the widgets at the moment of the call, so unsaved edits count. The item box is editable,
// so its text can differ from the entry at its index; both are handed out, with index -1 when
// nothing is chosen.
ColumnRow frmPrnOpt::row(int line, int i) const {
    const QComboBox* c = itemBox(line, i);
    return {c->currentIndex(), c->currentText(), mark(line, i)->isChecked(), widthBox(line, i)->text()};
}

void frmPrnOpt::setItem(int line, int i, int item) {
    QComboBox* c = itemBox(line, i);
    c->setCurrentIndex(item);
    // If the index is already -1, setCurrentIndex changes nothing and text typed by hand would
    // stay, so it is cleared separately.
    if (item < 0) c->setEditText(QString());
}

// Takes index, mark and width only. Item text typed by hand is not part of a layout and is gone
// after saving and reading back.
ColumnLayout frmPrnOpt::controls() const {
    ColumnLayout out;
    for (int line = 0; line < 2; ++line)
        for (int i = 0; i < 20; ++i) {
            const ColumnRow r = row(line, i);
            out[line][i] = {r.item, r.printed, r.width};
        }
    return out;
}

// ready_ turns true only after DefLabel has returned. An exception from there skips that line, and
// chkPrint_Click then goes on ignoring the marks.
void frmPrnOpt::Form_Load() {
    ready_ = false;
    trap("PrnOpt", "Form_Load", [&] {
        passOver([&] { Gm::CenterForm(*this); });
        const QStringList items =
            prnOptItems([this](int k) { return host_ ? host_->fieldCaption(k) : QString(); });
        for (int line = 0; line < 2; ++line)
            for (int i = 0; i < 20; ++i) {
                itemBox(line, i)->addItems(items);
                // addItems selects the first entry of a box that was empty, so each box is set
                // back to blank before the layout is applied.
                setItem(line, i, -1);
            }
        DefLabel();
        ready_ = true;
    });
}

// Writes the default layout first if there is no settings file, then reads it into a copy of read_
// and sets the rows from that copy. A failure is logged here and thrown on to Form_Load.
void frmPrnOpt::DefLabel() {
    try {
        if (!SettingsFile::exists(optFile())) SettingsFile::writeLines(optFile(), columnLayoutLines(defaultColumnLayout()));
        ColumnLayout read = read_;
        // A failing row leaves the rows before it set, as far as they came.
        const auto apply = [&](int upTo) {
            for (int i = 0; i < 20; ++i)
                for (int line = 0; line < 2; ++line) {
                    // Rows are set in file order, upper and lower in turn. With upTo = 3 that is
                    // upper 0, lower 0 and upper 1, and lower 1 is the first left alone.
                    if (i * 2 + line >= upTo) return;
                    const LayoutRow& r = read[line][i];
                    setItem(line, i, r.item);
                    mark(line, i)->setChecked(r.printed);
                    // An unmarked row shows 0 and is disabled, as after unticking, whatever width
                    // the file holds; that width stays in read_. This has to be done here because
                    // chkPrint_Click is idle during loading.
                    widthBox(line, i)->setText(r.printed ? r.width : QStringLiteral("0"));
                    itemBox(line, i)->setEnabled(r.printed);
                    widthBox(line, i)->setEnabled(r.printed);
                }
        };
        const QStringList lines = SettingsFile::readLines(SettingsFile::resolve(optFile()));
        try {
            readWholeLayout(lines, read);
        } catch (...) {
            // A bad row of a whole file: the rows before it are set.
            if (lines.size() >= 120) apply(firstBadRow(lines));
            read_ = read;
            throw;
        }
        // Reached only when the whole file has been read; the catch above stores its partly read
        // copy itself before it throws on.
        read_ = read;
        apply(40);
    } catch (const std::exception& e) {
        ErrLog(QStringLiteral("PrnOpt"), QStringLiteral("DefLabel"), e);
        throw;
    }
}

// Ticking opens the row for input and turns a width of 0 into 15, but keeps another width, such as
// 30. Unticking writes 0 and locks the row. It runs on changes made by code too, so code that sets
// a mark must set the width afterwards.
void frmPrnOpt::chkPrint_Click(int line, int i) {
    if (!ready_) return;
    trap("PrnOpt", line == 0 ? "chkPrint_Click" : "chkPrint2_Click", [&] {
        QLineEdit* w = widthBox(line, i);
        if (mark(line, i)->isChecked()) {
            if (w->text() == u"0") w->setText(QStringLiteral("15"));
            itemBox(line, i)->setEnabled(true);
            w->setEnabled(true);
        } else {
            if (w->isEnabled()) w->setText(QStringLiteral("0"));
            itemBox(line, i)->setEnabled(false);
            w->setEnabled(false);
        }
    });
}

void frmPrnOpt::Command1_Click(int index) {
    trap("PrnOpt", "Command1_Click", [&] {
        if (index == 0) {
            frmBomPrn preview(host_, this);
            ui::showModal(preview);
        } else if (index == 1) {
            // On the visible dialog, close() leads through QDialog's reject() to done(), so the
            // layout is saved on this path too.
            close();
        } else if (index == 2) {
            // The reset gives row i item i in both lines. It sets the marks of rows 0, 3 and 4
            // only and leaves the others as they are.
            for (int line = 0; line < 2; ++line) setItem(line, 0, 0);
            chkPrint_[0]->setChecked(true);
            chkPrint2_[0]->setChecked(false);
            // The widths follow the marks on purpose: unticking the lower row 0 makes
            // chkPrint_Click write 0 there, and the 15 must replace it. The same order holds in
            // the loop below.
            txtCol[0]->setText(QStringLiteral("15"));
            txtCol2[0]->setText(QStringLiteral("15"));
            for (int i = 1; i < 20; ++i) {
                for (int line = 0; line < 2; ++line) setItem(line, i, i);
                if (i == 3 || i == 4) {
                    chkPrint_[i]->setChecked(i == 3);
                    chkPrint2_[i]->setChecked(i == 4);
                }
                txtCol[i]->setText(i == 3 ? QStringLiteral("45") : i == 4 ? QStringLiteral("0") : QStringLiteral("15"));
                txtCol2[i]->setText(i == 3 ? QStringLiteral("0") : i == 4 ? QStringLiteral("45") : QStringLiteral("15"));
            }
        }
    });
}

void frmPrnOpt::xCmdExcel_Click() {
    if (host_) ColumnExcel::xCmdExcel_Click(*this, *host_);
}

// Opens (0) or saves (1) a named layout. Cancelling or an empty name ends it before gFileName, the
// rows or the title change.
void frmPrnOpt::mnuFileOpen_Click(int index) {
    passOver([&] { QDir(gAppPath).mkpath(QStringLiteral("인쇄폼저장/원하는항목")); });
    std::optional<QString> chosen;
    passOver([&] {
        ui::FileDialogRequest r;
        r.kind = index == 0 ? ui::FileDialogRequest::Kind::Open : ui::FileDialogRequest::Kind::Save;
        r.title = index == 0 ? QStringLiteral("파일 열기") : QStringLiteral("새파일 만들기");
        r.filters = {{QStringLiteral("(*.txt)"), {QStringLiteral("*.txt")}}};
        r.initialDir = layoutFolder() + u'/';
        r.parent = this;
        chosen = ui::fileDialog(r);
    });
    if (!chosen || chosen->isEmpty()) return;
    QString path = *chosen;
    // "list" becomes "list.txt", while "LIST.TXT" stays as it is because case is ignored.
    if (path.right(4).compare(QStringLiteral(".txt"), Qt::CaseInsensitive) != 0) path += QStringLiteral(".txt");
    gFileName = path;
    if (index == 0) {
        QStringList lines;
        passOver([&] { lines = SettingsFile::readLines(path); });
        RowMarks outOfRange{};
        passOver([&] { readNamedLayout(lines, read_, &outOfRange); });
        for (int i = 0; i < 20; ++i)
            for (int line = 0; line < 2; ++line) {
                const LayoutRow& r = read_[line][i];
                // A row reported in outOfRange keeps the item it shows now, but its mark and width
                // are still taken from read_.
                if (!outOfRange[line][i]) passOver([&] { setItem(line, i, r.item); });
                // ready_ is normally true here, so a changed mark runs chkPrint_Click, which sets
                // the enabled state and may write 15 or 0. The width is set after it, so a newly
                // ticked row with 30 in the file ends at 30.
                passOver([&] { mark(line, i)->setChecked(r.printed); });
                passOver([&] { widthBox(line, i)->setText(r.width); });
            }
    } else {
        // This is the file filter itself and no real name. Typing just "*" ends here too, since
        // the extension was added above.
        if (QFileInfo(path).fileName().compare(QStringLiteral("*.txt"), Qt::CaseInsensitive) == 0) return;
        if (QFileInfo::exists(path)) {
            const ui::Answer a = ui::message(
                QStringLiteral("같은 이름의 파일이 존재합니다.\n덮어씌우기를 하시겠습니까?"), ui::Buttons::YesNo,
                ui::Icon::Question, QStringLiteral("파일 있슴"));
            gAnswer = a == ui::Answer::Yes ? 6 : 7;
            if (a != ui::Answer::Yes) return;
        }
        // Saves what the widgets show and not read_, which still holds the values last read.
        passOver([&] { SettingsFile::writeLines(path, columnLayoutLines(controls())); });
    }
    setWindowTitle(QStringLiteral("원하는항목-") + path);
}

void frmPrnOpt::Timer1_Timer() {
    trap("PrnOpt", "Timer1_Timer", [&] {
        // Runs backwards through the frames: from 0 to 2, then 1, then 0 again, one step per
        // second.
        const int next = Picture1[1]->isVisible() ? 0 : Picture1[2]->isVisible() ? 1 : 2;
        for (int k = 0; k < 3; ++k) Picture1[k]->setVisible(k == next);
    });
}

void frmPrnOpt::Form_Unload() {
    // Set before the write, so a second done() does not save again even if this write fails.
    unloaded_ = true;
    Timer1->stop();
    trap("PrnOpt", "Form_Unload", [&] { SettingsFile::writeLines(optFile(), columnLayoutLines(controls())); });
}

void frmPrnOpt::done(int result) {
    if (!unloaded_) Form_Unload();
    QDialog::done(result);
}

// Installed on the forty width boxes only. It selects the whole text on focus and makes Enter,
// Down and Up walk through the boxes by simulated Tab keys.
bool frmPrnOpt::eventFilter(QObject* watched, QEvent* event) {
    for (int line = 0; line < 2; ++line)
        for (int i = 0; i < 20; ++i) {
            if (watched != widthBox(line, i)) continue;
            const char* focus = line == 0 ? "txtCol_GotFocus" : "txtCol2_GotFocus";
            const char* keys = line == 0 ? "txtCol_KeyDown" : "txtCol2_KeyDown";
            if (event->type() == QEvent::FocusIn) {
                QLineEdit* w = widthBox(line, i);
                // After the focus change is done, or the click's own caret wins.
                QTimer::singleShot(0, w, [w] { w->selectAll(); });
                trap("PrnOpt", focus, [] {});
            } else if (event->type() == QEvent::KeyPress) {
                const int key = static_cast<QKeyEvent*>(event)->key();
                bool handled = false;
                trap("PrnOpt", keys, [&] {
                    // Enter also moves on from row 19, to the first lower box after the upper
                    // line, as the boxes were created in that order. Tab passes over disabled
                    // boxes, so unmarked rows are skipped.
                    if (key == Qt::Key_Return || key == Qt::Key_Enter || (key == Qt::Key_Down && i < 19)) {
                        Gm::ShellSendKeys(QStringLiteral("{tab}"), false);
                        handled = true;
                    } else if (key == Qt::Key_Up && i > 0) {
                        Gm::ShellSendKeys(QStringLiteral("+{tab}"), false);
                        handled = true;
                    } else if (key == Qt::Key_Down || key == Qt::Key_Up) {
                        // Down in row 19 and Up in row 0 are swallowed, so the arrows do not leave
                        // the line.
                        handled = true;
                    }
                });
                // A handled key stops here and does not reach QDialog, where Enter could press a
                // default button.
                return handled;
            }
            return false;
        }
    return QDialog::eventFilter(watched, event);
}

void registerPrnOptWindow() {
    // The window lives on the stack for the length of showModal, and its global pointers are
    // cleared when it goes.
    PrintKindWindows::add(dkAddrColumns, [](PrintHost* host, QWidget* parent) {
        frmPrnOpt w(host, parent);
        ui::showModal(w);
    });
}
