/*
 * Two settings dialogs edit global print settings that other printing code shares. Each builds its
 * widgets in the constructor, and on the first show calls Form_Resize, which runs readEnv70 and
 * copies the globals into the fields. OK goes the other way: fields into globals, then writeEnv70;
 * Cancel leaves the globals alone. The first dialog also keeps network settings in MainSet.opt,
 * loaded by psClient and saved by Form_Unload as the dialog ends. Radio and list positions are the
 * stored numbers, so the order of the widgets is part of the file format.
 */
#include "print/engine/frmEnv.h"

#include "platform/AppError.h"
#include "platform/text/Format.h"
#include "platform/text/Val.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"
#include "shared/GmSys.h"
#include "shared/OptionFolder.h"
#include "shared/PrintEnv.h"
#include "shared/PrintEnvFile.h"
#include "shared/SettingsFile.h"
#include "shared/Twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A heading of the settings window: yellow on blue.
QLabel* heading(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(0, 0, 255));
    p.setColor(QPalette::WindowText, QColor(255, 255, 0));
    l->setPalette(p);
    return l;
}

// Two exclusive options on one row.
std::array<QRadioButton*, 2> pair(QWidget* parent, const QString& a, const QString& b, double left, double top,
                                  double width) {
    // Radio buttons under one parent exclude each other by default. Several pairs share the dialog
    // as parent, so each needs its own group, or ticking one pair would clear another.
    auto* group = new QButtonGroup(parent);
    std::array<QRadioButton*, 2> r{new QRadioButton(a, parent), new QRadioButton(b, parent)};
    for (int i = 0; i < 2; ++i) {
        setTwips(r[i], left + i * width, top, width - 60, 300);
        group->addButton(r[i]);
    }
    return r;
}

// VB could not select a control array element that does not exist.
[[noreturn]] void noElement(int n) {
    throw AppError(340, QStringLiteral("Control array element '%1' doesn't exist").arg(n));
}

// Fifteen significant digits without trailing zeros: 3.50 shows as "3.5", and a sum such as 0.1 +
// 0.2 as "0.3" rather than its binary remainder.
QString decimal(double v) { return QString::number(v, 'g', 15); }

// The chosen entry by its place in the list, since two columns may share a
// caption; a typed text by the entry it names, and one that matches no entry
// is no column: -1, in memory too.
int chosenColumn(const QComboBox& list) {
    // An editable list keeps its current index while other text is typed over it, so the index
    // counts only while its entry still reads the same as the edit field.
    const int at = list.currentIndex();
    if (at >= 0 && list.itemText(at) == list.currentText()) return at;
    return list.findText(list.currentText(), Qt::MatchExactly);
}

}  // namespace

// Returns 34 texts even for a shorter caption list, because value(j) gives an empty string past
// the end. The suffix builds on the text before it: "A", "", "" becomes "A", "A #2", "A #2 #2". An
// empty first caption stays empty, having nothing before it.
QStringList julSetTexts(const QStringList& captions) {
    QStringList texts;
    for (int j = 0; j < 34; ++j) {
        QString t = Gm::xTrim(captions.value(j));
        if (t.isEmpty() && j > 0) t = texts[j - 1] + QStringLiteral(" #2");
        texts << t;
    }
    return texts;
}

// Lays out the widgets with plain defaults; the stored settings arrive with the first showEvent.
// Widgets are owned by their Qt parent, so the member pointers are never deleted by hand.
// Positions are in twips, 1440 to the inch.
frmEnv20::frmEnv20(const QStringList& captions, QWidget* parent) : QDialog(parent), captions_(captions) {
    setWindowTitle(QStringLiteral("환경설정"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twipsSize(7245, 8640));
    const auto label = [this](const QString& text, double l, double t, double w) {
        auto* x = new QLabel(text, this);
        setTwips(x, l, t, w, 300);
        return x;
    };
    setTwips(heading(QStringLiteral("받는사람존칭"), this), 120, 120, 2400, 300);
    Text1[0] = new QLineEdit(this);
    setTwips(Text1[0], 2640, 90, 2400, 330);
    Label3 = heading(QString(), this);
    setTwips(Label3, 120, 600, 3300, 300);
    optDan = pair(this, QStringLiteral("예"), QStringLiteral("아니오"), 3600, 600, 1500);
    Label4 = heading(QString(), this);
    setTwips(Label4, 120, 1020, 3300, 300);
    optPos = pair(this, QStringLiteral("이름좌측"), QStringLiteral("이름우측"), 3600, 1020, 1500);
    optPos[0]->setChecked(true);
    setTwips(heading(QStringLiteral("우편번호 입력시 주소에 내용있어도 조회"), this), 120, 1440, 4200, 300);
    optZip = pair(this, QStringLiteral("예"), QStringLiteral("아니오"), 4440, 1440, 1260);
    optZip[0]->setChecked(true);

    setTwips(heading(QStringLiteral("우편번호 간격조정"), this), 120, 1920, 6960, 300);
    const char* groups[] = {"1.일반", "2.대봉투"};
    for (int g = 0; g < 2; ++g) {
        auto* box = new QGroupBox(QString::fromUtf8(groups[g]), this);
        setTwips(box, 120 + g * 3480, 2280, 3360, 1500);
        box->setAutoFillBackground(true);
        QPalette p = box->palette();
        p.setColor(QPalette::Window, QColor(255, 255, 224));
        box->setPalette(p);
        const char* marks[] = {"ⓐ", "ⓑ"};
        for (int k = 0; k < 2; ++k) {
            auto* m = new QLabel(QString::fromUtf8(marks[k]), box);
            setTwips(m, 120, 330 + k * 390, 300, 300);
            // The four fields are numbered group by group: the first box holds 0 and 1, the second
            // 2 and 3. Form_Resize and Command1_Click rely on this order.
            txtWoo[g * 2 + k] = new QLineEdit(box);
            setTwips(txtWoo[g * 2 + k], 480, 300 + k * 390, 900, 330);
            auto* mm = new QLabel(QStringLiteral("mm"), box);
            setTwips(mm, 1440, 330 + k * 390, 450, 300);
        }
        chkHipon[g] = new QCheckBox(QStringLiteral("\"-\" 인쇄"), box);
        setTwips(chkHipon[g], 120, 1080, 1800, 300);
    }
    auto* sample = new QLabel(QStringLiteral("<span style='font-size:18pt;font-weight:bold'>1&nbsp;&nbsp;4&nbsp;&nbsp;3&nbsp;&nbsp;"
                                             "2&nbsp;&nbsp;0</span> <span style='color:red'>[ⓐ] [ⓑ]</span>"),
                              this);
    setTwips(sample, 120, 3840, 6960, 540);

    setTwips(heading(QStringLiteral("요금별납 테두리인쇄"), this), 120, 4560, 2700, 300);
    // A doubled ampersand shows as one; a single one would be taken as a keyboard shortcut mark.
    OptRound = pair(this, QStringLiteral("테두리 && 글자"), QStringLiteral("글자"), 3000, 4560, 2000);
    OptRound[0]->setChecked(true);

    setTwips(heading(QStringLiteral("네트워크 설정"), this), 120, 5100, 6960, 300);
    xOptClient = pair(this, QStringLiteral("메인컴퓨터"), QStringLiteral("클라이언트(서브사용자)"), 240, 5490, 3000);
    xOptClient[0]->setChecked(true);
    const QString tip = QStringLiteral("메인의 내컴퓨터 - 속성에서 확인");
    gLblMainName = label(QStringLiteral("메인컴퓨터이름"), 240, 5940, 1800);
    xTxtMainName = new QLineEdit(this);
    setTwips(xTxtMainName, 2100, 5910, 2700, 330);
    gLblMainFolder = label(QStringLiteral("공유폴더이름"), 240, 6360, 1800);
    xTxtMainFolder = new QLineEdit(this);
    setTwips(xTxtMainFolder, 2100, 6330, 2700, 330);
    for (QWidget* w : {static_cast<QWidget*>(gLblMainName), static_cast<QWidget*>(xTxtMainName),
                       static_cast<QWidget*>(gLblMainFolder), static_cast<QWidget*>(xTxtMainFolder)})
        w->setToolTip(tip);
    gLblMainFolder->hide();
    xTxtMainFolder->hide();

    Command1[0] = new QPushButton(QStringLiteral("확인"), this);
    Command1[1] = new QPushButton(QStringLiteral("취소"), this);
    setTwips(Command1[0], 3600, 7800, 1500, 480);
    setTwips(Command1[1], 5280, 7800, 1500, 480);
    for (int i = 0; i < 2; ++i) {
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        connect(xOptClient[i], &QRadioButton::clicked, this, [this, i] { xOptClient_Click(i); });
    }
    Gm::CenterForm(*this);
}

void frmEnv20::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A window can be shown more than once. The flag lets only the first showing fill the fields,
    // so later ones do not overwrite what the user typed.
    if (!filled_) {
        filled_ = true;
        Form_Resize();
    }
}

// Copies the stored settings into the fields. readEnv70 has to run before any field is set, as the
// values shown are the globals it loads.
void frmEnv20::Form_Resize() {
    trap("EnvHw20", "Form_Resize", [&] {
        const QString title = Gm::xTrim(captions_.value(2));
        Label3->setText(title + QStringLiteral(" 인쇄포함"));
        Label4->setText(title + QStringLiteral(" 인쇄위치"));
        readEnv70();
        Text1[0]->setText(gHonor);
        // Zero selects the first button and any other value the second, so a zero gNoTitle means
        // "예". Command1_Click writes back 0 or 1 by the same rule.
        optDan[gNoTitle != 0 ? 1 : 0]->setChecked(true);
        optPos[gTitleRight != 0 ? 1 : 0]->setChecked(true);
        optZip[gZipLookup != 0 ? 1 : 0]->setChecked(true);
        // gZipGap holds three slots per envelope group: two gaps, then the dash flag. The four
        // text fields therefore map to slots 0, 1, 3 and 4, so txtWoo[2] shows gZipGap[3], and the
        // flags are slots 2 and 5.
        const int boxes[] = {0, 1, 3, 4};
        for (int i = 0; i < 4; ++i) txtWoo[i]->setText(decimal(gZipGap[boxes[i]]));
        chkHipon[0]->setChecked(std::nearbyint(gZipGap[2]) != 0);
        chkHipon[1]->setChecked(std::nearbyint(gZipGap[5]) != 0);
        // The number is used directly as an array index, so it is checked first. A value such as 2
        // raises error 340 instead of reading past the pair, and psClient below is then not
        // reached.
        if (gMarkTextOnly < 0 || gMarkTextOnly > 1) noElement(gMarkTextOnly);
        OptRound[gMarkTextOnly]->setChecked(true);
        psClient();
    });
}

// Fills the network part from MainSet.opt, separately from the Env70 settings: mode 0 is the main
// computer, 1 a client.
void frmEnv20::psClient() {
    SettingsValues v(mainSetLayout());
    SettingsFile::load(optionFile(QStringLiteral("MainSet.opt")), mainSetLayout(), v);
    // The fraction is cut off, not rounded: a mode of 1.7 counts as 1. Anything outside 0 and 1 is
    // refused before it can index the buttons.
    const int n = text::whole<int>(std::trunc(text::Val(v.text("mode"))));
    if (n < 0 || n > 1) noElement(n);
    xOptClient[n]->setChecked(true);
    xTxtMainName->setText(v.text("computer"));
    xTxtMainFolder->setText(v.text("share"));
    // setChecked does not emit clicked, so the handler is called by hand to bring the name fields
    // in line with the loaded mode.
    xOptClient_Click(n);
}

// Goes by the buttons' state and ignores its argument. Hiding the fields keeps their text, so
// Form_Unload still saves the names while the main computer is chosen.
void frmEnv20::xOptClient_Click(int) {
    trap("EnvHw20", "xOptClient_Click", [&] {
        const bool client = xOptClient[1]->isChecked();
        for (QWidget* w : {static_cast<QWidget*>(gLblMainName), static_cast<QWidget*>(xTxtMainName),
                           static_cast<QWidget*>(gLblMainFolder), static_cast<QWidget*>(xTxtMainFolder)})
            w->setVisible(client);
    });
}

// OK takes the fields into the globals and writes them out; Cancel goes straight to close(). The
// network fields are not handled here: they are saved in Form_Unload, whichever button ends the
// dialog.
void frmEnv20::Command1_Click(int index) {
    trap("EnvHw20", "Command1_Click", [&] {
        if (index == 0) {
            gHonor = Text1[0]->text();
            gNoTitle = optDan[0]->isChecked() ? 0 : 1;
            gTitleRight = optPos[0]->isChecked() ? 0 : 1;
            gZipLookup = optZip[0]->isChecked() ? 0 : 1;
            // The reverse of the slot mapping in Form_Resize; the two must change together. The
            // gaps go to slots 0, 1, 3 and 4, the dash ticks to 2 and 5.
            gZipGap[0] = text::Val(txtWoo[0]->text());
            gZipGap[1] = text::Val(txtWoo[1]->text());
            gZipGap[2] = chkHipon[0]->isChecked() ? 1 : 0;
            gZipGap[3] = text::Val(txtWoo[2]->text());
            gZipGap[4] = text::Val(txtWoo[3]->text());
            gZipGap[5] = chkHipon[1]->isChecked() ? 1 : 0;
            gMarkTextOnly = OptRound[0]->isChecked() ? 0 : 1;
            writeEnv70();
        }
        close();
    });
}

// Saves the network settings. The flag is set before the work, so done() does not start a second
// save, even if this one fails.
void frmEnv20::Form_Unload() {
    unloaded_ = true;
    trap("EnvHw20", "Form_Unload", [&] {
        SettingsValues v(mainSetLayout());
        v.set("mode", xOptClient[1]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        v.set("computer", xTxtMainName->text());
        v.set("share", xTxtMainFolder->text());
        SettingsFile::save(optionFile(QStringLiteral("MainSet.opt")), mainSetLayout(), v);
    });
}

// QDialog's accept, reject and the closing of a visible window all end here, which makes it the
// one place to save before the dialog goes.
void frmEnv20::done(int result) {
    if (!unloaded_) Form_Unload();
    QDialog::done(result);
}

// Builds the line-count buttons and the six column lists. The lists stay empty until JulSet fills
// them at the first showing.
frmEnv49::frmEnv49(const QStringList& captions, QWidget* parent) : QDialog(parent), captions_(captions) {
    setWindowTitle(QStringLiteral("환경설정(주소인쇄)"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twipsSize(6480, 3690));
    setTwips(heading(QStringLiteral("인쇄되는 주소 줄 수"), this), 120, 120, 2400, 300);
    auto* group = new QButtonGroup(this);
    const char* lines[] = {"2줄", "3줄", "4줄"};
    for (int i = 0; i < 3; ++i) {
        optJul[i] = new QRadioButton(QString::fromUtf8(lines[i]), this);
        setTwips(optJul[i], 2700 + i * 900, 120, 840, 300);
        group->addButton(optJul[i]);
        connect(optJul[i], &QRadioButton::clicked, this, [this, i] { optJul_Click(i); });
    }
    optJul[0]->setChecked(true);
    setTwips(heading(QStringLiteral("인쇄되는 항목 선택"), this), 120, 540, 2400, 300);
    for (int i = 0; i < 6; ++i) {
        cboJul[i] = new QComboBox(this);
        cboJul[i]->setEditable(true);
        // Typed text must not become a new entry: an entry's place in the list is the column
        // number that gets stored, so the list has to keep its 34 entries in order.
        cboJul[i]->setInsertPolicy(QComboBox::NoInsert);
    }
    // The lists stand 390 twips apart: 900, 1290, 1680 and 2070, with the shared last line at
    // 2460.
    for (int i = 0; i < 4; ++i) setTwips(cboJul[i], 120, 900 + i * 390, 4200, 330);
    // The last line's two lists share the lines' width: at 1020 twips the
    // right one showed "편(회사)" of "우편(회사)".
    setTwips(cboJul[4], 120, 900 + 4 * 390, 2040, 330);
    setTwips(cboJul[5], 2280, 900 + 4 * 390, 2040, 330);
    Command1[0] = new QPushButton(QStringLiteral("확인"), this);
    Command1[1] = new QPushButton(QStringLiteral("취소"), this);
    setTwips(Command1[0], 4620, 900, 1500, 480);
    setTwips(Command1[1], 4620, 1500, 1500, 480);
    for (int i = 0; i < 2; ++i) connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    Gm::CenterForm(*this);
}

void frmEnv49::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!filled_) {
        filled_ = true;
        Form_Resize();
    }
}

// Reads the settings, then sets the buttons, the visible lists and the chosen columns. gAddrLines
// 0, 1 and 2 stand for two, three and four lines, and is checked because it indexes optJul.
void frmEnv49::Form_Resize() {
    trap("EnvHw49", "Form_Resize", [&] {
        readEnv70();
        if (gAddrLines < 0 || gAddrLines > 2) noElement(gAddrLines);
        optJul[gAddrLines]->setChecked(true);
        optJul_Click(gAddrLines);
        JulSet();
    });
}

// Shows the lists that the line count needs: index 0 hides both optional ones, 1 shows cboJul[2],
// and 2 shows cboJul[3] as well. The other four lists stay visible throughout.
void frmEnv49::optJul_Click(int index) {
    trap("EnvHw49", "optJul_Click", [&] {
        cboJul[2]->setVisible(index >= 1);
        cboJul[3]->setVisible(index == 2);
    });
}

// Loads the same 34 texts into each list, then picks the stored columns. The texts must be in
// first, since an index can be chosen only in a filled list.
void frmEnv49::JulSet() {
    trap("EnvHw49", "JulSet", [&] {
        cboJul[2]->setVisible(gAddrLines >= 1);
        cboJul[3]->setVisible(gAddrLines == 2);
        const QStringList texts = julSetTexts(captions_);
        for (QComboBox* c : cboJul) {
            c->clear();
            c->addItems(texts);
        }
        for (int i = 0; i < 6; ++i) {
            const int item = gLineItem[i];
            // -1 is valid and leaves the list without a choice. Other numbers outside 0 to 33 are
            // raised as an error, because Qt would silently treat them as no choice too.
            if (item < -1 || item > 33) throw AppError(380, QStringLiteral("Invalid property value"));
            cboJul[i]->setCurrentIndex(item);
        }
    });
}

void frmEnv49::Command1_Click(int index) {
    trap("EnvHw49", "Command1_Click", [&] {
        if (index == 0) {
            gAddrLines = optJul[0]->isChecked() ? 0 : optJul[1]->isChecked() ? 1 : 2;
            // Hidden lists are stored as well, so a column picked for the fourth line is still
            // there after a spell with two lines.
            for (int i = 0; i < 6; ++i) gLineItem[i] = chosenColumn(*cboJul[i]);
            writeEnv70();
        }
        close();
    });
}
