#pragma once
// The two sample members written into an empty default member database.
// Both carry the same telephone number; the second names a sample person.
// The record display recognises them by these values to give them photos.
#include <QString>
#include <QtGlobal>

inline const QString kSampleTel = QStringLiteral("02-2643-7900");
inline const QString kSampleName2 = QStringLiteral("홍길동");
// The first sample member's record number; it receives the sample picture.
inline constexpr qint64 kSampleCodeman1 = 1000000;
