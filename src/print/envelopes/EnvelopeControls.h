#pragma once
// The envelope layout as a settings window's controls hold it now; the
// envelope windows and the card window share the control names.
#include "platform/text/Val.h"
#include "print/envelopes/EnvelopeRun.h"
#include "print/envelopes/LineBox.h"
#include "print/envelopes/NamedLayout.h"
#include "print/envelopes/SenderBlock.h"
#include "shared/PrintEnv.h"

#include <QCheckBox>
#include <QLineEdit>
#include <array>
#include <cmath>

// The switches, sender lines, mark texts and box places the envelope and the
// wrapper layouts both hold.
template <class Window, class Layout>
void readSharedControls(const Window& w, Layout& l) {
    l.sender = w.ChkSendMan[0]->isChecked();
    l.caption = w.ChkSendMan[1]->isChecked();
    l.mark = w.ChkSendMan[2]->isChecked();
    for (int k = 0; k < 7; ++k) {
        l.senderLines[k] = w.FrameSend->txtSend[k]->text();
        l.senderSizes[k] = text::Val(w.FrameSend->txtSend[7 + k]->text());
    }
    l.postOffice = w.Text2[0]->text();
    l.markText = w.Text2[1]->text();
    for (int k = 0; k < int(l.boxLeft.size()) && k < int(w.PicJul.size()); ++k) {
        l.boxLeft[k] = w.PicJul[k]->Left();
        l.boxTop[k] = w.PicJul[k]->Top();
    }
}

template <class Window>
EnvelopeLayout readEnvelopeLayout(const Window& w, double sampleX, double sampleY) {
    EnvelopeLayout l;
    auto num = [&w](int i) { return text::Val(w.Text1(i)); };
    l.senderLeft = num(5);
    l.senderTop = num(9);
    l.originX = num(6);
    l.originY = num(7);
    l.length = num(8);
    l.count = static_cast<long>(std::nearbyint(text::Val(w.txtMan())));
    l.senderShown = !w.FrameSend->isHidden();
    readSharedControls(w, l);
    if (w.ChkJung) {
        l.phrase = w.ChkJung->isChecked();
        l.phraseText = w.txtJung[0]->text();
        l.phraseLeft = text::Val(w.txtJung[1]->text());
        l.phraseTop = text::Val(w.txtJung[2]->text());
        l.phraseSize = text::Val(w.txtJung[3]->text());
    }
    l.sampleX = sampleX;
    l.sampleY = sampleY;
    return l;
}

// The mark values in the order of the settings file's lines 10..17.
inline std::array<QString*, 8> markValues() {
    return {&gMarkTop, &gMarkLeft, &gMarkWidth, &gMarkHeight, &gPostOffice, &gMarkGap1, &gMarkGap2, &gMarkText};
}

// The window as a saved layout holds it.
template <int Boxes, class Window>
BoxLayoutRecord<Boxes> readLayoutRecord(const Window& w) {
    BoxLayoutRecord<Boxes> r;
    for (int i = 0; i < 6; ++i) r.texts[i] = w.Text1_[4 + i]->text();
    for (int i = 0; i < 3; ++i) r.checks[i] = w.ChkSendMan[i]->isChecked() ? 1 : 0;
    const auto marks = markValues();
    for (int i = 0; i < 8; ++i) r.mark[i] = *marks[i];
    r.mark[4] = w.Text2[0]->text();
    r.mark[7] = w.Text2[1]->text();
    for (int k = 0; k < Boxes; ++k) {
        r.boxes[2 * k] = w.PicJul[k]->Left();
        r.boxes[2 * k + 1] = w.PicJul[k]->Top();
    }
    r.senderPosition = w.FrameSend->currentPosition();
    return r;
}

// The mark values an opened layout file holds; those past its end stay.
template <int Boxes>
void takeMarkValues(const BoxLayoutRecord<Boxes>& r, const QStringList& lines) {
    const auto marks = markValues();
    for (int i = 0; i < 8 && 9 + i < lines.size(); ++i) *marks[i] = r.mark[i];
}
