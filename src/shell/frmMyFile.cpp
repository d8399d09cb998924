/*
 * Lets the user pick a folder and a file name and leaves both in gPickFolder and gFileName. Drive1
 * sets the folder of Dir1, Dir1 that of File1, and File1 reports its own path back to Dir1, while
 * Combo1 supplies the file pattern. The first resize does the real set-up: it clears the two
 * results, fills the patterns and, when a copy target is asked for, reduces the box to drive and
 * folder. The results are written just before the dialog accepts, and cancelling empties them.
 */
#include "shell/frmMyFile.h"

#include "platform/AppError.h"
#include "shared/ErrLog.h"
#include "shared/GmSys.h"
#include "shared/Twips.h"
#include "shell/WindowHelpers.h"
#include "shell/FileBoxLists.h"
#include "shell/MainForm.h"
#include "shell/MainScreen.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// The caller asks for a copy target by tagging the main screen's common
// dialog 52 (compared as a number).
bool copyTargetAsked() {
    MainForm* frame = MainForm::instance();
    if (!frame || !frame->mainScreen()) return false;
    bool ok = false;
    // Compared as a number, so "52", " 52 " and "52.0" all match; an empty or non-numeric tag
    // leaves ok false and means an ordinary pick.
    const double tag = frame->mainScreen()->commonDialogTag().trimmed().toDouble(&ok);
    return ok && tag == 52;
}

QString withSeparator(QString folder) {
    folder = QDir::toNativeSeparators(folder);
    // "C:/Data" becomes "C:\Data\", while a root such as "C:\" already ends in the separator and
    // gets no second one. Callers can append a file name directly.
    if (!folder.endsWith(QDir::separator())) folder += QDir::separator();
    return folder;
}
}  // namespace

frmMyFile::frmMyFile(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("File Box"));
    makeFixedDialog(*this, 7065, 3405);

    Drive1 = new QComboBox(this);
    setTwips(Drive1, 105, 60, 2985, 360);
    // Filled before the signals are connected: the first item added changes the current index,
    // which would otherwise run Drive1_Change before Dir1 exists.
    for (const QFileInfo& d : QDir::drives()) Drive1->addItem(QDir::toNativeSeparators(d.absoluteFilePath()));
    Dir1 = new DirListBox(this);
    setTwips(Dir1, 120, 540, 2955, 2790);
    File1 = new FileListBox(this);
    setTwips(File1, 3180, 555, 2130, 2730);
    File1->setFont(QFont(QStringLiteral("굴림체"), 12));
    Combo1 = new QComboBox(this);
    Combo1->setEditable(true);
    // A typed pattern is used but not added to the list.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setFont(QFont(QStringLiteral("돋움체"), 12));
    setTwips(Combo1, 3225, 90, 2085, 360);
    Label1 = new QLabel(this);
    setTwips(Label1, 5400, 1080, 1575, 2235);
    Text1 = new QLineEdit(this);
    Text1->move(twipsToPx(5400), twipsToPx(1080));
    // Stays hidden and carries the name clicked in File1 over to Command1_Click.
    Text1->hide();
    Command1 = new QPushButton(QStringLiteral("확  인(&S)"), this);
    setTwips(Command1, 5430, 90, 1515, 390);
    Command2 = new QPushButton(QStringLiteral("취  소(&C)"), this);
    setTwips(Command2, 5445, 570, 1500, 375);

    connect(Drive1, &QComboBox::currentIndexChanged, this, [this] { Drive1_Change(); });
    connect(Dir1, &DirListBox::changed, this, [this] { Dir1_Change(); });
    connect(File1, &FileListBox::pathChanged, this, [this] { File1_PathChange(); });
    connect(File1, &QListWidget::itemClicked, this, [this] { File1_Click(); });
    connect(File1, &QListWidget::itemDoubleClicked, this, [this] { File1_DblClick(); });
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    Drive1->installEventFilter(this);
    // The keys typed into an editable combo box arrive at its line edit, so the filter goes there
    // and not on Combo1.
    Combo1->lineEdit()->installEventFilter(this);
    Text1->installEventFilter(this);

    Form_Load();
}

void frmMyFile::Form_Load() {
    trap("MyFile", "Form_Load", [&] { Gm::CenterForm(*this); });
}

void frmMyFile::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // The box has a fixed size: its one resize is the one for showing.
    if (sized_) return;
    // Form_Resize may run only once: it moves the boxes relative to where they are, so Drive1
    // would go from 105 to 1105 and then on to 2105.
    sized_ = true;
    Form_Resize();
}

void frmMyFile::Form_Resize() {
    trap("MyFile", "Form_Resize", [&] {
        const QString firstDrive = QDir::drives().isEmpty() ? QDir::rootPath() : QDir::drives().first().absoluteFilePath();
        Dir1->setPath(firstDrive);
        if (copyTargetAsked()) {
            File1->hide();
            Combo1->hide();
            moveTwips(Drive1, leftTwips(Drive1) + 1000, topTwips(Drive1));
            moveTwips(Dir1, leftTwips(Dir1) + 1000, topTwips(Dir1));
            setWindowTitle(QStringLiteral("복사할 드라이브&디렉토리를 선택하세요"));
        }
        // Cleared at the start, so closing with Esc, which does not pass through Command2_Click,
        // also leaves both empty.
        gFileName.clear();
        gPickFolder.clear();
        Combo1->clear();
        Combo1->addItem(QStringLiteral("*.*"));
        Combo1->addItem(QStringLiteral("*.mdb"));
        Combo1->setCurrentIndex(1);
        // Setting the index in code does not emit activated, so the "*.mdb" pattern has to be
        // applied by hand.
        Combo1_Click();
        // The drive's current folder: where the program runs from on that drive.
        const QString drive = QDir::fromNativeSeparators(Drive1->currentText());
        const QString current = QDir::currentPath();
        File1->setPath(current.startsWith(drive, Qt::CaseInsensitive) ? current : drive);
    });
}

// Remembers the drive selected when the list gets the focus; Drive1_Change returns to it when the
// new one cannot be read.
void frmMyFile::Drive1_GotFocus() {
    trap("MyFile", "Drive1_GotFocus", [&] { lastDrive_ = Drive1->currentIndex(); });
}

void frmMyFile::Drive1_Change() {
    try {
        const QString drive = Drive1->currentText();
        if (!QDir(drive).isReadable()) throw AppError(68, QStringLiteral("Device unavailable"));
        Dir1->setPath(drive);
    } catch (const std::exception& e) {
        // A drive without a medium: back to the one it was, without a word.
        ErrLog(QStringLiteral("MyFile"), QStringLiteral("Drive1_Change"), e);
        // Without the blocker, putting the old index back would run Drive1_Change a second time.
        const QSignalBlocker quiet(Drive1);
        Drive1->setCurrentIndex(lastDrive_);
    }
}

void frmMyFile::Dir1_Change() {
    trap("MyFile", "Dir1_Change", [&] { File1->setPath(Dir1->path()); });
}

void frmMyFile::File1_PathChange() {
    trap("MyFile", "File1_PathChange", [&] { Dir1->setPath(File1->path()); });
}

void frmMyFile::File1_Click() {
    trap("MyFile", "File1_Click", [&] { Text1->setText(File1->fileName()); });
}

QString frmMyFile::pickedFolder() const { return withSeparator(Dir1->path()); }

void frmMyFile::File1_DblClick() {
    trap("MyFile", "File1_DblClick", [&] {
        gPickFolder = pickedFolder();
        // Takes the name just as listed; only Command1_Click adds an ending.
        gFileName = File1->fileName();
        accept();
    });
}

void frmMyFile::Combo1_Click() {
    // Runs when an entry is chosen from the list; a typed pattern waits for Enter in
    // Combo1_KeyPress.
    trap("MyFile", "Combo1_Click", [&] { File1->setPattern(Combo1->currentText()); });
}

void frmMyFile::Combo1_KeyPress(int keyAscii) {
    trap("MyFile", "Combo1_KeyPress", [&] {
        if (keyAscii == 13) File1->setPattern(Combo1->currentText());
    });
}

void frmMyFile::Text1_KeyPress(int keyAscii) {
    trap("MyFile", "Text1_KeyPress", [&] {
        if (keyAscii == 13) Command1->setFocus();
    });
}

void frmMyFile::Command1_Click() {
    trap("MyFile", "Command1_Click", [&] {
        gPickFolder = pickedFolder();
        QString name = Text1->text();
        // The ending is compared without regard to case: "member.mdb" stays, "member" becomes
        // "member.MDB" and "list.txt" becomes "list.txt.MDB". An empty box gives ".MDB" alone.
        if (name.right(4).toUpper() != QStringLiteral(".MDB")) name += QStringLiteral(".MDB");
        gFileName = name;
        accept();
    });
}

void frmMyFile::Command2_Click() {
    trap("MyFile", "Command2_Click", [&] {
        gFileName.clear();
        gPickFolder.clear();
        reject();
    });
}

bool frmMyFile::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Drive1 && e->type() == QEvent::FocusIn) {
        Drive1_GotFocus();
    } else if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == Combo1->lineEdit()) {
                Combo1_KeyPress(13);
                // Enter stops here; passed on, it could reach the dialog and press its default
                // button, closing the box while a pattern is being typed.
                return true;
            }
            if (watched == Text1) {
                Text1_KeyPress(13);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, e);
}
