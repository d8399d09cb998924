#pragma once
// The remembered sign-in of this computer, 옵션/sinew<computer name>.sms:
// id and password (each kept protected), the remember flag and the provider
// of the last social sign-in, one value a line.
#include <QString>

namespace RememberedSignIn {

struct Values {
    QString id;
    QString password;
    int flag = 0;              // 1 remembered, 0 not
    bool hasProvider = false;  // a fourth line was there
    QString provider;
};

// gAppPath + "옵션/sinew" + the computer name ("aaa" when it has none) + ".sms";
// the name made fit for a file name.
QString path();
QString pathFor(const QString& computerName);

// Reads the file, first creating a missing one with "", "", "1". A line that
// cannot be unprotected is taken as the scrambled form of older versions.
Values restore();

// The file as the sign-in window leaves it: without remember, "", "", "0", "".
void write(bool remember, const QString& id, const QString& password, const QString& provider);

// The file as the SMS window writes it: exactly three lines, id and password
// protected and the flag "1" or "0" (a fourth line is not kept).
void writeThreeLines(const QString& id, const QString& password, bool remember);

}  // namespace RememberedSignIn
