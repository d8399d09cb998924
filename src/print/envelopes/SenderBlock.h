#pragma once
// The sender block of the envelope, card and wrapper windows (FrameSend):
// seven sender lines with their font sizes over the shared sender store,
// the arrows through the stored senders, "기억", "제거" and "크기".
// The windows differ only in what SenderVariant holds.
#include <QFrame>
#include <QString>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

struct SenderVariant {
    // Card window: a sixteen-field store is listed by LCount, else in stored
    // order, and sizes take decimals. Others: listed by send0, sizes of at
    // most two characters, lines of at most 49 code-page-949 bytes.
    bool card = false;
    double factor = 0.35;     // mm of line height per point
    const char* source = "PutSend";  // log source of the window

    static SenderVariant putSend() { return {false, 0.35, "PutSend"}; }
    static SenderVariant jung() { return {false, 0.35, "Jung"}; }
    static SenderVariant big() { return {false, 0.4, "Big"}; }
    static SenderVariant news() { return {false, 0.5, "News"}; }
    static SenderVariant cardWindow() { return {true, 0.5, "Card"}; }
};

class SenderBlock : public QFrame {
    Q_OBJECT
public:
    static constexpr int kLineBytes = 49;
    static constexpr double kTwipsPerMm = 56.7;

    explicit SenderBlock(const SenderVariant& variant, QWidget* parent = nullptr);
    ~SenderBlock() override;

    QCheckBox* ChkSendMan0 = nullptr;  // "보내는 사람"
    std::array<QPushButton*, 2> cmdMove{};
    QLabel* lblPos = nullptr;
    std::array<QPushButton*, 3> cmdAddName{};
    std::array<QLineEdit*, 14> txtSend{};

    const SenderVariant& variant() const { return variant_; }

    // Opens the store into the shared handles, makes the sender at the saved
    // position current and shows it; an empty store first gets one sender
    // from the boxes. Logged under "SendData" and passed on.
    void SendData();
    void ShowSender();
    // Stacks the lines by their sizes; logged under "SendPos" and passed on.
    void SendPos();
    void cmdAddName_Click(int index);
    void cmdMove_Click(int index);
    // The loader sets "Loding" once the settings are in; before that a tick
    // changes nothing.
    void setTag(const QString& tag) { tag_ = tag; }
    QString tag() const { return tag_; }
    void ChkSendMan_Click(int index);
    void txtSend_LostFocus(int index);
    // The sender steps of the window's unload: Pos and the current row from
    // the boxes, only when this block's own SendData opened the store.
    void Form_Unload();

    // A line box's top and height in twips, and the font size it was given.
    double lineTop(int k) const { return tops_[k]; }
    double lineHeight(int k) const { return heights_[k]; }
    double lineFontSize(int k) const { return fonts_[k]; }
    // The position of the current sender, -1 when there is none.
    int currentPosition() const;
    // Makes the sender at a position current and shows it; a position the
    // list cannot take leaves the current sender.
    void moveToPosition(int position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeLine(int k, double top, double height);
    void showFont(int k, double points);
    void addRowFromBoxes();
    SenderVariant variant_;
    QString tag_;
    int id_;
    std::array<double, 14> tops_{};
    std::array<double, 14> heights_{};
    std::array<double, 7> fonts_{};
};
