#include "members/MemberDb.h"

#include "dues/ResultSheets.h"

#include "platform/sys/Sys.h"
#include "platform/ui/Ui.h"
#include "shared/DatedDues.h"
#include "shared/DbTemplate.h"
#include "shared/ErrLog.h"
#include "shared/MemberRow.h"
#include "shared/SettingsFile.h"
#include "shared/PassOver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using dao::FieldDef;

namespace MemberDb {

const QVector<FieldDef>& memberFields() {
    static const QVector<FieldDef> fields = [] {
        QVector<FieldDef> f;
        const auto text = [&](const char* name, int size) { f << FieldDef::text(QString::fromUtf8(name), size); };
        text("일자", 10);
        text("성명", 50);
        text("직책", 50);
        text("주소11", 100);
        text("주소12", 100);
        text("우편번호1", 7);
        text("주소21", 100);
        text("주소22", 100);
        text("우편번호2", 7);
        text("회사명", 50);
        for (int i = 1; i <= 5; ++i) text(QStringLiteral("전화%1").arg(i).toUtf8().constData(), 20);
        text("홈페이지", 100);
        text("이메일", 100);
        text("비고1", 50);
        text("비고2", 50);
        text("그룹", 50);
        for (int i = 1; i <= 11; ++i) text(QStringLiteral("참고%1").arg(i).toUtf8().constData(), 50);
        text("참고12", 100);
        text("참고13", 50);
        text("참고14", kCustomerCodeSize);
        text("입력일시", 10);
        text("인쇄추가", 10);
        text("배달장소", 10);
        f << FieldDef::memo(QStringLiteral("메모1")) << FieldDef::memo(QStringLiteral("메모2"));
        text("납입유무", 10);
        text("분기구분", 10);
        text("가입년월일", 10);
        f << FieldDef::longInt(QStringLiteral("codeman"));
        return f;
    }();
    return fields;
}

void createTables(dao::Database& db) {
    dao::Transaction t(db);
    dao::TableDef members;
    members.name = QStringLiteral("회원명부");
    members.fields = memberFields();
    members.indexes = {{QStringLiteral("codeman"), {QStringLiteral("codeman")}, false, false}};
    members.indexes += listIndexes();
    db.Append(members);

    dao::TableDef dues;
    dues.name = QStringLiteral("금액");
    FieldDef amount = FieldDef::longInt(QStringLiteral("금액"));
    amount.defaultValue = 0;
    FieldDef paid = FieldDef::longInt(QStringLiteral("납입여부"));
    paid.defaultValue = 0;
    dues.fields = {FieldDef::longInt(QStringLiteral("회원번호")), FieldDef::longInt(QStringLiteral("년도")),
                   FieldDef::longInt(QStringLiteral("월")), amount, paid,
                   FieldDef::text(QStringLiteral("납입날짜"), 10)};
    dues.indexes = {{QStringLiteral("PrimaryKey"),
                     {QStringLiteral("회원번호"), QStringLiteral("년도"), QStringLiteral("월")}, true, true}};
    dues.indexes += duesIndexes();
    db.Append(dues);

    dao::TableDef giro;
    giro.name = QStringLiteral("viriAdd");
    giro.fields = {FieldDef::text(QStringLiteral("ViriNo"), 20)};
    db.Append(giro);
    t.commit();
}

dao::Database openMemberFile(const QString& path, const dao::OpenOptions& options) {
    dao::Database db = dao::Database::Open(path, options);
    if (!options.readOnly) upgrade(db);
    return db;
}

namespace {

const dao::IndexDef* findIndex(const dao::TableDef& t, const QString& name) {
    for (const dao::IndexDef& ix : t.indexes)
        if (ix.name.compare(name, Qt::CaseInsensitive) == 0) return &ix;
    return nullptr;
}

bool sameForm(const dao::IndexDef& a, const dao::IndexDef& b) {
    if (a.fields.size() != b.fields.size() || a.unique != b.unique || a.where != b.where) return false;
    for (qsizetype i = 0; i < a.fields.size(); ++i)
        if (a.fields[i].compare(b.fields[i], Qt::CaseInsensitive) != 0) return false;
    return true;
}

}  // namespace

const QVector<dao::IndexDef>& listIndexes() {
    // The list opens ordered by name then telephone unless the user chose
    // otherwise; every further index slows each bulk write, so only these.
    static const QVector<dao::IndexDef> ix = {
        {QStringLiteral("성명"), {QStringLiteral("성명"), QStringLiteral("전화1")}, false, false}};
    return ix;
}

QStringList datedRows() { return {DatedDues::paidRows(), DatedDues::unpaidRows()}; }

const QVector<dao::IndexDef>& duesIndexes() {
    // The payer and non-payer searches: paid state first. The member comes
    // next, so that a member's own unpaid rows (the balance of every record
    // move) are found through it as quickly as through the key.
    // The payment-date search finds its rows by date; the member, year,
    // month and paid state beside it spare a read of each dues row. Only dated rows are
    // held: the many undated unpaid rows cost nothing. The paid and the
    // unpaid dated rows have an index each, so that clearing the unpaid
    // rows' dates touches only the small one; the search names both
    // conditions as they stand.
    // The result-sheet booking asks which members have an amount below 0 or
    // no whole number; such rows are rare, so the index costs the writes
    // next to nothing.
    static const QVector<dao::IndexDef> ix = {
        {QStringLiteral("납입검색"),
         {QStringLiteral("납입여부"), QStringLiteral("회원번호"), QStringLiteral("년도"), QStringLiteral("월")}, false, false},
        {QStringLiteral("납입날짜"),
         {QStringLiteral("납입날짜"), QStringLiteral("회원번호"), QStringLiteral("년도"), QStringLiteral("월"), QStringLiteral("납입여부")},
         false, false, DatedDues::paidRows()},
        {DatedDues::kUnpaidIndex,
         {QStringLiteral("납입날짜"), QStringLiteral("회원번호"), QStringLiteral("년도"), QStringLiteral("월"), QStringLiteral("납입여부")},
         false, false, DatedDues::unpaidRows()},
        {QStringLiteral("이상금액"), {QStringLiteral("회원번호")}, false, false, ResultSheets::oddAmounts()}};
    return ix;
}

void upgrade(dao::Database& db) {
    try {
        const std::optional<dao::TableDef> members = db.GetTableDef(QStringLiteral("회원명부"));
        if (!members) return;
        const std::optional<dao::TableDef> dues = db.GetTableDef(QStringLiteral("금액"));
        dao::TableDef wanted = *members;
        bool widen = false;
        for (FieldDef& f : wanted.fields) {
            if (f.type == dao::FieldType::Text && f.name.compare(QStringLiteral("참고14"), Qt::CaseInsensitive) == 0 &&
                f.size > 0 && f.size < kCustomerCodeSize) {
                f.size = kCustomerCodeSize;
                widen = true;
            }
        }
        QVector<dao::IndexDef> memberAdds, duesAdds, duesReplaced;
        const auto hasColumns = [](const dao::TableDef& t, const dao::IndexDef& ix) {
            for (const QString& f : ix.fields)
                if (t.fieldIndex(f) < 0) return false;
            return true;
        };
        for (const dao::IndexDef& ix : listIndexes())
            if (!findIndex(*members, ix.name) && hasColumns(*members, ix)) memberAdds << ix;
        if (dues)
            for (const dao::IndexDef& ix : duesIndexes()) {
                if (!hasColumns(*dues, ix)) continue;
                // An index of an older form would leave the searches that
                // count on this one without it.
                const dao::IndexDef* had = findIndex(*dues, ix.name);
                if (!had) duesAdds << ix;
                else if (!sameForm(*had, ix)) {
                    duesReplaced << *had;
                    duesAdds << ix;
                }
            }
        if (!widen && memberAdds.isEmpty() && duesAdds.isEmpty()) return;
        dao::Transaction t(db);
        if (widen) {
            wanted.indexes += memberAdds;
            db.RebuildTable(wanted);
        } else {
            for (const dao::IndexDef& ix : memberAdds) db.CreateIndex(members->name, ix);
        }
        for (const dao::IndexDef& ix : duesReplaced) db.DropIndex(dues->name, ix.name);
        for (const dao::IndexDef& ix : duesAdds) db.CreateIndex(dues->name, ix);
        t.commit();
    } catch (const std::exception& e) {
        ErrLog(QStringLiteral("MemberDb"), QStringLiteral("upgrade"), e);
    }
}

QString templatePath() { return QDir(sys::programFolder()).filePath(QStringLiteral("MemberC.mdb")); }

void ensureTemplate() {
    const QString path = templatePath();
    if (QFileInfo::exists(path)) {
        // An older template would hand its narrow columns to every new file.
        if (QFileInfo(path).isWritable()) passOver([&] { openMemberFile(path); });
        return;
    }
    ensureTemplateFile(path, createTables);
}

QString trashPath() {
    // A leftover "휴지통.MDB" is the trash file, not a reason for a second one.
    return SettingsFile::resolve(QDir(sys::programFolder()).filePath(QStringLiteral("데이타/휴지통.mdb")));
}

bool copyTemplateTo(const QString& path) {
    ensureTemplate();
    QDir().mkpath(QFileInfo(path).absolutePath());
    return QFile::copy(templatePath(), path);
}

void ensureTrashFile() {
    const QString path = trashPath();
    if (QFileInfo::exists(path)) return;
    if (!copyTemplateTo(path)) dao::raise(dao::err::NotWritable, path);
}

qint64 NextCodeman(dao::Database& db) {
    const QVariant top = db.Scalar(QStringLiteral("SELECT max(codeman) FROM 회원명부"));
    return top.isNull() ? 1000000 : top.toLongLong() + 1;
}

}  // namespace MemberDb

namespace {

// Whether every column of want fits into the column of have at its place.
bool holdsCopies(const dao::TableDef& have, const dao::TableDef& want) {
    if (have.fields.size() < want.fields.size()) return false;
    for (int i = 0; i < int(want.fields.size()); ++i) {
        const FieldDef& h = have.fields[i];
        const FieldDef& w = want.fields[i];
        if (w.type == dao::FieldType::Memo && h.type != dao::FieldType::Memo) return false;
        if (w.type == dao::FieldType::Text && h.type == dao::FieldType::Text && h.size > 0 && h.size < w.size)
            return false;
    }
    return true;
}

}  // namespace

void TableDefX(const QString& dbFile, const QVector<FieldDef>& listFields) {
    dao::Database db;
    trap("Top", "TableDefX", [&] {
        db = dao::Database::Open(dbFile);
        dao::TableDef t;
        t.name = QStringLiteral("중복테이블");
        const int n = int(listFields.size());
        for (int i = 0; i < n; ++i) {
            const FieldDef& src = listFields[i];
            if (i == n - 6 || i == n - 5) t.fields << FieldDef::memo(src.name);
            // A copy must hold what the member column holds: its own size, not a fixed 55.
            else if (src.type == dao::FieldType::Text && src.size > 0) t.fields << FieldDef::text(src.name, src.size);
            else if (src.type == dao::FieldType::Memo) t.fields << FieldDef::memo(src.name);
            else t.fields << FieldDef::text(src.name, 55);
        }
        t.fields << FieldDef::longInt(kMemberRow);
        for (const QString& name : db.TableNames()) {
            if (name.trimmed().toUpper() != QStringLiteral("중복테이블")) continue;
            // The table only ever holds the last result: one made narrower
            // (older files gave every text 55) is made again.
            if (holdsCopies(*db.GetTableDef(name), t)) return db.Close();
            db.Execute(QStringLiteral("DROP TABLE %1").arg(dao::quoteName(name)));
            break;
        }
        db.Append(t);
        db.Close();
    });
    db.Close();
}

TableDefLabelResult TableDefLabel(const QString& dbFile) {
    dao::Database db;
    try {
        db = dao::Database::Open(dbFile);
        if (!db.HasTable(QStringLiteral("항목이름"))) {
            dao::TableDef t;
            t.name = QStringLiteral("항목이름");
            for (int i = 0; i <= 34; ++i) t.fields << FieldDef::text(QStringLiteral("항목%1").arg(i), 20);
            db.Append(t);
        }
        db.Close();
        return TableDefLabelResult::Ok;
    } catch (const std::exception& e) {
        db.Close();
        const ErrInfo info = errInfoOf(e);
        ErrLog(QStringLiteral("Top"), QStringLiteral("TableDefLabel"), info);
        if (info.number == 91) {
            ui::message(QStringLiteral("데이타를 열려있거나 오류가 있습니다.\r\n재부팅하거나 프로그램을 다시 설치해 주세요"),
                        ui::Buttons::Ok, ui::Icon::None, gAppTitle);
            return TableDefLabelResult::EndProgram;
        }
        if (info.number == dao::err::NotWritable) {
            ui::message(QStringLiteral("공유된 폴더가 읽기전용입니다. 다른사용자가 \r\n쓰기 가능하도록 공유하신후 실행해 주세요"),
                        ui::Buttons::Ok, ui::Icon::None, gAppTitle);
            return TableDefLabelResult::EndProgram;
        }
        return TableDefLabelResult::Failed;
    }
}
