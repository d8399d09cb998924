#pragma once
// What the frame and the shell's windows need of the main screen. The main
// screen lives above the shell and implements this, so that the frame can
// hold it without knowing its class.
#include <QString>

class QWidget;

class MainScreen {
public:
    virtual ~MainScreen() = default;

    // The main screen's own window, the frame's one child.
    virtual QWidget* widget() = 0;

    // The placement handshake with the frame: "", "Control", "Control2", "Control3".
    virtual QString Tag() const = 0;
    virtual void setTag(const QString& tag) = 0;

    // The content frame that the frame keeps centred.
    virtual QWidget* contentFrame() = 0;  // xFrame
    // The extra-fields, memo and dues panels that the toolbar switches.
    virtual QWidget* extraFieldsPanel() = 0;  // FrameMain2
    virtual QWidget* memoPanel() = 0;         // FrameMain3
    virtual QWidget* duesPanel() = 0;         // FrameMain4
    // The caption label of the company address box, where the panels open.
    virtual QWidget* panelAnchor() = 0;  // Label1(3)

    // The tag of the main screen's common-dialog control ("52": the file box
    // asks for a copy target).
    virtual QString commonDialogTag() const = 0;

    // Shows the schedule planner modeless.
    virtual void showPlanner() = 0;
};
