/*
 * Checks the recognition of province names and the swap built on it. ProvinceNames trims a word
 * and gives its short form, or an empty text. NormaliseAddress trims the address in place and,
 * where its first word is taken for the typed province, puts the typed word there and returns
 * true.
 */
#include "postal/ProvinceNames.h"

#include <gtest/gtest.h>

namespace {

TEST(ProvinceNames, EveryFormMapsToItsShortName) {
    // The whole word has to match: 서울특별시청 begins with a known form and still gives an empty text.
    const std::pair<const char*, const char*> forms[] = {
        {"서울", "서울"}, {"서울시", "서울"}, {"서울특별시", "서울"}, {" 부산광역시 ", "부산"},
        {"세종특별시", "세종"}, {"세종특별자치시", "세종"}, {"경기도", "경기"}, {"강원특별자치도", "강원"},
        {"충청북도", "충북"}, {"전북특별자치도", "전북"}, {"전라남도", "전남"}, {"경상북도", "경북"},
        {"제주도", "제주"}, {"제주특별자치도", "제주"},
        {"", ""}, {"역삼동", ""}, {"서울특별시청", ""}, {"충청도", ""}, {"강원특별자치시", ""},
    };
    for (const auto& [word, shortName] : forms)
        EXPECT_EQ(ProvinceNames(QString::fromUtf8(word)), QString::fromUtf8(shortName)) << word;
}

TEST(ProvinceNames, TheTypedProvinceWordReplacesTheOneFound) {
    struct Case {
        const char* typed;
        const char* address;
        bool replaced;
        const char* result;
    };
    // The flag tells that the heads matched, not that the text changed: 서울 typed over 서울 is true.
    // A false result still leaves the address trimmed.
    const Case cases[] = {
        {"서울시", "서울특별시 강남구 테헤란로 152", true, "서울시 강남구 테헤란로 152"},
        {"세종시", " 세종특별자치시 한누리대로 2130 ", true, "세종시 한누리대로 2130"},
        {"강원", "강원특별자치도 춘천시 중앙로 1", true, "강원 춘천시 중앙로 1"},
        {"서울", "서울 중구 세종대로 110", true, "서울 중구 세종대로 110"},
        // A head the table does not know, long and holding 특별 and the name.
        {"제주", "제주특별시 연동", true, "제주 연동"},
        {"역삼동", "서울특별시 강남구 역삼로 123", false, "서울특별시 강남구 역삼로 123"},
        {"부산", "서울특별시 강남구", false, "서울특별시 강남구"},
        {"서울시", " 서울특별시 ", false, "서울특별시"},  // no blank once trimmed
        {"세종", "세종로 1", false, "세종로 1"},
    };
    for (const Case& c : cases) {
        QString address = QString::fromUtf8(c.address);
        EXPECT_EQ(NormaliseAddress(address, QString::fromUtf8(c.typed)), c.replaced) << c.typed << " " << c.address;
        EXPECT_EQ(address, QString::fromUtf8(c.result)) << c.typed << " " << c.address;
    }
}

}  // namespace
