#pragma once
// The progress note a long job shows while it runs ("자료 생성중...").
#include <QWidget>

class QLabel;

class frmMsg : public QWidget {
    Q_OBJECT
public:
    // Sets the note's text and shows it, loading it first when it is not
    // loaded, then lets the event loop run once so that it paints.
    static void DisplayWithDoEvents(const QString& szMsg);
    // Closes the note; the next DisplayWithDoEvents loads it afresh.
    static void Unload();
    // The loaded note, or nullptr.
    static frmMsg* loaded();

    QLabel* lblMessage = nullptr;

private:
    frmMsg();
};
