/*
 * Checks the list of member columns that an import column can be mapped to, the mapping files that
 * keep such choices and the names those files go by. ImportFolder gives a test its own program
 * folder, so ColumnMapping::folder() and the files written through f.home are the same place. A
 * mapping is a vector with one list index per source column, stored one to a line.
 */
#include "transfer/ColumnMapping.h"

#include "ImportFixture.h"
#include "platform/AppError.h"
#include "platform/text/Cp949.h"

#include <gtest/gtest.h>

TEST(ColumnMapping, TargetListNamesEveryMemberColumnOnce) {
    FakeImportHost host;
    const QStringList t = ColumnMapping::targetList(host.captions);
    // The reads below go up to t[36], so a wrong size must stop the test here. Index 0 means no
    // column, which puts each caption one place after its number: 항목0 at 1, 항목33 at 34.
    ASSERT_EQ(t.size(), ColumnMapping::kTargetCount);
    EXPECT_EQ(t[0], QStringLiteral("선택 안함"));
    EXPECT_EQ(t[1], QStringLiteral("항목0"));
    EXPECT_EQ(t[4], QStringLiteral("주소(회사)"));
    EXPECT_EQ(t[5], QStringLiteral("주소(회사) #2"));
    EXPECT_EQ(t[6], QStringLiteral("주소(회사)-우편번호"));
    EXPECT_EQ(t[8], QStringLiteral("주소 (자택) #2"));
    EXPECT_EQ(t[9], QStringLiteral("주소(자택)-우편번호"));  // blanks go
    EXPECT_EQ(t[34], QStringLiteral("항목33"));
    EXPECT_EQ(t[35], QStringLiteral("인물메모"));
    EXPECT_EQ(t[36], QStringLiteral("기타메모"));
}

TEST(ColumnMapping, SavedLinesReadBackByTheLoadRules) {
    ImportFolder f;
    const QString path = ColumnMapping::pathOf(ColumnMapping::folder(), QStringLiteral("회원"));
    ColumnMapping::save(path, {-1, 3, 0, 36});
    // A value that is not negative keeps a blank where the sign would be: " 3 " beside "-1 ".
    EXPECT_EQ(f.home.read(QStringLiteral("인쇄폼저장/엑셀결합위치/회원.mse")), QByteArray("-1 \r\n 3 \r\n 0 \r\n 36 \r\n"));
    EXPECT_EQ(ColumnMapping::load(path, 10), (QVector<int>{-1, 3, 0, 36}));
    // Lines past the source's columns are ignored.
    EXPECT_EQ(ColumnMapping::load(path, 2), (QVector<int>{-1, 3}));
    EXPECT_TRUE(ColumnMapping::load(path + QStringLiteral("x"), 5).isEmpty());

    f.home.write(QStringLiteral("인쇄폼저장/엑셀결합위치/bad.mse"), " 40 \r\n 2 \r\n-2 \r\n 5 \r\n");
    QVector<int> partial;
    try {
        // Reading stops at the -2, so the 5 is never reached, but the two lines before it are
        // already in partial.
        ColumnMapping::load(f.mappingFile(QStringLiteral("bad.mse")), 10, &partial);
        FAIL() << "a value below -1 loaded";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number, 380);
    }
    EXPECT_EQ(partial, (QVector<int>{0, 2}));  // 40 is past the list: "선택 안함"
}

TEST(ColumnMapping, RememberedNameComesFromThePosFileElseTheDatabase) {
    ImportFolder f;
    const QString folder = ColumnMapping::folder();
    EXPECT_EQ(ColumnMapping::rememberedName(folder, QStringLiteral("Member.mdb")), QStringLiteral("Member"));
    EXPECT_EQ(ColumnMapping::rememberedName(folder, QStringLiteral("회원명부.mdb")), QStringLiteral("회원명부"));
    // The name is the text before the comma without its blanks, and it wins over the database's
    // own name.
    f.home.write(QStringLiteral("인쇄폼저장/엑셀결합위치/결합위치.pos"), Cp949::encode(QStringLiteral(" 거래처 ,둘째\r\n")));
    EXPECT_EQ(ColumnMapping::rememberedName(folder, QStringLiteral("Member.mdb")), QStringLiteral("거래처"));
    ColumnMapping::rememberName(folder, QStringLiteral("새이름"));
    EXPECT_EQ(ColumnMapping::rememberedName(folder, QStringLiteral("Member.mdb")), QStringLiteral("새이름"));
}

TEST(ColumnMapping, ListsMappingFilesWithoutTheirExtension) {
    ImportFolder f;
    // Written out of order and with one extension in capitals, to show that the list is sorted and
    // ignores case.
    f.home.write(QStringLiteral("인쇄폼저장/엑셀결합위치/나.mse"), "");
    f.home.write(QStringLiteral("인쇄폼저장/엑셀결합위치/가.MSE"), "");
    f.home.write(QStringLiteral("인쇄폼저장/엑셀결합위치/다.txt"), "");
    EXPECT_EQ(ColumnMapping::GetMP3List(ColumnMapping::folder()), (QStringList{QStringLiteral("가"), QStringLiteral("나")}));
}

TEST(ColumnMapping, NamesThatLeaveTheFolderAreRefused) {
    for (const char* bad : {"../x", "a/b", "a\\b", "c:x", "..", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ColumnMapping::checkName(QString::fromUtf8(bad)), AppError);
    }
    EXPECT_NO_THROW(ColumnMapping::checkName(QStringLiteral("회원 1.2")));
}
