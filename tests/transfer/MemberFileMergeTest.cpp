/*
 * Checks where the values of an older member file land, which rows are refused or matched to a
 * member, and what the user is shown on the way. One group of tests calls merge directly with a
 * table held in memory, so that column order, Nulls and row order can be chosen freely. The other
 * group writes real .mdb files and goes through GetData with scripted dialogs, which adds the file
 * checks, the choice of target and the copy in Temp. Tests that merge build an ImportFolder first;
 * it supplies the host, the home folder and the open target database, and the members are read
 * back from there.
 */
#include "transfer/MemberFileMerge.h"

#include "ImportFixture.h"
#include "JetWriter.h"
#include "MemberFixture.h"
#include "ScriptedFileDialog.h"
#include "platform/text/Cp949.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// A source of one table given in memory.
class Rows : public tables::TableFile {
public:
    // longColumn is the index in names of the one column typed Long. The default -1 equals no
    // index, so the whole table is Text. Sources of 회원명부 pass names.size() - 1, because codeman
    // comes last in our field order.
    Rows(QString table, QStringList names, QVector<tables::Row> rows, int longColumn = -1)
        : table_(std::move(table)), rows_(std::move(rows)) {
        for (int i = 0; i < names.size(); ++i)
            cols_.push_back({names[i], i == longColumn ? tables::ColumnType::Long : tables::ColumnType::Text, 50});
    }
    QVector<tables::Table> tables() const override { return {{table_, false}}; }
    QVector<tables::Column> columns(const QString&) override { return cols_; }
    // Rows go out in the order they were given, which makes a row's place in the list its number
    // in the log. A sink that returns false gets no further rows.
    void readRows(const QString&, const tables::RowSink& sink) override {
        for (const auto& r : rows_)
            if (!sink(r)) return;
    }

private:
    QString table_;
    QVector<tables::Column> cols_;
    QVector<tables::Row> rows_;
};

// Serves both as the column list of the source and as the value order in person(), so the two
// cannot drift apart. It holds the columns of several versions at once, and the code passed to
// merge decides which of them are read.
const QStringList kPerson{"setDate", "name", "Position", "company", "telcompany", "telhome", "teletc", "fax",
                          "beepper", "HANDPHONE", "ID", "email", "etc", "Group", "DateTime", "addprn", "whereprn",
                          "Address1", "Address2", "zipcode", "Address1c", "Address2c", "zipcodec",
                          "item1", "item2", "item3", "item4", "item5", "item6", "item7", "item8", "item9", "item10",
                          "item11", "item12", "item13", "item14"};

// A column without a value becomes an invalid QVariant, which stands for Null and not for "". A
// key that is not in kPerson is dropped silently, so a misspelt column name would test an empty
// row.
tables::Row person(const QMap<QString, QVariant>& values) {
    tables::Row r;
    for (const QString& n : kPerson) r << values.value(n);
    return r;
}

// A refused row is reported here but does not stop the test. The empty map then lets the caller's
// comparisons fail one by one, where m.last() on an empty list would be undefined.
QVariantMap mergeOne(ImportFolder& f, int code, const QMap<QString, QVariant>& values) {
    Rows src(QStringLiteral("jusolist"), kPerson, {person(values)});
    EXPECT_EQ(MemberFileMerge::merge(f.host, f.db, src, code).failed, 0);
    const auto m = ImportFolder::members(f.db);
    return m.isEmpty() ? QVariantMap() : m.last();
}

// A member row of ours in column order: values by name, "" elsewhere.
tables::Row memberRow(const QVariantMap& values) {
    tables::Row r;
    // contains() decides, not the value: a key given with QVariant() stays Null, while an absent
    // key becomes an empty text. The test with a Null 배달장소 depends on this difference.
    for (const dao::FieldDef& fd : MemberDb::memberFields())
        r << (values.contains(fd.name) ? values[fd.name] : QVariant(QString()));
    return r;
}
// GetData for a file the dialog is given, answering the target question;
// the boxes shown.
QStringList runGetData(ImportFolder& f, const QString& path, int code, const char* answer, QString* offered = nullptr) {
    // The scripted objects are not handed to GetData, they take effect by existing, so they are
    // built before the call and must live until the results are read. As target answer "0" merges
    // into the open file, "1" makes a new file named after the source, and "" cancels.
    ScriptedFileDialog dialogs;
    dialogs.choose(path);
    TargetAnswer target(answer);
    ScriptedUi ui;
    MemberFileMerge::GetData(f.host, code, QStringLiteral("label"));
    if (offered) *offered = target.offered;
    return ui.texts();
}

// Walks the same field list as memberRow, so names and values line up by index.
QStringList memberNames() {
    QStringList n;
    for (const dao::FieldDef& fd : MemberDb::memberFields()) n << fd.name;
    return n;
}

}  // namespace

// The extension is compared without regard to case and must end the name: x.mdb.bak fails although
// it contains .mdb. A wildcard fails although it does end in .mdb.
TEST(MemberFileMerge, NameChecks) {
    EXPECT_FALSE(MemberFileMerge::badName(QStringLiteral("/a/B.MDB")));
    EXPECT_TRUE(MemberFileMerge::badName(QStringLiteral("/a/x.mdb.bak")));
    EXPECT_TRUE(MemberFileMerge::badName(QStringLiteral("*.mdb")));
    // Must be an ASSERT, because the next line reads index 1.
    ASSERT_EQ(MemberFileMerge::versions().size(), 12u);
    EXPECT_STREQ(MemberFileMerge::versions()[1].label, "회원관리6.0 이상");
}

// A case gives at most one input column and looks at one output column. An empty input means a
// source row of Nulls, so those cases show what a version fills in by itself, such as 인쇄추가 "1" for
// code 35.
TEST(MemberFileMerge, PersonTableMapsByVersion) {
    struct Case {
        const char* what;
        int code;
        QMap<QString, QVariant> in;
        const char* column;
        QVariant out;
    };
    // Sixteen syllables of two bytes each in CP949 make the 32 bytes. A cut at 25 bytes keeps
    // twelve syllables, 24 bytes, and would split 파; the half character must come out as a space,
    // hence the blank at the end of the expected text.
    const QString longCompany = QStringLiteral("가나다라마바사아자차카타파하") + QStringLiteral("거너");  // 32 bytes
    // Two rules here are easy to turn round. Under code 20 the start of beepper picks the field:
    // 015 goes to 홈페이지 and leaves 전화5 empty, 011 goes to 전화5. Under code 43 whereprn and 배달장소 run
    // opposite ways: "0" gives "1", while "1" and Null give "0".
    const Case cases[] = {
        {"2.0 pager 015 is the home page", 20, {{"beepper", QStringLiteral("015-123-4567")}}, "홈페이지", QStringLiteral("015-123-4567")},
        {"2.0 pager 015 leaves 전화5", 20, {{"beepper", QStringLiteral("015-123-4567")}}, "전화5", QString()},
        {"2.0 pager 011 is 전화5", 20, {{"beepper", QStringLiteral("011-123-4567")}}, "전화5", QStringLiteral("011-123-4567")},
        {"2.0 has no e-mail", 20, {}, "이메일", QString()},
        {"2.0 has no group", 20, {}, "그룹", QString()},
        {"2.0 has no 전화4", 20, {}, "전화4", QString()},
        {"2.0 has no company", 20, {}, "회사명", QString()},
        {"2.5 dates through PointDate", 25, {{"setDate", QStringLiteral("2001-02-03")}}, "일자", QStringLiteral("2001.02.03")},
        {"2.5 a Null date counts as empty", 25, {{"setDate", QVariant()}}, "일자", QString()},
        {"3.0 company cut to 25 bytes", 30, {{"company", longCompany}}, "회사명", QStringLiteral("가나다라마바사아자차카타 ")},
        {"4.0 date as it stands", 40, {{"setDate", QStringLiteral("2001-02-03")}}, "일자", QStringLiteral("2001-02-03")},
        {"4.0 prints as addprn", 40, {{"addprn", QStringLiteral("0")}}, "인쇄추가", QStringLiteral("0")},
        {"3.5 prints", 35, {}, "인쇄추가", QStringLiteral("1")},
        {"4.3e whereprn 0", 43, {{"whereprn", QStringLiteral("0")}}, "배달장소", QStringLiteral("1")},
        {"4.3e whereprn 1", 43, {{"whereprn", QStringLiteral("1")}}, "배달장소", QStringLiteral("0")},
        {"4.3e whereprn Null", 43, {{"whereprn", QVariant()}}, "배달장소", QStringLiteral("0")},
        {"4.3e company address", 43, {{"Address1c", QStringLiteral("회사주소")}}, "주소11", QStringLiteral("회사주소")},
        {"4.4 items", 44, {{"item14", QStringLiteral("열넷")}}, "참고14", QStringLiteral("열넷")},
        {"4.4 entry time", 44, {{"DateTime", QStringLiteral("2005.01.01")}}, "입력일시", QStringLiteral("2005.01.01")},
        {"fixed 분기구분", 44, {}, "분기구분", QStringLiteral("0")},
        {"the address shows at the company", 40, {{"Address1", QStringLiteral("서울")}}, "주소11", QStringLiteral("서울")},
        {"... and is delivered there", 40, {}, "배달장소", QStringLiteral("0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case keeps the target empty, so the merged row is the last member
        // and its codeman is the first number given out, 1000000.
        ImportFolder f;
        const QVariantMap m = mergeOne(f, c.code, c.in);
        EXPECT_EQ(m.value(QString::fromUtf8(c.column)), c.out);
        EXPECT_EQ(m.value(QStringLiteral("codeman")).toLongLong(), 1000000);
    }
    ImportFolder home;
    // These versions have a single address, and the host's companyShown decides which side takes
    // it. In the cases above 서울 landed in 주소11 with 배달장소 "0"; switched off, the address and the
    // delivery place must move together to 주소21 and "1".
    home.host.companyShown = false;
    const QVariantMap m = mergeOne(home, 40, {{"Address1", QStringLiteral("서울")}});
    EXPECT_EQ(m.value(QStringLiteral("주소21")).toString(), QStringLiteral("서울"));
    EXPECT_EQ(m.value(QStringLiteral("주소11")).toString(), QString());
    EXPECT_EQ(m.value(QStringLiteral("배달장소")).toString(), QStringLiteral("1"));
}

TEST(MemberFileMerge, OnlyARealDateIsDottedAndOtherTextsAndRefusedRowsAreLoggedWithTheirRow) {
    ImportFolder f;
    // Read in name order: the log names each row by its place in the source.
    Rows src(QStringLiteral("jusolist"), kPerson,
             {person({{"name", QStringLiteral("라")}, {"setDate", QStringLiteral("2001-02-03")}}),
              person({{"name", QStringLiteral("가")}, {"setDate", QStringLiteral("2024-13-45")}}),
              person({{"name", QStringLiteral("나")}, {"setDate", QStringLiteral("미상")}}),
              person({{"name", QString(60, u'다')}, {"setDate", QStringLiteral("2001-02-03")}})});
    // The merge takes the names as 가, 나, 다…, 라, yet the log must say row 2, row 3 and 행 4. Sixty
    // characters are too many for 성명, so row 4 is refused and counted as failed. The two texts
    // that are no dates are logged but saved unchanged, so they do not count.
    const MemberFileMerge::Outcome out = MemberFileMerge::merge(f.host, f.db, src, 25);
    EXPECT_EQ(out.failed, 1);
    // Keyed by name, so the comparison does not depend on the order in the table. It also proves
    // that the refused row left no member behind.
    QMap<QString, QString> dates;
    for (const QVariantMap& m : ImportFolder::members(f.db)) dates[m[QStringLiteral("성명")].toString()] = m[QStringLiteral("일자")].toString();
    EXPECT_EQ(dates, (QMap<QString, QString>{{QStringLiteral("가"), QStringLiteral("2024-13-45")},
                                             {QStringLiteral("나"), QStringLiteral("미상")},
                                             {QStringLiteral("라"), QStringLiteral("2001.02.03")}}));
    const QString log = f.home.todaysLog();
    EXPECT_TRUE(log.contains(QStringLiteral("GetData\t13\tType mismatch: row 2, date '2024-13-45'"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("GetData\t13\tType mismatch: row 3, date '미상'"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("GetData\t3163\t행 4: "))) << log.toStdString();
    // The real dates of rows 1 and 4 must not add entries, even though row 4 fails for another
    // reason.
    EXPECT_EQ(log.count(QStringLiteral("Type mismatch")), 2);
}

TEST(MemberFileMerge, OlderMemberTablesGoByPositionAndName) {
    ImportFolder f;
    QStringList names = memberNames();
    // The source bears our own column names, yet under code 49 places 16 and 17 are taken
    // crosswise. 이메일 is place 16 in our order and must end in 비고1; 비고1 is place 17 and must end in
    // 이메일. The two values spell the place they start from.
    Rows v49(QStringLiteral("회원명부"), names,
             {memberRow({{"성명", QStringLiteral("가")}, {"이메일", QStringLiteral("열여섯")}, {"비고1", QStringLiteral("열일곱")},
                         {"배달장소", QVariant()}, {"codeman", 5}})},
             names.size() - 1);
    MemberFileMerge::merge(f.host, f.db, v49, 49);
    auto m = ImportFolder::members(f.db);
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m[0][QStringLiteral("비고1")].toString(), QStringLiteral("열여섯"));
    EXPECT_EQ(m[0][QStringLiteral("이메일")].toString(), QStringLiteral("열일곱"));
    // The source gave Null here, and the merge must store a definite place in its stead.
    EXPECT_EQ(m[0][QStringLiteral("배달장소")].toString(), QStringLiteral("0"));
    EXPECT_EQ(m[0][QStringLiteral("codeman")].toLongLong(), 1000000);  // a fresh number
}

TEST(MemberFileMerge, SamePersonsAreUpdatedOrKeptByTheirCustomerCode) {
    ImportFolder f;
    const QVariantMap base{{"성명", QStringLiteral("홍길동")}, {"회사명", QStringLiteral("한빛")},
                           {"전화1", QStringLiteral("02")}, {"전화5", QStringLiteral("010")}};
    QVariantMap older = base, newer = base;
    older["참고14"] = QStringLiteral("A0002");
    newer["참고14"] = QStringLiteral("A0010");
    older["비고2"] = QStringLiteral("옛것");
    fixture::addMember(f.db, 7, newer);
    fixture::addMember(f.db, 8, older);
    fixture::addDues(f.db, 7, 2024, 0, 10000, 1);
    // The first two rows match a member by number, name and company, and then 참고14 decides: the
    // later code wins. The other three each break one condition, namely a different name under
    // number 7, a number the target does not have, and an empty company. Those must become new
    // members rather than overwrite 7.
    QVariantMap in7 = older, in8 = newer, other = base, missing = base, noCompany = base;
    in7["codeman"] = 7;   // A0002 against A0010: kept, counted
    in8["codeman"] = 8;   // A0010 against A0002: overwritten
    in8["비고2"] = QStringLiteral("새것");
    other["codeman"] = 7;
    other["성명"] = QStringLiteral("다른사람");
    missing["codeman"] = 99;
    noCompany["codeman"] = 7;
    noCompany["회사명"] = QString();
    const QStringList names = memberNames();
    Rows src(QStringLiteral("회원명부"), names,
             {memberRow(in7), memberRow(in8), memberRow(other), memberRow(missing), memberRow(noCompany)}, names.size() - 1);
    const MemberFileMerge::Outcome out = MemberFileMerge::merge(f.host, f.db, src, 61);
    EXPECT_EQ(out.read, 5);
    // Counts the matched rows whether they were kept or overwritten. Of five rows read two match,
    // so two old members and three new ones make the five rows below.
    EXPECT_EQ(out.same, 2);
    const auto m = ImportFolder::members(f.db);
    ASSERT_EQ(m.size(), 5);  // 7, 8 and three new rows
    EXPECT_EQ(m[0][QStringLiteral("참고14")].toString(), QStringLiteral("A0010"));
    EXPECT_EQ(m[1][QStringLiteral("비고2")].toString(), QStringLiteral("새것"));
    // An overwritten member must keep its number, because the dues refer to members by it.
    EXPECT_EQ(m[1][QStringLiteral("codeman")].toLongLong(), 8);
    EXPECT_EQ(fixture::dueRowCount(f.db, 7), 1);  // dues untouched
}

TEST(MemberFileMerge, ARecordNumberSharedInTheTargetWritesOneRowAtMost) {
    ImportFolder f;
    const QVariantMap hong{{"성명", QStringLiteral("홍길동")}, {"회사명", QStringLiteral("한빛")},
                           {"전화1", QStringLiteral("02")}, {"전화5", QStringLiteral("010")}, {"참고14", QStringLiteral("A1")}};
    QVariantMap kim = hong;
    kim["성명"] = QStringLiteral("김철수");
    // Both members carry number 8 and agree in company and phones, so the name alone tells them
    // apart. The one that does not match is added first.
    fixture::addMember(f.db, 8, kim);
    fixture::addMember(f.db, 8, hong);
    QVariantMap in = hong;
    in["codeman"] = 8;
    in["참고14"] = QStringLiteral("A9");
    const QStringList names = memberNames();
    Rows src(QStringLiteral("회원명부"), names, {memberRow(in)}, names.size() - 1);
    EXPECT_EQ(MemberFileMerge::merge(f.host, f.db, src, 61).failed, 0);
    const auto m = ImportFolder::members(f.db);
    // The lower bound leaves open whether the incoming row updates 홍길동 or is added as a third
    // member. What is fixed is that 김철수 keeps his name and A1: an update by codeman alone would
    // have written the incoming values, A9 among them, into both rows.
    ASSERT_GE(m.size(), 2);
    EXPECT_EQ(m[0][QStringLiteral("성명")].toString(), QStringLiteral("김철수"));
    EXPECT_EQ(m[0][QStringLiteral("참고14")].toString(), QStringLiteral("A1"));
    EXPECT_EQ(m[1][QStringLiteral("성명")].toString(), QStringLiteral("홍길동"));
}

TEST(MemberFileMerge, ChecksComeInTheirOrderAndACancelChangesNothing) {
    ImportFolder f;
    f.home.write(QStringLiteral("x.mdb.bak"), "x");
    struct Case {
        int code;
        QString path;
        const char* box;
    };
    // The same bad name gives a different text under code 20 than under 61. The last two paths are
    // other spellings of the open file, one with "./" and one with a detour through the parent
    // folder, so comparing the path strings would not recognise them.
    const Case cases[] = {
        {20, f.home.file(QStringLiteral("x.mdb.bak")), "잘못 선택하셨습니다"},
        {61, f.home.file(QStringLiteral("x.mdb.bak")), "회원관리 데이타가 아닙니다"},
        {20, gDbPath + QStringLiteral("./Member.mdb"), "현재 열려있는 화일입니다"},
        {61, gDbPath + QStringLiteral("../데이타/Member.mdb"), "현재 열려있는 화일입니다"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        ScriptedFileDialog dialogs;
        dialogs.choose(c.path);
        ScriptedUi ui;
        MemberFileMerge::GetData(f.host, c.code, QStringLiteral("v2.0"));
        // The label goes into the title as passed, even when it does not fit the code. The rules
        // follow the code: with 61 the box is that of 61 although the label says v2.0.
        EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("데이타결합(v2.0)"));
        EXPECT_TRUE(ui.texts().contains(QString::fromUtf8(c.box))) << ui.texts().join(u'|').toStdString();
    }
    const QString source = f.home.file(QStringLiteral("옛자료.mdb"));
    jetfixture::write(source, {{QStringLiteral("jusolist"), {{QStringLiteral("name"), jetfixture::Type::Text, 20}}, {}}});
    // A cancel at the target question is silent: no box, no copy left in Temp and nothing offered
    // for opening.
    EXPECT_TRUE(runGetData(f, source, 20, "").isEmpty());
    EXPECT_FALSE(QFileInfo::exists(f.home.file(QStringLiteral("Temp/옛자료.mdb"))));
    EXPECT_EQ(f.host.opened, 0);
}

TEST(MemberFileMerge, OldJetFilesMergeEndToEndWithKoreanText) {
    ImportFolder f;
    using jetfixture::Type;
    // A Jet 3 person table of version 2.5.
    jetfixture::Table juso{QStringLiteral("jusolist"), {}, {}};
    // company and teletc are not among these columns, and code 25 must do without them. The rows
    // below give their values in exactly this order.
    for (const char* c : {"setDate", "name", "telcompany", "telhome", "fax", "beepper", "HANDPHONE", "ID", "email", "etc",
                          "Group", "Address1", "Address2", "zipcode"})
        juso.columns.push_back({QString::fromUtf8(c), Type::Text, 40});
    juso.rows = {{QStringLiteral("2001/02/03"), QStringLiteral("홍길동"), QStringLiteral("02-1"), QVariant(), QVariant(),
                  QVariant(), QStringLiteral("010-1"), QVariant(), QVariant(), QStringLiteral("비고"), QStringLiteral("동창"),
                  QStringLiteral("서울 종로구"), QStringLiteral("1가"), QStringLiteral("110-011")},
                 {QVariant(), QStringLiteral("김철수"), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                  QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}};
    const QString v25 = f.home.file(QStringLiteral("옛자료.mdb"));
    jetfixture::write(v25, {juso}, {jetfixture::Version::Jet3, false});
    QString offered;
    EXPECT_EQ(runGetData(f, v25, 25, "0", &offered), QStringList{QStringLiteral("2건의 데이타를 성공적으로 결합하였습니다")});
    EXPECT_EQ(offered, QStringLiteral("옛자료.mdb"));
    auto m = ImportFolder::members(f.db);
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m[0][QStringLiteral("성명")].toString(), QStringLiteral("김철수"));  // name order
    // The source has 2001/02/03, so the date is rewritten with dots and not merely accepted.
    EXPECT_EQ(m[1][QStringLiteral("일자")].toString(), QStringLiteral("2001.02.03"));
    EXPECT_EQ(m[1][QStringLiteral("주소11")].toString(), QStringLiteral("서울 종로구"));
    EXPECT_EQ(m[1][QStringLiteral("그룹")].toString(), QStringLiteral("동창"));
    EXPECT_EQ(f.host.refreshed, 1);
    EXPECT_EQ(f.host.opened, 1);  // a name was proposed
    EXPECT_FALSE(QFileInfo::exists(f.home.file(QStringLiteral("Temp/옛자료.mdb"))));

    // A Jet 4 member table of 44 columns, 금액유무 among the named ones in
    // another order: it passes the check of code 60 and lands by name.
    jetfixture::Table members{QStringLiteral("회원명부"), {}, {}};
    const QVector<dao::FieldDef>& ours = MemberDb::memberFields();
    // Thirty-four columns of ours, nine named ones and codeman make the 44. The indexes set in row
    // follow this list: 메모1 is the fifth name after the 34, so it is 34 + 4 = 38. A change to the
    // list moves them.
    for (int i = 0; i < 34; ++i) members.columns.push_back({ours[i].name, Type::Text, 100});
    for (const char* c : {"배달장소", "금액유무", "입력일시", "인쇄추가", "메모1", "메모2", "납입유무", "분기구분", "가입년월일"})
        members.columns.push_back({QString::fromUtf8(c), Type::Text, 100});
    members.columns.push_back({QStringLiteral("codeman"), Type::Long});
    QVector<QVariant> row(members.columns.size(), QString());
    row[1] = QStringLiteral("이영희");
    row[34] = QStringLiteral("1");   // 배달장소
    row[35] = QStringLiteral("1");   // 금액유무
    row[38] = QStringLiteral("인물메모");
    row[43] = qlonglong(1000000);
    members.rows = {row};
    const QString v60 = f.home.file(QStringLiteral("새자료.mdb"));
    jetfixture::write(v60, {members}, {jetfixture::Version::Jet4, true});
    EXPECT_EQ(runGetData(f, v60, 60, "1"), QStringList{QStringLiteral("1건의 데이타를 성공적으로 결합하였습니다")});
    // With the answer "1" the members go to a new file in gDbPath under the source's own name, so
    // the result is read from there and not from f.db.
    dao::Database made = dao::Database::Open(gDbPath + QStringLiteral("새자료.mdb"));
    m = ImportFolder::members(made);
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m[0][QStringLiteral("성명")].toString(), QStringLiteral("이영희"));
    EXPECT_EQ(m[0][QStringLiteral("배달장소")].toString(), QStringLiteral("1"));
    EXPECT_EQ(m[0][QStringLiteral("메모1")].toString(), QStringLiteral("인물메모"));
}

TEST(MemberFileMerge, AnEmptySourceStillDropsTheCopyAndOffersTheFile) {
    ImportFolder f;
    const QString source = f.home.file(QStringLiteral("빈자료.mdb"));
    jetfixture::write(source, {{QStringLiteral("jusolist"), {{QStringLiteral("name"), jetfixture::Type::Text, 20}}, {}}});
    EXPECT_EQ(runGetData(f, source, 20, "0"), QStringList{QStringLiteral("0건의 데이타를 성공적으로 결합하였습니다")});
    // No member came into the open file, so there is nothing to refresh. The offer to open the
    // file does not depend on the count and is still made once.
    EXPECT_EQ(f.host.refreshed, 0);
    EXPECT_EQ(f.host.opened, 1);
    EXPECT_FALSE(QFileInfo::exists(f.home.file(QStringLiteral("Temp/빈자료.mdb"))));
}

TEST(MemberFileMerge, AMissingColumnEndsTheRunWithNothingMerged) {
    ImportFolder f;
    const QString source = f.home.file(QStringLiteral("모자람.mdb"));
    // The one row counts here: it has a name but lacks other columns that code 30 reads. The run
    // must end with the failure box and leave no half-filled member, since taking the missing
    // columns as empty would lose data without notice.
    jetfixture::write(source, {{QStringLiteral("jusolist"), {{QStringLiteral("name"), jetfixture::Type::Text, 20}},
                                {{QStringLiteral("가")}}}});
    EXPECT_EQ(runGetData(f, source, 30, "0"), QStringList{QStringLiteral("데이타 결합이 성공적으로 되지 않았습니다")});
    EXPECT_TRUE(ImportFolder::members(f.db).isEmpty());
    EXPECT_EQ(f.host.opened, 0);
}

TEST(MemberFileMerge, AVersion49JetFileAndACopyOfOurOwnFile) {
    ImportFolder f;
    using jetfixture::Type;
    jetfixture::Table v49{QStringLiteral("회원명부"), {}, {}};
    const QVector<dao::FieldDef>& ours = MemberDb::memberFields();
    // Names and order are ours, so nothing in the file itself shows that places 16 and 17 are
    // crossed; only the code 49 says so.
    for (const dao::FieldDef& fd : ours)
        v49.columns.push_back({fd.name, fd.name == u"codeman" ? Type::Long : Type::Text, 100});
    // Columns not set below stay Null, unlike the empty texts of memberRow. A Jet file can deliver
    // whole rows of that kind, and 배달장소 must still come out as "0".
    QVector<QVariant> row(v49.columns.size(), QVariant());
    row[1] = QStringLiteral("박영수");
    row[16] = QStringLiteral("비고일");   // lands in 비고1
    row[17] = QStringLiteral("a@b.kr");  // lands in 이메일
    row[v49.columns.size() - 1] = qlonglong(3);
    v49.rows = {row};
    const QString path = f.home.file(QStringLiteral("사구.mdb"));
    jetfixture::write(path, {v49}, {jetfixture::Version::Jet4, false});
    EXPECT_EQ(runGetData(f, path, 49, "0"), QStringList{QStringLiteral("1건의 데이타를 성공적으로 결합하였습니다")});
    auto m = ImportFolder::members(f.db);
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m[0][QStringLiteral("비고1")].toString(), QStringLiteral("비고일"));
    EXPECT_EQ(m[0][QStringLiteral("이메일")].toString(), QStringLiteral("a@b.kr"));
    EXPECT_EQ(m[0][QStringLiteral("배달장소")].toString(), QStringLiteral("0"));

    // A copy of the open file under another name: its one member with a
    // company is the same person, counted in the second box.
    f.db.Execute(QStringLiteral("UPDATE 회원명부 SET 회사명 = '한빛', 전화1 = '02', 전화5 = '010'"));
    // The copy is taken after the UPDATE because it needs the company: a row with an empty company
    // matches nobody and would be added, leaving two members instead of one.
    const QString copy = f.home.file(QStringLiteral("사본.mdb"));
    QFile::copy(gDbPath + gDbName, copy);
    EXPECT_EQ(runGetData(f, copy, 61, "0"), (QStringList{QStringLiteral("1건의 데이타를 성공적으로 결합하였습니다"),
                                                          QStringLiteral("1개의 동명 데이타를 \r\n최근 자료로 업데이트 하였습니다")}));
    EXPECT_EQ(ImportFolder::members(f.db).size(), 1);
}

TEST(MemberFileMerge, ANewTargetFileFromAnOlderTemplateIsBroughtUpToDateBeforeTheMerge) {
    ImportFolder f;
    {
        // The inner scope closes this database before the file is made read-only and copied.
        // Emptying the table leaves the merged person as the one member of the new file.
        dao::Database old = dao::Database::Open(fixture::oldMemberFile(MemberDb::templatePath()));
        old.Execute(QStringLiteral("DELETE FROM 회원명부"));
    }
    // A template that cannot be written stays as it is; its copies are ours to bring up.
    ReadOnlyFile readOnly(MemberDb::templatePath());
    // With a writable template the update could take place there, and a current copy would then
    // prove nothing about the step under test.
    if (!readOnly.available()) GTEST_SKIP() << "no way to make a file read-only here";
    fixture::addMember(f.db, 1, {{"성명", QStringLiteral("홍길동")}, {"참고14", QStringLiteral("12-34567-890")}});
    const QString copy = f.home.file(QStringLiteral("사본.mdb"));
    ASSERT_TRUE(QFile::copy(gDbPath + gDbName, copy));
    EXPECT_EQ(runGetData(f, copy, 61, "1"), QStringList{QStringLiteral("1건의 데이타를 성공적으로 결합하였습니다")});
    dao::Database made = dao::Database::Open(gDbPath + QStringLiteral("사본.mdb"));
    // The column must have its full size before the rows are written. The twelve characters of
    // 12-34567-890 have to arrive whole, and widening the column after the merge would come too
    // late for them.
    EXPECT_EQ(fixture::customerCodeSize(made), MemberDb::kCustomerCodeSize);
    const auto m = ImportFolder::members(made);
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m[0][QStringLiteral("참고14")].toString(), QStringLiteral("12-34567-890"));
}

// New rows go in many to a statement, one by one only when the file's rowids
// leave no room for that: both must give the same members, counts and
// numbers, with rows that cannot be saved (a 비고1 too long) among them, rows
// that find a person added shortly before, columns Null in every row or in
// some, and runs of several writes, so that a write fails while the rows
// after it wait for the next.
TEST(MemberFileMerge, RowsWrittenManyToAStatementGiveWhatRowsOneByOneGive) {
    const QStringList names = memberNames();
    QVector<tables::Row> source;
    int sameExpected = 0;
    qint64 number = 1001;  // the numbers the rows take in name order after member 1000
    qint64 previous = 0;
    constexpr int kRows = 1200;
    int failing = 0;
    for (int i = 0; i < kRows; ++i) {
        // Four digits with leading zeros make the name order equal to the order of i; without them
        // n10 would come before n2 and the expected numbers would be wrong. 5000000 + i matches no
        // member, so these rows are new ones.
        QVariantMap m{{"성명", QStringLiteral("n%1").arg(i, 4, 10, QLatin1Char('0'))}, {"회사명", QStringLiteral("회사")},
                      {"전화1", QStringLiteral("02")}, {"전화5", QStringLiteral("010")}, {"참고14", QStringLiteral("B")},
                      {"codeman", 5000000 + i}, {"그룹", QVariant()},
                      {"홈페이지", i % 3 ? QVariant() : QVariant(QStringLiteral("h"))}};
        // Below 400 the rows 5, 42, 79 and so on up to 375 fail, eleven of them, and after that
        // only 905, so twelve in all. Failures come close together at first and then once after a
        // long run of good rows, and each may cost only its own row.
        const bool fails = i < 400 ? i % 37 == 5 : i == 905;
        failing += fails;
        if (fails) m["비고1"] = QString(60, QChar(u'긴'));
        source << memberRow(m);
        // A refused row takes no number. Row 20 follows one failure and gets 1001 + 19 = 1020; row
        // 48 follows two and gets 1047. If failures used up numbers, the repeats below would point
        // at the wrong member.
        if (!fails) previous = number++;
        // The same person again, kept (A is older than B) or taken (C is newer).
        if (i == 20 || i == 48) {
            // The repeat has the same name and directly follows its original, and its codeman is
            // the number the original gets within this same merge. So the match must see a row
            // that may still be waiting to be written. Row 48 gets A and is kept, row 20 gets C
            // and overwrites.
            m["비고1"] = QStringLiteral("다시");
            m["codeman"] = previous;
            m["참고14"] = i % 50 == 48 ? QStringLiteral("A") : QStringLiteral("C");
            source << memberRow(m);
            ++sameExpected;
        }
    }
    const auto run = [&](bool roomForRowids, MemberFileMerge::Outcome& out) {
        ImportFolder f;
        // Member 1000 makes 1001 the first free number. Each run has its own folder, so the second
        // starts from the same state as the first.
        fixture::addMember(f.db, 1000, {{"성명", QStringLiteral("zz")}});
        // Puts the only row at rowid 2^62, which forces the way that writes row by row.
        if (!roomForRowids) f.db.Execute(QStringLiteral("UPDATE 회원명부 SET rowid = ?"), {qint64(1) << 62});
        Rows src(QStringLiteral("회원명부"), names, source, names.size() - 1);
        out = MemberFileMerge::merge(f.host, f.db, src, 61);
        return ImportFolder::members(f.db);
    };
    MemberFileMerge::Outcome many, single;
    const auto a = run(true, many);
    const auto b = run(false, single);
    EXPECT_EQ(many.failed, failing);
    EXPECT_EQ(many.same, sameExpected);
    EXPECT_EQ(many.failed, single.failed);
    EXPECT_EQ(many.same, single.same);
    EXPECT_EQ(a, b);
    // 1 + 1200 - 12 = 1189 members, since the repeats add none, and the last number is 1000 + 1188
    // = 2188.
    ASSERT_EQ(a.size(), 1 + kRows - failing);
    // 그룹 is Null in every source row and must be stored as Null, not as an empty text.
    EXPECT_TRUE(a.last()[QStringLiteral("그룹")].isNull());
    EXPECT_EQ(a.last()[QStringLiteral("codeman")].toLongLong(), 1000 + kRows - failing);
}
