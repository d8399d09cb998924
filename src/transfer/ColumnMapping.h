#pragma once
// What the two column matching windows share without a window: the list of
// 37 targets each source column can go to, and the saved column mappings
// (인쇄폼저장/엑셀결합위치/<name>.mse, one line per source column, and the
// last-used name in 결합위치.pos).
#include <QString>
#include <QStringList>
#include <QVector>

namespace ColumnMapping {

inline constexpr int kTargetCount = 37;  // 0 "선택 안함" .. 36 "기타메모"
inline constexpr int kMaxColumns = 72;   // source columns offered
inline constexpr int kNoChoice = -1;

// The entries, from the main screen's captions of member columns 0..33.
QStringList targetList(const QStringList& captions);

// <program folder>인쇄폼저장/엑셀결합위치, created when missing.
QString folder();
// Names of the folder's .mse files without their extension, in listing order.
QStringList GetMP3List(const QString& folder);

// The name kept in 결합위치.pos (its first item), else the open database's
// name less its extension.
QString rememberedName(const QString& folder, const QString& dbName);
QString databaseName(const QString& dbName);
// Records the name of the mapping just used.
void rememberName(const QString& folder, const QString& name);

// A mapping name names a file inside the mapping folder only: AppError 52
// for a name holding a separator, ":" or "..", or an empty one.
void checkName(const QString& name);
QString pathOf(const QString& folder, const QString& name);

// Writes the positions chosen (kNoChoice for none), one line each.
void save(const QString& path, const QVector<int>& choices);
// Reads up to `columns` lines: a value over the last target reads as 0, -1
// stays kNoChoice; the values before a line below -1 are given and then
// AppError 380 is raised with them in *partial. A missing file gives {}.
QVector<int> load(const QString& path, int columns, QVector<int>* partial = nullptr);

}  // namespace ColumnMapping
