/*
 * Fills the empty 참고12 texts of the print work table before a print. psJBCodeFill walks the rows,
 * seeks each postal code in the local JBCode table and turns to psJBApiFind, the cached service
 * lookup, just when there is no match. A text found goes into the work row and, if the member's
 * own field is still empty, into the member table too. A walk that reaches its end closes with one
 * line in the day's log.
 */
#include "postal/JBCodeFill.h"

#include "platform/sys/Sys.h"
#include "platform/text/Cp949.h"
#include "postal/AddressSearch.h"
#include "postal/DeliveryCode.h"
#include "postal/ZipDb.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"
#include "shared/MemberState.h"
#include "shared/Workspace.h"
#include "shared/frmMsg.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace JBCodeFill {
namespace {

// Both limits cut the same text: the work row gets its first 55 characters, the member row up to
// 100.
constexpr int kWorkTextChars = 55;   // the work row keeps the start of the text
constexpr int kMemberTextChars = 100;  // 참고12 of the member table

QString textOf(const dao::Recordset& rs, const char* column) {
    const QVariant v = rs.Value(QString::fromUtf8(column));
    return v.isNull() ? QString() : v.toString();
}

}  // namespace

// The address is not part of the key, so the first row with a postal code settles the answer for
// all later rows with that code in the run.
QString psJBApiFind(Cache& JBApi, const QString& postalCode, const QString& address) {
    const QString key = QStringLiteral("Z") + postalCode;
    const auto found = JBApi.constFind(key);
    if (found != JBApi.cend()) return *found;
    QString text;
    try {
        text = Api::GetJBCode3(postalCode, address);
    } catch (const std::exception& e) {
        ErrLog(QStringLiteral("PrintHw"), QStringLiteral("psJBApiFind"), e);
    }
    // A failed lookup is stored as an empty text too, so the same code does not cause another
    // request and another wait for each row.
    JBApi.insert(key, text);
    return text;
}

void psJBCodeLog(const QString& message) {
    try {
        const QDir program(sys::programFolder());
        program.mkpath(QStringLiteral("Log"));
        QFile f(program.filePath(QStringLiteral("Log/") + sys::today().toString(QStringLiteral("yyyyMMdd")) +
                                 QStringLiteral(".log")));
        if (!f.open(QIODevice::Append)) return;
        f.write(Cp949::encode(sys::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
                              QStringLiteral("\tPrintHw\tpsJBCodeFill\t") + message + QStringLiteral("\r\n")));
    } catch (...) {
    }
}

Counts psJBCodeFill(Cache& JBApi) {
    // Answers of an earlier run are dropped, failures included, so those codes get a new try.
    JBApi = {};
    Counts c;
    bool noteShown = false;
    try {
        dao::Recordset rs = gDbWork.OpenRecordset(
            QStringLiteral("select * from") + gWorkTable + QStringLiteral("where 참고12 is null or trim(참고12) = ''"),
            dao::RecordsetType::Dynaset);
        c.n = rs.RecordCount();
        if (c.n == 0) return c;
        frmMsg::DisplayWithDoEvents(QStringLiteral("집배코드 찾는중... (%1건)").arg(c.n));
        noteShown = true;
        // The work table is this user's own file: its rows go in one transaction,
        // kept also when the walk stops. The member table is shared and written row by row.
        gDbWork.BeginTrans();
        // The destructor commits on every way out of the try block, and on an exception it runs
        // before the handler below. It must not throw, since an exception leaving it during
        // unwinding would end the program.
        struct Commit {
            ~Commit() {
                try {
                    if (gDbWork.inTransaction()) gDbWork.CommitTrans();
                } catch (...) {
                }
            }
        } commit;
        for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext()) {
            if ((c.m + c.k) % 20 == 0) QCoreApplication::processEvents();
            // The value 1 selects the second address set, 우편번호2 with 주소21 and 주소22; anything else
            // selects the first.
            const bool home = textOf(rs, "배달장소") == u"1";
            const QString code = Gm::Trim(textOf(rs, home ? "우편번호2" : "우편번호1").remove(u'-'));
            const QString address =
                Gm::Trim(textOf(rs, home ? "주소21" : "주소11") + u' ' + textOf(rs, home ? "주소22" : "주소12"));
            if (code.size() != 5) continue;
            QString key, text;
            gRsJbCode.Seek(QStringLiteral("="), {code});
            if (!gRsJbCode.NoMatch()) {
                key = Gm::Trim(textOf(gRsJbCode, "bdkuk_no"));
                text = DeliveryCode::text(gRsJbCode);
            } else {
                text = psJBApiFind(JBApi, code, address);
                if (!text.isEmpty()) {
                    key = text.section(u'|', 0, 0);
                    ++c.k;
                }
            }
            // A row without a key stays empty, so the next fill selects it again.
            if (key.isEmpty()) continue;
            rs.Edit();
            rs.setValue(QStringLiteral("참고12"), text.left(kWorkTextChars));
            rs.Update();
            // Text that is empty or not a number converts to 0, which keeps the member table
            // untouched for that row.
            const qint64 codeman = qint64(textOf(rs, "codeman").toDouble());
            // Only a member whose own text is still empty gets it, found by its
            // row: another member may carry the same number.
            const QVariant row = rs.Value(kMemberRow);
            if (codeman > 0 && !row.isNull())
                gDbMember.Execute(QStringLiteral("update 회원명부 set 참고12 = ? where rowid = ? and "
                                                 "(참고12 is null or trim(참고12) = '')"),
                                  {text.left(kMemberTextChars), row});
            // Counted after both writes: if the member update throws, the work row keeps its text
            // but is missing from m.
            ++c.m;
        }
    } catch (const std::exception& e) {
        // The counts reached so far are returned, without the summary line in the log.
        ErrLog(QStringLiteral("PrintHw"), QStringLiteral("psJBCodeFill"), e);
        if (noteShown) frmMsg::Unload();
        return c;
    }
    frmMsg::Unload();
    psJBCodeLog(QStringLiteral("집배코드 채움 대상 %1건, 넣음 %2건 (API %3건)").arg(c.n).arg(c.m).arg(c.k));
    return c;
}

}  // namespace JBCodeFill
