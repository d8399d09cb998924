// The delivery-code download that keeps JBCode in step with the service.
#include "postal/ZipDb.h"

#include "platform/ui/Ui.h"
#include "shared/Api.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shell/EndProgram.h"

namespace {

const QString kTable = QStringLiteral("JBCode");

// Replaces the table's rows in one go: a reply that cannot be stored whole
// leaves the old table as it was.
void refill(dao::Database& db, const ZipDb::JBCodeReply& reply) {
    dao::Transaction t(db);
    db.Execute(QStringLiteral("DELETE FROM JBCode"));
    const QString insert = QStringLiteral(
        "INSERT INTO JBCode (zipcode, jjkuk_no, jjkuk_name, bdkuk_no, bdkuk_name, jbTeam_no, jbKu_no) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)");
    for (const QStringList& row : reply.rows) {
        QVariantList values;
        for (const QString& f : row) values << f;
        db.Execute(insert, values);
    }
    t.commit();
}

void JBCode2_API() {
    const ZipDb::JBCodeReply reply =
        ZipDb::parseJBCodeReply(Api::HttpGet(Api::ServiceBase() + QStringLiteral("/api/auth/jbcode")));
    if (reply.lineCount == 0) return;
    try {
        dao::Database db = dao::Database::Open(ZipDb::path());
        const qint64 rows = db.Scalar(QStringLiteral("SELECT count(*) FROM JBCode")).toLongLong();
        if (rows > 0 && rows == reply.lineCount) return;
        try {
            refill(db, reply);
        } catch (const AppError& e) {
            // A reply that is no delivery-code table (an error page answered
            // with 200) is a failed download, not a fault of the table.
            if (e.number != dao::err::TooLong) throw;
            ErrLog(QStringLiteral("Api"), QStringLiteral("JBCode2_API"), e);
        }
    } catch (const AppError& e) {
        ErrLog(QStringLiteral("Api"), QStringLiteral("JBCode2_API"), e);
        if (e.number == 91) {
            ui::message(QStringLiteral("데이타를 열려있거나 오류가 있습니다.\r\n재부팅하거나 프로그램을 다시 설치해 주세요"),
                        ui::Buttons::Ok, ui::Icon::None, gAppTitle);
            endProgramNow();
        } else if (e.number == dao::err::NotWritable) {
            ui::message(QStringLiteral("공유된 폴더가 읽기전용입니다. 다른사용자가 \r\n쓰기 가능하도록 공유하신후 실행해 주세요"),
                        ui::Buttons::Ok, ui::Icon::None, gAppTitle);
            endProgramNow();
        } else {
            ui::info(e.description, gAppTitle);
        }
    }
}

}  // namespace

namespace Api {

void gsTableDefJBCode2() { logAndRethrow("Api", "gsTableDefJBCode2", [] { JBCode2_API(); }); }

}  // namespace Api
