#pragma once
// A member file with dues rows, and a slip environment drawing onto a
// recording surface, for the tests of the slip's items.
#include "MemberFixture.h"
#include "TestSupport.h"
#include "platform/printing/RecordingSurface.h"
#include "print/engine/DrawPrimitives.h"
#include "print/giro/GiroItemEnv.h"

#include <gtest/gtest.h>

#include <QVariant>
#include <QVariantMap>
#include <vector>

namespace giro_fixture {

struct Drawn {
    float x;  // mm
    float y;
    QString text;
};

class ItemTest : public ::testing::Test {
protected:
    ItemTest() {
        db = dao::Database::Create(home.file(QStringLiteral("m.mdb")));
        fixture::createMemberTables(db);
        draw.PicWorker = &surface;
        draw.PreviewMode = true;
        env.codeman = 1;
        env.workYear = 2024;
        env.month = 2;  // March
        env.rate = 5;
        env.amountGap = 3;
    }
    void dues(int year, int month, qint64 amount, int paid = 0) { fixture::addDues(db, 1, year, month, amount, paid); }
    void nullDues(int year, int month) {
        db.Execute(QStringLiteral("INSERT INTO 금액 (회원번호, 년도, 월, 금액, 납입여부) VALUES (1,?,?,NULL,0)"),
                   {year, month});
    }
    // The slip's member: the given columns, "" in the others, codeman 1.
    void member(const QVariantMap& columns) {
        QVariantList values;
        QStringList names;
        for (const dao::FieldDef& f : MemberDb::memberFields()) {
            names << f.name;
            if (f.name == u"codeman") values << env.codeman;
            else values << (columns.contains(f.name) ? columns.value(f.name) : QVariant(QString()));
        }
        env.member = GiroMember(values, names);
    }
    static GiroItemRow row(const char* content, QVariant size = 9, float x = 20, float y = 40) {
        return {QString::fromUtf8(content), size, x, y};
    }
    std::vector<Drawn> drawn() const {
        std::vector<Drawn> out;
        for (const auto& c : surface.only(printing::RecordedCall::Text))
            out.push_back({float(c.at.x() / printing::kTwipsPerMm), float(c.at.y() / printing::kTwipsPerMm), c.text});
        return out;
    }
    // The characters drawn one per box, blanks left out, with their x.
    QString inked() const {
        QString s;
        for (const Drawn& d : drawn()) s += d.text;
        return s;
    }
    void clear() { surface.calls.clear(); }

    TempHome home;
    dao::Database db;
    printing::RecordingSurface surface;
    DrawPrimitives draw;
    GiroSlipEnv env{draw, db};
};

}  // namespace giro_fixture
