#pragma once
// "중봉투(연속용지)": the settings window of kind 18.
#include "print/envelopes/EnvelopeSettings.h"

class frmJung : public EnvelopeSettings {
    Q_OBJECT
public:
    explicit frmJung(PrintHost* host, QWidget* parent = nullptr);
    ~frmJung() override;

};

const EnvelopeDesign& frmJungDesign();
