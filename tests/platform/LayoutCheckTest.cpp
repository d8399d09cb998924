/*
 * Builds small windows with one kind of layout fault each and checks the wording that
 * layout::problems reports for it. check() shows the window at a fixed size and then looks for
 * problems; a case that mends its fault calls problems() alone, on the window already shown.
 * Siblings stack in the order they were added, later ones on top, so the order of the add() calls
 * is part of each case. A declared overlap names the control meant to lie above first and the one
 * beneath second.
 */
#include "LayoutCheck.h"

#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::StartsWith;
using ::testing::IsEmpty;

namespace {

// A small window of 300 x 200 pixels that each case fills with its faults.
struct BadWindow : ::testing::Test {
    QWidget window;
    BadWindow() { window.setObjectName(QStringLiteral("bad")); }
    // The parent owns the control from here on, so callers pass a bare new and never delete it.
    // setParent comes before setGeometry because it moves the control to the parent's corner, and
    // the rectangle counts from there. It also hides the control, so add() belongs before check(),
    // which shows the window with its children.
    template <class W>
    W* add(W* w, QRect at, const char* name = nullptr, QWidget* parent = nullptr) {
        w->setParent(parent ? parent : &window);
        w->setGeometry(at);
        if (name) w->setObjectName(QString::fromLatin1(name));
        return w;
    }
    std::vector<std::string> check(const std::vector<layout::Overlap>& deliberate = {}) {
        layout::show(window, QSize(300, 200));
        return problems(deliberate);
    }
    // Turns the reports into std::string, which the gmock matchers can compare and print.
    std::vector<std::string> problems(const std::vector<layout::Overlap>& deliberate = {}) {
        std::vector<std::string> out;
        for (const QString& p : layout::problems(&window, deliberate)) out.push_back(p.toStdString());
        return out;
    }
};

TEST_F(BadWindow, TidyWindowHasNoProblems) {
    add(new QLabel(QStringLiteral("성명")), QRect(10, 10, 60, 20));
    add(new QLineEdit(QStringLiteral("홍길동")), QRect(80, 10, 150, 24));
    add(new QPushButton(QStringLiteral("저  장")), QRect(10, 50, 100, 30));
    add(new QCheckBox(QStringLiteral("기억")), QRect(120, 50, 100, 30));
    EXPECT_THAT(check(), IsEmpty());
}

TEST_F(BadWindow, TextWiderThanItsControlIsReported) {
    // The sign-in window's link read "이디/비밀번호 찾" in a label too narrow for it.
    add(new QLabel(QStringLiteral("아이디/비밀번호 찾기")), QRect(10, 10, 40, 20), "lblFindId");
    add(new QLineEdit(QStringLiteral("sample@example.com")), QRect(10, 40, 50, 24), "txtMail");
    add(new QPushButton(QStringLiteral("아이디/비밀번호 찾기")), QRect(10, 80, 40, 30), "cmdFind");
    // ElementsAre wants exactly these reports in this order, so it also fails on an extra one.
    EXPECT_THAT(check(), ElementsAre(StartsWith("text does not fit: lblFindId needs"),
                                     StartsWith("text does not fit: txtMail"),
                                     StartsWith("text does not fit: cmdFind")));
}

TEST_F(BadWindow, ColumnHeadingWiderThanItsColumnIsReported) {
    // The giro layout grid cut "세로위치(mm)" to "위치(m" in a 600-twip column.
    auto* grid = add(new QTableWidget(2, 3), QRect(10, 10, 280, 120), "DBGrid1");
    grid->setHorizontalHeaderLabels({QStringLiteral("세로위치(mm)"), QStringLiteral("내용"), QStringLiteral("idx")});
    grid->setColumnWidth(0, 40);
    grid->setColumnWidth(1, 100);
    // The header's minimum is the smallest section size it allows, so it is lowered before column
    // 2 gets a width of 1.
    grid->horizontalHeader()->setMinimumSectionSize(1);
    grid->setColumnWidth(2, 1);  // collapsed on purpose: shows no heading at all
    EXPECT_THAT(check(), ElementsAre(StartsWith("DBGrid1: heading \"세로위치(mm)\" does not fit its column")));
    // The header's own size hint is wide enough for its text, so at that width the report must go
    // away.
    grid->setColumnWidth(0, grid->horizontalHeader()->sectionSizeHint(0));
    EXPECT_THAT(problems(), IsEmpty());
}

TEST_F(BadWindow, BoxTooLowForItsFontIsReported) {
    // The box is empty, so the report comes from the font's height alone: 8 pixels do not hold a
    // line.
    add(new QLineEdit, QRect(10, 10, 100, 8), "txtLow");
    EXPECT_THAT(check(), ElementsAre(StartsWith("text does not fit: txtLow")));
}

TEST_F(BadWindow, ControlReachingOutOfItsParentIsReported) {
    auto* frame = add(new QFrame, QRect(10, 10, 100, 60), "frame");
    // The rectangle counts from the frame: the box runs from 50 to 150 in a frame 100 wide, so
    // half of it sticks out.
    add(new QLineEdit, QRect(50, 10, 100, 24), "txtWide", frame);
    EXPECT_THAT(check(), ElementsAre(StartsWith("outside its parent: txtWide (in frame)")));
}

TEST_F(BadWindow, ControlKeptOutOfSightOnPurposeIsPassedOver) {
    auto* shortcut = add(new QPushButton(QStringLiteral("저장(&s)")), QRect(10, -200, 80, 30), "xCmdSaveShort");
    EXPECT_THAT(check(), ElementsAre(StartsWith("outside its parent: xCmdSaveShort")));
    std::vector<std::string> out;
    // The third argument lists controls to pass over. The fixture's problems() has no such
    // parameter, so the call is made directly.
    for (const QString& p : layout::problems(&window, {}, {shortcut})) out.push_back(p.toStdString());
    EXPECT_THAT(out, IsEmpty());
}

TEST_F(BadWindow, OverlapsAreReportedUnlessDeclared) {
    // "걸기" over "현위치/총인원": two labels on one another.
    auto* dial = add(new QLabel(QStringLiteral("걸기")), QRect(10, 10, 60, 20));
    // The labels span 10 to 70 and 40 to 160 on the same line, so they share 30 pixels. Having no
    // object name, they are reported by class and text.
    auto* place = add(new QLabel(QStringLiteral("현위치/총인원")), QRect(40, 10, 120, 20));
    EXPECT_THAT(check(), ElementsAre("overlap: QLabel \"걸기\" and QLabel \"현위치/총인원\""));
    EXPECT_THAT(problems({{place, dial}}), IsEmpty());
    // The same pair the other way round claims that the first label lies on top. It was added
    // first and lies beneath, so declaring an overlap does not excuse the wrong order.
    EXPECT_THAT(problems({{dial, place}}),
                ElementsAre(StartsWith("wrong order: QLabel \"걸기\" should lie over")));
}

TEST_F(BadWindow, InputUnderALaterControlIsCovered) {
    // The 우편번호 button over the 가입년월일 box.
    add(new QLineEdit, QRect(10, 10, 100, 24), "txtJoin");
    add(new QPushButton(QStringLiteral("우편번호")), QRect(60, 5, 80, 30), "cmdZip");
    // An input field beneath another control gets this report in place of the plain "overlap" that
    // two labels get.
    EXPECT_THAT(check(), ElementsAre("covered: txtJoin lies under cmdZip"));
}

TEST_F(BadWindow, PanelBeneathTheBoxesItShouldCoverIsReported) {
    // A panel made before the boxes is stacked under them: they show through
    // and take the clicks meant for the panel's own boxes.
    auto* panel = add(new QFrame, QRect(0, 0, 200, 100), "FrameMain2");
    add(new QLineEdit, QRect(10, 10, 150, 24), "txtExtra", panel);
    auto* box = add(new QLineEdit, QRect(10, 10, 150, 24), "txtData3");
    // The pair names the panel, but the report names the box inside it, which is what collides
    // with txtData3 at the same place.
    EXPECT_THAT(check({{panel, box}}), ElementsAre("wrong order: txtExtra (in FrameMain2) should lie over txtData3 but lies under it"));
    // Both steps are needed: raise() lifts the panel together with its children, and the filled
    // background keeps the box beneath from showing through.
    panel->raise();
    panel->setAutoFillBackground(true);
    EXPECT_THAT(problems({{panel, box}}), IsEmpty());
}

TEST_F(BadWindow, BoxPokingOutBesideAnOpenPanelIsReported) {
    // The widened address line reached past the extra-fields panel's edge.
    auto* box = add(new QLineEdit, QRect(10, 10, 220, 24), "txtData3");
    auto* panel = add(new QFrame, QRect(0, 0, 200, 100), "FrameMain2");
    panel->setAutoFillBackground(true);
    // The box ends at 230 and the panel at 200, so 30 pixels stay visible although the overlap is
    // declared.
    EXPECT_THAT(check({{panel, box}}),
                ElementsAre("partly covered: txtData3 shows beside FrameMain2, which covers the rest of it"));
    // Now ends at 190, inside the panel: a box that is wholly covered as declared is no fault.
    box->setGeometry(10, 10, 180, 24);
    EXPECT_THAT(problems({{panel, box}}), IsEmpty());
}

TEST_F(BadWindow, DeclaredPanelMustPaintItsBackground) {
    add(new QLineEdit, QRect(10, 10, 150, 24), "txtData3");
    auto* panel = add(new QFrame, QRect(0, 0, 200, 100), "FrameMain3");
    panel->setFrameShape(QFrame::Box);
    // With null as the second control the panel is declared to lie over whatever it meets, and the
    // report finds txtData3 by itself. The frame shape draws only an outline, which does not count
    // as a painted background.
    EXPECT_THAT(check({{panel, nullptr}}),
                ElementsAre("see-through: FrameMain3 lies over txtData3 without painting its background"));
    panel->setAutoFillBackground(true);
    // With the background mended, the other half of covering is tested: a panel that ignores the
    // mouse leaves the clicks to the box beneath.
    panel->setAttribute(Qt::WA_TransparentForMouseEvents);
    EXPECT_THAT(problems({{panel, nullptr}}),
                ElementsAre("click-through: FrameMain3 lets the mouse through to txtData3"));
}

TEST_F(BadWindow, GreyedTextOnAGreyFormCannotBeRead) {
    // New-record mode greys the sort options: on a form of their own grey
    // they vanished.
    QPalette grey = window.palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    // 190 on a background of 192 is next to invisible, while the 120 set further down can be read.
    // The colour belongs to the Disabled group, so it counts only once the button is disabled.
    grey.setColor(QPalette::Disabled, QPalette::WindowText, QColor(190, 190, 190));
    window.setPalette(grey);
    auto* sort = add(new QRadioButton(QStringLiteral("정순")), QRect(10, 10, 80, 24), "OptSort0");
    sort->setEnabled(false);
    EXPECT_THAT(check(), ElementsAre("OptSort0: text cannot be read greyed"));
    grey.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    // The window keeps its own copy of the palette, so a changed one must be set again. The button
    // inherits it from there.
    window.setPalette(grey);
    EXPECT_THAT(problems(), IsEmpty());
}

TEST_F(BadWindow, HiddenControlsAreNotLookedAt) {
    add(new QLineEdit, QRect(10, 10, 100, 24));
    // Shown, this button would be too narrow for its text and would cover the box. An explicit
    // hide() still holds when the window is shown later.
    add(new QPushButton(QStringLiteral("아주 긴 단추 글자")), QRect(10, 10, 20, 24))->hide();
    EXPECT_THAT(check(), IsEmpty());
}

}  // namespace
