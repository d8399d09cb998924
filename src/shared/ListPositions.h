#pragma once
// The list positions of many bookmarks at once: one pass over the list
// instead of a search of the whole list for each bookmark.
#include "platform/dao/Dao.h"

#include <QHash>
#include <QVector>

// Position of each bookmark in rs, -1 for a row that has left it.
inline QVector<int> positionsOf(const dao::Recordset& rs, const QVector<dao::Bookmark>& bookmarks) {
    QVector<int> out;
    out.reserve(bookmarks.size());
    if (bookmarks.size() < 8) {
        for (dao::Bookmark b : bookmarks) out << rs.PositionOf(b);
        return out;
    }
    QHash<dao::Bookmark, int> at;
    const int n = rs.RecordCount();
    at.reserve(n);
    for (int i = 0; i < n; ++i) at.insert(rs.BookmarkAt(i), i);
    for (dao::Bookmark b : bookmarks) out << at.value(b, -1);
    return out;
}
