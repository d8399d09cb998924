#include "sms/MessageBuilder.h"

#include "shared/Gm.h"
#include "sms/ApiSms.h"
#include "sms/MessageEditor.h"

namespace MessageBuilder {
namespace {

const QString kName = QStringLiteral("[수신2]");
const QString kNick = QStringLiteral("[애칭]");
const QString kTitle = QStringLiteral("[직책]");

}  // namespace

QString workingText(const QString& boxText, const QDateTime& now) {
    return Gm::Trim(boxText)
        .replace(QStringLiteral("{성명란}"), kName)
        .replace(QStringLiteral("{애칭}"), kNick)
        .replace(QStringLiteral("{직책}"), kTitle)
        .replace(QStringLiteral("{시간}"), now.toString(QStringLiteral("HH:mm")))
        .replace(QStringLiteral("{월분}"), now.toString(QStringLiteral("MM")) + QStringLiteral("월분"));
}

QString entryName(const QString& entry) { return Gm::Trim(Gm::LeftH(entry, 11)); }

QString entryDigits(const QString& entry) {
    QString number = Gm::MidH(entry, 12, 20);
    return Gm::Su(number).remove(u'-');
}

QString textFor(const QString& working, const Recipient& r, bool listsFilled) {
    QString text = working;
    if (!text.contains(kName) && !text.contains(kNick) && !text.contains(kTitle)) return text;
    // A number typed by hand has no member: no list is read for it.
    const bool hand = MessageEditor::isHandEntry(r.entry);
    const bool fromLists = listsFilled && !hand;
    const QString name = hand ? QString()
                         : fromLists && !r.fullName.trimmed().isEmpty() ? r.fullName.trimmed()
                                                                        : entryName(r.entry);
    return text.replace(kName, name)
        .replace(kNick, fromLists ? r.nick.trimmed() : QString())
        .replace(kTitle, fromLists ? r.title.trimmed() : QString());
}

QString messageFor(const QString& working, const Recipient& r, bool listsFilled, const Kind& kind) {
    const QString digits = entryDigits(r.entry);
    if (digits.size() != 10 && digits.size() != 11) return {};
    const QString body = MessageEditor::cutTo(textFor(working, r, listsFilled), kind.limit).remove(u'\'');
    const QString subject = kind.withSubject ? Gm::LeftH(body, 39) : QString();
    QString name = entryName(r.entry);
    if (kind.reserved) name += QStringLiteral("(예)");
    return Api::JsonMsg(digits, body, name, subject, kind.msgType, kind.faxFile, kind.sendTime);
}

QString withoutTrailingBreaks(QString text) {
    for (int i = 0; i < 2; ++i)
        if (text.endsWith(QStringLiteral("\r\n"))) text.chop(2);
    if (text.endsWith(u'\r')) text.chop(1);
    if (text.endsWith(u'\n')) text.chop(1);
    return text;
}

}  // namespace MessageBuilder
