/*
 * Lets the user pick a result workbook and books it through run(), with the variant deciding the
 * sheet layout and the remembered folder. The three button handlers differ only in variant and in
 * the procedure name used for logging.
 */
#include "dues/ResultSheetCommands.h"

#include "dues/LastFolder.h"
#include "shared/Account.h"
#include "shared/ErrLog.h"
#include "shared/FileDialogs.h"
#include "shell/frmMyFile.h"

namespace ResultSheets {

bool chooseAndRun(dao::Database& db, Variant v, const char* procedure) {
    // Lives outside the trapped body: a cancelled dialog or an error before the assignment leaves
    // it false.
    bool booked = false;
    trap("Top", procedure, [&] {
        const QString lastFolderFile = QString::fromUtf8(layoutOf(v).lastFolderFile);
        clsFileShowSavePrivate dialog;
        dialog.DialogTitle(QStringLiteral("화일 열기"));
        dialog.filter(QStringLiteral("(*.xls*)|*.xls*"));
        dialog.InitialDir(LastFolder::read(lastFolderFile));
        dialog.FileName(QString());
        if (!dialog.FileShowSave(true) || dialog.FileName().isEmpty()) return;
        gFileName = dialog.FileName();
        // Done before the booking, so the folder is remembered even when the sheet is then
        // refused.
        LastFolder::remember(lastFolderFile, dialog.FileName(), dialog.FileTitle());
        // A refused sheet or one without data rows counts as not booked.
        booked = run(db, v, dialog.FileName(), gUserId, procedure).end == Outcome::End::Done;
    });
    return booked;
}

}  // namespace ResultSheets

bool xCmdGetCMS_Click(dao::Database& db) {
    return ResultSheets::chooseAndRun(db, ResultSheets::Variant::Cms, "xCmdGetCMS_Click");
}
bool xCmdJaBank_Click(dao::Database& db) {
    return ResultSheets::chooseAndRun(db, ResultSheets::Variant::Bank, "xCmdJaBank_Click");
}
bool xCmdJaCms_Click(dao::Database& db) {
    return ResultSheets::chooseAndRun(db, ResultSheets::Variant::AutoTransfer, "xCmdJaCms_Click");
}
