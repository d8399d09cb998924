/*
 * Formats and picks short texts for the list renderers, counting width through Gm::LenH.
 */
#include "print/lists/ListText.h"

#include "print/engine/PrintHost.h"
#include "shared/Gm.h"

QString runningNumber(long n) {
    const QString digits = QString::number(n);
    // 7 gets three blanks; 12345 gives -1, so it is neither padded nor cut.
    const int blanks = 4 - Gm::LenH(digits);
    return blanks > 0 ? QString(blanks, u' ') + digits : digits;
}

QString headerCaption(const PrintHost* host, int k) {
    return host ? Gm::xTrim(host->fieldCaption(k)) : QString();
}

QString companyOrGroup(const QString& company, const QString& group) {
    return Gm::Trim(company).isEmpty() ? group : company;
}
