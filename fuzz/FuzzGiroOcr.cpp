// Giro OCR result files the user picks, booked into a member database of the
// file's giro account: header, data records, the arrears rule, the report.
#include "FuzzInput.h"
#include "dues/GiroOcr.h"
#include "members/MemberDb.h"
#include "platform/AppError.h"
#include "platform/dao/Dao.h"
#include "shared/GmSys.h"

#include <QDir>

namespace {

// A program folder whose data folder holds one member database of account
// 1234567, with members whose codes the seeds pay.
struct Folder {
    QTemporaryDir home;
    QString data = home.filePath(QStringLiteral("데이타"));
    Folder() {
        gAppPath = home.path() + u'/';
        QDir().mkpath(data);
        const QString path = QDir(data).filePath(QStringLiteral("Member.mdb"));
        MemberDb::copyTemplateTo(path);
        dao::Database db = dao::Database::Open(path);
        db.Execute(QStringLiteral("INSERT INTO viriAdd (ViriNo) VALUES (?)"), {QStringLiteral("1234567")});
        const char* codes[] = {"00123", "456", "12-34567-890"};
        for (int i = 0; i < 3; ++i) {
            const qint64 codeman = 1000000 + i;
            db.Execute(QStringLiteral("INSERT INTO 회원명부 (참고14, codeman) VALUES (?, ?)"),
                       {QString::fromUtf8(codes[i]), codeman});
            for (int month = 0; month < 3; ++month)
                db.Execute(QStringLiteral("INSERT INTO 금액 (회원번호, 년도, 월, 금액, 납입여부, 납입날짜) "
                                          "VALUES (?, 2024, ?, 10000, 0, '')"),
                           {codeman, month});
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ensureApp();
    static Folder folder;
    // A file booked once is refused the next time: each input under a name of its own.
    static int run = 0;
    const fuzz::InputFile in(data, size, QStringLiteral("GR15%1.txt").arg(++run).toUtf8().constData());
    GiroOcr::Job job;
    job.filePath = in.path();
    job.dataFolder = folder.data + u'/';
    job.today = QDate(2024, 1, 20);
    job.arrears = size % 2 == 1;
    try {
        const GiroOcr::Result r = GiroOcr::book(job);
        (void)GiroOcr::reportText(r);
        (void)GiroOcr::summaryText(r, in.path());
        (void)GiroOcr::notFoundMessage(r.notFound);
        (void)GiroOcr::skippedMessage(r);
    } catch (const AppError&) {
    }
    return 0;
}
