/*
 * Builds the column matching dialog and runs its merge. The constructor lays out the fixed parts
 * and reads the list of targets; addTarget then puts a combo and an arrow over each source column,
 * and loadMappingList sets those combos from a saved mapping, so the last column and the combos
 * must be there first. On a merge the choices become MergeRules settings, a target file is opened,
 * and the rows go through a RecordBuilder into MergeRun. lastColumn_ is the shared measure: it
 * bounds the choices read, the lines asked of a mapping, and the widths of strip, grid and scroll
 * range.
 */
#include "transfer/MatchWindow.h"
#include "platform/ui/Pictures.h"

#include "platform/ui/Ui.h"
#include "shared/ErrLog.h"
#include "shared/Twips.h"
#include "transfer/ColumnMapping.h"
#include "transfer/ImportHost.h"
#include "shared/AppTitle.h"
#include "shared/DbPath.h"
#include "shared/BulkResult.h"
#include "shared/WaitCursor.h"
#include "transfer/MergeRun.h"
#include "transfer/frmAddOk.h"

#include <QDir>

#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <cmath>

namespace {

constexpr double kPitch = 2200.252;  // twips from one column's combo to the next
// An inch is 1440 twips and 25.4 mm, hence about 56.7 twips to the millimetre.
constexpr double kTwipsPerMm = 56.7;
constexpr int kBottomTop = 7035;

// The arrow from a grid column up to its combo: LineF1 from (1140, 600) to
// (1140, 360), LineF2 from (1080, 480) and LineF3 from (1200, 480) to its tip.
class ColumnArrow : public QWidget {
public:
    // Mouse events pass through the arrow to whatever lies under it.
    explicit ColumnArrow(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // The widget spans (1080, 360) .. (1200, 600) in twips.
        const auto pt = [](double x, double y) { return QPointF((x - 1080) / kTwipsPerPixel, (y - 360) / kTwipsPerPixel); };
        p.drawLine(pt(1140, 600), pt(1140, 360));
        p.drawLine(pt(1080, 480), pt(1140, 360));
        p.drawLine(pt(1200, 480), pt(1140, 360));
    }
};

}  // namespace

MatchWindow::MatchWindow(ImportHost& host, const Design& design, QWidget* parent)
    : QDialog(parent), host_(host), design_(design) {
    setObjectName(QString::fromLatin1(design.name));
    setWindowTitle(QString::fromUtf8(design.caption));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(twipsSize(design.width, 7545));

    // The viewport shows a part of the strip; HScroll1 alone moves it.
    PicFloorOrg = new QScrollArea(this);
    PicFloorOrg->setObjectName(QStringLiteral("PicFloorOrg"));
    PicFloorOrg->setFrameShape(QFrame::NoFrame);
    PicFloorOrg->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PicFloorOrg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTwips(PicFloorOrg, 60, 60, design.viewportWidth, 6675);
    QPalette grey = PicFloorOrg->palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    PicFloorOrg->viewport()->setPalette(grey);
    PicFloorOrg->viewport()->setAutoFillBackground(true);
    PicWorker = new QWidget;
    PicWorker->setObjectName(QStringLiteral("PicWorker"));
    PicWorker->resize(twipsSize(design.viewportWidth, 6675));
    // The scroll area takes ownership of PicWorker here, which is why it was made without a
    // parent.
    PicFloorOrg->setWidget(PicWorker);

    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    setTwips(HScroll1, 60, 6750, design.viewportWidth, 240);
    // valueChanged also fires when code moves the bar or a smaller maximum pulls its value in, so
    // the strip follows in those cases too.
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });

    xCboPosition = new QComboBox(this);
    xCboPosition->setObjectName(QStringLiteral("xCboPosition"));
    xCboPosition->setEditable(true);
    xCboPosition->setInsertPolicy(QComboBox::NoInsert);
    setTwips(xCboPosition, 60, kBottomTop, 2100, 360);
    // activated comes from the user's choice only, not from setCurrentIndex. Code that selects an
    // entry therefore calls xCboPosition_Click itself to load the mapping.
    connect(xCboPosition, qOverload<int>(&QComboBox::activated), this, [this] { xCboPosition_Click(); });
    xCmdPosSave = new QPushButton(QStringLiteral("위치 저장"), this);
    xCmdPosSave->setObjectName(QStringLiteral("xCmdPosSave"));
    setTwips(xCmdPosSave, 2220, kBottomTop, 1100, 360);
    connect(xCmdPosSave, &QPushButton::clicked, this, [this] { xCmdPosSave_Click(); });
    gLblCount = new QLabel(this);
    gLblCount->setObjectName(QStringLiteral("gLblCount"));
    gLblCount->setAlignment(Qt::AlignCenter);
    setTwips(gLblCount, 3400, kBottomTop, 1700, 360);
    // The caption stands on two lines, "주소배달" over "장    소", the way a
    // label four syllables wide broke it; its blanks only even the lines out.
    const QString where = QString::fromUtf8(design.whereCaption);
    lblWhere = new QLabel(where.left(4) + u'\n' + where.mid(4), this);
    lblWhere->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTwips(lblWhere, 5200, 6990, 1800, 450);
    const QString optionCaptions[] = {QStringLiteral("회사"), QString::fromUtf8(design.homeCaption)};
    for (int i = 0; i < 2; ++i) {
        Option1[i] = new QRadioButton(optionCaptions[i], this);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        setTwips(Option1[i], 7050 + i * 900, kBottomTop, 860, 360);
    }
    // The two radio buttons share this window as parent, so Qt keeps them exclusive; settings()
    // needs to read only the first.
    Option1[0]->setChecked(true);
    xCboGroup = new QComboBox(this);
    xCboGroup->setObjectName(QStringLiteral("xCboGroup"));
    xCboGroup->setEditable(true);
    xCboGroup->setInsertPolicy(QComboBox::NoInsert);
    setTwips(xCboGroup, 8900, kBottomTop, 2500, 360);
    xtxtChin = new QLineEdit(this);
    xtxtChin->setObjectName(QStringLiteral("xtxtChin"));
    setTwips(xtxtChin, 11500, kBottomTop, 700, 360);
    const char* const pictures[] = {"list-add", "system-log-out"};
    for (int i = 0; i < 2; ++i) {
        cmdGet[i] = new QPushButton(this);
        cmdGet[i]->setObjectName(QStringLiteral("cmdGet%1").arg(i));
        cmdGet[i]->setIcon(ui::picture(pictures[i]));
        setTwips(cmdGet[i], 12300 + i * 1000, kBottomTop - 30, 940, 420);
    }
    cmdGet[0]->setToolTip(QStringLiteral("결합"));
    cmdGet[1]->setToolTip(QStringLiteral("닫기"));
    // Read once here and used by addTarget for each combo, so an index means the same target in
    // every column.
    targets_ = ColumnMapping::targetList(host_.fieldCaptions());
}

// Three outcomes of the question: an empty answer cancels, "0" takes the member file already open,
// and any other answer takes a file under the proposed name in the database folder.
bool MatchWindow::chooseTarget(Target& target) {
    const QString name = MergeRules::newFileName(gDbPath, sourceTitle,
                                                 [this](const QString& p) { return host_.existsAnyCase(p); });
    const QString answer = frmAddOk::ask(name, sourceTitle, gDbName, this);
    if (answer.isEmpty()) return false;
    if (answer == u"0") {
        // Borrowed from the host: own stays empty, so closing the target later leaves the open
        // member file alone.
        target.db = &host_.memberDb();
        return true;
    }
    const QString path = QDir(gDbPath).filePath(name);
    if (!host_.existsAnyCase(path)) host_.copyTemplate(path);
    target.own = host_.openMemberFile(path);
    // Points into the optional held by the same Target. Copying or moving the Target afterwards
    // would leave db pointing at the old one, so it is filled in place through the reference.
    target.db = &*target.own;
    return true;
}

MergeRules::Settings MatchWindow::settings(MergeRules::Window window) const {
    MergeRules::Settings s;
    s.window = window;
    s.positions = choices();
    for (int i = 0; i <= lastColumn_ && i < cboField.size(); ++i) s.texts << cboField[i]->currentText();
    // The text passes as it stands, typed or picked, including the prompt Form_Load puts there.
    s.group = xCboGroup->currentText();
    s.company = Option1[0]->isChecked();
    // isHidden tells whether the box itself was hidden; isVisible would also turn false whenever
    // the whole window is not on screen.
    s.chinVisible = !xtxtChin->isHidden();
    s.chin = xtxtChin->text();
    s.autoCode = host_.autoCustomerCode();
    s.workingDate = host_.workingDate();
    // The function holds this window's pointer, so the settings and a builder made from them must
    // not outlive the window.
    s.isDateColumn = [this](int k) { return host_.isDateColumn(k); };
    return s;
}

bool MatchWindow::merge(MergeRules::Window window, const char* noColumn,
                        const std::function<void(const MergeRun::RowSink&)>& source,
                        const std::function<QString(int stored)>& endText) {
    Target target;
    if (!chooseTarget(target)) return false;
    // Comes after the target is opened, because the builder needs the field definitions of the
    // file it will write to.
    const MergeRules::RecordBuilder builder(settings(window), MergeRun::memberFields(*target.db));
    if (builder.mappedCount() == 0) {
        ui::message(QString::fromUtf8(noColumn), ui::Buttons::Ok, ui::Icon::None, gAppTitle);
        return false;
    }
    MergeRun::Outcome out;
    {
        // The inner block ends the wait cursor before the result box opens, also when the run
        // throws.
        WaitCursor wait;
        out = MergeRun::run(*target.db, builder, host_, source, window == MergeRules::Window::Sheet, design_.name);
    }
    // Closes a separate target file before the message box waits for the user; nothing happens
    // when the open member file was the target. target.db must not be used after this for a
    // separate file.
    target.own.reset();
    QString text = withFailureLine(endText(out.stored), out.failed);
    // Rows whose chosen cells held only error values are counted apart from failed ones and get a
    // line of their own, left out when there are none.
    if (out.errorRows > 0)
        text += QStringLiteral("\r\n%1건은 선택한 칸에 오류 값뿐이어서 추가하지 않았습니다").arg(out.errorRows);
    ui::message(text, ui::Buttons::Ok, ui::Icon::None, gAppTitle);
    return true;
}

void MatchWindow::Form_Load() {
    xCboGroup->clear();
    // The prompt is entry 0, so the host's groups start at index 1.
    xCboGroup->addItem(QStringLiteral("그룹명 입력/선택"));
    xCboGroup->addItems(host_.groupList());
    xCboGroup->setCurrentIndex(0);
    xCboGroup->setEditText(QStringLiteral("그룹명 입력/선택"));
}

// Places column's combo and arrow one pitch further right each time: for column 2 the combo starts
// at 300 + 2 * 2200.252 = 4700.504 twips and the arrow at 5480.504. The combo ends at 360 twips
// down, just where the arrow's tip begins.
void MatchWindow::addTarget(int column, bool chooseNone) {
    auto* combo = new QComboBox(PicWorker);
    combo->setObjectName(QStringLiteral("cboField%1").arg(column));
    combo->addItems(targets_);
    combo->setMaxVisibleItems(20);
    // Index 0 is the first target of the list; -1 leaves the combo blank, and choices() then
    // reports -1 for it.
    combo->setCurrentIndex(chooseNone ? 0 : -1);
    // Wider than the design's 1875 twips, within the pitch: the longest
    // targets ("주소(회사)-우편번호") show whole.
    setTwips(combo, 300 + column * kPitch, 60, 2100, 300);
    // A child added to a parent already on screen stays hidden until it is shown explicitly.
    combo->show();
    // Columns may come in any order: places skipped by the resize hold null, which choices()
    // reports as -1.
    if (cboField.size() <= column) cboField.resize(column + 1);
    cboField[column] = combo;
    auto* arrow = new ColumnArrow(PicWorker);
    setTwips(arrow, 1080 + column * kPitch, 360, 121, 241);
    arrow->show();
    if (LineF.size() <= column) LineF.resize(column + 1);
    LineF[column] = arrow;
}

QVector<int> MatchWindow::choices() const {
    QVector<int> out;
    for (int i = 0; i <= lastColumn_ && i < cboField.size(); ++i) out << (cboField[i] ? cboField[i]->currentIndex() : -1);
    return out;
}

void MatchWindow::GetMP3List(const QString& folder, QComboBox* list) {
    list->clear();
    list->addItems(ColumnMapping::GetMP3List(folder));
}

void MatchWindow::loadMappingList() {
    mappingFolder_ = ColumnMapping::folder();
    GetMP3List(mappingFolder_, xCboPosition);
    const QString fromDb = ColumnMapping::databaseName(gDbName);
    if (xCboPosition->count() > 0) {
        const int found = xCboPosition->findText(ColumnMapping::rememberedName(mappingFolder_, gDbName),
                                                 Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (found >= 0) {
            xCboPosition->setCurrentIndex(found);
        } else {
            xCboPosition->addItem(fromDb);
            xCboPosition->setCurrentIndex(0);
        }
    } else {
        xCboPosition->addItem(fromDb);
        xCboPosition->setCurrentIndex(0);
    }
    // Selecting by index above does not emit activated, so the mapping has to be loaded by this
    // call.
    xCboPosition_Click();
}

void MatchWindow::xCboPosition_Click() {
    trap(design_.name, "xCboPosition_Click", [&] {
        // The path is set before loading and stays set if the load throws, so mappingPath() names
        // the mapping chosen, not necessarily one that loaded.
        mappingPath_ = ColumnMapping::pathOf(mappingFolder_, xCboPosition->currentText());
        loadMapping();
    });
}

void MatchWindow::loadMapping() {
    QVector<int> values;
    QVector<int> partial;
    try {
        values = ColumnMapping::load(mappingPath_, lastColumn_ + 1, &partial);
    } catch (const AppError&) {
        // The lines before the bad one still take effect.
        for (int j = 0; j < partial.size(); ++j) cboField[j]->setCurrentIndex(partial[j]);
        // Passed on once the good lines are applied, so the trap around the caller still receives
        // the error.
        throw;
    }
    // The shorter of the two lists decides. With 3 values and 5 combos, combos 3 and 4 keep their
    // earlier choice.
    for (int j = 0; j < values.size() && j < cboField.size(); ++j) cboField[j]->setCurrentIndex(values[j]);
}

void MatchWindow::xCmdPosSave_Click() {
    trap(design_.name, "xCmdPosSave_Click", [&] {
        const QString current = xCboPosition->currentText();
        const QString name = ui::inputBox(QStringLiteral("위치저장할 이름을 입력하세요"), QStringLiteral("위치저장"), current);
        if (name.isEmpty()) return;
        // The name is checked before it becomes part of a path and before anything is written.
        ColumnMapping::checkName(name);
        ColumnMapping::save(ColumnMapping::pathOf(mappingFolder_, name), choices());
        // Under an unchanged name the list already has its entry. A new name is added, selected
        // and loaded back, which also moves mappingPath_ to the file just saved.
        if (name != current) {
            xCboPosition->addItem(name);
            xCboPosition->setCurrentIndex(xCboPosition->count() - 1);
            xCboPosition_Click();
        }
    });
}

double MatchWindow::stripWidthMm() const { return ((lastColumn_ + 1) * kPitch + 340) / kTwipsPerMm; }

void MatchWindow::setWidths(QTableView* grid) {
    const double gridWidth = (lastColumn_ + 1) * kPitch + 240;
    grid->resize(twipsToPx(gridWidth), grid->height());
    PicWorker->resize(twipsToPx(stripWidthMm() * kTwipsPerMm), PicWorker->height());
    // Rounds to the nearest multiple of 1200 mm. A 394 mm strip gives 0, which is raised to 1
    // below; the step reaches 2 from 1800 mm, that is from 47 columns.
    const int step = static_cast<int>(std::floor(stripWidthMm() / 1200 + 0.5));
    HScroll1->setSingleStep(std::max(step, 1));
    HScroll1->setPageStep(std::max(step, 1));
    // One unit of the bar moves the strip 10 mm while the range is a unit per 11 mm: 394 mm gives
    // a maximum of 36, a shift of 360 mm.
    HScroll1->setMaximum(static_cast<int>(std::lround(stripWidthMm() / 11)));
}

void MatchWindow::HScroll1_Change() {
    trap(design_.name, "HScroll1_Change", [&] {
        HScroll1->setMaximum(static_cast<int>(std::lround(stripWidthMm() / 11)));
        // Value 5 means 50 mm, or 2835 twips, turned into pixels. The area's own bar is never
        // displayed but still does the scrolling, and it limits the value to its range, so the
        // strip cannot move past its end.
        PicFloorOrg->horizontalScrollBar()->setValue(twipsToPx(10 * HScroll1->value() * kTwipsPerMm));
    });
}
