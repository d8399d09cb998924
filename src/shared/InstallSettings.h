#pragma once
// Settings of the installation: the service's base address, the update
// server, fixed account ids, companion program paths. They live in one file,
// hoewon.ini in the program folder (INI format, UTF-8); tests and the run
// command write their own. Keys may name a group: "service/baseUrl".
// A secret never goes in here; it is kept through platform/secure.
#include <QString>

// The value of key, or defaultValue when the file or the key is missing.
QString installSetting(const QString& key, const QString& defaultValue = {});

// Writes key into hoewon.ini (tests and set-up scripts).
void setInstallSetting(const QString& key, const QString& value);

// The path of hoewon.ini in the program folder.
QString installSettingsPath();

// A secret among the settings (a database login or password, a key): kept as
// <name>.sec in the program folder in protected form, never in hoewon.ini.
// A name is letters, digits, "_" and "-" only; anything else is refused
// (AppError 5). A missing or unreadable file gives "".
QString protectedSetting(const QString& name);
void setProtectedSetting(const QString& name, const QString& value);
