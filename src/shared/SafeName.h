#pragma once
// A text made fit to stand in a file or table name: ASCII letters, digits and
// "_" kept, every other byte of its UTF-8 form written "-" plus two hex
// digits ("-" itself too), so that two different texts never give one name.
#include <QString>

QString safeToken(const QString& text);
