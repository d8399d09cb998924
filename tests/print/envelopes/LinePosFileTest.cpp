/*
 * Writes, reads and applies the files that hold the positions of line boxes. Values go out as
 * decimals and come back as whole twips in a flat list, which apply() deals out to the boxes as
 * left and top pairs.
 */
#include "print/envelopes/LinePosFile.h"

#include "TestSupport.h"
#include "platform/AppError.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <map>

namespace {

TEST(LinePosFile, WritesPrintFormAndReadsBackWholeTwips) {
    TempHome home;
    const QString path = home.file(QStringLiteral("옵션/lblA4Pos4.opt"));
    QFileInfo(path).dir().mkpath(QStringLiteral("."));
    // The values cover the rounding on reading: 0.5 gives 0, 1.5 and 2.5 both give 2, and -3.5
    // gives -4. In the file a positive number has a blank in the sign's place and another after
    // it.
    LinePosFile::write(path, {170.1, 170.1, 0.5, 1.5, 2.5, -3.5, 240});
    EXPECT_EQ(home.read(QStringLiteral("옵션/lblA4Pos4.opt")).left(7), QByteArray(" 170.1 "));
    // Halves go to the even neighbour, as a whole-number variable takes them.
    EXPECT_EQ(LinePosFile::read(path), (QVector<short>{170, 170, 0, 2, 2, -4, 240}));
}

TEST(LinePosFile, CommaEndsAValueAndRepeatedSetsAreApplied) {
    TempHome home;
    home.write(QStringLiteral("옵션/p.opt"), "1,2\r\n3\r\n4\r\n5,6\r\n7\r\n8\r\n");
    const QVector<short> values = LinePosFile::read(home.file(QStringLiteral("옵션/p.opt")));
    EXPECT_EQ(values, (QVector<short>{1, 2, 3, 4, 5, 6, 7, 8}));
    std::map<int, std::pair<int, int>> placed;
    std::vector<int> order;
    // Two boxes take four values a set, so eight values make two passes over the boxes. The later
    // pass wins: box 0 is first put at (1, 2) and ends at (5, 6).
    LinePosFile::apply(values, 2, [&](int box, short left, short top) {
        placed[box] = {left, top};
        order.push_back(box);
    });
    EXPECT_EQ(order, (std::vector<int>{0, 1, 0, 1}));
    EXPECT_EQ(placed[0], std::make_pair(5, 6));
    EXPECT_EQ(placed[1], std::make_pair(7, 8));
}

TEST(LinePosFile, RefusesWhatIsNotAWholeTwipsNumber) {
    TempHome home;
    // A word, an empty line between numbers, and 40000, which exceeds the 32767 a short can hold.
    // A good first value does not rescue the file: the read throws and returns no partial list.
    for (const char* content : {"240\r\n가\r\n", "240\r\n\r\n1\r\n", "40000\r\n"}) {
        home.write(QStringLiteral("옵션/bad.opt"), content);
        EXPECT_THROW(LinePosFile::read(home.file(QStringLiteral("옵션/bad.opt"))), AppError) << content;
    }
    EXPECT_THROW(LinePosFile::read(home.file(QStringLiteral("옵션/none.opt"))), std::exception);
}

}  // namespace
