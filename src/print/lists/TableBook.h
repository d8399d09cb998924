#pragma once
// The table-form address book (kind 2): box-drawn rows of 124 code-page-949
// bytes, printed as whole texts, so that its columns are byte positions.
#include <QString>
#include <QStringList>

struct RenderContext;

namespace TableBook {

extern const QString kTop, kTitleRow, kSeparator, kBottom, kEmptyOuter, kEmptyMiddle;

// The value cut to w bytes without splitting a syllable, padded to w.
QString cell(const QString& value, int w);
// A header row of three captions (already without their blanks).
QString captionRow(const QString& a, const QString& b, const QString& c);

struct Member {
    long number = 0;
    QString name;
    QString tel[5];
    QString group;
    QString line1, line2;
};
// The member's two address lines, by where it takes its mail.
void addressLines(Member& m, const QString& place, const QString& addr11, const QString& addr12,
                  const QString& addr21, const QString& addr22, const QString& printCompany,
                  const QString& company);
// The three rows of a member's box.
QStringList memberRows(const Member& m);

}  // namespace TableBook

void Print2(RenderContext& context);
