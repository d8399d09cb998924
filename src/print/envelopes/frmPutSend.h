#pragma once
// "편지봉투 인쇄": the settings window of kinds 7, 8 and 19.
#include "print/envelopes/EnvelopeSettings.h"

class frmPutSend : public EnvelopeSettings {
    Q_OBJECT
public:
    explicit frmPutSend(PrintHost* host, QWidget* parent = nullptr);
    ~frmPutSend() override;

};

const EnvelopeDesign& frmPutSendDesign();
