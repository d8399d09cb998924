/*
 * Builds the sender's editing block, seven text lines with a size box for each, and keeps it in
 * step with the sender records of a database. SendData opens the store and goes to the remembered
 * record, ShowSender copies that record into the boxes, and SendPos stacks the lines by their
 * sizes. Typed changes stay in the boxes until Form_Unload writes them to the current record or
 * the first cmdAddName button adds them as a new one. The database handles are shared between
 * windows, with SenderStore::gOpenedBy telling whose block opened them last. SendData has to run
 * before the buttons have records to work on.
 */
#include "print/envelopes/SenderBlock.h"

#include "platform/text/Format.h"
#include "platform/text/Val.h"
#include "platform/ui/Ui.h"
#include "print/envelopes/SenderStore.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"
#include "shared/GmSys.h"
#include "shared/PassOver.h"
#include "shared/SettingsFile.h"
#include "shared/Twips.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace {

constexpr double kLineLeft = 60, kLineWidth = 4875, kLineHeight = 315;
// Twips: the size boxes start 30 right of the lines, at 60 + 4875 + 30 = 4965.
constexpr double kSizeLeft = kLineLeft + kLineWidth + 30, kSizeWidth = 315, kSizeHeight = 285;
constexpr double kFirstTop = 360, kPitch = 300;

// Ids start at 1 and are not reused while the program runs, so comparing one with gOpenedBy
// singles out one block.
int nextId() {
    static int id = 0;
    return ++id;
}

// Plain decimal form of the number a size box begins with: "07" is 7.
QString plainNumber(double v) { return QString::number(v, 'g', 15); }

}  // namespace

// Creates and places the widgets only; no record is read here, so the block shows empty lines and
// sizes of 10 until SendData is called.
SenderBlock::SenderBlock(const SenderVariant& variant, QWidget* parent)
    : QFrame(parent), variant_(variant), id_(nextId()) {
    setObjectName(QStringLiteral("FrameSend"));
    setFrameShape(QFrame::NoFrame);

    ChkSendMan0 = new QCheckBox(QStringLiteral("보내는 사람"), this);
    ChkSendMan0->setObjectName(QStringLiteral("ChkSendMan0"));
    ChkSendMan0->setChecked(true);
    setTwips(ChkSendMan0, kLineLeft, 30, 1440, 300);
    // clicked answers the user alone; a setChecked from code does not bring ChkSendMan_Click into
    // play.
    connect(ChkSendMan0, &QCheckBox::clicked, this, [this] { ChkSendMan_Click(0); });

    const char* arrows[2] = {"◀", "▶"};
    for (int i = 0; i < 2; ++i) {
        cmdMove[i] = new QPushButton(QString::fromUtf8(arrows[i]), this);
        cmdMove[i]->setObjectName(QStringLiteral("cmdMove%1").arg(i));
        setTwips(cmdMove[i], 1560 + i * 420, 30, 405, 300);
        connect(cmdMove[i], &QPushButton::clicked, this, [this, i] { cmdMove_Click(i); });
    }
    lblPos = new QLabel(this);
    lblPos->setObjectName(QStringLiteral("lblPos"));
    lblPos->setAlignment(Qt::AlignCenter);
    setTwips(lblPos, 2430, 30, 495, 300);
    const char* names[3] = {"기억", "제거", "크기"};
    for (int i = 0; i < 3; ++i) {
        cmdAddName[i] = new QPushButton(QString::fromUtf8(names[i]), this);
        cmdAddName[i]->setObjectName(QStringLiteral("cmdAddName%1").arg(i));
        setTwips(cmdAddName[i], 3000 + i * 780, 30, 750, 300);
        connect(cmdAddName[i], &QPushButton::clicked, this, [this, i] { cmdAddName_Click(i); });
    }

    // Boxes 0 to 6 are the text lines and 7 to 13 their sizes, so line k has its size in box 7 +
    // k. The record's fields follow the same numbering, which ties this order to the stored data.
    for (int i = 0; i < 14; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtSend%1").arg(i));
        box->setFrame(false);
        box->setTextMargins(0, 0, 0, 0);
        // A faint ground shows where to type on the white envelope.
        box->setStyleSheet(QStringLiteral("QLineEdit { border: none; padding: 0px; margin: 0px; background: #F4F4F4; }"));
        box->installEventFilter(this);
        txtSend[i] = box;
        const int line = i % 7;
        tops_[i] = kFirstTop + line * kPitch;
        heights_[i] = i < 7 ? kLineHeight : kSizeHeight;
        if (i < 7) {
            setTwips(box, kLineLeft, tops_[i], kLineWidth, heights_[i]);
            fonts_[i] = 10;
            if (!variant_.card)
                connect(box, &QLineEdit::textEdited, box, [box](const QString& text) {
                    // textEdited fires for typing but not for setText, so the cut below does not
                    // call itself and texts loaded from the store are not shortened. Length is
                    // counted by Gm::LenH, not in characters, hence the chopping one character at
                    // a time.
                    if (Gm::LenH(text) <= kLineBytes) return;
                    QString cut = text;
                    while (Gm::LenH(cut) > kLineBytes) cut.chop(1);
                    // Read before setText, which sends the cursor to the end. Typing in the middle
                    // of a full line thus pushes characters off its end while the cursor stays at
                    // the typing place.
                    const int at = std::min<int>(box->cursorPosition(), cut.size());
                    box->setText(cut);
                    box->setCursorPosition(at);
                });
        } else {
            box->setText(QStringLiteral("10"));
            if (!variant_.card) box->setMaxLength(2);
            box->setAlignment(Qt::AlignRight);
            setTwips(box, kSizeLeft, tops_[i], kSizeWidth, heights_[i]);
            box->hide();
        }
    }
}

SenderBlock::~SenderBlock() = default;

// Moves a text line and its size box together. The unrounded twips are kept in tops_ and heights_,
// and SendPos starts its stacking from tops_[0].
void SenderBlock::placeLine(int k, double top, double height) {
    for (int i : {k, 7 + k}) {
        tops_[i] = top;
        heights_[i] = height;
        // Both edges rounded on their own, so that stacked lines touch.
        const int y0 = twipsToPx(top), y1 = twipsToPx(top + height);
        QLineEdit* box = txtSend[i];
        box->setGeometry(twipsToPx(i < 7 ? kLineLeft : kSizeLeft), y0, twipsToPx(i < 7 ? kLineWidth : kSizeWidth), y1 - y0);
    }
}

// Must follow placeLine, because the room for the font is taken from the box's present height.
// fonts_ keeps the true size even when the screen font is made smaller.
void SenderBlock::showFont(int k, double points) {
    fonts_[k] = points;
    // The box is as tall as the printed line; the screen font is the largest
    // that fits it, never above the line's own size.
    QLineEdit* box = txtSend[k];
    QFont f = box->font();
    // A first line of size 0 gets a box without height; the floors of 1 here and below keep the
    // pixel size valid.
    const int room = std::max(1, box->height() - 2);
    // 10 points are 10 * 96 / 72 = 13.3, so the search starts at 13 pixels and goes down.
    int px = std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0)));
    f.setPixelSize(px);
    while (px > 1 && QFontMetrics(f).height() > room) f.setPixelSize(--px);
    box->setFont(f);
    txtSend[7 + k]->setFont(f);
}

void SenderBlock::addRowFromBoxes() {
    gRsSend.AddNew();
    for (int i = 0; i < 14; ++i) gRsSend.setValue(i, txtSend[i]->text());
    gRsSend.Update();
}

// Errors are logged and passed on, so a caller has to be ready for them. The sort order matters
// beyond looks: the stored position is an index into it, and another order would bring up another
// sender.
void SenderBlock::SendData() {
    logAndRethrow(variant_.source, "SendData", [&] {
        gDbSend = dao::Database::Open(SenderStore::path());
        QString sql = QStringLiteral("Select * from [Send] order by send0");
        if (variant_.card) {
            const int fields = gDbSend.OpenRecordset(QStringLiteral("Send"), dao::RecordsetType::Table).FieldCount();
            sql = fields == 16 ? QStringLiteral("Select * from [Send] order by LCount") : QStringLiteral("Select * from [Send]");
        }
        gRsSend = gDbSend.OpenRecordset(sql, dao::RecordsetType::Dynaset);
        // Ownership changes hands only once the recordset is open; Form_Unload relies on this.
        SenderStore::gOpenedBy = id_;
        if (gRsSend.RecordCount() > 0) {
            gRsSendPos = gDbSend.OpenRecordset(QStringLiteral("Pos"), dao::RecordsetType::Table);
            int pos = 0;
            if (gRsSendPos.RecordCount() > 0) {
                gRsSendPos.MoveFirst();
                // A number too large for int becomes -1, which the range check below turns into
                // the first sender.
                pos = text::wholeIfFits<int>(text::Val(gRsSendPos.Value(0).toString())).value_or(-1);
            }
            if (pos < 0 || pos >= gRsSend.RecordCount()) {
                // A position the list no longer has: noted, and the first sender shown.
                ErrLog(QString::fromUtf8(variant_.source), QStringLiteral("SendData"),
                       ErrInfo(dao::err::BadArgument, dao::errorText(dao::err::BadArgument)));
                pos = 0;
            }
            gRsSend.setAbsolutePosition(pos);
            ShowSender();
        } else {
            // An empty list gets its first record from the boxes as they stand, with the position
            // reset to 0. The repeated call then finds that record and takes the branch above,
            // which ends the recursion.
            gDbSend.Execute(QStringLiteral("DELETE FROM [Pos]"));
            gRsSendPos = gDbSend.OpenRecordset(QStringLiteral("Pos"), dao::RecordsetType::Table);
            gRsSendPos.AddNew();
            gRsSendPos.setValue(0, QStringLiteral("0"));
            gRsSendPos.Update();
            addRowFromBoxes();
            SendData();
            ShowSender();
        }
    });
}

void SenderBlock::ShowSender() {
    // Shown counting from 1, while the recordset counts from 0.
    passOver([&] { lblPos->setText(QString::number(gRsSend.AbsolutePosition() + 1)); });
    for (int i = 0; i < 14; ++i)
        passOver([&] {
            // A null field leaves the text of its box as it is.
            const QVariant v = gRsSend.Value(i);
            if (!v.isNull()) txtSend[i]->setText(v.toString());
        });
    // Comes last because the stacking reads the size boxes just filled.
    passOver([&] { SendPos(); });
}

void SenderBlock::SendPos() {
    logAndRethrow(variant_.source, "SendPos", [&] {
        std::array<double, 7> s{}, h{};
        for (int k = 0; k < 7; ++k) {
            s[k] = text::Val(txtSend[7 + k]->text());
            h[k] = s[k] * variant_.factor * kTwipsPerMm;
        }
        // The first line is the anchor: it keeps its top, and the others follow from its height.
        placeLine(0, tops_[0], h[0]);
        showFont(0, s[0]);
        double top = tops_[0] + h[0];
        for (int k = 1; k < 7; ++k) {
            // txtSend[6 + k] is the size box of the line above, so for k = 1 it is box 7. Outside
            // the card variant an empty one keeps line k from being laid, and its box then stays
            // where it was.
            const bool lays = s[k] != 0 && (variant_.card || !txtSend[6 + k]->text().isEmpty());
            if (lays) {
                placeLine(k, top, h[k]);
                showFont(k, s[k]);
            }
            // Added for a line that was not laid as well; a size of 0 adds nothing, so the next
            // line closes up.
            top += h[k];
        }
    });
}

void SenderBlock::cmdAddName_Click(int index) {
    if (index == 0) {
        passOver([&] { addRowFromBoxes(); });
        // Goes to the end of the list to show the added sender.
        passOver([&] { gRsSend.MoveLast(); });
        ShowSender();
    } else if (index == 1) {
        // Starts as true, so deletion goes ahead only after a count above one has been read.
        bool one = true;
        passOver([&] { one = gRsSend.RecordCount() <= 1; });
        if (one) {
            ui::message(QStringLiteral("보내는 사람이 1명밖에 안남았으므로 삭제할 수 없습니다"), ui::Buttons::Ok,
                        ui::Icon::None, gAppTitle);
        } else {
            passOver([&] { gRsSend.Delete(); });
            // Reopening goes back to the position stored in Pos, not to the deleted sender's
            // neighbour.
            passOver([&] { SendData(); });
        }
        ShowSender();
    } else if (index == 2) {
        // isHidden tells whether the box itself was hidden, whereas isVisible would also be false
        // while the window is not on screen.
        const bool show = txtSend[7]->isHidden();
        for (int i = 7; i < 14; ++i) txtSend[i]->setVisible(show);
    }
}

// Stepping past either end returns to the end record, so the list does not wrap round. ShowSender
// then refills the boxes, and changes typed for the sender being left are not written.
void SenderBlock::cmdMove_Click(int index) {
    trap(variant_.source, "cmdMove_Click", [&] {
        if (index == 0) {
            gRsSend.MovePrevious();
            if (gRsSend.isBOF()) gRsSend.MoveFirst();
        } else {
            gRsSend.MoveNext();
            if (gRsSend.isEOF()) gRsSend.MoveLast();
        }
        ShowSender();
    });
}

void SenderBlock::ChkSendMan_Click(int index) {
    trap(variant_.source, "ChkSendMan_Click", [&] {
        // The comparison is literal, spelling included; until tag_ holds this word a click on the
        // check box loads nothing.
        if (index != 0 || tag_ != QLatin1String("Loding")) return;
        if (ChkSendMan0->isChecked()) ShowSender();
    });
}

void SenderBlock::txtSend_LostFocus(int index) {
    if (index < 7 || index > 13) return;
    trap(variant_.source, "txtSend_LostFocus", [&] {
        QLineEdit* box = txtSend[index];
        const double v = text::Val(box->text());
        // Written back before the range test, so an emptied box reads "0".
        box->setText(plainNumber(v));
        // Sizes from 2 to 30, both included, restack the lines at once. A 0 is kept without a
        // message and counts when SendPos next runs, while 31 brings the message and is replaced
        // by 10.
        if (v >= 2 && v <= 30) {
            SendPos();
        } else if (v != 0) {
            ui::message(QStringLiteral("2에서 30사이의 수치를 입력하셔야 합니다"), ui::Buttons::Ok, ui::Icon::None,
                        gAppTitle);
            box->setText(QStringLiteral("10"));
        }
    });
}

// -1 stands for no open recordset; moveToPosition takes it as out of range and stays on the
// current sender.
int SenderBlock::currentPosition() const {
    int pos = -1;
    passOver([&] { pos = gRsSend.isOpen() ? gRsSend.AbsolutePosition() : -1; });
    return pos;
}

void SenderBlock::moveToPosition(int position) {
    passOver([&] {
        if (position >= 0 && position < gRsSend.RecordCount()) gRsSend.setAbsolutePosition(position);
    });
    // Runs even when the position was refused, so the boxes show the current record again.
    ShowSender();
}

void SenderBlock::Form_Unload() {
    // The handles may still hold another window's store when this one's
    // SendData failed; its current sender is not ours to overwrite.
    if (SenderStore::gOpenedBy != id_) return;
    trap(variant_.source, "Form_Unload", [&] {
        const int pos = gRsSend.AbsolutePosition();
        // Pos is emptied first so that it holds a single row, the one SendData reads.
        gDbSend.Execute(QStringLiteral("DELETE FROM [Pos]"));
        gRsSendPos = gDbSend.OpenRecordset(QStringLiteral("Pos"), dao::RecordsetType::Table);
        gRsSendPos.AddNew();
        gRsSendPos.setValue(0, QString::number(pos));
        gRsSendPos.Update();
        // Here changes typed into the boxes reach the current record. It comes after the position,
        // so an error while writing Pos leaves the record as it was.
        gRsSend.Edit();
        for (int i = 0; i < 14; ++i) gRsSend.setValue(i, txtSend[i]->text());
        gRsSend.Update();
    });
}

// Watches the fourteen boxes: Down and Enter go to the next field, Up to the one before, and
// leaving a box starts the size check. Those keys are consumed, even Up in the first box where
// there is nowhere to go; other events reach the box as usual.
bool SenderBlock::eventFilter(QObject* watched, QEvent* event) {
    int index = -1;
    for (int i = 0; i < 14; ++i)
        if (watched == txtSend[i]) index = i;
    if (index < 0) return QFrame::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            trap(variant_.source, "txtSend_KeyDown", [&] {
                if (key == Qt::Key_Down) Gm::ShellSendKeys(QStringLiteral("{tab}"), false);
                else if (index != 0) Gm::ShellSendKeys(QStringLiteral("+{tab}"), false);
            });
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            trap(variant_.source, "txtSend_KeyPress", [] { Gm::ShellSendKeys(QStringLiteral("{tab}"), false); });
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        // Switching to another program is no leaving of the box.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason) txtSend_LostFocus(index);
    }
    return QFrame::eventFilter(watched, event);
}
