#include "shared/GmSys.h"

#include "platform/sys/Sys.h"
#include "platform/text/Cp949.h"
#include "platform/ui/Ui.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/Twips.h"

#include <QApplication>
#include <QHostAddress>
#include <QHostInfo>
#include <QPointer>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace Gm {
namespace {

QString withSlash(const QString& folder) {
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

const QColor kNormalBack(0xFF, 0xFF, 0xFF);
const QColor kNormalText(0x40, 0x00, 0x40);

QTableWidgetItem* cell(QTableWidget& grid, int row, int col) {
    QTableWidgetItem* item = grid.item(row, col);
    if (!item) {
        item = new QTableWidgetItem;
        grid.setItem(row, col, item);
    }
    return item;
}

bool shows(const QTableWidgetItem* item, const QIcon& picture) {
    return item && !picture.isNull() && item->icon().cacheKey() == picture.cacheKey();
}

// Flips the check cell of a row: unchecked becomes checked; checked, or a
// cell that shows neither picture, becomes unchecked.
void invert(QTableWidget& grid, int row, const QIcon& checked, const QIcon& unchecked) {
    QTableWidgetItem* item = cell(grid, row, 0);
    if (shows(item, unchecked)) {
        item->setText(QStringLiteral("     1"));
        item->setIcon(checked);
    } else {
        item->setText(QStringLiteral("     0"));
        item->setIcon(unchecked);
    }
}

void paintRow(QTableWidget& grid, int row, bool highlighted) {
    const QColor back = highlighted ? grid.palette().color(QPalette::Highlight) : kNormalBack;
    const QColor text = highlighted ? QColor(Qt::white) : kNormalText;
    for (int c = 1; c < grid.columnCount(); ++c) {
        QTableWidgetItem* item = cell(grid, row, c);
        item->setBackground(back);
        item->setForeground(text);
    }
}

QWidget* focusTarget(QWidget* from, bool forward) {
    QWidget* w = from;
    for (;;) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from) return nullptr;
        if (w->window() != from->window()) continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() && !w->focusProxy())
            return w;
    }
}

void moveFocus(bool forward) {
    QWidget* from = QApplication::focusWidget();
    if (!from) return;
    if (QWidget* to = focusTarget(from, forward)) to->setFocus(Qt::TabFocusReason);
}

// Hash and Recover: each character's code in code page 949 (a byte, or a
// two-byte code read as a signed 16-bit number) moved by delta.
QString shifted(const QString& text, int delta) {
    QByteArray out;
    for (const QChar ch : text) {
        const QByteArray b = Cp949::encode(QString(ch));
        int code = b.size() == 2 ? static_cast<qint16>((uchar(b[0]) << 8) | uchar(b[1])) : uchar(b[0]);
        code += delta;
        if (code >= 0 && code < 256) {
            out += char(code);
        } else {
            const quint16 c = static_cast<quint16>(code);
            out += char(c >> 8);
            out += char(c & 0xFF);
        }
    }
    return Cp949::decode(out);
}

// The drag that is under way when the window manager cannot move the window.
struct Drag {
    QPointer<QWidget> form;
    QPoint last;
};
Drag& drag() {
    static Drag d;
    return d;
}

}  // namespace

void GetDir() {
    logAndRethrow("Gm2001", "GetDir", [] {
        gSysPath = withSlash(sys::systemFolder());
        gWinPath = withSlash(sys::windowsFolder());
        // The real letter case: a lower-cased path would not exist on Linux.
        gAppPath = withSlash(sys::programFolder());
    });
}

QString GetCompName() {
    return logAndRethrow("Gm2001", "GetCompName", [] { return sys::computerName(); });
}

QString GetIPAddressOf(const QString& hostName) {
    const QHostInfo info = QHostInfo::fromName(hostName.trimmed());
    if (info.error() == QHostInfo::NoError) {
        for (const QHostAddress& a : info.addresses())
            if (a.protocol() == QAbstractSocket::IPv4Protocol) return a.toString();
    }
    ui::message(QStringLiteral("Windows Sockets are not responding. Unable to successfully get Host Name."),
                ui::Buttons::Ok, ui::Icon::None, gAppTitle);
    return {};
}

QString GetIPAddress() {
    return logAndRethrow("Gm2001", "GetIPAddress", [] { return GetIPAddressOf(QHostInfo::localHostName()); });
}

QPoint centeredTwips(QSizeF formTwips, QSizeF screenTwips) {
    const auto whole = [](double v) { return static_cast<long long>(std::llround(v)); };
    const long long top = whole(screenTwips.height()) / 2 - whole(formTwips.height()) / 2;
    const long long left = whole(screenTwips.width()) / 2 - whole(formTwips.width()) / 2;
    return {static_cast<int>(left), static_cast<int>(top)};
}

void CenterForm(QWidget& form) {
    logAndRethrow("Gm2001", "CenterForm", [&] {
        if (form.isMaximized()) return;
        QScreen* screen = form.screen() ? form.screen() : QGuiApplication::primaryScreen();
        if (!screen) return;
        // A window centred while it is built, not sized by hand, gets its size
        // only when shown; take that size now, as showing would.
        if (!form.isVisible() && !form.testAttribute(Qt::WA_Resized)) {
            form.adjustSize();
            form.setAttribute(Qt::WA_Resized, false);  // showing may still fit it to what is added later
        }
        const QRect s = screen->geometry();
        const QSize f = form.frameGeometry().size();
        const QPoint at = centeredTwips(QSizeF(pxToTwips(f.width()), pxToTwips(f.height())),
                                        QSizeF(pxToTwips(s.width()), pxToTwips(s.height())));
        form.move(s.topLeft() + QPoint(twipsToPx(at.x()), twipsToPx(at.y())));
    });
}

void FormDrag(QWidget& form, Qt::MouseButtons buttons, QPoint globalPos) {
    logAndRethrow("Gm2001", "FormDrag", [&] {
        QWidget* window = form.window();
        Drag& d = drag();
        if (!(buttons & Qt::LeftButton)) {
            d.form = nullptr;
            return;
        }
        if (d.form == window) {
            window->move(window->pos() + (globalPos - d.last));
            d.last = globalPos;
            return;
        }
        QWindow* handle = window->windowHandle();
        if (handle && handle->startSystemMove()) return;
        d.form = window;
        d.last = globalPos;
    });
}

void GridToggleCheck(const QIcon& imgChecked, const QIcon& imgUnchecked, QTableWidget& grid) {
    // Each step stands alone and nothing here raises; one repaint at the end.
    grid.setUpdatesEnabled(false);
    const int rows = grid.rowCount();
    if (grid.currentColumn() == 0 && grid.currentRow() >= 0) {
        invert(grid, grid.currentRow(), imgChecked, imgUnchecked);
        if (grid.currentRow() == 0) {
            for (int r = 1; r < rows; ++r) {
                grid.setCurrentCell(r, 0);
                invert(grid, r, imgChecked, imgUnchecked);
            }
        }
    }
    const int row = grid.currentRow();
    if (rows > 0 && row >= 1 && row < rows) {
        bool tagIsRow = false;
        const int tagRow = grid.property("Tag").toString().toInt(&tagIsRow);
        tagIsRow = tagIsRow && tagRow >= 0 && tagRow <= rows - 1;
        const auto unchecked = [&](int r) { return shows(grid.item(r, 0), imgUnchecked); };
        if (tagIsRow && unchecked(tagRow)) paintRow(grid, tagRow, false);
        grid.setCurrentCell(row, 0);
        // Plain when the tag holds no row number: the first click after a fill
        // or a sort, whose tag holds a word or nothing.
        bool tagIsNumber = false;
        grid.property("Tag").toString().toInt(&tagIsNumber);
        paintRow(grid, row, tagIsNumber && !(tagIsRow && row == tagRow && unchecked(row)));
        // Painting ends on the last column, so that the arrow keys then move
        // from row to row without reaching the check column.
        grid.setCurrentCell(row, grid.columnCount() - 1);
        grid.setProperty("Tag", QString::number(row));
    }
    grid.setUpdatesEnabled(true);
}

void ShellSendKeys(const QString& keys, bool wait) {
    const QString k = keys.toLower();
    if (k != QStringLiteral("{tab}") && k != QStringLiteral("+{tab}")) return;
    const bool forward = k == QStringLiteral("{tab}");
    if (wait) moveFocus(forward);
    else QTimer::singleShot(0, qApp, [forward] { moveFocus(forward); });
}

QString Hash(const QString& text) {
    return logAndRethrow("Gm2001", "Hash", [&] { return shifted(text, kHashShift); });
}

QString Recover(const QString& text) {
    return logAndRethrow("Gm2001", "Recover", [&] { return shifted(text, -kHashShift); });
}

}  // namespace Gm
