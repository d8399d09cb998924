#pragma once
// "신문띠지 인쇄 셋팅": the newspaper-wrapper window of kind 12, two or three across.
#include "print/envelopes/EnvelopeSettings.h"

class frmNews : public EnvelopeSettings, public NewsWindow {
    Q_OBJECT
public:
    explicit frmNews(PrintHost* host, QWidget* parent = nullptr);
    ~frmNews() override;

    QString Text1(int index) const override { return EnvelopeSettings::Text1(index); }
    bool optDan(int index) const override;
};

const EnvelopeDesign& frmNewsDesign();
