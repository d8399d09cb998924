#include "sms/SmsSettings.h"

#include "shared/Gm.h"
#include "shared/GmSys.h"
#include "shared/SafeName.h"
#include "sms/MessageEditor.h"

namespace SmsSettings {
namespace {

const QString kSeparator = QStringLiteral("~,~");
const QString kCrLf = QStringLiteral("\r\n");

QString perComputer(const char* stem) {
    return gAppPath + QStringLiteral("옵션/") + QString::fromUtf8(stem) + safeToken(Gm::GetCompName()) +
           QStringLiteral(".sms");
}

}  // namespace

QString messageListPath() { return perComputer("MessageList"); }
QString messageRemPath() { return perComputer("MessageRem"); }
QString chkNaePath() { return perComputer("chknae"); }
QString sendNoPath() { return gAppPath + QStringLiteral("옵션/sendno.opt"); }
QString siteFilePath() { return gAppPath + QStringLiteral("idx3.opt"); }
QString smsProvPath() { return gAppPath + QStringLiteral("옵션/smsprov.opt"); }

QStringList parseSavedMessages(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) text += line + kCrLf;
    QStringList out;
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(kSeparator); at >= 0; at = text.indexOf(kSeparator, from)) {
        out << text.mid(from, at - from);
        from = at + kSeparator.size();
        if (out.size() > 200) break;
    }
    return out;
}

QString collectSavedMessages(const QString& boxText, const QStringList& items) {
    QString text = Gm::Trim(boxText) + kSeparator;
    for (qsizetype i = 0; i < items.size() && i <= 101; ++i) {
        const QString one = items[i] + kSeparator;
        if (!text.contains(one)) text += one;
    }
    return text;
}

RememberedMessage restoreMessage(const QStringList& lines) {
    qsizetype first = 0;
    while (first < lines.size() && lines[first].isEmpty()) ++first;
    QString text = lines.mid(first).join(kCrLf);
    while (text.endsWith(u'\r') || text.endsWith(u'\n')) text.chop(1);
    RememberedMessage m;
    m.longFlag = Gm::LenH(Gm::Trim(text)) > MessageEditor::kShortBytes;
    if (text.size() >= 5) m.text = MessageEditor::cutToLong(text);
    return m;
}

QString messageToRemember(const QString& boxText) { return Gm::Trim(Gm::LeftH(boxText, MessageEditor::kLongBytes)); }

std::pair<int, int> pricesFor(const QString& userId) {
    for (const char* id : {"hwasan2731", "hwasan6042", "hwasan9158", "hwasan3367", "hwasan3366", "hwasan3365"})
        if (userId == QLatin1String(id)) return {13, 34};
    if (userId.startsWith(QStringLiteral("pebkin"))) return {19, 39};
    if (userId == QStringLiteral("b7305qz")) return {19, 40};
    if (userId == QStringLiteral("tkyun64")) return {18, 40};
    return {19, 49};
}

}  // namespace SmsSettings
