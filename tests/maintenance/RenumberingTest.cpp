/*
 * Checks a run that sorts members into groups by the start of their company name, orders each
 * group by a key built from the digits in that name, and numbers everyone in one sequence across
 * the groups. The helpers for key, pairing and group code are tested alone first, then Renumber
 * runs on a fresh database. It writes the group to 참고1, the key to 참고13 and the running number to
 * 이메일, and lists each group's range in a text report. It returns how many members could not be
 * written; an error that ends the run rolls everything back.
 */
#include "maintenance/Renumbering.h"

#include "MemberFixture.h"
#include "TestSupport.h"
#include "platform/dao/Dao.h"
#include "platform/text/Cp949.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using Renumbering::Pairing;

TEST(Renumbering, PositionKeysFromTheDigitsOfTheCompanyName) {
    struct Case {
        const char* name;
        Pairing pairing;
        const char* key;
    };
    const Case cases[] = {
        {"푸른마을 101동 502호", Pairing::Standard, "1010110000502"},
        {"502", Pairing::Standard, "110000502"},
        {"12", Pairing::Standard, "160000012"},
        {"푸른 101-504", Pairing::Shifted, "0000504"},
        {"푸른 101-518", Pairing::Shifted, "0000518"},
        {"푸른 101-500", Pairing::Standard, "0000500"},
        {"푸른 101-519", Pairing::Standard, "0000519"},
        {"이름뿐", Pairing::Standard, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Renumbering::positionKey(QString::fromUtf8(c.name), c.pairing).key, QString::fromUtf8(c.key));
    }
    const Renumbering::KeyParts k = Renumbering::positionKey(QStringLiteral("1011502"), Pairing::Standard);
    EXPECT_EQ(k.buildingPrefix, QStringLiteral("11011"));
    EXPECT_EQ(k.unitPart, QStringLiteral("0000502"));
}

TEST(Renumbering, PairingTables) {
    const int standard[] = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9};
    const int shifted[] = {1, 1, 2, 0, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 0};
    for (int line = 1; line <= 18; ++line) {
        EXPECT_EQ(Renumbering::pairNumber(line, Pairing::Standard), standard[line - 1]) << line;
        EXPECT_EQ(Renumbering::pairNumber(line, Pairing::Shifted), shifted[line - 1]) << line;
    }
    // Lines outside 1 to 18 have no pair, and 0 says so.
    for (int line : {0, 19, 99}) EXPECT_EQ(Renumbering::pairNumber(line, Pairing::Standard), 0);
}

TEST(Renumbering, GroupCodesAndThePairingOfAName) {
    // The group code is the text before the first digit. Leading blanks go, but the blank before
    // the digits stays and is part of the code.
    EXPECT_EQ(Renumbering::groupCode(QStringLiteral(" 푸른마을 101동 502호")), QStringLiteral("푸른마을 "));
    EXPECT_EQ(Renumbering::groupCode(QStringLiteral("이름뿐")), QStringLiteral("이름뿐"));
    EXPECT_EQ(Renumbering::groupCode(QStringLiteral("   ")), QString());
    // The second argument is a correction written as "from,to": a code equal to the first part is
    // replaced by the second.
    EXPECT_EQ(Renumbering::groupCode(QStringLiteral("푸른101"), QStringLiteral("푸른,푸른마을")), QStringLiteral("푸른마을"));
    const QStringList prefixes{QStringLiteral("푸른")};
    EXPECT_EQ(Renumbering::pairingOf(QStringLiteral("푸른 101-504"), prefixes), Pairing::Shifted);
    // Unlike groupCode, pairingOf compares the name untrimmed, so a leading blank keeps a prefix
    // from matching.
    EXPECT_EQ(Renumbering::pairingOf(QStringLiteral(" 푸른 101-504"), prefixes), Pairing::Standard);
}

namespace {

// A member database with a report path and busy flag for Renumber. report is initialised from
// home, so home must stay declared above it.
struct Complexes {
    TempHome home;
    dao::Database db;
    bool busy = false;
    QString report = home.file(QStringLiteral("bu.txt"));
    Complexes() {
        db = dao::Database::Create(home.file(QStringLiteral("m.mdb")));
        fixture::createMemberTables(db);
    }
    // 이메일 starts as "x", so a member that got no number can be told from one that did.
    void add(qint64 codeman, const char* company, const char* group = "") {
        fixture::addMember(db, codeman, {{"회사명", QString::fromUtf8(company)}, {"참고1", QString::fromUtf8(group)},
                                         {"이메일", QStringLiteral("x")}});
    }
    QString at(qint64 codeman, const char* column) {
        // A column name can't be bound as a parameter, so it is quoted into the statement; only
        // codeman is bound.
        return db.Scalar(QStringLiteral("SELECT %1 FROM 회원명부 WHERE codeman = ?").arg(dao::quoteName(QString::fromUtf8(column))),
                         {codeman}).toString();
    }
    QByteArray reportBytes() {
        QFile f(report);
        // The marker keeps a missing report apart from an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    }
};

}  // namespace

TEST(Renumbering, NumbersRunOnAcrossGroupsInKeyOrderAndTheReportListsThem) {
    Complexes c;
    // 푸른마을: 3 members, the one without a company name first; 햇살: 5.
    c.add(1, "푸른마을 101동 502호");
    c.add(2, "푸른마을 101동 301호");
    // Without a company name the member keeps the group it already has, and its empty key sorts
    // ahead of the others.
    c.add(3, "", "푸른마을 ");
    // Added from 205 down to 201, so the order of insertion is the reverse of the key order:
    // member 14 has 햇살201 and must get the first number of the group.
    for (int i = 0; i < 5; ++i) c.add(10 + i, QStringLiteral("햇살%1").arg(205 - i).toUtf8().constData());
    // Only blanks and no group: this member belongs nowhere, gets no number and is missing from
    // the report.
    c.add(20, "   ");
    {
        QFile old(c.report);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("stale line that must go\r\n");
    }
    EXPECT_EQ(Renumbering::Renumber(c.db, c.busy, c.report, {}), 0);
    EXPECT_FALSE(c.busy);
    EXPECT_EQ(c.at(1, "참고1"), QStringLiteral("푸른마을 "));
    EXPECT_EQ(c.at(1, "참고13"), QStringLiteral("1010110000502"));
    EXPECT_EQ(c.at(3, "이메일"), QStringLiteral("1"));
    EXPECT_EQ(c.at(3, "참고13"), QString());
    EXPECT_EQ(c.at(2, "이메일"), QStringLiteral("2"));
    EXPECT_EQ(c.at(1, "이메일"), QStringLiteral("3"));
    EXPECT_EQ(c.at(14, "이메일"), QStringLiteral("4"));  // 햇살201
    EXPECT_EQ(c.at(10, "이메일"), QStringLiteral("8"));  // 햇살205
    EXPECT_EQ(c.at(20, "참고1"), QString());
    EXPECT_EQ(c.at(20, "이메일"), QStringLiteral("x"));
    // The two blanks before the first colon are the group code's own trailing blank and the
    // separator's. The old content must be gone, and the text is in code page 949.
    EXPECT_EQ(c.reportBytes(), Cp949::encode(QStringLiteral("푸른마을  : 1 ~ 3\r\n햇살 : 4 ~ 8\r\n")));
}

TEST(Renumbering, MembersSharingARecordNumberEachKeepTheirOwnGroupAndNumber) {
    Complexes c;
    c.add(7, "푸른마을 101동 502호");
    // Both rows have codeman 7, so an update that picked its row by codeman alone would give them
    // the same group and number.
    c.add(7, "햇살203");
    EXPECT_EQ(Renumbering::Renumber(c.db, c.busy, c.report, {}), 0);
    const auto of = [&](const char* company) {
        return c.db.Scalar(QStringLiteral("SELECT 참고1 || '/' || 이메일 FROM 회원명부 WHERE 회사명 = ?"),
                           {QString::fromUtf8(company)}).toString();
    };
    EXPECT_EQ(of("푸른마을 101동 502호"), QStringLiteral("푸른마을 /1"));
    EXPECT_EQ(of("햇살203"), QStringLiteral("햇살/2"));
}

TEST(Renumbering, ComplexPrefixesShiftThePairingAndTheCorrectionMergesGroups) {
    Complexes c;
    c.add(1, "새솔 101-504");
    c.add(2, "새솔 101-502");
    c.add(3, "새솔마을 101-501");
    c.add(4, " 새솔 101-503");  // leading blanks: never a prefix
    // The prefix and both halves of the correction end in a blank because group codes keep theirs;
    // without it they would not match.
    Renumbering::Settings s{{QStringLiteral("새솔 ")}, QStringLiteral("새솔마을 ,새솔 ")};
    EXPECT_EQ(Renumbering::Renumber(c.db, c.busy, c.report, s), 0);
    EXPECT_EQ(c.at(1, "참고13"), QStringLiteral("0000504"));
    EXPECT_EQ(c.at(2, "참고13"), QStringLiteral("1010110000502"));
    EXPECT_EQ(c.at(3, "참고1"), QStringLiteral("새솔 "));
    EXPECT_EQ(c.at(4, "참고13"), QStringLiteral("1010120000503"));
    EXPECT_EQ(c.at(1, "이메일"), QStringLiteral("1"));  // the unit part alone comes first
    EXPECT_EQ(c.reportBytes(), Cp949::encode(QStringLiteral("새솔  : 1 ~ 4\r\n")));
}

TEST(Renumbering, AMemberThatCannotBeWrittenIsCountedAndTheRestStand) {
    Complexes c;
    c.add(1, "푸른 101");
    c.add(2, "푸른 102");
    // The trigger refuses only writes to 이메일 for member 2, so the group can still be stored while
    // the number fails.
    c.db.Execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF 이메일 ON 회원명부 WHEN OLD.codeman = 2 "
                                "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_EQ(Renumbering::Renumber(c.db, c.busy, c.report, {}), 1);
    EXPECT_EQ(c.at(1, "이메일"), QStringLiteral("1"));
    EXPECT_EQ(c.at(2, "이메일"), QStringLiteral("x"));
    // The group went in with a write that did not touch 이메일, and it stays although the number was
    // refused.
    EXPECT_EQ(c.at(2, "참고1"), QStringLiteral("푸른 "));
}

TEST(Renumbering, AnErrorThatEndsTheRunRollsItAllBack) {
    Complexes c;
    c.add(1, "푸른 101");
    // A folder where the report should be: the run cannot finish.
    ASSERT_TRUE(QDir().mkpath(c.report));
    // The file inside keeps the folder from being empty, so it can't be removed as an empty folder
    // to make room for the report.
    QFile(c.report + QStringLiteral("/x")).open(QIODevice::WriteOnly);
    EXPECT_ANY_THROW(Renumbering::Renumber(c.db, c.busy, c.report, {}));
    // The flag has to be cleared on the way out through an exception too.
    EXPECT_FALSE(c.busy);
    EXPECT_EQ(c.at(1, "참고1"), QString());
    EXPECT_EQ(c.at(1, "이메일"), QStringLiteral("x"));
}
