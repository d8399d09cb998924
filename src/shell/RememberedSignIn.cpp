#include "shell/RememberedSignIn.h"

#include "platform/secure/Secure.h"
#include "platform/text/Format.h"
#include "shared/GmSys.h"
#include "shared/SafeName.h"
#include "shared/SettingsFile.h"

#include <QStringList>

namespace RememberedSignIn {
namespace {

QString protectedLine(const QString& value) {
    return value.isEmpty() ? QString() : secure::Protect(value.toUtf8());
}

QString unprotectedLine(const QString& line) {
    if (line.isEmpty()) return {};
    const QByteArray clear = secure::Unprotect(line);
    return clear.isEmpty() ? Gm::Recover(line) : QString::fromUtf8(clear);
}

}  // namespace

QString path() { return pathFor(Gm::GetCompName()); }

QString pathFor(const QString& computerName) {
    const QString name = computerName.isEmpty() ? QStringLiteral("aaa") : computerName;
    return gAppPath + QStringLiteral("옵션/sinew") + safeToken(name) + QStringLiteral(".sms");
}

Values restore() {
    const QString file = path();
    if (!SettingsFile::exists(file)) SettingsFile::writeLines(file, {QString(), QString(), QStringLiteral("1")});
    const QStringList lines = SettingsFile::readLines(file);
    Values v;
    if (lines.size() > 0) v.id = unprotectedLine(lines[0]);
    if (lines.size() > 1) v.password = unprotectedLine(lines[1]);
    if (lines.size() > 2) v.flag = text::whole<int>(std::trunc(SettingsFile::number(lines[2])));
    v.hasProvider = lines.size() > 3;
    if (v.hasProvider) v.provider = lines[3];
    return v;
}

void write(bool remember, const QString& id, const QString& password, const QString& provider) {
    if (!remember) {
        SettingsFile::writeLines(path(), {QString(), QString(), QStringLiteral("0"), QString()});
        return;
    }
    SettingsFile::writeLines(path(), {protectedLine(id), protectedLine(password), QStringLiteral("1"), provider});
}

void writeThreeLines(const QString& id, const QString& password, bool remember) {
    SettingsFile::writeLines(path(), {protectedLine(id), protectedLine(password),
                                      remember ? QStringLiteral("1") : QStringLiteral("0")});
}

}  // namespace RememberedSignIn
