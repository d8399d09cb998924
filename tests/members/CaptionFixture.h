#pragma once
// What the caption tests share: the main screen's caption controls and a
// member file holding only the caption table.
#include "members/FieldCaptions.h"

#include "TestSupport.h"
#include "platform/dao/Dao.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace captionfixture {

inline QString u(const char* s) { return QString::fromUtf8(s); }

struct Screen {
    QWidget w;
    FieldCaptions::CaptionScreen s;
    std::unique_ptr<QAction> env = std::make_unique<QAction>();
    std::vector<std::unique_ptr<QAction>> find;
    Screen() {
        // The search menu starts with the built-in captions, as the main screen's does.
        for (int i = 0; i < 20; ++i)
            s.mnuFindList.push_back(find.emplace_back(std::make_unique<QAction>(FieldCaptions::defaults()[i])).get());
        for (auto& l : s.Label1) l = new QLabel(&w);
        for (auto& b : s.xCboItem) b = new QComboBox(&w);
        s.xCboFindItem = new QComboBox(&w);
        s.mnuEnv = env.get();
        FieldCaptions::show(s, FieldCaptions::defaults());
    }
};

// A member file with the caption table, empty or holding the given rows.
inline QString captionFile(const TempHome& home, const std::vector<QStringList>& rows) {
    const QString path = home.file("captions.mdb");
    dao::Database db = dao::Database::Create(path);
    dao::TableDef def;
    def.name = u("항목이름");
    for (int i = 0; i <= 34; ++i) def.fields << dao::FieldDef::text(QStringLiteral("항목%1").arg(i), 20);
    db.Append(def);
    for (const QStringList& row : rows) {
        dao::Recordset rs = db.OpenRecordset(u("항목이름"));
        rs.AddNew();
        for (int i = 0; i < row.size(); ++i) rs.setValue(i, row[i]);
        rs.Update();
    }
    return path;
}

inline QStringList storedRow(const QString& path) {
    dao::Database db = dao::Database::Open(path);
    dao::Recordset rs = db.OpenRecordset(u("SELECT * FROM 항목이름"));
    EXPECT_EQ(rs.RecordCount(), 1);
    QStringList row;
    for (const QVariant& v : rs.Values()) row << v.toString();
    return row;
}

}  // namespace captionfixture
