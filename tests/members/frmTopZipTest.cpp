#include "members/frmTop.h"

#include "AddressStandIn.h"
#include "RecordScreen.h"
#include "postal/ZipPickList.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The main screen shown, with the stand-in service answering from addresses.
struct ZipScreen : fixture::RecordScreen {
    std::unique_ptr<AddressStandIn> service;

    explicit ZipScreen(std::initializer_list<const char*> addresses) {
        QByteArray lines;
        for (const char* a : addresses) lines += QByteArray(a) + '\n';
        service = std::make_unique<AddressStandIn>(lines);
        top->show();
        QApplication::setActiveWindow(top.get());
    }
    // Typed into box b, then the search the leave handling starts.
    void search(int b, const QString& typed) {
        top->txtData[b]->setText(typed);
        top->StartZipLookup(b);
        // The progress note took the activation; the window manager gives it back.
        QApplication::setActiveWindow(top.get());
    }
    QString box(int i) const { return top->txtData[i]->text(); }
};

const char* const kYeoksam = "06236\t서울특별시 강남구 테헤란로 152\t(역삼동)";

TEST(frmTopZip, OneHitFillsTheGroupAndPutsTheCaretAtTheEnd) {
    ZipScreen s({kYeoksam, "30151\t세종특별자치시 한누리대로 2130\t(보람동)"});
    s.top->txtData[4]->setText(QStringLiteral("옛 상세"));
    s.search(3, QStringLiteral("역삼동"));
    EXPECT_EQ(s.box(5), QStringLiteral("06236"));
    EXPECT_EQ(s.box(3), QStringLiteral("서울특별시 강남구 테헤란로 152 (역삼동) ")) << "the province word as found";
    EXPECT_EQ(s.box(4), QStringLiteral("옛 상세")) << "one line leaves the second as it was";
    EXPECT_EQ(QApplication::focusWidget(), s.top->txtData[3]);
    EXPECT_EQ(s.top->txtData[3]->cursorPosition(), s.box(3).size());
    EXPECT_TRUE(s.top->ListZipCode->isHidden());
    EXPECT_TRUE(s.ui.texts().isEmpty());

    s.search(6, QStringLiteral("세종시 한누리대로"));
    EXPECT_EQ(s.box(8), QStringLiteral("30151"));
    EXPECT_TRUE(s.box(6).startsWith(QStringLiteral("세종시 한누리대로 2130"))) << s.box(6).toStdString();
}

TEST(frmTopZip, NoHitOrNoServiceShowsTheMessageAndKeepsTheText) {
    ZipScreen s({kYeoksam});
    s.search(3, QStringLiteral("없는동"));
    s.service->stop();
    s.search(3, QStringLiteral("역삼동"));
    EXPECT_EQ(s.ui.texts(), QStringList(2, QStringLiteral("우편번호 명부에 없는 주소입니다.")));
    EXPECT_EQ(s.box(3), QStringLiteral("역삼동"));
    EXPECT_EQ(s.box(5), QString());
}

struct frmTopZipList : ::testing::Test {
    ZipScreen s{{"06236\t서울특별시 강남구 테헤란로 152\t(역삼동)", "06134\t서울특별시 강남구 역삼로  1-0 2\t(역삼동)",
                 "06100\t서울특별시 강남구 역삼동\t"}};
    void SetUp() override {
        s.top->txtData[4]->setText(QStringLiteral("옛 상세"));
        s.search(3, QStringLiteral("역삼동"));
    }
    ZipPickList* list() { return s.top->ListZipCode; }
};

TEST_F(frmTopZipList, TheListOffersTheHitsWithTheFirstSelected) {
    ASSERT_FALSE(list()->isHidden());
    ASSERT_EQ(list()->count(), 4);
    EXPECT_EQ(list()->item(0)->text(), QStringLiteral("우편번호      주    소       총3건 -선택하세요-"));
    EXPECT_EQ(list()->item(1)->text(), QStringLiteral(" 06236 서울특별시 강남구 테헤란로 152 (역삼동)"));
    EXPECT_EQ(list()->currentRow(), 1);
    EXPECT_EQ(QApplication::focusWidget(), list());
    QTest::keyClick(list(), Qt::Key_Down);
    QTest::keyClick(list(), Qt::Key_Up);
    QTest::keyClick(list(), Qt::Key_Down);
    EXPECT_EQ(s.box(5), QString()) << "arrow keys never fill";
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_EQ(s.box(5), QStringLiteral("06134 ")) << "a five-digit code keeps its blank";
    EXPECT_EQ(s.box(3), QStringLiteral("서울 강남구 역삼로 1 2 (역삼동) ")) << "cleaned and shortened";
    EXPECT_EQ(s.box(4), QStringLiteral("옛 상세"));
    EXPECT_TRUE(list()->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), s.top->txtData[3]);
}

TEST_F(frmTopZipList, AMouseClickPicks) {
    const QRect line = list()->visualItemRect(list()->item(3));
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, line.center());
    EXPECT_EQ(s.box(5), QStringLiteral("06100 "));
    EXPECT_EQ(s.box(3), QStringLiteral("서울 강남구 역삼동 "));
}

TEST_F(frmTopZipList, EscEmptiesTheBoxAndTheHeaderOrLeavingFillsNothing) {
    QTest::keyClick(list(), Qt::Key_Home);
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_TRUE(list()->isHidden());
    EXPECT_EQ(s.box(3), QStringLiteral("역삼동"));
    EXPECT_EQ(s.box(5), QString());

    s.search(3, QStringLiteral("역삼동"));
    s.top->txtData[1]->setFocus();
    EXPECT_TRUE(list()->isHidden()) << "leaving the list hides it";
    EXPECT_EQ(s.box(5), QString());

    s.search(3, QStringLiteral("역삼동"));
    QTest::keyClick(list(), Qt::Key_Escape);
    EXPECT_TRUE(list()->isHidden());
    EXPECT_EQ(s.box(3), QString());
    EXPECT_EQ(QApplication::focusWidget(), s.top->txtData[3]);
}

TEST(frmTopZip, ThePickKeepsATypedProvinceWordAndALongAddressTakesTwoLines) {
    ZipScreen s({"06236\t서울특별시 강남구 테헤란로 152\t(역삼동)", "06134\t서울특별시 강남구 역삼로 123\t(역삼동)"});
    s.search(3, QStringLiteral("서울시 강남구"));
    QTest::keyClick(s.top->ListZipCode, Qt::Key_Return);
    EXPECT_EQ(s.box(3), QStringLiteral("서울시 강남구 테헤란로 152 (역삼동) "));

    ZipScreen t({"24266\t강원특별자치도 춘천시 중앙로 1 아주긴건물이름이있는주소입니다\t(봉의동, 강원특별자치도청 별관)"});
    t.top->cmdJuso_Click();
    t.search(6, QStringLiteral("강원 중앙로"));
    EXPECT_EQ(t.box(8), QStringLiteral("24266"));
    EXPECT_TRUE(t.box(6).startsWith(QStringLiteral("강원 춘천시"))) << t.box(6).toStdString();
    EXPECT_FALSE(t.box(7).isEmpty());
    EXPECT_TRUE(t.box(7).endsWith(u' '));
    EXPECT_EQ((t.box(6) + u' ' + t.box(7)).simplified(),
              QStringLiteral("강원 춘천시 중앙로 1 아주긴건물이름이있는주소입니다 (봉의동, 강원특별자치도청 별관)"))
        << "nothing of the address is lost";
}

}  // namespace
