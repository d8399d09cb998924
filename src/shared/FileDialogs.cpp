/*
 * Wraps the platform's file and folder dialogs behind calls that return a path. The file calls
 * share one helper, which fills a dialog object step by step, runs it and reads the name back.
 * Each step has its own trap, so a failed setting is reported and the next step still runs. The
 * dialog methods catch their own errors too: those are logged without a message box.
 */
#include "shared/FileDialogs.h"

#include "platform/AppError.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Ui.h"
#include "shared/ErrLog.h"

#include <QFileInfo>
#include <limits>

namespace {

// "A|*.a|B|*.b;*.c" → {A: *.a}, {B: *.b *.c}; a description without a pattern is dropped.
QList<ui::FileFilter> parseFilter(const QString& filter) {
    QList<ui::FileFilter> filters;
    const QStringList items = filter.split(u'|');
    // Items are taken in pairs, so in "A|*.a|B" the lone B is dropped, while "A|" still yields A
    // with an empty pattern list.
    for (qsizetype i = 0; i + 1 < items.size(); i += 2) {
        QStringList patterns;
        for (const QString& p : items.at(i + 1).split(u';', Qt::SkipEmptyParts))
            if (!p.trimmed().isEmpty()) patterns << p.trimmed();
        filters.append({items.at(i), patterns});
    }
    return filters;
}

// A step of a one-call dialog: a failure is logged, shown, and forgotten.
template <class F>
void resumeNext(const char* procedure, F&& body) {
    // Catching here lets the caller go on to its next step; whatever the failed body would have
    // assigned keeps its earlier value.
    try {
        body();
    } catch (const std::exception& e) {
        const ErrInfo err = errInfoOf(e);
        ErrLog(QStringLiteral("publicClass"), QString::fromUtf8(procedure), err);
        ui::message(QString::number(err.number) + u'\t' + err.source + err.description,
                    ui::Buttons::Ok, ui::Icon::None, gAppTitle);
    }
}

qint16 toInt16(qint32 value) {
    // The bounds themselves pass: 32767 is returned, 32768 raises error 6.
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        throw AppError(6, QStringLiteral("Overflow"), gAppTitle);
    return static_cast<qint16>(value);
}

}  // namespace

QString clsFileShowSavePrivate::TrimNulls(const QString& text) {
    // Cuts at the first null: "a.txt\0b" gives "a.txt", and text without one comes back whole.
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.left(nul);
}

// True only when a name was chosen; fileName_ and fileTitle_ change in that case alone.
bool clsFileShowSavePrivate::FileShowSave(bool fOpen) {
    try {
        // The name shown first has to fit the dialog's buffer.
        if (fileName_.size() > kBufferLength)
            throw AppError(5, QStringLiteral("Invalid procedure call or argument"), gAppTitle);
        ui::FileDialogRequest request;
        request.kind = fOpen ? ui::FileDialogRequest::Kind::Open : ui::FileDialogRequest::Kind::Save;
        request.title = dialogTitle_;
        request.filters = parseFilter(filter_);
        // Callers count filters from 1 and the request from 0, so 1 selects the first entry of the
        // parsed list.
        request.filterIndex = filterIndex_ - 1;
        request.initialDir = initialDir_;
        request.fileName = fileName_;
        request.defaultExt = defaultExt_;
        request.fileMustExist = (flags_ & OFN_FILEMUSTEXIST) != 0;
        request.confirmOverwrite = (flags_ & OFN_OVERWRITEPROMPT) != 0;
        request.parent = hwndParent_;
        const std::optional<QString> chosen = ui::fileDialog(request);
        if (!chosen || chosen->isEmpty()) return false;
        fileName_ = TrimNulls(*chosen);
        // Taken from the name already trimmed above, so the order of these two lines matters.
        fileTitle_ = TrimNulls(QFileInfo(fileName_).fileName());
        return true;
    } catch (const std::exception& e) {
        // Swallowed here, so the caller's own trap sees no error and shows no box.
        ErrLog(QStringLiteral("clsFileShowSavePrivate"), QStringLiteral("FileShowSave"), e);
        return false;
    }
}

QString clsBrowse4FolderPrivate::BrowseForFolder(QWidget* lngHwnd, const QString& strPrompt) {
    try {
        ui::FileDialogRequest request;
        request.kind = ui::FileDialogRequest::Kind::Folder;
        request.prompt = strPrompt;
        request.parent = lngHwnd;
        // A cancelled dialog gives an empty string, the same result as a failure.
        return ui::fileDialog(request).value_or(QString());
    } catch (const std::exception& e) {
        ErrLog(QStringLiteral("clsBrowse4FolderPrivate"), QStringLiteral("BrowseForFolder"), e);
        return {};
    }
}

// The procedure name serves only to label the log lines of failed steps.
QString publicClass::fileDlgRet(const char* procedure, bool fOpen, const QString& strDialogTitle,
                                qint32 lngFilterIndex, const QString& strFilter,
                                const QString& strInitDir) {
    clsFileShowSavePrivate dialog;
    QString result;
    resumeNext(procedure, [&] { dialog.DialogTitle(strDialogTitle); });
    resumeNext(procedure, [&] { dialog.filter(strFilter); });
    // An index of 40000 fails in toInt16 before the setter runs: the error is shown, the index
    // stays as it was and the dialog still opens.
    resumeNext(procedure, [&] { dialog.FilterIndex(toInt16(lngFilterIndex)); });
    resumeNext(procedure, [&] { dialog.InitialDir(strInitDir); });
    resumeNext(procedure, [&] { dialog.hwndParent(nullptr); });
    // The returned bool is not kept, so a cancel is not told apart from a failure here.
    resumeNext(procedure, [&] { dialog.FileShowSave(fOpen); });
    resumeNext(procedure, [&] { result = dialog.FileName(); });
    return result;
}

QString publicClass::FileOpenDlgRet(const QString& strDialogTitle, qint32, qint32 lngFilterIndex,
                                    const QString& strFilter, const QString& strInitDir) {
    return fileDlgRet("FileOpenDlgRet", true, strDialogTitle, lngFilterIndex, strFilter, strInitDir);
}

QString publicClass::FileSaveDlgRet(const QString& strDialogTitle, qint32, qint32 lngFilterIndex,
                                    const QString& strFilter, const QString& strInitDir) {
    return fileDlgRet("FileSaveDlgRet", false, strDialogTitle, lngFilterIndex, strFilter, strInitDir);
}

QString publicClass::BrowseForFolderRet(const QString& strPrompt) {
    QString result;
    // The result is declared outside the trapped step, so it is still empty if that step throws.
    resumeNext("BrowseForFolderRet", [&] {
        clsBrowse4FolderPrivate browser;
        result = browser.BrowseForFolder(nullptr, strPrompt);
    });
    return result;
}
