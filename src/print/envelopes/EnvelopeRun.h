#pragma once
// The envelope kinds 7, 8, 19, 10 and 18: one page drawn position by
// position in one sequence, the kinds' differences kept as data.
#include "print/envelopes/LabelServices.h"

#include <QString>
#include <array>

struct RenderContext;

// What the renderers read of the kind's settings window while it is loaded.
struct EnvelopeLayout {
    double senderLeft = 0, senderTop = 0;  // Text1(5), Text1(9): mm
    double originX = 0, originY = 0;       // Text1(6), Text1(7): mm
    double length = 0;                     // Text1(8): mm
    long count = 0;                        // txtMan
    bool senderShown = true;               // FrameSend visible
    bool sender = false, caption = false, mark = false;  // ChkSendMan(0..2)
    std::array<QString, 7> senderLines;
    std::array<double, 7> senderSizes{};   // as read, 0 = not printed
    bool phrase = false;
    QString phraseText;
    double phraseLeft = 0, phraseTop = 0, phraseSize = 0;
    QString postOffice, markText;          // Text2(0), Text2(1)
    std::array<double, 7> boxLeft{}, boxTop{};  // PicJul(0..6), twips
    double sampleX = 5100, sampleY = 3360;      // the window's sample origin, twips
    int feed = 0;                               // frmCard's OptPos: 좌, 중, 우, 가로
};

// How one kind differs from the two-up and small continuous envelopes.
struct EnvelopeRules {
    bool sender = true;
    bool senderNeedsFrame = false;
    double senderPitch = 0.35;             // mm per point
    // The position offset o: none, 0 then L (the envelope length), −15, 84, 183 (thirds of A4),
    // or the card's insert offset of its feed position, on paper only.
    enum Offsets { Fixed, ByLength, Thirds, Insert } offsets = Fixed;
    bool topMargin = false;                // Text1(9) moves the recipient boxes too
    double numberLeft = -1;                // + gMarkLeft + gMarkGap2; below 0: no number
    int sizeDelta = 0;
    bool caption = true;
    bool emptyEndsPage = false;            // else only the recipient part is left out
    std::array<short, 2> markSizes{10, 10};
    double markGap = 7;
    bool largeZip = false;                 // gZipGap(3..5) in place of 0..2
    short jbGap = 5;
    int vScroll = -1, hScroll = -1;
    enum Cut { NoCut, LengthCut, ThirdsCut } cut = NoCut;
};

// The rules of kinds 7, 8, 9, 19, 10 and 18; null for another kind.
const EnvelopeRules* envelopeRules(short kind);

// Page CurPage of the kind; selected: the members of the selection.
void drawEnvelopes(RenderContext& ctx, short kind, const EnvelopeLayout& layout, const LabelServices& services,
                   long selected);

void Print7(RenderContext& ctx);
void Print9(RenderContext& ctx);
void Print19(RenderContext& ctx);
void Print10(RenderContext& ctx);
void Print18(RenderContext& ctx);
void registerEnvelopeRenderers();
