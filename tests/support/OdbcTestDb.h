#pragma once
// The operator's databases as the tests have them: a SQLite file behind the
// SQLite ODBC driver, with the password function loaded as an extension.
#include "platform/odbc/Odbc.h"

#include <QDir>
#include <QString>

inline odbc::ConnectionSpec sqliteOdbcSpec(const QString& file, const QString& login = {}, const QString& password = {}) {
    odbc::ConnectionSpec s;
    s.driver = QStringLiteral("SQLite3");
    s.database = QDir::toNativeSeparators(file);
    s.login = login;
    s.password = password;
    s.extra = QStringLiteral("LoadExt=") + QStringLiteral(AES_ENCRIPT_EXT) + u';';
    return s;
}
