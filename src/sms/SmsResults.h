#pragma once
// The send results as the service lists them: the query, the reply's lines
// and fields, the status and the reason of a result code.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace SmsResults {

// GET <base>/api/admin/sms/results?id=…&startDate=…&endDate=…&kubun=…&fail=…&top=…
QString queryUrl(const QString& id, const QDate& from, const QDate& to, int kubun, int fail, int top);

// The reply's lines split into fields: every CR dropped, the trailing LFs
// trimmed; none for an empty reply.
std::vector<QStringList> lines(QString reply);

// The eleven grid columns of one line (column 0, the tick, left empty).
QStringList gridRow(const QStringList& fields, int number, int kubun, const QDateTime& now);

// "성공", "실패(<code>)", "예약" or "전송중".
QString statusText(const QString& code, const QString& requested, const QDateTime& now);

// The reason of a failure code: "" for none or a success, the table's text,
// else "기타오류(<code>)".
QString pfBizResult(const QString& code);

// The codes whose mobile numbers move to the other telephone column.
bool movesFailedNumber(const QString& code);

}  // namespace SmsResults
