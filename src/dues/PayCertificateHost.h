#pragma once
// What the payment certificate window sees of the main screen: the member
// file, the members selected in the list grid, the certificate's period and
// the working date.
#include "platform/dao/Dao.h"

#include <QDate>
#include <QString>
#include <optional>

struct CertificateMember {
    qint64 codeman = 0;
    QString code, name, title;  // 참고14, 성명, 직책
    QString place, addr11, addr12, addr21, addr22;
};

class PayCertificateHost {
public:
    virtual ~PayCertificateHost() = default;
    virtual dao::Database& memberDb() = 0;
    virtual int selectedCount() = 0;
    // Moves the main list to the n-th selected member (the first is 1) with
    // the busy flag clear, so that the record display follows; none when
    // that row has left the list.
    virtual std::optional<CertificateMember> moveToSelected(int n) = 0;
    // The period pickers (only year and month count) and the working date.
    virtual QDate periodFrom() = 0;
    virtual QDate periodTo() = 0;
    virtual QDate workingDate() = 0;
};
