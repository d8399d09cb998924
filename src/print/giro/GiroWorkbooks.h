#pragma once
// The giro window's account workbooks: the subscription bill (one member's
// cells in a bill form, written as a workbook or drawn on a printer page)
// and the association export of the whole list with each OCR line.
#include "dues/GiroDues.h"
#include "platform/dao/Dao.h"
#include "print/giro/GiroOcrLine.h"

#include <QString>
#include <array>
#include <optional>

namespace printing {
class PageSurface;
}

namespace GiroWorkbooks {

// Who issues the bills: 옵션/청구서발행처.opt, made with its defaults when missing.
struct Issuer {
    QString firm = QStringLiteral("(유)바람일보");
    QString telephone, fax, bank, account, holder;
};
Issuer loadIssuer();

// One member's cells of the bill.
struct BillCells {
    QString D4;                 // 성명
    QString E5;                 // the month's amount as stored; "" without a row
    QString A7;                 // "2024년 5월"
    QString B7;                 // 전화4
    std::optional<qint64> D7;   // the amount; none for no row or 0
};
// A stored amount that is no whole number raises 13 naming the member.
BillCells billCells(const QString& name, const QString& phone4, const std::optional<GiroDues::Row>& month,
                    int workYear, int monthIndex);

// The bill form with the member's cells and the issuer block, as a workbook.
void writeBill(const QString& path, const Issuer& issuer, const BillCells& cells);
// The same form drawn on one printer page.
void drawBill(printing::PageSurface& page, const Issuer& issuer, const BillCells& cells);

inline const std::array<QString, 9> kAssociationHeaders = {
    QStringLiteral("고유번호"), QStringLiteral("상호"),     QStringLiteral("주소"),
    QStringLiteral("금액"),     QStringLiteral("납부내역"), QStringLiteral("납부기한"),
    QStringLiteral("우편번호"), QStringLiteral("OCR"),      QStringLiteral("집배코드")};

// The nine cells of the member on the list's current row; a code too long
// for the OCR line leaves its cell empty. A fee (비고1) that is no whole
// amount above 0 fitting the line raises 13 naming the member.
std::array<QString, 9> associationRow(const dao::Recordset& member, const GiroOcrLine::Context& ocr);

// The headers and every member of the list, first to last, with column G as
// text. When a member's fee cannot make its OCR line, nothing is written and
// 13 is raised naming every such member.
void writeAssociation(const QString& path, dao::Recordset& list, const GiroOcrLine::Context& ocr);

// temp in the home folder, and the export's name there for the time given.
QString associationFolder();
QString associationPath(const QDateTime& at);

}  // namespace GiroWorkbooks
