#include "platform/ui/Ui.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The box as shown, and the width its title needs beside the title bar's
// icon and three buttons (130 px with their margins).
struct Seen {
    int width = 0;
    int titleNeeds = 0;
};

Seen shownBox(const std::function<void()>& show) {
    Seen seen;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) return;
        QFont bold = box->font();
        bold.setBold(true);
        // The title bar reads "<title> — <program title>".
        const QString shown = box->windowTitle() + QString::fromUtf8(" — ") + QGuiApplication::applicationDisplayName();
        seen = {box->width(), QFontMetrics(bold).horizontalAdvance(shown) + 130};
        box->close();
    });
    show();
    return seen;
}

TEST(MessageBox, AShortQuestionUnderALongerTitleShowsTheWholeTitle) {
    // As the program runs: every title bar ends with the program's title.
    QGuiApplication::setApplicationDisplayName(QString::fromUtf8("회원관리"));
    struct Case { const char* text; const char* title; };
    const Case cases[] = {{"정말로 변경하시겠습니까?", "데이타 변경"}, {"정말로 변경하시겠습니까?", "금액 변경"},
                          {"예", "입금결과파일 저장 위치 확인"},
                          {"정말로 삭제 하시겠습니까?", "삭   제"}};
    for (const Case& c : cases) {
        const Seen s = shownBox([&] {
            ui::message(QString::fromUtf8(c.text), ui::Buttons::YesNo, ui::Icon::Question, QString::fromUtf8(c.title));
        });
        ASSERT_GT(s.width, 0) << c.title;
        EXPECT_GE(s.width, s.titleNeeds) << c.title;
    }
    const Seen input = shownBox([] { ui::inputBox(QStringLiteral("번호"), QStringLiteral("회원번호 입력 - 순번변경"), {}); });
    ASSERT_GT(input.width, 0);
    EXPECT_GE(input.width, input.titleNeeds);
    QGuiApplication::setApplicationDisplayName(QString());
}

}  // namespace
