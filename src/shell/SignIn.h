#pragma once
// The sign-in to the service account without the window: the screen check,
// the login request and its messages, the connectivity probe, the account
// data, the login mark and the hand-over to the main screen.
#include <QSizeF>
#include <QString>
#include <functional>

// --- screen ------------------------------------------------------------------

// The screen the program runs on, in twips.
QSizeF screenTwips();
// True below 12000 x 9000 twips, the least the windows are laid out for.
bool screenTooSmall(QSizeF twips);
// The three lines shown before the program ends on a small screen.
QString screenTooSmallMessage();

// --- settings of the operator --------------------------------------------------

// The operator's support telephone number (hoewon.ini "operator/supportPhone").
QString supportPhone();
// The home page's host name shown with a wrong password ("operator/homeHost",
// else the host of the service base).
QString homePageHost();

// --- the login request -----------------------------------------------------------

// {"homepageId":"<id>","password":"<password>"}, both as typed, escaped with
// pfJsonEsc.
QString loginBody(const QString& id, const QString& password);

// The HTTP status of the login request, 0 when no reply came.
int TryLoginStatus(const QString& id, const QString& password);

// True when a plain-HTTP check address answers 204 or a large portal's HTTPS
// home page answers 200 ("network/probeHttp", "network/probeHttps").
bool InternetIsUp();

// What a failed login tells the user.
struct LoginFailure {
    QString text;
    QString title;
};
bool isWrongPassword(int status);  // 400, 401, 403
LoginFailure wrongPasswordFailure();
// For any other status: probes the connection and says what it found.
LoginFailure unreachableFailure(bool internetUp);

// The box of an unexpected error during the sign-in.
QString loginErrorMessage(int number, const QString& description, const QString& source);

// --- account data ----------------------------------------------------------------

// gUserId = id, then the account data from the service. Without a reply the
// other account globals keep their values.
void GetUserInfo(const QString& id);
// Fills gOptLevel, gServiceId and gCompany from the account-data reply.
void applyUserInfo(const QString& reply);

// The service's version text for the account, trimmed ("" without a reply).
QString GetVersion(const QString& id);

// --- login mark ------------------------------------------------------------------

// This program's major.minor.revision.
QString CurVer();
// Records that this version has signed in for the current user; never fails.
void SaveLoginMark();
// True when the recorded mark equals CurVer(); False when missing, different
// or unreadable.
bool HasLoginMark();

// --- main screen -----------------------------------------------------------------

// What a successful sign-in opens. The program entry sets it.
void setMainScreenStarter(std::function<void()> starter);
void startMainScreen();
