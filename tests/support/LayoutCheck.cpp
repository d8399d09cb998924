/*
 * Walks the widget tree of a laid-out window, measures what it finds and returns the faults as
 * readable lines. problems() drives the work: collect() fills one list of visible widgets and one
 * of drawn items, then three passes check widgets against their parents, items against their own
 * text and style parts, and pairs of items against one another. The measuring helpers rebuild the
 * style options by hand and ask the widget's style for the room left to the text. Geometry is read
 * as it stands, so show() has to run first; problemsOnScreen() does the fitting, showing and
 * checking in that order.
 */
#include "LayoutCheck.h"

#include "platform/ui/WindowFit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <set>

namespace layout {
namespace {

// Controls drawn as one piece: their own children are the style's parts,
// never looked into.
bool isControl(const QWidget* w) {
    // QAbstractScrollArea also takes in item views, text editors and scrolling pages, so the walk
    // stops at them. That is why problemsOnScreen() checks the page of a scrolling window in a
    // second call.
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
           qobject_cast<const QMenuBar*>(w) || qobject_cast<const QTabBar*>(w) ||
           qobject_cast<const QProgressBar*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QToolBar*>(w);
}

// What a person types into or clicks.
bool isInput(const QWidget* w) {
    // Decides the wording for an undeclared overlap: an item under another is "covered" when it
    // passes this test and a plain "overlap" otherwise. Labels, progress bars and tool bars are
    // controls but not inputs.
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QTabBar*>(w) || qobject_cast<const QMenuBar*>(w);
}

// What a person types into.
bool isEntryBox(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w);
}

// A container that a person sees: a border, a title or a background.
bool isDrawnContainer(const QWidget* w) {
    // A container that passes becomes an item of its own, and so takes part in the overlap checks
    // beside the controls it holds. A group box passes even without a title or frame.
    if (qobject_cast<const QGroupBox*>(w)) return true;
    if (const auto* f = qobject_cast<const QFrame*>(w); f && f->frameShape() != QFrame::NoFrame) return true;
    return w->autoFillBackground();
}

bool paintsBackground(const QWidget* w) {
    // Any one of the three is enough: Qt fills the background itself, the widget promises to paint
    // all its pixels, or a style sheet background is drawn for it. A panel with none of them lets
    // what lies beneath show through.
    return w->autoFillBackground() || w->testAttribute(Qt::WA_OpaquePaintEvent) ||
           w->testAttribute(Qt::WA_StyledBackground);
}

QString shownText(const QWidget* w) {
    // Gives the text as drawn, not as stored: displayText() has the echo mode and input mask
    // applied, and a spin box's text includes its prefix and suffix. Anything else, such as a menu
    // bar or a list, yields an empty string, which the callers read as "no text".
    if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) return e->displayText();
    if (const auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    if (const auto* s = qobject_cast<const QAbstractSpinBox*>(w)) return s->text();
    return {};
}

QString name(const QWidget* w) {
    // An object name wins because it is stable; otherwise the class name is followed by the shown
    // text in quotes. Line breaks and runs of spaces are collapsed first, so a problem stays on
    // one line, and a text of 34 characters is cut to its first 30 and an ellipsis.
    if (!w->objectName().isEmpty()) return w->objectName();
    QString n = QString::fromLatin1(w->metaObject()->className());
    QString text = shownText(w).simplified();
    if (text.size() > 30) text = text.left(30) + QStringLiteral("…");
    if (!text.isEmpty()) n += QStringLiteral(" \"%1\"").arg(text);
    return n;
}

QString describe(const QWidget* w, const QWidget* window) {
    QStringList path;
    // Climbs from the parent up to, but not including, the window. Prepending puts the outermost
    // container first, as in "okButton (in form/buttons)"; a direct child of the window gets no
    // path.
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) path.prepend(name(p));
    QString d = name(w);
    if (!path.isEmpty()) d += QStringLiteral(" (in %1)").arg(path.join(u'/'));
    return d;
}

QString sizeText(QSize s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }

// The room a control leaves its text, and the room the text needs, in pixels.
struct Fit {
    QSize need;
    QSize room;
    // Stays false in a default Fit, which is how the measuring functions say there is no text to
    // judge; need and room mean nothing then.
    bool applies = false;
};

// Builds the option by hand because QLineEdit::initStyleOption() is protected. The width needed is
// that of the whole displayed text, so a text the user would have to scroll counts as not fitting.
Fit lineEditFit(const QLineEdit* e) {
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.rect = e->rect();
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    if (e->isReadOnly()) opt.state |= QStyle::State_ReadOnly;
    QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
    r = r.marginsRemoved(e->textMargins());
    // Applied after the style's frame and the widget's own text margins are off: a rectangle of
    // 100x20 leaves 96x18 for the text.
    r.adjust(2, 1, -2, -1);  // the line edit's own inner margins
    const QFontMetrics fm(e->font());
    return {QSize(fm.horizontalAdvance(e->displayText()), fm.height()), r.size(), true};
}

Fit buttonFit(const QAbstractButton* b) {
    // A button with an icon and no text has nothing to measure.
    if (b->text().isEmpty()) return {};
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    // The style keeps different room for a check box's or radio button's indicator than for a push
    // button's bevel, so the part asked for has to match the class.
    QStyle::SubElement part = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(b)) part = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(b)) part = QStyle::SE_RadioButtonContents;
    else if (const auto* p = qobject_cast<const QPushButton*>(b)) {
        // These flags can change the margin a style keeps around the contents, so they must be set
        // before the rectangle is asked for.
        if (p->autoDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
        if (p->isDefault()) opt.features |= QStyleOptionButton::DefaultButton;
        if (p->isFlat()) opt.features |= QStyleOptionButton::Flat;
    }
    // Tool buttons get a flat inset of 3 pixels a side instead of a style query: 30x24 leaves
    // 24x18.
    QRect room = qobject_cast<const QToolButton*>(b) ? b->rect().adjusted(3, 3, -3, -3)
                                                      : b->style()->subElementRect(part, &opt, b);
    const QFontMetrics fm(b->font());
    // TextShowMnemonic keeps the "&" of an access key out of the width. An icon then adds its own
    // width and a gap of 4, so a 16 pixel icon asks for 20 more.
    QSize need = fm.size(Qt::TextShowMnemonic, b->text());
    if (!b->icon().isNull()) need.rwidth() += b->iconSize().width() + 4;
    return {need, room.size(), true};
}

// Wrapping needs the height of the wrapped lines, and no word wider than the room.
QSize wrappedSize(const QFontMetrics& fm, int width, const QString& text, int flags) {
    // The rectangle is far taller than any real label, so the height that comes back is what the
    // lines need and not a limit. The width is raised to at least 1 for a label squeezed to
    // nothing.
    const QRect wrapped = fm.boundingRect(QRect(0, 0, qMax(width, 1), 100000), Qt::TextWordWrap | flags, text);
    // Wrapped text is held to the given width at first, so that lines alone never fail on width;
    // then the longest word may raise it. With 80 pixels of room, a word of 95 gives 95 and is
    // reported, while words of up to 80 leave the result at 80 or less.
    int widest = qMin(wrapped.width(), width);
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        widest = qMax(widest, fm.horizontalAdvance(word));
    return QSize(widest, wrapped.height());
}

Fit labelFit(const QLabel* l) {
    if (l->text().isEmpty() || !l->pixmap().isNull()) return {};
    QString text = l->text();
    // Markup is turned into plain text, or the tags would be measured as if they were drawn. The
    // result is measured in the label's own font, so bold or larger runs inside the markup are not
    // accounted for.
    if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument doc;
        doc.setHtml(text);
        text = doc.toPlainText();
    }
    const QFontMetrics fm(l->font());
    QRect room = l->contentsRect();
    const int m = l->margin();
    room.adjust(m, m, -m, -m);
    int indent = l->indent();
    // Follows QLabel's own rule: a negative indent on a framed label means half the width of an
    // "x", so 7 pixels give 3. Without a frame it means no indent.
    if (indent < 0 && l->frameWidth() > 0) indent = fm.horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0) {
        // The indent is taken off the edges the text is aligned to. Centred text loses nothing in
        // that direction.
        const Qt::Alignment a = l->alignment();
        if (a & Qt::AlignLeft) room.setLeft(room.left() + indent);
        if (a & Qt::AlignRight) room.setRight(room.right() - indent);
        if (a & Qt::AlignTop) room.setTop(room.top() + indent);
        if (a & Qt::AlignBottom) room.setBottom(room.bottom() - indent);
    }
    // QLabel treats "&" as an access key mark when it has a buddy; without one the character is
    // drawn and has to be counted.
    const int mnemonic = l->buddy() ? int(Qt::TextShowMnemonic) : 0;
    QSize need;
    if (l->wordWrap()) {
        need = wrappedSize(fm, room.width(), text, mnemonic);
    } else {
        need = fm.size(mnemonic, text);
    }
    return {need, room.size(), true};
}

Fit comboFit(const QComboBox* c) {
    // An editable box shows its text through an inner line edit, whose margins are the ones that
    // count. Otherwise the current entry is measured against the style's edit field, and the other
    // entries of the list are not looked at.
    if (c->isEditable() && c->lineEdit()) return lineEditFit(c->lineEdit());
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = false;
    opt.frame = c->hasFrame();
    opt.currentText = c->currentText();
    const QRect room = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
    const QFontMetrics fm(c->font());
    return {QSize(fm.horizontalAdvance(c->currentText()), fm.height()), room.size(), true};
}

Fit textFit(const QWidget* w) {
    // Picks the measurement by class. A spin box is measured through its inner line edit, so the
    // room taken by its arrows is already off. Group boxes, menu bars and views come back as not
    // applying; partsOutside() looks at those.
    if (const auto* l = qobject_cast<const QLabel*>(w)) return labelFit(l);
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return buttonFit(b);
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) return lineEditFit(e);
    if (const auto* c = qobject_cast<const QComboBox*>(w)) return comboFit(c);
    if (const auto* s = qobject_cast<const QAbstractSpinBox*>(w)) {
        if (const auto* e = s->findChild<const QLineEdit*>()) return lineEditFit(e);
    }
    return {};
}

// Column headings cut by their section: the section's label room (the
// style's margins and sort arrow taken off) against the heading's text, in
// bold when the header bolds the sections of a selection.
QStringList headerSectionsCut(const QHeaderView* h) {
    QStringList out;
    const QAbstractItemModel* model = h->model();
    if (!model) return out;
    // The index is a logical one for sizes, header data and the sort section alike, so the match
    // holds when the user has moved columns.
    for (int i = 0; i < h->count(); ++i) {
        if (h->isSectionHidden(i) || h->sectionSize(i) <= 0) continue;
        const QString text = model->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
        if (text.isEmpty()) continue;
        const QVariant fontRole = model->headerData(i, Qt::Horizontal, Qt::FontRole);
        QFont font = fontRole.canConvert<QFont>() ? fontRole.value<QFont>() : h->font();
        if (h->highlightSections()) font.setBold(true);
        const QVariant alignRole = model->headerData(i, Qt::Horizontal, Qt::TextAlignmentRole);
        QStyleOptionHeader opt;
        opt.initFrom(h);
        opt.state |= QStyle::State_Horizontal;
        opt.orientation = Qt::Horizontal;
        opt.rect = QRect(0, 0, h->sectionSize(i), h->height());
        opt.section = i;
        opt.text = text;
        // The model's alignment comes before the header's default. It also carries the word wrap
        // flag, which decides further down whether the heading may use several lines.
        opt.textAlignment = alignRole.isValid() ? Qt::Alignment(alignRole.toInt()) : h->defaultAlignment();
        if (h->isSortIndicatorShown() && h->sortIndicatorSection() == i)
            opt.sortIndicator = h->sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                               : QStyleOptionHeader::SortUp;
        const QRect room = h->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, h);
        // A column squeezed below the margins shows no heading at all: collapsed on purpose.
        if (room.width() <= 0) continue;
        const QFontMetrics fm(font);
        QSize need = fm.size(0, text);
        // Without the wrap flag the heading has to fit on the lines it already has; with it, the
        // height grows instead and the longest word sets the least width.
        if (opt.textAlignment & Qt::TextWordWrap) need = wrappedSize(fm, room.width(), text, 0);
        if (need.width() > room.width() || need.height() > room.height())
            out << QStringLiteral("heading \"%1\" does not fit its column: needs %2 px, has %3")
                       .arg(text.simplified(), sizeText(need), sizeText(room.size()));
    }
    return out;
}

// Parts of a control that the style lays out inside it and can push out.
QStringList partsOutside(const QWidget* w) {
    QStringList out;
    if (const auto* bar = qobject_cast<const QMenuBar*>(w)) {
        for (QAction* a : bar->actions()) {
            if (!a->isVisible() || a->isSeparator() || a->text().isEmpty()) continue;
            const QRect r = bar->actionGeometry(a);
            // An empty rectangle means the menu bar has given the entry no place, so it counts as
            // not fitting, just like one that reaches past the edge.
            if (r.isEmpty() || !bar->rect().contains(r))
                out << QStringLiteral("menu \"%1\" does not fit in the menu bar (%2)").arg(a->text(), sizeText(bar->size()));
        }
    } else if (const auto* tabs = qobject_cast<const QTabBar*>(w)) {
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabVisible(i)) continue;
            if (!tabs->rect().contains(tabs->tabRect(i)))
                out << QStringLiteral("tab \"%1\" does not fit in its tab bar").arg(tabs->tabText(i));
        }
    } else if (const auto* view = qobject_cast<const QAbstractItemView*>(w)) {
        // Takes the view's own headers and not those of views nested deeper. A vertical header is
        // left out, since the measurement reads horizontal header data.
        for (const QHeaderView* h : view->findChildren<const QHeaderView*>(Qt::FindDirectChildrenOnly))
            if (h->orientation() == Qt::Horizontal && h->isVisibleTo(view)) out << headerSectionsCut(h);
    } else if (const auto* g = qobject_cast<const QGroupBox*>(w); g && !g->title().isEmpty()) {
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.lineWidth = 1;
        opt.midLineWidth = 0;
        opt.textAlignment = g->alignment();
        // The sub-controls and the check box flag matter to the answer: a checkable box draws its
        // indicator before the title and so moves the label along.
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (g->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (g->isFlat()) opt.features |= QStyleOptionFrame::Flat;
        const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        if (!g->rect().contains(label)) out << QStringLiteral("title does not fit");
    }
    return out;
}

// Text drawn in nearly the colour of what lies beneath it cannot be read
// (a greyed control on a grey form).
bool unreadable(const QPalette& p, QPalette::ColorGroup group, QPalette::ColorRole text, QPalette::ColorRole under) {
    // Compares brightness, not hue, on a scale of 0 to 255. Grey 200 on grey 240 differs by 40 and
    // is reported; grey 160 on 240 differs by 80 and passes, as does a difference of exactly 48.
    // Two different colours of equal brightness count as unreadable.
    return qAbs(qGray(p.color(group, text).rgb()) - qGray(p.color(group, under).rgb())) < 48;
}

QStringList unreadableTexts(const QWidget* w) {
    QStringList out;
    const QPalette::ColorGroup group = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QString state = w->isEnabled() ? QString() : QStringLiteral(" greyed");
    if (const auto* bar = qobject_cast<const QMenuBar*>(w)) {
        for (QAction* a : bar->actions()) {
            if (!a->isVisible() || a->text().isEmpty()) continue;
            // An entry is greyed when either it or the whole bar is disabled, so both are asked
            // before the palette group is chosen.
            const QPalette::ColorGroup g = a->isEnabled() && w->isEnabled() ? QPalette::Active : QPalette::Disabled;
            if (unreadable(w->palette(), g, QPalette::ButtonText, QPalette::Window))
                out << QStringLiteral("menu \"%1\" cannot be read%2").arg(a->text(), a->isEnabled() ? QString() : QStringLiteral(" greyed"));
        }
        return out;
    }
    // Entry boxes are left out here, as are controls that shownText() has no text for. What
    // remains is compared with the Button colour for push and tool buttons and with the Window
    // colour for the rest.
    if (shownText(w).isEmpty() || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
        qobject_cast<const QAbstractSpinBox*>(w))
        return out;
    const bool onButton = qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w);
    if (unreadable(w->palette(), group, w->foregroundRole(), onButton ? QPalette::Button : QPalette::Window))
        out << QStringLiteral("text cannot be read%1").arg(state);
    return out;
}

// Carried through the recursion of collect(). It holds a reference to the caller's list and bare
// pointers to widgets, so neither may go away while a check runs. Containers are stored ahead of
// what they hold.
struct Walk {
    const QWidget* window;
    const std::vector<const QWidget*>& passedOver;
    std::vector<const QWidget*> all;    // every visible widget below the window
    std::vector<const QWidget*> items;  // the ones a person sees drawn
};

void collect(Walk& walk, const QWidget* parent) {
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // Skips layouts and other non-widgets, and dialogs, which have coordinates of their own.
        // isVisibleTo() asks about the chain up to the window, so the answer does not depend on
        // the window itself being on screen.
        if (!w || w->isWindow() || !w->isVisibleTo(walk.window)) continue;
        if (w->width() <= 0 || w->height() <= 0) continue;
        // Leaving before the recursion is what drops the contents of a passed-over widget together
        // with it.
        if (std::find(walk.passedOver.begin(), walk.passedOver.end(), w) != walk.passedOver.end()) continue;
        walk.all.push_back(w);
        if (isControl(w)) {
            walk.items.push_back(w);
            continue;
        }
        // A widget without controls inside paints itself: it is seen too.
        const bool bare = std::none_of(w->children().begin(), w->children().end(), [&](QObject* c) {
            auto* cw = qobject_cast<QWidget*>(c);
            return cw && !cw->isWindow() && cw->isVisibleTo(walk.window);
        });
        // A plain container that merely groups controls is not an item, or it would be reported as
        // overlapping whatever lies behind its empty parts. Its contents are still walked, and it
        // stays in the other list.
        if (bare || isDrawnContainer(w)) walk.items.push_back(w);
        collect(walk, w);
    }
}

// The part of a widget that can be seen, in the window's coordinates.
QRect visibleRect(const QWidget* w, const QWidget* window) {
    // Starts from the full rectangle and cuts it by each ancestor, since Qt clips children to
    // their parents. A widget 50 wide at x 90 in a parent 100 wide keeps 10 pixels. The window has
    // to be an ancestor, as mapTo() requires.
    QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        r &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return r & window->rect();
}

// Whether a is painted over b (neither holds the other).
bool above(const QWidget* a, const QWidget* b) {
    // Lists both ancestries from the root down and finds where they part. Siblings are painted in
    // child order, so the later branch at that point lies on top. For window/form/box and
    // window/panel/button, form and panel are compared in the window's children. With no common
    // root, or with one widget holding the other, the answer is false.
    std::vector<const QWidget*> chainA, chainB;
    for (const QWidget* p = a; p; p = p->parentWidget()) chainA.insert(chainA.begin(), p);
    for (const QWidget* p = b; p; p = p->parentWidget()) chainB.insert(chainB.begin(), p);
    size_t i = 0;
    while (i < chainA.size() && i < chainB.size() && chainA[i] == chainB[i]) ++i;
    if (i == 0 || i >= chainA.size() || i >= chainB.size()) return false;
    const QObjectList& siblings = chainA[i - 1]->children();
    return siblings.indexOf(const_cast<QWidget*>(chainA[i])) > siblings.indexOf(const_cast<QWidget*>(chainB[i]));
}

bool within(const QWidget* w, const QWidget* ancestor) { return w == ancestor || ancestor->isAncestorOf(w); }

// An entry with a null upper matches nothing, while a null lower matches anything. The arguments
// are directional, so problems() calls this a second time with them swapped to recognise a
// reversed stacking.
bool declared(const std::vector<Overlap>& deliberate, const QWidget* upper, const QWidget* lower) {
    for (const Overlap& d : deliberate)
        if (d.upper && within(upper, d.upper) && (!d.lower || within(lower, d.lower))) return true;
    return false;
}

// Uses the same matching as declared() and returns the upper widget of the first entry that fits,
// which may be an ancestor of the widget passed in. When several entries match, their order
// decides which panel is named.
const QWidget* declaredPanel(const std::vector<Overlap>& deliberate, const QWidget* upper, const QWidget* lower) {
    for (const Overlap& d : deliberate)
        if (d.upper && within(upper, d.upper) && (!d.lower || within(lower, d.lower))) return d.upper;
    return nullptr;
}

}  // namespace

QStringList problems(const QWidget* window, const std::vector<Overlap>& deliberate,
                     const std::vector<const QWidget*>& passedOver) {
    QStringList out;
    // A null window gives an empty list. problemsOnScreen() can therefore pass on the page of a
    // scroll area without checking it.
    if (!window) return out;
    Walk walk{window, passedOver, {}, {}};
    collect(walk, window);

    for (const QWidget* w : walk.all) {
        const QWidget* parent = w->parentWidget();
        // Both rectangles are in the parent's coordinates. A widget is held against its direct
        // parent alone, so when a container sticks out, its contents are not reported along with
        // it.
        if (!parent->rect().contains(w->geometry()))
            out << QStringLiteral("outside its parent: %1 at %2,%3 %4 reaches beyond %5 (%6)")
                       .arg(describe(w, window))
                       .arg(w->x())
                       .arg(w->y())
                       .arg(sizeText(w->size()))
                       .arg(parent == window ? QStringLiteral("the window") : name(parent))
                       .arg(sizeText(parent->size()));
    }

    for (const QWidget* w : walk.items) {
        const Fit fit = textFit(w);
        if (fit.applies && (fit.need.width() > fit.room.width() || fit.need.height() > fit.room.height()))
            out << QStringLiteral("text does not fit: %1 needs %2 px, has %3")
                       .arg(describe(w, window), sizeText(fit.need), sizeText(fit.room));
        for (const QString& part : partsOutside(w)) out << QStringLiteral("%1: %2").arg(describe(w, window), part);
        for (const QString& t : unreadableTexts(w)) out << QStringLiteral("%1: %2").arg(describe(w, window), t);
    }

    // Remembers panels already reported as see-through or click-through, so a panel over ten
    // controls gives one line instead of ten.
    std::set<const QWidget*> seeThrough;
    // Starting the inner loop after the outer index visits a pair once and never compares an item
    // with itself.
    for (size_t i = 0; i < walk.items.size(); ++i) {
        for (size_t j = i + 1; j < walk.items.size(); ++j) {
            const QWidget* a = walk.items[i];
            const QWidget* b = walk.items[j];
            if (a->isAncestorOf(b) || b->isAncestorOf(a)) continue;
            // Works on the clipped rectangles, so parts hidden by a parent cannot collide. Items
            // that merely touch, such as one ending at x 9 and the next starting at x 10, have no
            // common area.
            const QRect common = visibleRect(a, window) & visibleRect(b, window);
            if (common.isEmpty()) continue;
            const QWidget* upper = above(a, b) ? a : b;
            const QWidget* lower = upper == a ? b : a;
            if (declared(deliberate, upper, lower)) {
                // Not null here, since declared() has just matched the same list. The panel checks
                // below run when the upper item is the panel itself and no control; a button
                // inside the panel, or a label declared over its frame, is simply accepted. An
                // entry box counts as wholly covered when its visible part is, even if a parent
                // clips the rest.
                const QWidget* panel = declaredPanel(deliberate, upper, lower);
                // A panel covers an entry box whole or not at all: a box half
                // under it shows a piece a person can still click and type into.
                if (upper == panel && !isControl(panel) && isEntryBox(lower) && common != visibleRect(lower, window))
                    out << QStringLiteral("partly covered: %1 shows beside %2, which covers the rest of it")
                               .arg(describe(lower, window), describe(panel, window));
                if (upper == panel && !isControl(panel) && !seeThrough.count(panel)) {
                    if (!paintsBackground(panel)) {
                        seeThrough.insert(panel);
                        out << QStringLiteral("see-through: %1 lies over %2 without painting its background")
                                   .arg(describe(panel, window), describe(lower, window));
                    } else if (panel->testAttribute(Qt::WA_TransparentForMouseEvents)) {
                        seeThrough.insert(panel);
                        out << QStringLiteral("click-through: %1 lets the mouse through to %2")
                                   .arg(describe(panel, window), describe(lower, window));
                    }
                }
                continue;
            }
            // The pair is declared the other way round, so the widget meant to be on top is
            // underneath. This has to come before the general cases, which would report it as an
            // ordinary overlap.
            if (declared(deliberate, lower, upper))
                out << QStringLiteral("wrong order: %1 should lie over %2 but lies under it")
                           .arg(describe(lower, window), describe(upper, window));
            else if (isInput(lower))
                out << QStringLiteral("covered: %1 lies under %2").arg(describe(lower, window), describe(upper, window));
            else
                out << QStringLiteral("overlap: %1 and %2").arg(describe(lower, window), describe(upper, window));
        }
    }
    return out;
}

QStringList problemsOnScreen(QWidget& window, QSize screen, const std::vector<Overlap>& deliberate,
                             const std::vector<const QWidget*>& passedOver) {
    const QRect room(QPoint(0, 0), screen);
    // The fit has to come before show(), which is called without a size so that it leaves the
    // fitted one alone.
    ui::fitToScreen(window, room);
    show(window);
    QStringList out = problems(&window, deliberate, passedOver);
    // Where it opens on that screen is the fit's and the window manager's; its size must fit.
    const QSize framed = window.size() + ui::windowFrame(window);
    if (framed.width() > room.width() || framed.height() > room.height())
        out << QStringLiteral("the window does not fit a %1 screen: %2").arg(sizeText(screen), sizeText(framed));
    // The first call saw the scroll area as a single control. Here the page takes the window's
    // place, so positions and paths are relative to it, and controls scrolled out of view are
    // checked like the others.
    if (const QScrollArea* area = ui::fittedArea(window)) out += problems(area->widget(), deliberate, passedOver);
    return out;
}

void show(QWidget& window, QSize size) {
    // A default QSize is -1x-1 and not valid, so leaving the argument out keeps the window's
    // present size.
    if (size.isValid()) window.resize(size);
    window.show();
    // Handling one layout request can resize children and post further requests, so a single round
    // may leave inner layouts at old sizes. Layout requests are delivered first in each round,
    // then the other pending events.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
    }
}

}  // namespace layout
