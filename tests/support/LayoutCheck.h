#pragma once
// Looks at a shown window as a person would and lists what stops them:
//   - a visible control that reaches outside its visible parent;
//   - a visible control whose text does not fit it (its own font's metrics
//     against the room the style leaves inside its margins);
//   - two visible controls that overlap, unless the window declares the
//     overlap deliberate (a panel over the boxes it covers, a label inside
//     its frame); an input control under a later control is "covered";
//   - a declared panel that lies over controls without painting its own
//     background (they show through) or lets the mouse through to them, or
//     that covers an entry box only in part;
//   - a grid's column heading wider than its column (or taller than the
//     header), measured as the header draws it.
//
// Usage in a window test:
//
//     layout::show(window, QSize(904, 632));
//     EXPECT_THAT(layout::problems(&window, {{panel, form}}), ::testing::IsEmpty());
//
// Every problem is one readable line naming the controls by object name,
// or by class and text, with their path in the window.
#include <QSize>
#include <QStringList>
#include <ostream>
#include <vector>

class QWidget;

namespace layout {

// `upper`, and everything inside it, may lie over `lower` and everything
// inside it; a null `lower` lets it lie over anything. The direction
// counts: when `lower` is stacked over `upper` the overlap is a problem.
struct Overlap {
    const QWidget* upper;
    const QWidget* lower = nullptr;
};

// The problems of a window as it is shown now. `passedOver` lists controls
// the window shows cut on purpose (a button kept beyond its edge for its
// access key, a scrolling notice); they and what is inside them are not
// looked at.
QStringList problems(const QWidget* window, const std::vector<Overlap>& deliberate = {},
                     const std::vector<const QWidget*>& passedOver = {});

// Shows the window (at the given size when one is given) and lets it lay
// itself out, so that problems() sees what a person would.
void show(QWidget& window, QSize size = {});

// The problems of the shown window as it opens on a screen of the given
// size (1366 x 768, the smallest the program is used on): fitted to it as
// every window is fitted to its screen, its frame within the screen, and
// the controls looked at where they lie, on the scrolling page when the
// window scrolls.
QStringList problemsOnScreen(QWidget& window, QSize screen, const std::vector<Overlap>& deliberate = {},
                             const std::vector<const QWidget*>& passedOver = {});

}  // namespace layout

// gmock prints the problems as text rather than bytes.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
