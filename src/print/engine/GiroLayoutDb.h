#pragma once
// The giro layout databases: 지로/viri.mdb (giro style 0, also the free-form
// layout of kinds 16 and 17) and the styles' own files, copies of the
// template viri30c.mdb in the program folder, which the program makes when
// it is missing.
#include <QString>

namespace GiroLayoutDb {

QString templatePath();  // <program folder>viri30c.mdb
// Makes the template when it is missing: the tables 지로 and 택배1.
void ensureTemplate();
// Copies the template to path unless a file is there; false when the copy failed.
bool copyTemplateTo(const QString& path);

}  // namespace GiroLayoutDb
