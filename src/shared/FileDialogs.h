#pragma once
// The file and folder dialogs behind small classes: set the properties, run
// the dialog, read the chosen path. publicClass does it in one call.
#include <QString>
#include <QtGlobal>

class QWidget;

// Open-file and save-file dialog. Every property is plain storage; texts
// start empty and numbers at 0.
class clsFileShowSavePrivate {
public:
    // The file dialog's option flags that this platform's dialog honours.
    static constexpr qint32 OFN_OVERWRITEPROMPT = 0x2;
    static constexpr qint32 OFN_FILEMUSTEXIST = 0x1000;
    // Length of the dialog's file-name buffers.
    static constexpr int kBufferLength = 260;

    QString DefaultExt() const { return defaultExt_; }
    void DefaultExt(const QString& strValue) { defaultExt_ = strValue; }
    QString DialogTitle() const { return dialogTitle_; }
    void DialogTitle(const QString& strValue) { dialogTitle_ = strValue; }
    QString FileName() const { return fileName_; }
    void FileName(const QString& strValue) { fileName_ = strValue; }
    QString FileTitle() const { return fileTitle_; }
    void FileTitle(const QString& strValue) { fileTitle_ = strValue; }
    // Descriptions and patterns in turn, a bar between every two:
    // "엑셀 파일|*.xls;*.xlsx|모든 파일|*.*".
    QString filter() const { return filter_; }
    void filter(const QString& strValue) { filter_ = strValue; }
    qint16 FilterIndex() const { return filterIndex_; }  // 1-based
    void FilterIndex(qint16 intValue) { filterIndex_ = intValue; }
    qint32 Flags() const { return flags_; }
    void Flags(qint32 eValue) { flags_ = eValue; }
    QWidget* hwndParent() const { return hwndParent_; }
    void hwndParent(QWidget* lngValue) { hwndParent_ = lngValue; }
    QString InitialDir() const { return initialDir_; }
    void InitialDir(const QString& strValue) { initialDir_ = strValue; }
    // Kept only: the buffers are always kBufferLength long.
    qint16 MaxFileSize() const { return maxFileSize_; }
    void MaxFileSize(qint16 intValue) { maxFileSize_ = intValue; }

    // The open dialog when fOpen, else the save dialog. True when the user
    // chose a file: FileName is then its full path, FileTitle its name.
    // False on cancel or failure (logged); both then stay as they were.
    bool FileShowSave(bool fOpen);

private:
    static QString TrimNulls(const QString& text);

    QString defaultExt_, dialogTitle_, fileName_, fileTitle_, filter_, initialDir_;
    qint16 filterIndex_ = 0;
    qint16 maxFileSize_ = 0;
    qint32 flags_ = 0;
    QWidget* hwndParent_ = nullptr;
};

// The folder browser.
class clsBrowse4FolderPrivate {
public:
    // The chosen folder (a trailing separator only on a root), "" on cancel.
    QString BrowseForFolder(QWidget* lngHwnd, const QString& strPrompt);
};

// One-call dialogs. A failing step is logged and shown, and the call goes on
// with its next step, so a failure gives "" rather than an error.
class publicClass {
public:
    // Flags is accepted and not passed on: the dialog runs with no flags.
    QString FileOpenDlgRet(const QString& strDialogTitle, qint32 Flags, qint32 lngFilterIndex,
                           const QString& strFilter, const QString& strInitDir);
    QString FileSaveDlgRet(const QString& strDialogTitle, qint32 Flags, qint32 lngFilterIndex,
                           const QString& strFilter, const QString& strInitDir);
    QString BrowseForFolderRet(const QString& strPrompt);

private:
    QString fileDlgRet(const char* procedure, bool fOpen, const QString& strDialogTitle,
                       qint32 lngFilterIndex, const QString& strFilter, const QString& strInitDir);
};
