#include "print/giro/TaxInvoice.h"

#include "dues/PayDate.h"
#include "platform/AppError.h"
#include "platform/sys/Sys.h"
#include "platform/xl/XlWriter.h"
#include "print/engine/PrintHost.h"
#include "shared/Gm.h"
#include "shared/MemberState.h"
#include "shared/PassOver.h"

#include <QDir>
#include <QSet>
#include <cmath>
#include <memory>
#include <optional>

namespace TaxInvoice {

namespace {

constexpr int kRegistrationColumn = 18;  // 비고2 holds the buyer's registration number

QString textOf(const dao::Recordset& rs, const char* column) {
    const QVariant v = rs.Value(QString::fromUtf8(column));
    return v.isNull() ? QString() : v.toString();
}

// Our own rows 1 to 6 above the invoice columns.
void headings(xl::XlWriter& book) {
    xl::CellStyle bold;
    bold.bold = true;
    book.text(1, 1, QStringLiteral("세금계산서 등록양식(일반)"), bold);
    struct Head {
        int col;
        const char* text;
    };
    const Head heads[] = {{1, "종류"},          {2, "작성일자"},          {3, "공급받는자 등록번호"},
                          {4, "공급받는자 종사업장번호"}, {5, "공급받는자 상호"}, {6, "공급받는자 성명"},
                          {7, "공급받는자 사업장주소"},   {10, "공급받는자 이메일"}, {12, "공급가액 합계"},
                          {13, "세액 합계"},       {15, "일자1"},            {16, "품목1"},
                          {20, "공급가액1"},       {21, "세액1"},            {47, "합계금액"},
                          {51, "영수(01)/청구(02)"}};
    for (const Head& h : heads) book.text(6, h.col, QString::fromUtf8(h.text), bold);
}

// What one qualifying member gives: the row's texts and its amount.
struct Invoice {
    QString registration, company, name, address, email;
    qint64 amount = 0;
};

// The invoice of the current member, or nothing when it is passed over.
std::optional<Invoice> invoiceOf(const dao::Recordset& m, int year, int monthIndex) {
    const qint64 codeman = m.Value(QStringLiteral("codeman")).toLongLong();
    dao::Recordset due = gDbMember.OpenRecordset(
        QStringLiteral("SELECT 금액, 납입날짜 FROM 금액 WHERE 회원번호 = ? AND 년도 = ? AND 월 = ?"),
        dao::RecordsetType::Snapshot, {codeman, year, monthIndex});
    if (due.isEOF()) return std::nullopt;
    QString registration = m.Value(kRegistrationColumn).toString();
    registration = Gm::Su(registration);
    if (registration.size() != 10) return std::nullopt;
    qint64 amount = due.Value(0).toLongLong();
    QString date = due.Value(1).toString();
    const QString dateDigits = Gm::Su(date);
    if (dateDigits.size() != 8 || amount == 0) return std::nullopt;
    // A payment that covered several months is invoiced on the month it was booked for.
    const QVariant earlier = gDbMember.Scalar(
        QStringLiteral("SELECT sum(금액) FROM 금액 WHERE 회원번호 = ? AND 납입여부 = 1 AND 년도 * 100 + 월 < ? AND %1 = ?")
            .arg(PayDate::sqlKey(QStringLiteral("납입날짜"))),
        {codeman, year * 100 + monthIndex, PayDate::key(due.Value(1).toString())});
    amount += earlier.toLongLong();
    if (amount == 0) return std::nullopt;
    Invoice i;
    i.registration = registration;
    i.company = textOf(m, "회사명");
    i.name = textOf(m, "성명");
    i.address = Gm::Trim(textOf(m, "주소11") + u' ' + textOf(m, "주소12"));
    i.email = textOf(m, "이메일");
    i.amount = amount;
    return i;
}

void writeRow(xl::XlWriter& book, int row, const Invoice& i, const QDate& issued) {
    const Split s = split(i.amount);
    book.text(row, 1, QStringLiteral("01"));
    book.text(row, 2, issued.toString(QStringLiteral("yyyyMMdd")));
    book.text(row, 3, i.registration);
    book.blank(row, 4, xl::CellStyle{QStringLiteral("@")});
    book.text(row, 5, i.company);
    book.text(row, 6, i.name);
    book.text(row, 7, i.address);
    book.text(row, 10, i.email);
    book.number(row, 12, double(s.supply));
    book.number(row, 13, double(s.tax));
    book.text(row, 15, issued.toString(QStringLiteral("dd")));
    book.text(row, 16, QStringLiteral("통신료"));
    book.number(row, 20, double(s.supply));
    book.number(row, 21, double(s.tax));
    book.number(row, 47, double(s.supply + s.tax));
    book.text(row, 51, QStringLiteral("02"));
}

std::unique_ptr<xl::XlWriter> newBook(const QString& prefix, int n) {
    auto book = std::make_unique<xl::XlWriter>(bookPath(prefix, n), xl::XlWriter::Mode::ConstantMemory);
    headings(*book);
    return book;
}

// Hands the narrowed selection back and shows the grid however the walk ends.
struct WalkGuard {
    PrintHost& host;
    QVector<dao::Bookmark> kept;
    bool narrowed = false;
    ~WalkGuard() {
        passOver([&] {
            if (narrowed) host.setSelection(kept);
        });
        passOver([&] { host.showListViews(true); });
    }
};

}  // namespace

QString cmsMonth(const QString& workYear, int monthIndex) {
    return workYear + QStringLiteral("%1").arg(monthIndex + 1, 2, 10, QLatin1Char('0'));
}

// Months counted from January as a date serial does, so no month gives an invalid date.
QDate issueDate(const QString& workYear, int monthIndex) { return QDate(workYear.toInt(), 1, 25).addMonths(monthIndex); }

QString buttonCaption(const QString& workYear, int monthIndex) {
    return QDate(workYear.toInt(), 1, 1).addMonths(monthIndex).toString(QStringLiteral("yyyy-MM")) +
           QStringLiteral(" 세금계산서 발급");
}

Split split(qint64 amount) {
    return {std::llround(double(amount) * 10 / 11), std::llround(double(amount) / 11)};
}

QString bookPath(const QString& prefix, int n) {
    const QDir folder(QDir(sys::programFolder()).filePath(QStringLiteral("세금계산서")));
    return folder.filePath(n == 0 ? prefix + QStringLiteral(".xlsx") : prefix + QStringLiteral("_%1.xlsx").arg(n));
}

int write(PrintHost* host, const QString& workYear, int monthIndex, const QDate& issued, const QString& prefix) {
    const int year = workYear.toInt();
    if (!QDir(sys::programFolder()).mkpath(QStringLiteral("세금계산서")))
        throw vbError(75, QDir::toNativeSeparators(QDir(sys::programFolder()).filePath(QStringLiteral("세금계산서"))));
    std::unique_ptr<xl::XlWriter> book = newBook(prefix, 0);
    int r = 1, n = 0, written = 0;
    if (!host) {
        book->close();
        return written;
    }
    const QVector<dao::Bookmark> selection = host->selection();
    dao::Recordset& list = host->listRecordset();
    gRsWork = &list;
    WalkGuard guard{*host, selection};
    host->showListViews(false);
    for (qsizetype k = selection.size() - 1; k >= 0; --k) {
        std::optional<Invoice> invoice;
        bool leaves = false;
        passOver([&] {
            const int pos = list.PositionOf(selection[k]);
            if (pos < 0) return;
            list.setAbsolutePosition(pos);
            if (textOf(list, "납입유무") == u"2" || textOf(list, "입력일시") == u"1") {
                leaves = true;
                return;
            }
            invoice = invoiceOf(list, year, monthIndex);
        });
        if (leaves) {
            guard.kept.removeOne(selection[k]);
            guard.narrowed = true;
        }
        if (!invoice) continue;
        if (++r == kRowsPerBook + 2) {
            r = 2;
            book->close();
            book = newBook(prefix, ++n);
        }
        writeRow(*book, r + 5, *invoice, issued);
        ++written;
    }
    book->close();
    return written;
}

}  // namespace TaxInvoice
