#pragma once
// "대봉투(연속용지)": the settings window of kind 10.
#include "print/envelopes/EnvelopeSettings.h"

class frmBig : public EnvelopeSettings {
    Q_OBJECT
public:
    explicit frmBig(PrintHost* host, QWidget* parent = nullptr);
    ~frmBig() override;

};

const EnvelopeDesign& frmBigDesign();
