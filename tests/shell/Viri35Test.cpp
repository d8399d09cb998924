/*
 * Pins the file behind Viri35 down to its bytes: eight Cp949 lines ended by CRLF, with the
 * password on the sixth kept apart under securePath(). The tests place raw bytes, run load or save
 * on a Slots array, and compare both the array and the bytes left on disk. GetDir runs in SetUp,
 * before a test asks for a path inside its temporary home.
 */
#include "shell/Viri35.h"

#include "TestSupport.h"
#include "Viri35File.h"
#include "platform/text/Cp949.h"
#include "shared/GmSys.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray cp(const char* s) { return Cp949::encode(QString::fromUtf8(s)); }

class Viri35Test : public ::testing::Test {
protected:
    TempHome home;
    void SetUp() override { Gm::GetDir(); }
    QByteArray file() const { return viri35Bytes(); }
    void put(const QByteArray& bytes) const { putViri35(bytes); }
};

TEST_F(Viri35Test, AMissingFileIsCreatedWithSixEmptyLinesAndTwoZeros) {
    Viri35::createIfMissing();
    EXPECT_EQ(file(), QByteArray("\r\n\r\n\r\n\r\n\r\n\r\n0\r\n0\r\n"));
    Viri35::Slots info;
    info.fill("x");
    // The result is the number of lines read. The "x" filled in before would still show in a slot
    // that load had passed over.
    EXPECT_EQ(Viri35::load(info), 8);
    EXPECT_EQ(info, (Viri35::Slots{"", "", "", "", "", "", "0", "0"}));
}

TEST_F(Viri35Test, EveryLineSurvivesTheRoundTripAndThePasswordLeavesTheFile) {
    // Leading spaces, a comma and quotes must come back unchanged, so lines are neither trimmed
    // nor split into fields.
    put(cp("  한국 협회, 서울\r\n홍길동\r\n02\r\n123-4567\r\n비고, \"인용\"\r\nstart pw\r\n2\r\n1\r\n"));
    Viri35::Slots info;
    ASSERT_EQ(Viri35::load(info), 8);
    EXPECT_EQ(info[0], QString::fromUtf8("  한국 협회, 서울"));
    EXPECT_EQ(info[4], QString::fromUtf8("비고, \"인용\""));
    EXPECT_EQ(info[5], "start pw");
    EXPECT_EQ(info[6], "2");
    EXPECT_EQ(info[7], "1");

    Viri35::save(info);
    EXPECT_EQ(file(), cp("  한국 협회, 서울\r\n홍길동\r\n02\r\n123-4567\r\n비고, \"인용\"\r\n\r\n2\r\n1\r\n"));
    QFile sec(Viri35::securePath());
    ASSERT_TRUE(sec.open(QIODevice::ReadOnly));
    EXPECT_FALSE(sec.readAll().contains("start pw"));

    Viri35::Slots again;
    Viri35::load(again);
    EXPECT_EQ(again, info);
}

TEST_F(Viri35Test, AnEmptyPasswordLeavesNothingProtectedBehind) {
    Viri35::Slots info{"a", "", "", "", "", "pw", "0", "0"};
    Viri35::save(info);
    EXPECT_TRUE(QFile::exists(Viri35::securePath()));
    info[5].clear();
    Viri35::save(info);
    EXPECT_FALSE(QFile::exists(Viri35::securePath()));
}

TEST_F(Viri35Test, APasswordThatCannotBeUnprotectedReadsAsEmpty) {
    put("a\r\n\r\n\r\n\r\n\r\n\r\n0\r\n0\r\n");
    QFile sec(Viri35::securePath());
    ASSERT_TRUE(sec.open(QIODevice::WriteOnly));
    sec.write("sb1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\r\n");
    sec.close();
    Viri35::Slots info;
    // A stale value, so that the empty result proves load cleared the slot instead of leaving it.
    info[5] = "old";
    Viri35::load(info);
    EXPECT_EQ(info[5], "");
}

TEST_F(Viri35Test, AShortFileLeavesTheSlotsOfMissingLines) {
    // The third line has no line end and still counts, giving 3; slots 3 to 7 keep their earlier
    // values.
    put(cp("회사\r\n성명\r\n02"));
    Viri35::Slots info{"", "", "", "x", "y", "pw", "1", "9"};
    EXPECT_EQ(Viri35::load(info), 3);
    EXPECT_EQ(info, (Viri35::Slots{QString::fromUtf8("회사"), QString::fromUtf8("성명"), "02", "x", "y", "pw", "1", "9"}));
}

}  // namespace
