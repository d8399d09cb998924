#pragma once
// One personalised message per recipient, from the one text of the message
// box: placeholders resolved, cut to the message kind's bytes, apostrophes
// dropped, written as the send request's message object.
#include <QDateTime>
#include <QString>

namespace MessageBuilder {

// One entry of the recipient list with its items of the parallel lists.
struct Recipient {
    QString entry;     // name column (11 bytes) and number
    QString fullName;  // 성명, "" for a number typed by hand
    QString nick;      // 참고13
    QString title;     // 직책
};

struct Kind {
    int limit = 90;          // 90 short, 2000 long
    bool withSubject = false;
    int msgType = 0;
    QString faxFile;
    bool reserved = false;
    QString sendTime;        // "yyyy-MM-dd HH:mm:ss" when reserved
};

// The box's text trimmed, the placeholders turned into their markers, and
// {시간} and {월분} resolved once for the send.
QString workingText(const QString& boxText, const QDateTime& now);

// The recipient's text: every marker resolved, from the parallel lists when
// both the name and nickname lists hold items, else the entry's name and "";
// for a number typed by hand every marker becomes "".
QString textFor(const QString& working, const Recipient& r, bool listsFilled);

QString entryName(const QString& entry);    // bytes 1 to 11, trimmed
QString entryDigits(const QString& entry);  // the digits of bytes 12 to 31

// The message object, or "" when the entry's number is not 10 or 11 digits.
QString messageFor(const QString& working, const Recipient& r, bool listsFilled, const Kind& kind);

// CR LF dropped twice from the end, then one CR, then one LF.
QString withoutTrailingBreaks(QString text);

}  // namespace MessageBuilder
