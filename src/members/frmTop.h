#pragma once
// The main screen: the frame's one child, holding the record form, the
// member list and the work panels inside its content frame xFrame.
#include "shell/MainScreen.h"

#include <QString>
#include <QWidget>
#include <array>

class QFrame;
class QGroupBox;
class QLabel;

class frmTop : public QWidget, public MainScreen {
    Q_OBJECT
public:
    explicit frmTop(QWidget* parent = nullptr);

    // Off while the main screen loads; its first activation switches it on.
    bool ready = false;

    QFrame* xFrame = nullptr;
    QFrame* FrameMain2 = nullptr;     // extra fields
    QFrame* FrameMain3 = nullptr;     // memos
    QGroupBox* FrameMain4 = nullptr;  // "회비관리"
    std::array<QLabel*, 39> Label1{};  // the record form adds the others
    struct {
        QString Tag;
    } CommonDialog1;

    void Form_Resize();

    // MainScreen
    QWidget* widget() override { return this; }
    QString Tag() const override { return tag_; }
    void setTag(const QString& tag) override { tag_ = tag; }
    QWidget* contentFrame() override;
    QWidget* extraFieldsPanel() override;
    QWidget* memoPanel() override;
    QWidget* duesPanel() override;
    QWidget* panelAnchor() override;
    QString commonDialogTag() const override { return CommonDialog1.Tag; }
    void showPlanner() override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QString tag_;
};
