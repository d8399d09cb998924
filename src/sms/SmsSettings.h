#pragma once
// The SMS window's settings files under the program folder: the saved
// messages, the remembered message, the save check, the sender number and
// the connection site. Per-computer names end in the computer name's safe
// token. All are code page 949 and rewritten whole.
#include <QString>
#include <QStringList>
#include <utility>

namespace SmsSettings {

QString messageListPath();  // 옵션/MessageList<computer>.sms
QString messageRemPath();   // 옵션/MessageRem<computer>.sms
QString chkNaePath();       // 옵션/chknae<computer>.sms
QString sendNoPath();       // 옵션/sendno.opt
QString siteFilePath();     // idx3.opt
QString smsProvPath();      // 옵션/smsprov.opt

// The saved messages of the file's lines: each "~,~" ends one, line breaks
// kept; at most 201; what follows the last separator is dropped.
QStringList parseSavedMessages(const QStringList& lines);

// The file's text at closing: the box's trimmed text and "~,~", then each
// item with "~,~" that the text does not already hold, up to index 101.
QString collectSavedMessages(const QString& boxText, const QStringList& items);

struct RememberedMessage {
    QString text;           // "" when fewer than 5 characters remain
    bool longFlag = false;  // the trimmed text is over 90 bytes
};
// The remembered message from the file's lines: leading empty lines dropped,
// line breaks at the end removed, cut to 2000 bytes.
RememberedMessage restoreMessage(const QStringList& lines);

// What closing remembers of the box: cut to 2000 bytes, trimmed of blanks.
QString messageToRemember(const QString& boxText);

// The SMS and LMS prices of one message for the program's account id.
std::pair<int, int> pricesFor(const QString& userId);

}  // namespace SmsSettings
