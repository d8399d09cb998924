#pragma once
// Text in the Windows code page a file names for itself (an .xls workbook's
// CODEPAGE record).
#include <QByteArray>
#include <QString>

namespace CodePage {

// 949 by the code page 949 rules; 1200 and 367 (US-ASCII), which such files
// give for single-byte Latin text, as Latin-1; any other through its
// "windows-N" table, and as Latin-1 where there is none.
QString decode(const QByteArray& bytes, int codePage);

}  // namespace CodePage
