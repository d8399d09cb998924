#pragma once
// The main screen's shell commands that need no window of their own: e-mail
// to the selected members, a member's home page, the help entries. The main
// screen wires its menu items and buttons to these.
#include "platform/dao/Dao.h"
#include "platform/ui/Ui.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVector>

namespace TopMenu {

inline constexpr int kMailLimit = 100;

// What the walk over the selection found.
struct MailWalk {
    QStringList addresses;  // in selection order
    QString limitText;      // the limit message when the walk stopped at the 100th row
};

// Walks the selected rows of the member list in selection order, taking each
// 이메일 that contains "@"; stops at the 100th row. The list is left on the
// last row visited.
MailWalk collectMail(dao::Recordset& list, const QVector<dao::Bookmark>& selection);

// "mailto:" + the first address, "?cc=" + the second, ";" + each further one;
// every address percent-encoded, so that nothing in it can add a header.
QUrl mailLink(const QStringList& addresses);
// The addresses separated by ";", as pasted into a web mail's recipients.
QString mailClipboardText(const QStringList& addresses);

// The whole command: walk (with busy set meanwhile), the limit box, the
// clipboard, the Yes/No question and, on No, the mail program. Errors are
// ignored. Returns the answer to the question.
ui::Answer xCmdMail_Click(dao::Recordset& list, const QVector<dao::Bookmark>& selection, bool& busy);

// The address a home-page text opens: "http://" is added only when the text
// names no scheme; empty when the text is empty or the address is not http
// or https.
QUrl homePageUrl(const QString& text);
void xCmdInternet_Click(const QString& homePage);

// The online manual's address: "help/manualUrl" of hoewon.ini.
QString manualUrl();
// The remote-support page, as the sign-in window's button opens it.
QString remoteSupportUrl();
// The online manual in the desktop's browser (gWebUrl set to its address);
// no address, or one the desktop cannot open, is said with the address.
void mnuHelp0_Click();
// info.txt of the program folder, opened with the desktop's default handler;
// a missing file, or one that cannot be opened, is said with its path.
void mnuHelp1_Click();

}  // namespace TopMenu
