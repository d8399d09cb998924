#pragma once
// The settings windows that stay loaded under the preview, as the page model
// and the renderers read them live: one small interface per window, which the
// window implements; gPrintWindows names the loaded ones.
#include "platform/AppError.h"
#include "print/engine/PrintKindOptions.h"

#include <QString>

// frmPutSend, frmBig, frmJung: the envelope height and the envelope count.
class EnvelopeWindow {
public:
    virtual ~EnvelopeWindow() = default;
    virtual QString Text1(int index) const = 0;  // 8: the height in mm
    virtual QString txtMan() const = 0;          // "인원수"
};

// frmCard: also the insert position.
class CardWindow : public EnvelopeWindow {
public:
    virtual bool OptPos(int index) const = 0;  // 3: "가로"
};

// frmNews: the wrapper height and two or three across.
class NewsWindow {
public:
    virtual ~NewsWindow() = default;
    virtual QString Text1(int index) const = 0;
    virtual bool optDan(int index) const = 0;  // 0: "2 단"
};

// frmPCard4: the sheet height and the rows a sheet.
class PostcardWindow {
public:
    virtual ~PostcardWindow() = default;
    virtual QString txtHeight() const = 0;
    virtual QString txtHeight3() const = 0;
};

// frmPLabel80: also one member's sheets and the row to start at.
class ContLabelWindow : public PostcardWindow {
public:
    virtual bool ChkOne() const = 0;
    virtual QString txtJang() const = 0;
    virtual QString txtName() const = 0;
};

// frmPLabelA4: the label sheet, one member's sheets, places left empty.
class LabelA4Window {
public:
    virtual ~LabelA4Window() = default;
    virtual int xCboKindLabel() const = 0;  // list position, 0 the header line
    virtual bool ChkOne() const = 0;
    virtual QString txtJang() const = 0;
    virtual QString xTxtFirst() const = 0;
    virtual double PicJulFontSize(int index) const = 0;  // the sample label's line boxes 0..6
};

// frmTak: the sheet height.
class FreeFormWindow {
public:
    virtual ~FreeFormWindow() = default;
    virtual QString txtHeight() const = 0;
};

// frmPDiary: single- or double-sided pages.
class DiaryWindow {
public:
    virtual ~DiaryWindow() = default;
    virtual bool OptTwo(int index) const = 0;  // 0: "단면"
    virtual bool OptOdd(int index) const = 0;  // 0: "홀수면"
    virtual QString txtPos(int index) const = 0;  // 0..3: top, pitch, left, column pitch (mm)
};

// frmCustPrint: the pages of the personal list.
class MemberSheetWindow {
public:
    virtual ~MemberSheetWindow() = default;
    virtual bool chkCustTicked(int index) const = 0;  // 1: "메모     (1Pg)"
};

// frmPrnOpt: the ticks of the lower line's items and "선삽입".
class PrnOptWindow {
public:
    virtual ~PrnOptWindow() = default;
    virtual bool chkPrint2(int index) const = 0;  // 0..19
    virtual bool chkLine() const = 0;
};

// frmViri: the giro paper, the slip height, the carry-over print.
class ViriWindow {
public:
    virtual ~ViriWindow() = default;
    virtual bool optPaper(int index) const = 0;  // 0..7
    virtual QString txtHeight() const = 0;
    virtual bool xChkOld() const = 0;
    virtual bool xOptOcr(int index) const = 0;  // 1: "OCR"
};

// The windows loaded now; null for one that is not.
struct PrintWindows {
    PrintKindOptions* frmPrint = nullptr;
    EnvelopeWindow* frmPutSend = nullptr;
    EnvelopeWindow* frmBig = nullptr;
    EnvelopeWindow* frmJung = nullptr;
    CardWindow* frmCard = nullptr;
    NewsWindow* frmNews = nullptr;
    PostcardWindow* frmPCard4 = nullptr;
    ContLabelWindow* frmPLabel80 = nullptr;
    LabelA4Window* frmPLabelA4 = nullptr;
    FreeFormWindow* frmTak = nullptr;
    DiaryWindow* frmPDiary = nullptr;
    MemberSheetWindow* frmCustPrint = nullptr;
    PrnOptWindow* frmPrnOpt = nullptr;
    ViriWindow* frmViri = nullptr;
};

inline PrintWindows gPrintWindows;

// The window, or an error when it is not loaded: a step that reads it then
// fails and is passed over.
template <class W>
W& loaded(W* window, const char* name) {
    if (!window) throw AppError(364, QStringLiteral("%1 is not loaded").arg(QString::fromUtf8(name)));
    return *window;
}
