#include "print/labels/frmPDiary.h"

#include "print/engine/DocKinds.h"
#include "print/engine/PreviewSettings.h"
#include "print/engine/frmBomPrn.h"
#include "print/engine/frmPrint.h"
#include "platform/ui/Ui.h"
#include "shared/GmSys.h"
#include "shared/PassOver.h"
#include "shared/SettingsFile.h"
#include "shared/ErrLog.h"
#include "shared/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const SettingsLayout kDiary = {{"top", "20"}, {"pitch", "25"}, {"left", "18"},
                               {"across", "90"}, {"two", "0"}, {"even", "0"}};
const char* const kNames[4] = {"top", "pitch", "left", "across"};

QString diaryFile() { return PreviewSettings::optionFile(QStringLiteral("Diary.opt")); }

}  // namespace

frmPDiary::frmPDiary(PrintHost* host, QWidget* parent) : QDialog(parent), host_(host) {
    setWindowTitle(QStringLiteral("연속용지 라벨 인쇄"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twipsSize(4800, 3900));
    Frame1 = new QGroupBox(QStringLiteral("위치조정"), this);
    setTwips(Frame1, 120, 60, 4560, 2040);
    const char* const captions[4] = {"ⓐ mm(위여백)", "ⓑ mm(세로간격)", "ⓒ mm(좌측여백1)", "ⓓ mm(좌측여백2)"};
    for (int i = 0; i < 4; ++i) {
        txtPos_[i] = new QLineEdit(QStringLiteral("10"), Frame1);
        txtPos_[i]->setAlignment(Qt::AlignRight);
        txtPos_[i]->setMaxLength(3);
        setTwips(txtPos_[i], 240, 300 + i * 420, 720, 330);
        Label1[i] = new QLabel(QString::fromUtf8(captions[i]), Frame1);
        setTwips(Label1[i], 1080, 330 + i * 420, 2400, 270);
    }
    lblTwo = new QLabel(QStringLiteral("양면인쇄여부 :"), this);
    setTwips(lblTwo, 240, 2250, 1500, 270);
    OptTwo_[0] = new QRadioButton(QStringLiteral("단면"), this);
    OptTwo_[1] = new QRadioButton(QStringLiteral("양면"), this);
    setTwips(OptTwo_[0], 1800, 2220, 1000, 300);
    setTwips(OptTwo_[1], 2880, 2220, 1000, 300);
    FrameOdd = new QGroupBox(this);
    setTwips(FrameOdd, 1680, 2580, 3000, 480);
    OptOdd_[0] = new QRadioButton(QStringLiteral("홀수면"), FrameOdd);
    OptOdd_[1] = new QRadioButton(QStringLiteral("짝수면"), FrameOdd);
    setTwips(OptOdd_[0], 120, 120, 1200, 300);
    setTwips(OptOdd_[1], 1440, 120, 1200, 300);
    OptTwo_[0]->setChecked(true);
    OptOdd_[0]->setChecked(true);
    Command1[1] = new QPushButton(QStringLiteral("인쇄"), this);
    Command1[0] = new QPushButton(QStringLiteral("닫기"), this);
    setTwips(Command1[1], 1680, 3240, 1400, 420);
    setTwips(Command1[0], 3240, 3240, 1400, 420);
    for (int i = 0; i < 2; ++i) {
        connect(OptTwo_[i], &QRadioButton::clicked, this, [this, i] { OptTwo_Click(i); });
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    gPrintWindows.frmPDiary = this;
    Form_Load();
}

frmPDiary::~frmPDiary() {
    if (gPrintWindows.frmPDiary == this) gPrintWindows.frmPDiary = nullptr;
}

bool frmPDiary::OptTwo(int index) const { return OptTwo_[index]->isChecked(); }
bool frmPDiary::OptOdd(int index) const { return OptOdd_[index]->isChecked(); }
QString frmPDiary::txtPos(int index) const { return txtPos_[index]->text(); }

void frmPDiary::Form_Load() {
    trap("PDiary", "Form_Load", [&] {
        passOver([&] { Gm::CenterForm(*this); });
        SettingsValues v(kDiary);
        SettingsFile::load(diaryFile(), kDiary, v);
        for (int i = 0; i < 4; ++i) txtPos_[i]->setText(v.text(QString::fromUtf8(kNames[i])));
        const int two = v.text(QStringLiteral("two")) != u"0" ? 1 : 0;
        OptTwo_[two]->setChecked(true);
        OptOdd_[v.text(QStringLiteral("even")) != u"0" ? 1 : 0]->setChecked(true);
        OptTwo_Click(two);
    });
}

void frmPDiary::OptTwo_Click(int index) {
    trap("PDiary", "OptTwo_Click", [&] { FrameOdd->setVisible(index == 1); });
}

void frmPDiary::Command1_Click(int index) {
    trap("PDiary", "Command1_Click", [&] {
        if (index == 1) {
            frmBomPrn preview(host_, this);
            ui::showModal(preview);
        } else {
            close();
        }
    });
}

void frmPDiary::Form_Unload() {
    unloaded_ = true;
    trap("PDiary", "Form_Unload", [&] {
        SettingsValues v(kDiary);
        for (int i = 0; i < 4; ++i) v.set(kNames[i], txtPos_[i]->text());
        v.set("two", OptTwo_[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
        v.set("even", OptOdd_[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
        SettingsFile::save(diaryFile(), kDiary, v);
    });
}

void frmPDiary::done(int result) {
    if (!unloaded_) Form_Unload();
    QDialog::done(result);
}

void registerDiaryWindow() {
    PrintKindWindows::add(dkAddrDiary, [](PrintHost* host, QWidget* parent) {
        frmPDiary w(host, parent);
        ui::showModal(w);
    });
}
