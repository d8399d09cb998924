/*
 * Decides what the main screen's Excel button does and writes the sheets that need no column order
 * window. The click picks a writer from the organisation name, the address panel and the search
 * mode, and each writer hands runReport a lambda that fills the sheet from the top row down. The
 * address and full lists walk the grid selection through eachSelected; the two histories share one
 * layout in history and find amounts with addMonth, which moves the shared gRsAmount.
 */
#include "transfer/reports/MemberListExcel.h"

#include "dues/PayDate.h"
#include "shared/Account.h"
#include "shared/DateFind.h"
#include "shared/ErrLog.h"
#include "shared/MemberState.h"
#include "shared/PassOver.h"
#include "shared/UserInfo.h"
#include "transfer/reports/ReportCells.h"
#include "transfer/reports/xFrmHangSet.h"

namespace ExcelButton {

namespace {

QString textAt(const dao::Recordset& rs, int column) {
    const QVariant v = rs.Value(column);
    return v.isNull() ? QString() : v.toString();
}

QString textOf(const dao::Recordset& rs, const char* column) {
    const QVariant v = rs.Value(QString::fromUtf8(column));
    return v.isNull() ? QString() : v.toString();
}

void put(xl::XlWriter& book, int row, int col, const QString& value) {
    if (!value.isEmpty()) book.text(row, col, value);
}

ReportOptions frame(const char* procedure, bool hidesList) {
    ReportOptions o;
    o.procedure = procedure;
    o.walksList = true;
    o.hidesList = hidesList;
    o.numberFirst = true;
    // Every sheet here is written top down: long lists keep one row in memory.
    o.mode = xl::XlWriter::Mode::ConstantMemory;
    return o;
}

// Moves the list to each selected row in the grid's order; a row that has
// left the list is passed over.
template <class F>
void eachSelected(ExcelButtonHost& host, F&& write) {
    dao::Recordset& list = host.listRecordset();
    gRsWork = &list;
    for (dao::Bookmark b : host.selectedRows()) {
        passOver([&] {
            // A negative position leaves only this lambda, and write is not called, so the
            // caller's row counter stands still and the sheet gets no gap.
            const int pos = list.PositionOf(b);
            if (pos < 0) return;
            list.setAbsolutePosition(pos);
            write(list);
        });
    }
}

bool onsae() { return gUserInfo[0].startsWith(QStringLiteral("온새환경")); }

// A dues row's amount and date when its payment lies in the searched range.
struct Found {
    qint64 sum = 0;
    QString date;
};

// Adds one month to f, counted from 0 for January. A null range accepts any payment date;
// otherwise the date must be filled and lie between from and to, both included. The sum grows over
// calls but the date is overwritten: 5,000 paid on 2024.03.05 and 5,000 on 2024.04.02 give 10,000
// with 2024.04.02.
void addMonth(qint64 codeman, int year, int month, const DateFindRun* range, Found& f) {
    gRsAmount.Seek(QStringLiteral("="), {codeman, year, month});
    if (gRsAmount.NoMatch()) return;
    const QString date = gRsAmount.Value(QStringLiteral("납입날짜")).toString();
    if (range) {
        // Dates written "yyyy-MM-dd" by older imports lie in their range as the dotted ones do.
        const QString key = PayDate::key(date);
        if (date.isEmpty() || key < PayDate::key(range->from) || key > PayDate::key(range->to)) return;
    }
    f.date = date;
    f.sum += ReportCells::wholeAmount(gRsAmount.Value(QStringLiteral("금액")));
}

// Both histories: title, headings, the rows each writes, the total.
void history(ExcelButtonHost& host, const char* procedure,
             const std::function<void(const std::function<void(const dao::Recordset&, const Found&)>&)>& rows) {
    // rows is given the row writer and calls it once per line, so each history brings its own loop
    // while headings, row numbers and total stay here.
    runReport(host, frame(procedure, true), [&](xl::XlWriter& book) {
        const bool keyword = onsae();
        book.text(1, 4, host.workYear() + QStringLiteral("년 납입내역"));
        const QStringList heads = {host.fieldCaption(33), QStringLiteral("회사명"), QStringLiteral("성명"),
                                   QStringLiteral("전화"), QStringLiteral("입금일"), QStringLiteral("금액")};
        for (int c = 0; c < heads.size(); ++c) put(book, 3, c + 1, heads[c]);
        if (keyword) {
            book.text(3, 7, QStringLiteral("코드"));
            book.text(3, 8, QStringLiteral("주소"));
        }
        const QString format = QStringLiteral("###,###,##0");
        int row = 3;
        qint64 total = 0;
        rows([&](const dao::Recordset& m, const Found& f) {
            // Counted before the guarded part: a record whose field fails midway keeps its sheet
            // row, and the next one does not write over it.
            ++row;
            passOver([&] {
                put(book, row, 1, textAt(m, 33));
                put(book, row, 2, textOf(m, "회사명"));
                put(book, row, 3, textOf(m, "성명"));
                put(book, row, 4, textOf(m, "전화1"));
                put(book, row, 5, f.date);
                book.number(row, 6, double(f.sum), format);
                total += f.sum;
                if (keyword) {
                    put(book, row, 7, textOf(m, "참고14"));
                    book.text(row, 8, textOf(m, "주소21") + u' ' + textOf(m, "주소22"));
                }
            });
        });
        // Leaves one row between the data and the total: ten records fill rows 4 to 13, row 14
        // gets only a formatted blank, and the total stands in row 15.
        row += 2;
        book.blank(row - 1, 6, xl::CellStyle{format});
        book.text(row, 2, QStringLiteral("합계:"));
        const QString sum = ReportCells::amount(total);
        if (sum.isEmpty()) book.blank(row, 6, xl::CellStyle{format});
        else book.text(row, 6, sum, xl::CellStyle{format});
    });
}

void fullList(ExcelButtonHost& host) {
    runReport(host, frame("psExcelOut", false), [&](xl::XlWriter& book) {
        for (int k = 0; k < 34; ++k) put(book, 1, k + 1, host.fieldCaption(k));
        int row = 1;
        eachSelected(host, [&](const dao::Recordset& list) {
            ++row;
            for (int k = 0; k < 34; ++k) put(book, row, k + 1, textAt(list, k));
        });
    });
}

// One line for each record of the list, not just the selection, even when no payment of the member
// falls in the range: such a line has an empty date and the amount 0.
void historyPerRow(ExcelButtonHost& host) {
    const bool twoYears = gUserId == u"rc5069317" || gUserId == u"pwn8130";
    const DateFindRun range = gDateFindRun;
    history(host, "psExcelOut", [&](const auto& write) {
        dao::Recordset& list = host.listRecordset();
        gRsWork = &list;
        if (!list.isOpen() || list.RecordCount() == 0) return;
        const int year = ReportCells::workYear(host.workYear());
        for (list.MoveFirst(); !list.isEOF(); list.MoveNext()) {
            Found f;
            passOver([&] {
                const qint64 codeman = list.Value(QStringLiteral("codeman")).toLongLong();
                // The earlier year goes first so that the date left in f is that of the last
                // matching month; for 2024 the look-ups run from January 2023 to December 2024.
                if (twoYears)
                    for (int m = 0; m < 12; ++m) addMonth(codeman, year - 1, m, &range, f);
                for (int m = 0; m < 12; ++m) addMonth(codeman, year, m, &range, f);
            });
            write(list, f);
        }
    });
}

}  // namespace

void psExcelOutJK(ExcelButtonHost& host, int option) {
    runReport(host, frame("psExcelOutJK", true), [&](xl::XlWriter& book) {
        for (int k = 0; k < 3; ++k) put(book, 1, k + 1, host.fieldCaption(k));
        put(book, 1, 4, option == 0 ? QStringLiteral("주소") : host.fieldCaption(option == 1 ? 3 : 6));
        put(book, 1, 5, option == 0 ? QStringLiteral("우편번호") : host.fieldCaption(option == 1 ? 5 : 8));
        for (int k = 9; k < 34; ++k) put(book, 1, k - 3, host.fieldCaption(k));
        int row = 1;
        eachSelected(host, [&](const dao::Recordset& list) {
            ++row;
            // Only a stored "0" is the company; an empty or missing place is not.
            const bool company = textOf(list, "배달장소") == u"0";
            const bool companyAddress = option == 1 || (option == 0 && company);
            // Address and postcode are three neighbouring member columns: 3, 4 and 5 for the
            // company, 6, 7 and 8 for the home. With option 0 a row whose 배달장소 is "0" starts at 3,
            // any other at 6.
            const int first = companyAddress ? 3 : 6;
            put(book, row, 1, textAt(list, 0));
            put(book, row, 2, textAt(list, 1));
            // This cell and sheet column 6 depend on 배달장소, not on the option: a "0" row exported
            // with option 2 shows the home address and still fills both.
            if (company) put(book, row, 3, textAt(list, 2));
            book.text(row, 4, textAt(list, first) + u' ' + textAt(list, first + 1));
            put(book, row, 5, textAt(list, first + 2));
            if (company) put(book, row, 6, textAt(list, 9));
            for (int k = 10; k < 34; ++k) put(book, row, k - 3, textAt(list, k));
        });
    });
}

void psExcelOut(ExcelButtonHost& host) {
    if (host.dateSearchMode()) historyPerRow(host);
    else fullList(host);
}

void psExcelOut2(ExcelButtonHost& host) {
    // Each kept record names its own member, year and month, so a member with three kept months
    // gets three lines. No range is passed, because the records already are the search's result.
    history(host, "psExcelOut2", [&](const auto& write) {
        // Without rows kept by a search with "찾기 중복허용" the sheet keeps its frame only.
        dao::Recordset& rows = dateFindRows();
        if (!rows.isOpen() || rows.RecordCount() == 0) return;
        for (rows.MoveFirst(); !rows.isEOF(); rows.MoveNext()) {
            Found f;
            passOver([&] {
                addMonth(rows.Value(QStringLiteral("codeman")).toLongLong(),
                         rows.Value(QStringLiteral("year")).toInt(),
                         rows.Value(QStringLiteral("month")).toInt(), nullptr, f);
            });
            write(rows, f);
        }
    });
}

void xCmdExcel_Click(ExcelButtonHost& host, ListExportHost& listRoad) {
    trap("Top", "xCmdExcel_Click", [&] {
        if (gUserInfo[0].contains(QStringLiteral("늘봄"))) {
            // The first click only opens the panel; the next one reads the choice, writes the
            // sheet and closes the panel again.
            if (!host.panelShown()) {
                host.showPanel(true);
                return;
            }
            if (host.panelOption(3)) psExcelOut(host);
            else psExcelOutJK(host, host.panelOption(0) ? 0 : host.panelOption(1) ? 1 : 2);
            host.showPanel(false);
        } else if (host.dateSearchMode()) {
            // The search's own setting, not the box as it stands now.
            if (gDateFindRun.doubleKum) psExcelOut2(host);
            else psExcelOut(host);
        } else {
            ::xCmdExcel_Click(listRoad);
        }
    });
}

}  // namespace ExcelButton
