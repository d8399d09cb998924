#include "shared/OpenWorkbook.h"

#include "TestSupport.h"
#include "platform/sys/Sys.h"
#include "shared/AppTitle.h"

#include <QDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

struct OpenWorkbookTest : ::testing::Test {
    ScriptedUi ui;
    std::vector<QUrl> opened;
    bool opens = true;
    OpenWorkbookTest() {
        sys::setUrlOpener([this](const QUrl& u) {
            opened.push_back(u);
            return opens;
        });
    }
    ~OpenWorkbookTest() override { sys::setUrlOpener({}); }
};

TEST_F(OpenWorkbookTest, AnOpenedWorkbookSaysNothing) {
    openWorkbook(QStringLiteral("/tmp/Excel/20250719093000.xlsx"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(QStringLiteral("/tmp/Excel/20250719093000.xlsx")));
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(OpenWorkbookTest, AWorkbookNothingOpensIsReportedWithItsPath) {
    opens = false;
    const QString path = QStringLiteral("/tmp/Excel/a.xlsx");
    openWorkbook(path, QStringLiteral("엑셀을 설치하신 후 보실 수 있습니다."));
    openWorkbook(path);
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[0].text, QStringLiteral("엑셀을 설치하신 후 보실 수 있습니다.\n엑셀파일을 만들었습니다: ") +
                                    QDir::toNativeSeparators(path));
    EXPECT_EQ(ui.shown[0].title, gAppTitle);
    EXPECT_EQ(ui.shown[1].text, QStringLiteral("엑셀파일을 만들었습니다: ") + QDir::toNativeSeparators(path));
}

}  // namespace
