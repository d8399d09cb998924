#include "transfer/reports/ListExport.h"

#include "platform/AppError.h"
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

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

// Copies the selected rows of the list into the work copy's 회원명부, in
// selection order, by position; the list ends on the last of them. The rows
// of an editable list are its member table's rows by row id, so one
// statement copies them file to file; any other list is copied row by row.
void fillWorkCopy(ListExportHost& host, dao::Database& copy) {
    dao::Recordset& list = host.listRecordset();
    const std::optional<dao::TableDef> into = copy.GetTableDef(kMemberTable);
    if (!into) dao::raise(dao::err::NoSuchTable, kMemberTable);
    const int columns = int(std::min(list.FieldDefs().size(), into->fields.size()));
    QStringList cols, from, marks;
    for (int i = 0; i < columns; ++i) {
        const QString name = dao::quoteName(into->fields[i].name);
        cols << name;
        marks << QStringLiteral("?");
        const QString source = QStringLiteral("m.") + dao::quoteName(list.FieldDefs()[i].name);
        // 참고12 "123|…": the delivery office's number and the bar go.
        from << (into->fields[i].name == u("참고12")
                     ? QStringLiteral("CASE WHEN substr(%1, 4, 1) = '|' THEN substr(%1, 5) ELSE %1 END").arg(source)
                     : source);
    }
    const QVector<dao::Bookmark> rows = host.selectedRows();
    const QVector<int> positions = positionsOf(list, rows);
    dao::Bookmark last = -1;
    for (int k = 0; k < rows.size(); ++k)
        if (positions[k] >= 0) last = rows[k];

    copy.Execute(QStringLiteral("DELETE FROM %1").arg(dao::quoteName(kMemberTable)));
    if (list.Updatable() && !gDbMember.Name().isEmpty()) {
        copy.Execute(QStringLiteral("ATTACH DATABASE ? AS src"), {QFileInfo(gDbMember.Name()).absoluteFilePath()});
        try {
            copy.Execute(QStringLiteral("CREATE TEMP TABLE sel (ord INTEGER PRIMARY KEY, r INTEGER)"));
            dao::Transaction t(copy);
            QVariantList listed;
            listed.reserve(rows.size());
            for (int k = 0; k < rows.size(); ++k)
                if (positions[k] >= 0) listed << rows[k];
            insertMany(copy, QStringLiteral("INSERT INTO temp.sel (r)"), listed, [] { QCoreApplication::processEvents(); });
            copy.Execute(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %3 FROM temp.sel JOIN src.%1 AS m ON m.rowid = sel.r "
                                        "ORDER BY sel.ord")
                             .arg(dao::quoteName(kMemberTable), cols.join(u','), from.join(u',')));
            t.commit();
        } catch (...) {
            passOver([&] { copy.Execute(QStringLiteral("DROP TABLE IF EXISTS temp.sel")); });
            passOver([&] { copy.Execute(QStringLiteral("DETACH DATABASE src")); });
            throw;
        }
        copy.Execute(QStringLiteral("DROP TABLE temp.sel"));
        copy.Execute(QStringLiteral("DETACH DATABASE src"));
    } else {
        const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(dao::quoteName(kMemberTable), cols.join(u','), marks.join(u','));
        const int deliveryAt = list.FieldIndex(u("참고12"));
        dao::Transaction t(copy);
        for (int k = 0; k < rows.size(); ++k) {
            if (k % 100 == 0) QCoreApplication::processEvents();
            if (positions[k] < 0) continue;  // the row has left the list
            QVariantList values = list.ValuesAt(positions[k]).mid(0, columns);
            if (values.isEmpty()) continue;
            if (deliveryAt >= 0 && deliveryAt < values.size()) values[deliveryAt] = withoutOfficeNumber(values[deliveryAt]);
            copy.Execute(insert, values);
        }
        t.commit();
    }
    if (last >= 0) list.setBookmark(last);
}

QString excelExport(ListExportHost& host, const QString& copyPath, const QVector<int>& columns, bool userOrder,
                    const char* procedure) {
    const QString proc = QString::fromUtf8(procedure);
    QString path;
    try {
        dao::Database copy = dao::Database::Open(copyPath);
        fillWorkCopy(host, copy);
        const QVector<dao::FieldDef>& fields = host.listRecordset().FieldDefs();
        const QString sql = QStringLiteral("SELECT %1 FROM %2").arg(selectList(fields, columns), dao::quoteName(kMemberTable));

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
            copy.ForEachRow(sql, {}, each);
        });
        book.close();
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
        QSaveFile file(path);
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
