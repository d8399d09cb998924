#pragma once
// The service's address search and the reading of its reply: one hit per
// line, TAB-separated, the postal code first and the address in two parts.
#include <QString>
#include <QStringList>

namespace Gm {

// Posts {"query": query} to "/api/admin/address/search" with an 8-second
// time-out; the reply text when the service answers 200, else "". An error
// of the request is logged and passed on.
QString AddressSearch(const QString& query);

// The same search, telling a failed request (no reply with status 200) from
// an empty answer.
struct AddressAnswer {
    bool answered = false;
    QString text;
};
AddressAnswer AddressSearchAnswered(const QString& query);

}  // namespace Gm

namespace Api {

// The delivery-code text of one address from the service (POST
// "/api/admin/address/jbcode" {"zip","addr","mailDivCd":"2"}); only a code
// of five characters after trimming is asked; "" for no answer.
QString GetJBCode3(const QString& zip, const QString& addr);

}  // namespace Api

namespace AddressReply {

// The hit lines of a reply: CRs removed, split at LF, blank lines at the end
// dropped (blank lines between hits stay). None for a blank reply.
QStringList lines(const QString& reply);

struct Hit {
    QString code;     // field 0 as it stands
    QString address;  // fields 1 and 2 joined by one blank, trimmed
};
// A line's fields; missing ones read as "".
Hit hitOf(const QString& line);

// Line 0 of a pick list of n hits, and the line of one hit.
QString header(int n);
QString listLine(const Hit& hit);

// What a pick from the main screen's list writes: the code is the first six
// characters of the trimmed line (a five-digit code keeps its blank), the
// address the rest with its hyphen and blank clean-up.
QString pickedCode(const QString& line);
QString pickedAddress(const QString& line);

}  // namespace AddressReply
