/*
 * Copies the selected members with their dues rows from the open database into another member
 * file. mnuBlockSave_Click picks the target, refuses the open file itself, and creates a new file
 * from the template or checks an existing one. copyMembers then moves the list from bookmark to
 * bookmark, and copyOne writes each member in a transaction of its own. The list is shared with
 * the caller, so its position is set again after the copying.
 */
#include "members/MemberDb.h"
#include "members/BlockSave.h"

#include "members/DbChoice.h"
#include "members/DbOpen.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Ui.h"
#include "shared/AppTitle.h"
#include "shared/DbPath.h"
#include "shared/ErrLog.h"
#include "shared/GmSys.h"
#include "shell/frmMyFile.h"

#include <QDir>
#include <QFileInfo>

namespace BlockSave {

namespace {

constexpr const char* kSource = "Top";
constexpr const char* kProcedure = "mnuBlockSave_Click";

// The member's dues rows in the open file.
dao::Recordset duesOf(dao::Database& source, const QVariant& codeman) {
    return source.OpenRecordset(QStringLiteral("SELECT * FROM 금액 WHERE 회원번호 = ?"), dao::RecordsetType::Snapshot,
                                {codeman});
}

// Expects list to stand on the member to copy. An error before the commit leaves neither the
// member nor part of the dues in the target.
void copyOne(dao::Database& source, dao::Recordset& list, dao::Database& target) {
    const int codemanAt = list.FieldIndex(QStringLiteral("codeman"));
    const QVariant codeman = list.Value(codemanAt);
    dao::Recordset dues = duesOf(source, codeman);

    dao::Transaction trans(target);
    // A free number is kept; a taken one gives way to the file's largest + 1.
    QVariant number = codeman;
    // If 12 is taken and the largest number in the target is 340, the member becomes 341.
    if (target.Scalar(QStringLiteral("SELECT count(*) FROM 회원명부 WHERE codeman = ?"), {codeman}).toLongLong() > 0)
        number = target.Scalar(QStringLiteral("SELECT max(codeman) + 1 FROM 회원명부"));

    dao::Recordset members = target.OpenRecordset(QStringLiteral("SELECT * FROM 회원명부"));
    members.AddNew();
    // Fields are copied by position, not by name, so both tables need the same column order. The
    // target's last field is left out of the loop because it takes the number chosen above.
    const int last = members.FieldCount() - 1;
    for (int i = 0; i < last && i < list.FieldCount(); ++i)
        if (i != codemanAt) members.setValue(i, list.Value(i));
    members.setValue(last, number);
    members.Update();

    if (dues.RecordCount() > 0) {
        // Dues rows can exist under a number that no member holds. They are removed so that they
        // do not mix with the copied ones; a member without dues leaves them untouched.
        target.Execute(QStringLiteral("DELETE FROM 금액 WHERE 회원번호 = ?"), {number});
        dao::Recordset rows = target.OpenRecordset(QStringLiteral("SELECT * FROM 금액"));
        for (dues.MoveFirst(); !dues.isEOF(); dues.MoveNext()) {
            rows.AddNew();
            // Starts at 1, so the first field is not carried over. The copied 회원번호 is still the
            // source's number, which is why it is overwritten after the loop.
            for (int i = 1; i < dues.FieldCount() && i < rows.FieldCount(); ++i) rows.setValue(i, dues.Value(i));
            rows.setValue(QStringLiteral("회원번호"), number);
            rows.Update();
        }
    }
    trans.commit();
}

}  // namespace

Result copyMembers(dao::Database& source, dao::Recordset& list, const QVector<dao::Bookmark>& selection,
                   const QString& target) {
    Result result;
    // An error while opening goes to the caller before anything is copied, whereas an error inside
    // the loop costs only that member.
    dao::Database db = MemberDb::openMemberFile(target);
    for (const dao::Bookmark b : selection) {
        try {
            list.setBookmark(b);
            copyOne(source, list, db);
            ++result.saved;
        } catch (const std::exception& e) {
            ErrLog(QString::fromUtf8(kSource), QString::fromUtf8(kProcedure), e);
            ++result.failed;
        }
    }
    return result;
}

bool isOpenDatabase(const QString& path, const QString& openFile) {
    const QFileInfo a(path), b(openFile);
    if (QDir::cleanPath(a.absoluteFilePath()).compare(QDir::cleanPath(b.absoluteFilePath()), Qt::CaseInsensitive) == 0)
        return true;
    // The same file under another name (a link, a folder given twice).
    return a.exists() && b.exists() && a.canonicalFilePath() == b.canonicalFilePath();
}

void mnuBlockSave_Click(dao::Database& source, dao::Recordset& list, const QVector<dao::Bookmark>& selection,
                        bool& busy) {
    const QString target = DbOpen::chooseMemberFile(ui::FileDialogRequest::Kind::Open, QStringLiteral("블럭 저장"));
    if (target.isEmpty()) return;
    gFileName = target;
    if (isOpenDatabase(target, gDbPath + gDbName)) {
        ui::message(QStringLiteral("현재 열려진 데이타베이스(") + gDbName +
                        QStringLiteral(")에는 블럭복사를 할 수\r\n"
                                       "없습니다. 새화일 만들기를 하시거나, 다른 데이타베이스를 선택해 주세요"),
                    ui::Buttons::Ok, ui::Icon::None, gAppTitle);
        return;
    }
    if (!QFileInfo::exists(target)) {
        // If the template cannot be copied, trap gives false and nothing more is done.
        if (!trap(kSource, kProcedure, [&] { DbOpen::copyTemplate(target); })) return;
    } else if (!DbChoice::ChkDb(target, source)) {
        DbOpen::showNotMemberData();
        return;
    }

    busy = true;
    Result r;
    const bool opened = trap(kSource, kProcedure, [&] { r = copyMembers(source, list, selection, target); });
    busy = false;
    // copyMembers has moved the list, so it goes back to the first selected row. A failure to do
    // so is ignored, as the result still has to be reported.
    if (!selection.isEmpty()) {
        try {
            list.setBookmark(selection.first());
        } catch (const std::exception&) {
        }
    }
    if (!opened) return;
    QString text = QString::number(r.saved) + QStringLiteral("명을 블럭 저장했습니다");
    if (r.failed > 0) text += QStringLiteral("\r\n") + QString::number(r.failed) + QStringLiteral("건은 처리하지 못했습니다");
    ui::message(text, ui::Buttons::Ok, ui::Icon::Information, gAppTitle);
}

}  // namespace BlockSave
