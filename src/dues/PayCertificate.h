#pragma once
// The rules of the payment certificate that need no window: the paid rows of
// a member in a month range, laid out in six rows of two, the texts of the
// amounts, the signer's name over three labels, the as-of caption, the
// address, and the certificate's settings file.
#include "platform/dao/Dao.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>

struct PayCertificateRows {
    // Value labels 4..27: date and amount of the left pair, then of the right
    // pair, row by row; "" where no payment stands.
    std::array<QString, 24> labels;
    QString total;  // label 28
    int shown = 0;  // payments shown (at most twelve)
};

namespace PayCertificate {

// "###,###,###" with blanks in front up to 15 characters; 0 gives 15 blanks.
QString amountCell(qint64 amount);
// The member's paid rows whose payment month ("yyyy.MM" of 납입날짜; a stored
// "yyyy-MM-dd" counts the same) lies from `from` to `to`, by payment date.
PayCertificateRows paidRows(dao::Database& db, qint64 codeman, const QDate& from, const QDate& to);
// Labels 32, 33 and 34: four characters split 2 + 1 + 1, otherwise the
// first, the second and the last character.
std::array<QString, 3> signerLabels(const QString& name);
// Caption 9: "(" + "yyyy년 MM월 dd일" + " 현재)".
QString asOfCaption(const QDate& workDate);
// Label 3 by 배달장소: "0" the company address first, else the home address
// first; the other when the first is blank after trimming.
QString address(const QString& place, const QString& addr11, const QString& addr12, const QString& addr21,
                const QString& addr22);

// 옵션/수첩폰트2.opt: the captions' font on paper, the signer, the seal flag.
struct Settings {
    QString font = QStringLiteral("굴림");
    QString signer;
    bool seal = true;
};
// Created with the defaults (the signer from the installation setting
// certificate/signer) when missing, then read as fields.
Settings load();
void save(const Settings& s);

}  // namespace PayCertificate
