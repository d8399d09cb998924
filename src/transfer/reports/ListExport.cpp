#include "transfer/reports/ListExport.h"

#include "platform/AppError.h"
#include "platform/Handoff.h"
#include "platform/sys/Sys.h"
#include "platform/text/Cp949.h"
#include "platform/ui/Ui.h"
#include "shared/AppTitle.h"
#include "shared/DbPath.h"
#include "shared/ErrLog.h"
#include "shared/InsertMany.h"
#include "shared/ListPositions.h"
#include "shared/MemberState.h"
#include "shared/PassOver.h"
#include "shared/SafeName.h"
#include "print/engine/PrintSelection.h"
#include "shared/Workspace.h"
#include "platform/sys/FileFault.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>
#include <optional>

namespace ListExport {

namespace {

const QString kSource = QStringLiteral("xFrmSetSun");
const QString kMemberTable = QStringLiteral("회원명부");
constexpr int kMaxText = 32000;
constexpr int kLoggedCells = 20;
constexpr int kBand = 0x9A9C9C;  // 154, 156, 156
constexpr int kWhite = 0xFFFFFF;
constexpr double kFontSize = 10;
constexpr int kMemberColumns = 34;

QString u(const char* s) { return QString::fromUtf8(s); }

// The select list: the member columns by their names at the given
// positions (NULL for no choice), then the two memos.
QString selectList(const QVector<dao::FieldDef>& fields, const QVector<int>& columns) {
    QStringList names;
    for (int n : columns)
        names << (n >= 0 && n < fields.size() ? dao::quoteName(fields[n].name) : QStringLiteral("NULL"));
    names << dao::quoteName(u("메모1")) << dao::quoteName(u("메모2"));
    return names.join(QStringLiteral(", "));
}

QString heading(const ListExportHost& host, int n) { return n >= 0 ? host.fieldCaption(n) : QString(); }

// 참고12 "123|…": the delivery office's number and the bar go.
QVariant withoutOfficeNumber(const QVariant& v) {
    const QString s = v.toString();
    if (s.size() >= 4 && s[3] == u'|') return s.mid(4);
    return v;
}

// How the selection reaches the work copy, worked out on the list before
// anything is copied: the work copy's columns, the list's value for each
// over the member row m, and the selected rows by their list positions.
struct Fill {
    QStringList cols, from;
    QVector<dao::Bookmark> rows;
    QVector<int> positions;    // -1 for a row that has left the list
    QVariantList listed;       // the member rows still listed, in selection order
    dao::Bookmark last = -1;
    QString memberPath;        // the member file's full path
    bool byRowId = false;      // the list's rows are its member table's rows by row id
    bool sameColumns = false;  // the work copy has the list's columns, by name and type, in its order
};

Fill planFill(ListExportHost& host, dao::Database& copy) {
    dao::Recordset& list = host.listRecordset();
    const std::optional<dao::TableDef> into = copy.GetTableDef(kMemberTable);
    if (!into) dao::raise(dao::err::NoSuchTable, kMemberTable);
    const QVector<dao::FieldDef>& fields = list.FieldDefs();
    const int columns = int(std::min(fields.size(), into->fields.size()));
    Fill f;
    f.sameColumns = fields.size() == into->fields.size();
    for (int i = 0; i < columns; ++i) {
        f.cols << dao::quoteName(into->fields[i].name);
        const QString source = QStringLiteral("m.") + dao::quoteName(fields[i].name);
        // 참고12 "123|…": the delivery office's number and the bar go.
        f.from << (into->fields[i].name == u("참고12")
                       ? QStringLiteral("CASE WHEN substr(%1, 4, 1) = '|' THEN substr(%1, 5) ELSE %1 END").arg(source)
                       : source);
        if (fields[i].name != into->fields[i].name || fields[i].type != into->fields[i].type) f.sameColumns = false;
    }
    f.rows = host.selectedRows();
    f.positions = positionsOf(list, f.rows);
    f.listed.reserve(f.rows.size());
    for (int k = 0; k < f.rows.size(); ++k)
        if (f.positions[k] >= 0) {
            f.last = f.rows[k];
            f.listed << f.rows[k];
        }
    f.byRowId = list.Updatable() && !gDbMember.Name().isEmpty();
    if (f.byRowId) f.memberPath = QFileInfo(gDbMember.Name()).absoluteFilePath();
    return f;
}

// Empties the work copy's 회원명부 and copies the selected rows into it, in
// selection order, by position, in one transaction. The rows of an editable
// list are copied file to file by one statement; between is called while the
// rows are gathered. Touches nothing but copy, so it may run on a thread of
// its own. The member file is only read, so it is only held for reading.
void copyByRowId(dao::Database& copy, const Fill& f, const std::function<void()>& between) {
    copy.Execute(QStringLiteral("ATTACH DATABASE ? AS src"), {f.memberPath});
    try {
        copy.Execute(QStringLiteral("CREATE TEMP TABLE sel (ord INTEGER PRIMARY KEY, r INTEGER)"));
        dao::Transaction t(copy, dao::Database::Locking::Deferred);
        copy.Execute(QStringLiteral("DELETE FROM main.%1").arg(dao::quoteName(kMemberTable)));
        insertMany(copy, QStringLiteral("INSERT INTO temp.sel (r)"), f.listed, between);
        copy.Execute(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %3 FROM temp.sel JOIN src.%1 AS m ON m.rowid = sel.r "
                                    "ORDER BY sel.ord")
                         .arg(dao::quoteName(kMemberTable), f.cols.join(u','), f.from.join(u',')));
        t.commit();
    } catch (...) {
        passOver([&] { copy.Execute(QStringLiteral("DROP TABLE IF EXISTS temp.sel")); });
        passOver([&] { copy.Execute(QStringLiteral("DETACH DATABASE src")); });
        throw;
    }
    copy.Execute(QStringLiteral("DROP TABLE temp.sel"));
    copy.Execute(QStringLiteral("DETACH DATABASE src"));
}

// Any other list is copied row by row from its values.
void copyRowByRow(dao::Recordset& list, dao::Database& copy, const Fill& f) {
    copy.Execute(QStringLiteral("DELETE FROM %1").arg(dao::quoteName(kMemberTable)));
    QStringList marks;
    for (qsizetype i = 0; i < f.cols.size(); ++i) marks << QStringLiteral("?");
    const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(dao::quoteName(kMemberTable), f.cols.join(u','), marks.join(u','));
    const int deliveryAt = list.FieldIndex(u("참고12"));
    dao::Transaction t(copy);
    for (int k = 0; k < f.rows.size(); ++k) {
        if (k % 100 == 0) QCoreApplication::processEvents();
        if (f.positions[k] < 0) continue;  // the row has left the list
        QVariantList values = list.ValuesAt(f.positions[k]).mid(0, f.cols.size());
        if (values.isEmpty()) continue;
        if (deliveryAt >= 0 && deliveryAt < values.size()) values[deliveryAt] = withoutOfficeNumber(values[deliveryAt]);
        copy.Execute(insert, values);
    }
    t.commit();
}

// The read-back query of the work copy, asked of the member file: what the
// work copy will hold, in the same order. Empty when the work copy's columns
// are not the list's, so that only the work copy can say what it holds.
QString memberSelect(const QVector<dao::FieldDef>& fields, const QVector<int>& columns, const Fill& f) {
    if (!f.byRowId || !f.sameColumns) return {};
    QStringList values;
    for (int n : columns) values << (n >= 0 && n < f.from.size() ? f.from[n] : QStringLiteral("NULL"));
    for (const char* memo : {"메모1", "메모2"}) {
        int at = -1;
        for (int i = 0; i < f.from.size(); ++i)
            if (fields[i].name.compare(u(memo), Qt::CaseInsensitive) == 0) at = i;
        if (at < 0) return {};
        values << f.from[at];
    }
    return QStringLiteral("SELECT %1 FROM temp.sel JOIN main.%2 AS m ON m.rowid = sel.r ORDER BY sel.ord")
        .arg(values.join(QStringLiteral(", ")), dao::quoteName(kMemberTable));
}

QString excelExport(ListExportHost& host, const QString& copyPath, const QVector<int>& columns, bool userOrder,
                    const char* procedure) {
    const QString proc = QString::fromUtf8(procedure);
    QString path;
    try {
        dao::Database copy = dao::Database::Open(copyPath);
        const Fill fill = planFill(host, copy);
        const QVector<dao::FieldDef>& fields = host.listRecordset().FieldDefs();
        const QString sql = QStringLiteral("SELECT %1 FROM %2").arg(selectList(fields, columns), dao::quoteName(kMemberTable));
        const QString fromMember = memberSelect(fields, columns, fill);

        // An editable list's rows are read from the member file while a
        // thread of its own fills the work copy from it; any other list fills
        // the work copy first and is read back from it.
        std::optional<dao::Database> member;
        std::optional<dao::ReadTransaction> oneState;
        std::unique_ptr<HandoffJob> filling;
        if (!fromMember.isEmpty()) {
            dao::OpenOptions reading;
            reading.readOnly = true;
            member = dao::Database::Open(fill.memberPath, reading);
            member->Execute(QStringLiteral("CREATE TEMP TABLE sel (ord INTEGER PRIMARY KEY, r INTEGER)"));
            insertMany(*member, QStringLiteral("INSERT INTO temp.sel (r)"), fill.listed);
            // Held for reading from before the copy reads it to the end of
            // this read, the member file cannot change between the two.
            oneState.emplace(*member);
            member->Scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
            filling = std::make_unique<HandoffJob>([&] { copyByRowId(copy, fill, {}); }, [] {});
        } else if (fill.byRowId) {
            copyByRowId(copy, fill, [] { QCoreApplication::processEvents(); });
        } else {
            copyRowByRow(host.listRecordset(), copy, fill);
        }
        if (fill.last >= 0) host.listRecordset().setBookmark(fill.last);

        path = xl::newWorkbookPath();
        xl::XlWriter book(path, xl::XlWriter::Mode::ConstantMemory);
        // The looks first: font size 10 on A..AI, text columns as text.
        const int all = kMemberColumns + 2;
        for (int c = 1; c <= all; ++c) {
            const int n = c <= kMemberColumns ? columns[c - 1] : -2;
            const bool text = n == -2 || (n >= 0 && n < fields.size() && fields[n].isText());
            book.columns(c, c, -1, xl::CellStyle{text ? u("@") : QString(), c < all ? kFontSize : 0});
        }
        const xl::CellStyle band{{}, kFontSize, kWhite, kBand};
        for (int c = 1; c <= all; ++c) {
            const QString h = c <= kMemberColumns ? heading(host, columns[c - 1])
                                                  : (c == kMemberColumns + 1 ? u("인물메모") : u("기타메모"));
            xl::CellStyle look = band;
            if (c == all) look = userOrder ? xl::CellStyle{} : xl::CellStyle{{}, 0, kWhite, kBand};
            if (h.isEmpty()) book.blank(1, c, look);
            else book.text(1, c, h, look);
        }
        PutRecordset(book, all, [&](const std::function<void(const QVariantList&)>& each) {
            if (member) member->ForEachRow(fromMember, {}, each);
            else copy.ForEachRow(sql, {}, each);
        });
        // The workbook is written while the copy ends, and kept only with the
        // work copy filled; its name was new, so nothing older is lost.
        book.close();
        if (filling) try {
                filling->finish();
            } catch (...) {
                QFile::remove(path);
                throw;
            }
        filling.reset();
        oneState.reset();
        copy.Close();
    } catch (const std::exception& e) {
        const ErrInfo err = errInfoOf(e);
        ErrLog(kSource, proc, err);
        ui::message(err.description, ui::Buttons::Ok, ui::Icon::Critical, gAppTitle);
        return {};
    }
    showWorkbook(path);
    return path;
}

QString csvPath() { return QDir(sys::programFolder()).filePath(u("Excel/출력.csv")); }

void csvExport(ListExportHost& host, const QString& workTable, const QVector<int>& columns, const ErrorReport& report,
               const char* procedure) {
    const QString proc = QString::fromUtf8(procedure);
    const QString path = csvPath();
    try {
        const QVector<dao::FieldDef>& fields = gRsSelect.FieldDefs();
        const QString table = workTable.trimmed();
        // The main list's order, written against the member table, on the work table.
        QString sort = host.listOrder();
        sort.replace(kMemberTable, table);
        const QString sql = QStringLiteral("SELECT %1 FROM %2 %3").arg(selectList(fields, columns), table, sort);

        QFile::remove(path);
        sys::SaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) throw vbError(70, QDir::toNativeSeparators(path));
        QString head;
        for (int n : columns) head += csvField(heading(host, n)) + u',';
        head += QStringLiteral("인물메모,기타메모\r\n");
        file.write(Cp949::encode(head));
        gDbWork.ForEachRow(sql, {}, [&](const QVariantList& row) {
            QString line;
            for (int k = 0; k < kMemberColumns; ++k)
                line += csvField(row.value(k).toString().replace(u',', u'.')) + u',';
            line += csvField(row.value(kMemberColumns).toString()) + u',' +
                    csvField(row.value(kMemberColumns + 1).toString()) + QStringLiteral("\r\n");
            file.write(Cp949::encode(line));
        });
        if (!file.commit()) throw vbError(70, QDir::toNativeSeparators(path));
    } catch (const std::exception& e) {
        const ErrInfo err = errInfoOf(e);
        ErrLog(kSource, proc, err);
        report(err.description);
        return;
    }
    const QString question = QStringLiteral("엑셀에서 열어보시려면 '예'를 누르시고 아니면\r\n") +
                             QDir::toNativeSeparators(path) + QStringLiteral(" 파일을 직접 열어주세요");
    if (ui::message(question, ui::Buttons::YesNo, ui::Icon::None, QStringLiteral("csv 파일 열기")) == ui::Answer::Yes)
        showWorkbook(path);
}

}  // namespace

QVector<int> basicColumns() {
    QVector<int> out;
    for (int k = 0; k < kMemberColumns; ++k) out << k;
    return out;
}

QString workCopyPath() {
    return QDir(gDbPath).filePath(safeToken(sys::computerName()) + QStringLiteral("임시지로.mdb"));
}

QVector<int> PutRecordset(xl::XlWriter& book, int columns,
                          const std::function<void(const std::function<void(const QVariantList&)>&)>& rows) {
    QVector<int> blocks;
    int written = 0;
    int inBlock = 0;
    int refused = 0;
    // A cell the writer refuses stays empty; the first few are logged.
    const auto put = [&](bool ok, int row, int col, qsizetype length) {
        if (ok || ++refused > kLoggedCells) return;
        ErrLog(kSource, QStringLiteral("PutRecordset 칸 %1행 %2열 길이=%3").arg(row).arg(col).arg(length),
               ErrInfo{3000, QStringLiteral("the cell was refused"), kSource});
    };
    const xl::CellStyle text{u("@"), kFontSize}, lastText{u("@"), 0}, number{{}, kFontSize}, lastNumber{};
    rows([&](const QVariantList& values) {
        // Data rows keep the sheet's default height of 15 points.
        const int row = written + 2;
        for (int c = 0; c < columns && c < values.size(); ++c) {
            const QVariant& v = values[c];
            if (v.isNull()) continue;
            if (v.typeId() == QMetaType::QString) {
                QString s = v.toString();
                s.remove(u'\r');
                if (s.size() > kMaxText) s.truncate(kMaxText);
                if (!s.isEmpty())
                    put(book.text(row, c + 1, s, c + 1 < columns ? text : lastText), row, c + 1, s.size());
            } else if (v.typeId() != QMetaType::QByteArray) {
                put(book.number(row, c + 1, v.toDouble(), c + 1 < columns ? number : lastNumber), row, c + 1, 0);
            }
        }
        ++written;
        if (++inBlock == kBlockRows) {
            blocks << inBlock;
            inBlock = 0;
            QCoreApplication::processEvents();
        }
    });
    if (inBlock > 0) blocks << inBlock;
    return blocks;
}

QString DBToExcel(ListExportHost& host, const QString& copyPath) {
    return excelExport(host, copyPath, basicColumns(), false, "DBToExcel");
}

QString DBToExcel2(ListExportHost& host, const QString& copyPath, const QVector<int>& columns) {
    return excelExport(host, copyPath, columns, true, "DBToExcel2");
}

void DBToCSV(ListExportHost& host, const QString& workTable, const ErrorReport& report) {
    csvExport(host, workTable, basicColumns(), report, "DBToCSV");
}

void DBToCSV2(ListExportHost& host, const QString& workTable, const QVector<int>& columns, const ErrorReport& report) {
    csvExport(host, workTable, columns, report, "DBToCSV2");
}

QString csvField(const QString& value) {
    if (!value.contains(u',') && !value.contains(u'"') && !value.contains(u'\r') && !value.contains(u'\n'))
        return value;
    return u'"' + QString(value).replace(u'"', QLatin1String("\"\"")) + u'"';
}

}  // namespace ListExport
