/*
 * Checks that safeToken turns an id into a name fit for files and tables without two ids sharing
 * one. Letters, digits and the underscore stay, and other bytes of the UTF-8 text become a hyphen
 * and two hex digits. Long ids must stay within kSafeTokenMax and still differ.
 */
#include "shared/SafeName.h"

#include "shared/Workspace.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(SafeName, KeepsPlainNamesAndEncodesEverythingElseOneToOne) {
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {"hong_gil2", "hong_gil2"},
        {"a-b", "a-2db"},
        {"a b", "a-20b"},
        {"x'; DROP TABLE t;--", "x-27-3b-20DROP-20TABLE-20t-3b-2d-2d"},
        {"../up", "-2e-2e-2fup"},
        {"홍", "-ed-99-8d"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(safeToken(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
    // The hyphen is encoded too: "a/" gives "a-2f", while "a-2f" gives "a-2d2f".
    EXPECT_NE(safeToken("a/"), safeToken("a-2f"));
}

TEST(SafeName, ALongIdGivesANameThatCanBeMadeAndStaysItsOwn) {
    QTemporaryDir folder;
    QStringList tokens;
    // Each syllable takes nine characters, so 28 make 252 before the rest of the file name is
    // added, close to the 255 bytes many file systems allow.
    for (const int letters : {21, 22, 27, 28, 40, 80}) {
        for (const QString& id : {QString(letters, QChar(0xD64D)), QString(letters, QChar(0xD64D)) + u'a',
                                  QString(letters, QChar(0xD64D)) + u'b', u'x' + QString(letters, QChar(0xD64D))}) {
            const QString token = safeToken(id);
            EXPECT_LE(token.size(), kSafeTokenMax) << letters;
            tokens << token;
            QFile made(QDir(folder.path()).filePath(Gm::workspaceFileName(id)));
            EXPECT_TRUE(made.open(QIODevice::WriteOnly)) << letters << " " << made.errorString().toStdString();
            made.close();
            made.remove();
        }
    }
    // Still one name for one text: every token apart, and a short one as it was.
    tokens.removeDuplicates();
    // Six lengths with four ids each.
    EXPECT_EQ(tokens.size(), 24);
    EXPECT_EQ(safeToken(QString(21, QChar(0xD64D))), QString("-ed-99-8d").repeated(21));
}
