#include "shared/Gm.h"

#include <QApplication>
#include <QCursor>
#include <gtest/gtest.h>

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

TEST(GmAddress, ShortensOnlyTheLeadingProvinceWord) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"서울특별시 강남구 테헤란로 1", "서울 강남구 테헤란로 1"},
        {"대구시 중구 동성로 2", "대구 중구 동성로 2"},
        {"제주특별자치도 제주시 연동", "제주 제주시 연동"},
        {"세종특별자치시 한누리대로", "세종 한누리대로"},
        {"경기도 ", "경기 "},
        {" 서울특별시 강남구", " 서울특별시 강남구"},
        {"서울특별시강남구", "서울특별시강남구"},
        {"강남구 서울시 ", "강남구 서울시 "},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Gm::gfJusoConv2(u8(c.in)), u8(c.out)) << c.in;
}

struct Split {
    const char* address;
    const char* line1;
    const char* line2;
};

void expectSplit(const Split& c) {
    QString line1 = u8(c.address), line2 = u8("old"), line3 = u8("old");
    Gm::SplitAddressLines(line1, line2, line3);
    EXPECT_EQ(line1, u8(c.line1)) << c.address;
    EXPECT_EQ(line2, u8(c.line2)) << c.address;
    EXPECT_EQ(line3, u8("")) << c.address;
}

TEST(GmAddress, SplitsByWidthWithTheParenthesesOnLineTwo) {
    const Split cases[] = {
        // 40 bytes stay whole, "(" and all.
        {"  경기 성남시 분당구 판교역로 235 (삼평동) ", "경기 성남시 분당구 판교역로 235 (삼평동)", ""},
        // 42 bytes: every word fits line 1, the parentheses move down.
        {"경기 성남시 분당구 판교역로 235-1 (삼평동)", "경기 성남시 분당구 판교역로 235-1", "(삼평동)"},
        {"서울 강남구 테헤란로 123 회원빌딩 4층 401호 (역삼동, 회원빌딩)",
         "서울 강남구 테헤란로 123 회원빌딩 4층 401호", "(역삼동, 회원빌딩)"},
        // 49 bytes, no parentheses: the word past 45 bytes starts line 2.
        {"부산 해운대구 센텀중앙로 79 센텀사이언스파크 12층", "부산 해운대구 센텀중앙로 79 센텀사이언스파크", "12층"},
        // Two blanks in a row are kept inside a line.
        {"서울 강남구 테헤란로 123 회원빌딩  4층 401호 (역삼동)", "서울 강남구 테헤란로 123 회원빌딩  4층 401호",
         "(역삼동)"},
    };
    for (const Split& c : cases) expectSplit(c);
}

TEST(GmAddress, SplitLosesNoCharacterOfTheAddress) {
    const Split cases[] = {
        // Line 1 is exactly 45 bytes and holds two "(": all of it goes down.
        {"서울 중구 세종대로 110 (태평로1가(시청)) 본관 3층 민원실", "서울 중구 세종대로 110",
         "(태평로1가(시청)) 본관 3층 민원실"},
        // A word wider than any line.
        {"서울 종로구 세종대로 175 가가가가가가가가가가가가가가가가가가가가가가가가가가가가가가",
         "서울 종로구 세종대로 175", "가가가가가가가가가가가가가가가가가가가가가가가가가가가가가가"},
        // A first word wider than line 1: everything on line 2.
        {"가가가가가가가가가가가가가가가가가가가가가가가가가 1층", "",
         "가가가가가가가가가가가가가가가가가가가가가가가가가 1층"},
        // More than two lines' worth: line 2 takes the rest, past its width.
        {"서울 강남구 테헤란로 123 회원빌딩 4층 401호 (역삼동, 회원빌딩) 회원관리팀 담당자 앞 우편물 수령처",
         "서울 강남구 테헤란로 123 회원빌딩 4층 401호", "(역삼동, 회원빌딩) 회원관리팀 담당자 앞 우편물 수령처"},
    };
    for (const Split& c : cases) expectSplit(c);
}

TEST(GmAddress, NarrowLayoutAccountsGetThirtyFiveByteLines) {
    const QString saved = gUserId;
    for (const char* account : {"tolbaram1", "hoewon2"}) {
        gUserId = u8(account);
        expectSplit({"경기 성남시 분당구 판교역로 235 (삼평동)", "경기 성남시 분당구 판교역로 235 (삼평동)", ""});
        expectSplit({"서울 강남구 테헤란로 123 회원빌딩 4층 401호 (역삼동, 회원빌딩)", "서울 강남구 테헤란로 123 회원빌딩",
                     "4층 401호 (역삼동, 회원빌딩)"});
    }
    gUserId = u8("TOLBARAM1");  // compared exactly
    expectSplit({"서울 강남구 테헤란로 123 회원빌딩 4층 401호 (역삼동, 회원빌딩)",
                 "서울 강남구 테헤란로 123 회원빌딩 4층 401호", "(역삼동, 회원빌딩)"});
    gUserId = saved;
}

TEST(GmAddress, SplitLeavesTheBusyPointerAsItWas) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString line1 = u8("서울 강남구 테헤란로 123 회원빌딩 4층 401호 (역삼동, 회원빌딩)"), line2, line3;
    Gm::SplitAddressLines(line1, line2, line3);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QApplication::restoreOverrideCursor();
}

}  // namespace

namespace {

struct Parts {
    QString p1, p2, p3;
    bool operator==(const Parts&) const = default;
};
Parts split(const QString& text) {
    Parts p;
    Gm::psJusoSplit(text, p.p1, p.p2, p.p3);
    return p;
}
void PrintTo(const Parts& p, std::ostream* os) {
    *os << '[' << p.p1.toStdString() << "|" << p.p2.toStdString() << "|" << p.p3.toStdString() << ']';
}

}  // namespace

TEST(psJusoSplit, PartsOf40_50_50BytesEachEndingInABlank) {
    // 가 is 2 bytes: twenty of them are 40 bytes.
    const QString w10 = QString(5, u'가');  // 10 bytes
    struct Case {
        const char* what;
        QString in;
        Parts out;
    };
    const Case cases[] = {
        {"40 bytes stay whole", QString(20, u'가'), {QString(20, u'가'), {}, {}}},
        {"outer blanks go", QStringLiteral("  서울 종로  "), {QStringLiteral("서울 종로"), {}, {}}},
        {"41 to 50 without a blank go to part 2", QString(21, u'가'), {{}, QString(21, u'가') + u' ', {}}},
        {"words fill 40, then 50",
         QStringList(5, w10).join(u' '),
         {QStringList(3, w10).join(u' ') + u' ', QStringList(2, w10).join(u' ') + u' ', {}}},
        {"a double blank makes the rest one word",
         QStringLiteral("서울시 종로구  세종대로 1 정부청사 별관 사무동 3층 민원실 앞"),
         {QStringLiteral("서울시 종로구 "), QStringLiteral("세종대로 1 정부청사 별관 사무동 3층 민원실 앞 "), {}}},
        {"a word over 50 bytes is kept at the end of part 3", QString(30, u'가'), {{}, {}, QString(30, u'가') + u' '}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(split(c.in), c.out);
    }
}

TEST(psJusoSplit, NoWordIsLost) {
    // Sixteen words of ten bytes: three parts take 3 + 4 + 4, the rest and the
    // text after the fifteenth blank follow in part 3.
    QStringList words;
    for (int i = 0; i < 16; ++i) words << QStringLiteral("%1가나다라").arg(i, 2, 10, QLatin1Char('0'));
    const Parts p = split(words.join(u' '));
    EXPECT_EQ(p.p1, words.mid(0, 3).join(u' ') + u' ');
    EXPECT_EQ(p.p2, words.mid(3, 4).join(u' ') + u' ');
    EXPECT_EQ(p.p3, words.mid(7).join(u' ') + u' ');
}
