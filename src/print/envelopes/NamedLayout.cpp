/*
 * Saves a settings window's layout under a name the user picks and loads it back, and turns layout
 * records into lines and back. The menu handler knows nothing of the fields: the window passes one
 * function that yields its lines and one that takes lines read from a file. The record's lines and
 * read must keep the same order, since a value is known only by its line number.
 */
#include "print/envelopes/NamedLayout.h"

#include "platform/AppError.h"
#include "platform/text/Format.h"
#include "platform/text/Val.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Ui.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/GmSys.h"
#include "shared/SettingsFile.h"
#include "shell/frmMyFile.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>
#include <cmath>
#include <optional>

namespace NamedLayout {

// The ending is matched in either case, so "A.TXT" stays as it is while "a.dat" becomes
// "a.dat.txt".
QString withTxt(const QString& path) {
    if (path.right(4).compare(QStringLiteral(".txt"), Qt::CaseInsensitive) == 0) return path;
    return path + QStringLiteral(".txt");
}

namespace {

std::optional<QString> choose(const NamedLayoutKind& kind, bool open, QWidget* window) {
    const QDir home(gAppPath);
    // Made before the dialog opens, as the dialog starts in this folder.
    home.mkpath(QStringLiteral("인쇄폼저장/") + kind.folder);
    ui::FileDialogRequest r;
    r.kind = open ? ui::FileDialogRequest::Kind::Open : ui::FileDialogRequest::Kind::Save;
    r.title = open ? kind.openTitle : kind.saveTitle;
    r.filters = {{QStringLiteral("(*.txt)"), {QStringLiteral("*.txt")}}};
    r.initialDir = home.filePath(QStringLiteral("인쇄폼저장/") + kind.folder);
    r.parent = window;
    std::optional<QString> chosen = ui::fileDialog(r);
    if (!chosen || chosen->isEmpty()) return std::nullopt;
    // Keeps the name as chosen, before .txt is added.
    gFileName = *chosen;
    return withTxt(*chosen);
}

void failed(const NamedLayoutKind& kind, const QString& text, const std::exception& e) {
    ErrLog(QString::fromUtf8(kind.source), QStringLiteral("mnuFileOpen_Click"), e);
    ui::message(text, ui::Buttons::Ok, ui::Icon::Exclamation, gAppTitle);
}

}  // namespace

// Index 0 opens, any other saves. False means cancelled, overwriting declined or failed, and the
// window's title then stays unchanged.
bool mnuFileOpen_Click(int index, const NamedLayoutKind& kind, QWidget* window,
                       const std::function<QStringList()>& lines,
                       const std::function<void(const QStringList&)>& apply) {
    const std::optional<QString> path = choose(kind, index == 0, window);
    if (!path) return false;
    if (index == 0) {
        QStringList read;
        try {
            if (!QFileInfo(*path).isFile()) throw AppError(53, QStringLiteral("File not found"));
            read = SettingsFile::readLines(*path);
        } catch (const std::exception& e) {
            failed(kind, kind.openFailed, e);
            return false;
        }
        // Surplus lines are cut off, but a short file goes through as it is, so apply must cope
        // with fewer lines.
        if (read.size() > kind.lines) read = read.mid(0, kind.lines);
        apply(read);
    } else {
        // Asked about the path with .txt added, which can differ from the name picked in the
        // dialog.
        if (QFileInfo::exists(*path) &&
            ui::message(kind.existsText, ui::Buttons::YesNo, ui::Icon::Question, kind.existsTitle) != ui::Answer::Yes)
            return false;
        try {
            // Inside the try, so an exception while the lines are gathered is reported like a
            // failed write.
            SettingsFile::writeLines(*path, lines());
        } catch (const std::exception& e) {
            failed(kind, kind.saveFailed, e);
            return false;
        }
    }
    if (window) window->setWindowTitle(kind.captionPrefix + *path);
    return true;
}

}  // namespace NamedLayout

namespace {


// Mark entries 4 and 7 are free text and pass through unchanged; the others are written and read
// as numbers.
bool isMarkNumber(int i) { return i != 4 && i != 7; }

int roundWhole(double v) { return text::whole<int>(v); }

}  // namespace

template <int Boxes>
QStringList BoxLayoutRecord<Boxes>::lines() const {
    QStringList out;
    for (const QString& t : texts) out << t;
    for (int c : checks) out << SettingsFile::formatNumber(c);
    for (int i = 0; i < 8; ++i)
        out << (isMarkNumber(i) ? SettingsFile::formatNumber(text::Val(mark[i])) : mark[i]);
    for (double b : boxes) out << SettingsFile::formatNumber(b);
    out << SettingsFile::formatNumber(senderPosition);
    return out;
}

template <int Boxes>
void BoxLayoutRecord<Boxes>::read(const QStringList& lines) {
    // Texts take indexes 0..5, checks 6..8, the mark 9..16 and the box pairs start at 17, so six
    // boxes end at 28. Fields a short list does not reach keep the values they had, except the
    // sender position, which becomes 0.
    const int n = static_cast<int>(lines.size());
    for (int i = 0; i < 6 && i < n; ++i) texts[i] = lines[i];
    for (int i = 0; i < 3 && 6 + i < n; ++i) checks[i] = roundWhole(SettingsFile::number(lines[6 + i]));
    for (int i = 0; i < 8 && 9 + i < n; ++i)
        mark[i] = isMarkNumber(i) ? QString::number(SettingsFile::number(lines[9 + i]), 'g', 15) : lines[9 + i];
    for (int i = 0; i < 2 * Boxes && 17 + i < n; ++i) boxes[i] = roundWhole(SettingsFile::number(lines[17 + i]));
    senderPosition = n >= kLines ? roundWhole(SettingsFile::number(lines[kLines - 1])) : 0;
}

// The member bodies are visible only here, so a record with another number of boxes needs its own
// line.
template struct BoxLayoutRecord<6>;
template struct BoxLayoutRecord<7>;
