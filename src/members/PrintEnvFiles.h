#pragma once
// The start-up default of the print environment (its file: shared/PrintEnvFile.h)
// and the three list option files of the main screen (Main65.opt, 정순.opt,
// 자동증가2.opt).
#include "shared/PrintEnvFile.h"
#include "shared/SettingsFile.h"

#include <QString>

class QCheckBox;
class QLineEdit;

// Puts the defaults into the print environment (gZipLookup keeps its value),
// then creates a missing Env70.opt from them and reads it back. Never throws.
void DefEnvironment();

// What LoadListOptions leaves on the main screen besides the controls it sets.
struct ListOptions {
    int secondSortItem = 10;  // xCboItem(1)
    int clearAfterSave = 1;   // chkClear at the last shutdown (ticked for a new file)
    int firstSortItem = 1;    // xCboItem(0)
    int box3Hidden = 0;       // txtData(3) hidden at the last shutdown; not applied
    QString sortDirection;    // "0" = 정순, anything else = 역순
};

const SettingsLayout& main65Layout();
const SettingsLayout& sortDirectionLayout();
const SettingsLayout& autoNumberLayout();

// Reads (creating when missing) the list option files: gZipLookup from
// Main65.opt line 1, and the customer-code numbering into its three controls.
// Never throws.
ListOptions LoadListOptions(QCheckBox* xChkNumber, QLineEdit* xTxtCount, QLineEdit* xTxtCount0);
