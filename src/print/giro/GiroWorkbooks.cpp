/*
 * Fills two kinds of giro paper from member data: a bill form for one member and a nine-column
 * list with OCR lines. For a bill, loadIssuer and billCells prepare the values, and writeBill and
 * drawBill lay them out from the same caption and issuer cells, one as a workbook, the other on a
 * printer page. For the list, writeAssociation walks the recordset twice, first to check the fees
 * and then to write the rows associationRow builds. Both paths turn an amount they cannot use into
 * an AppError 13 naming the member.
 */
#include "print/giro/GiroWorkbooks.h"

#include "platform/printing/PageSurface.h"
#include "platform/text/Format.h"
#include "platform/text/Val.h"
#include "platform/xl/XlWriter.h"
#include "shared/AmountText.h"
#include "shared/Gm.h"
#include "shared/OptionFolder.h"
#include "shared/SettingsFile.h"

#include <QDateTime>
#include <QDir>

namespace GiroWorkbooks {

namespace {

// loadIssuer asks for these keys by name, so a key renamed here has to change there too. The
// firm's default is the same text as in Issuer itself.
const SettingsLayout kIssuerFile = {
    {"firm", "(유)바람일보", WholeLine}, {"telephone", "", WholeLine}, {"fax", "", WholeLine},
    {"bank", "", WholeLine},           {"account", "", WholeLine},   {"holder", "", WholeLine},
};

// The field names are Korean literals passed as const char*, hence fromUtf8. A null field comes
// back as an empty string.
QString column(const dao::Recordset& r, const char* name) {
    const QVariant v = r.Value(QString::fromUtf8(name));
    return v.isNull() ? QString() : v.toString();
}

// The issuer block's cells: row, column, text.
struct Cell {
    int row, col;
    QString text;
};
std::vector<Cell> issuerCells(const Issuer& i) {
    return {{19, 1, i.firm},
            {20, 1, QString()},
            {21, 1, QStringLiteral("전화 ") + i.telephone},
            {22, 1, QStringLiteral("팩스 ") + i.fax},
            {23, 1, QStringLiteral("입금계좌")},
            {23, 2, i.bank},
            {23, 3, i.account + QStringLiteral("(예금주 ") + i.holder + u')'}};
}

// Our form's own captions around the member's cells.
const std::vector<Cell>& formCaptions() {
    // Row 6 heads the values of row 7, and (4, 3) and (5, 4) label the cells to their right. A
    // caption moved here needs its value moved in both writeBill and drawBill.
    static const std::vector<Cell> captions = {
        {1, 1, QStringLiteral("구독료 청구서")}, {4, 3, QStringLiteral("성명")},
        {5, 4, QStringLiteral("청구금액")},      {6, 1, QStringLiteral("청구월")},
        {6, 2, QStringLiteral("전화")},          {6, 4, QStringLiteral("금액")},
        {18, 1, QStringLiteral("발행처")}};
    return captions;
}

QString d7Text(const BillCells& c) { return c.D7 ? groupedAmount(*c.D7) : QString(); }

// "성명 (참고14): why", as the print command names a member.
QString feeRefusal(const dao::Recordset& m, const QString& why) {
    return QStringLiteral("%1 (%2): %3").arg(column(m, "성명"), column(m, "참고14"), why);
}

}  // namespace

Issuer loadIssuer() {
    SettingsValues v(kIssuerFile);
    SettingsFile::load(optionFile(QStringLiteral("청구서발행처.opt")), kIssuerFile, v);
    // Filled by position, so this order has to follow the members of Issuer.
    return {v.text("firm"), v.text("telephone"), v.text("fax"), v.text("bank"), v.text("account"), v.text("holder")};
}

BillCells billCells(const QString& name, const QString& phone4, const std::optional<GiroDues::Row>& month,
                    int workYear, int monthIndex) {
    BillCells c;
    c.D4 = name;
    // monthIndex counts from 0: year 2024 with index 4 gives "2024년 5월".
    c.A7 = QStringLiteral("%1년 %2월").arg(workYear).arg(monthIndex + 1);
    c.B7 = phone4;
    if (month && !month->amount.isNull() && !isBlankAmount(month->amount.toString())) {
        c.E5 = month->amount.toString();
        const std::optional<qint64> amount = storedAmount(month->amount);
        if (!amount) throw AppError(13, QStringLiteral("%1: %2").arg(name, notAmountMessage(c.E5)));
        // An amount of 0 stays out of D7 while E5 keeps it as stored, so cell (7, 4) comes out
        // empty.
        if (*amount != 0) c.D7 = *amount;
    }
    return c;
}

void writeBill(const QString& path, const Issuer& issuer, const BillCells& c) {
    xl::XlWriter book(path);
    book.columns(1, 5, 16);
    for (const Cell& k : formCaptions()) book.text(k.row, k.col, k.text);
    for (const Cell& k : issuerCells(issuer)) book.text(k.row, k.col, k.text);
    book.text(4, 4, c.D4);
    book.text(5, 5, c.E5);
    book.text(7, 1, c.A7);
    book.text(7, 2, c.B7);
    // Stored as a number with a grouping format, so the sheet can calculate with it; the printed
    // page takes its text from d7Text.
    if (c.D7) book.number(7, 4, double(*c.D7), QStringLiteral("###,###,###"));
    else book.text(7, 4, QString());
    book.close();
}

void drawBill(printing::PageSurface& page, const Issuer& issuer, const BillCells& c) {
    constexpr double kTw = printing::kTwipsPerMm;
    // Cell (row, column) of the workbook form at 25 mm a column, 8 mm a row.
    const auto at = [&](int row, int col, const QString& text) {
        // In millimetres before the twips factor: cell (7, 4) lands at x = 15 + 3 * 38 = 129 and y
        // = 20 + 6 * 8 = 68.
        if (!text.isEmpty()) page.drawText((15 + (col - 1) * 38) * kTw, (20 + (row - 1) * 8) * kTw, text);
    };
    page.setFontName(QStringLiteral("굴림체"));
    page.setFontSize(11);
    for (const Cell& k : formCaptions()) at(k.row, k.col, k.text);
    for (const Cell& k : issuerCells(issuer)) at(k.row, k.col, k.text);
    at(4, 4, c.D4);
    at(5, 5, c.E5);
    at(7, 1, c.A7);
    at(7, 2, c.B7);
    at(7, 4, d7Text(c));
}

std::array<QString, 9> associationRow(const dao::Recordset& m, const GiroOcrLine::Context& ocr) {
    const QString code = column(m, "참고14");
    const QString fee = column(m, "비고1");
    QString why;
    const std::optional<QString> amount = GiroOcrLine::feeAmount(fee, why);
    if (!amount) throw AppError(13, feeRefusal(m, why));
    QString line;
    try {
        line = GiroOcrLine::pfOCR(code, *amount, ocr);
    } catch (const std::exception&) {
    }
    const QString delivery = column(m, "참고12");
    const std::optional<qint64> value = amountValue(fee);
    // The order has to match kAssociationHeaders, as writeAssociation puts out both by index. A
    // postal code "1234" is padded to "01234", and the delivery code loses its first four
    // characters, so "ABCD12" gives "12".
    return {code,
            column(m, "회사명"),
            Gm::Trim(column(m, "주소11") + u' ' + column(m, "주소12")),
            value ? groupedAmount(*value) : fee,
            column(m, "그룹"),
            column(m, "비고2"),
            text::Format(text::Val(column(m, "우편번호1")), QStringLiteral("00000")),
            line,
            delivery.size() < 5 ? QString() : delivery.mid(4, 50)};
}

// Moves the list's own cursor and leaves it past the last member. An empty list gives a workbook
// with the headers alone.
void writeAssociation(const QString& path, dao::Recordset& list, const GiroOcrLine::Context& ocr) {
    // Every fee is looked at before the workbook is made: a line for another
    // amount than the member owes must not reach the bank's reader.
    QStringList named;
    if (list.RecordCount() > 0)
        for (list.MoveFirst(); !list.isEOF(); list.MoveNext()) {
            QString why;
            if (!GiroOcrLine::feeAmount(column(list, "비고1"), why)) named << feeRefusal(list, why);
        }
    if (!named.isEmpty())
        throw AppError(13, GiroOcrLine::namedMembers(QStringLiteral("다음 회원의 금액으로는 OCR 줄을 만들 수 없습니다."), named));
    xl::XlWriter book(path, xl::XlWriter::Mode::ConstantMemory);
    // Column 7 is the postal code; as text, "01234" keeps its leading zero when the cell is edited
    // later.
    book.columns(7, 7, -1, xl::CellStyle{QStringLiteral("@")});
    for (int c = 0; c < 9; ++c) book.text(1, c + 1, kAssociationHeaders[c]);
    if (list.RecordCount() > 0) {
        int row = 2;
        for (list.MoveFirst(); !list.isEOF(); list.MoveNext(), ++row) {
            const auto cells = associationRow(list, ocr);
            for (int c = 0; c < 9; ++c) book.text(row, c + 1, cells[c]);
        }
    }
    book.close();
}

QString associationFolder() { return QDir(QDir::homePath()).filePath(QStringLiteral("temp")); }

// Names are exact to the second, so two exports within one second share a path.
QString associationPath(const QDateTime& at) {
    return QDir(associationFolder()).filePath(at.toString(QStringLiteral("yyyyMMdd_hhmmss")) + QStringLiteral(".xlsx"));
}

}  // namespace GiroWorkbooks
