#pragma once
// The program's frame: the one top-level window that holds the main screen,
// with the toolbar strip (logo, working date, panel switches) across its top.
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>

class MainScreen;
class QDateEdit;
class QLabel;

class MainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit MainForm(QWidget* parent = nullptr);
    ~MainForm() override;

    // The frame of this run (nullptr before it is made).
    static MainForm* instance();

    // Puts the main screen into the frame as its only child.
    void setMainScreen(MainScreen* screen);
    MainScreen* mainScreen() const { return screenWidget_ ? frmTop_ : nullptr; }

    // What the frame is doing: "Start", "frmTop", "End" or another window's name.
    QString Tag = QStringLiteral("Start");

    QWidget* Picture2 = nullptr;  // the toolbar strip
    QWidget* Picture1 = nullptr;  // the logo
    QLabel* gLblHomePage = nullptr;
    QDateEdit* DTPicker1 = nullptr;  // the working date of the whole program
    std::array<QLabel*, 5> zLblDisplay{};

    void MDIForm_Load();
    void MDIForm_Resize();
    void msResize(MainScreen& form);
    void zLblDisplay_Click(int index);
    void gLblHomePage_Click();
    void MDIForm_MouseMove();
    void Picture2_MouseMove();

    // The frame's outer edges and size in twips, as the placement file keeps them.
    float frameLeft() const;
    float frameTop() const;
    float frameWidth() const;
    float frameHeight() const;
    void setFrameLeftTop(float left, float top);
    void setFrameSize(float width, float height);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void applyPlacement();
    void layoutToolbar();
    // The frame's title ends in " - [<main screen caption>]", as a maximised
    // child's caption did.
    void showScreenCaption();
    QString screenSuffix_;
    bool composingTitle_ = false;

    MainScreen* frmTop_ = nullptr;
    QPointer<QWidget> screenWidget_;  // gone with the main screen
    QWidget* client_ = nullptr;
    bool shownOnce_ = false;
};
