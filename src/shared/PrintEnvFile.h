#pragma once
// The print environment record 옵션/Env70.opt, the one reader and writer for
// every window that rewrites it, and the network settings 옵션/MainSet.opt.
#include "shared/SettingsFile.h"

// The 20 lines of Env70.opt, named after the variables of shared/PrintEnv.h.
const SettingsLayout& env70Layout();

// For the print settings windows: create a missing Env70.opt from the
// current values and read it back; rewrite all 20 lines from them.
void readEnv70();
void writeEnv70();

// 옵션/MainSet.opt: network mode, the main computer's name, its shared folder.
const SettingsLayout& mainSetLayout();
