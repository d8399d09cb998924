#pragma once
// The dues tab's button "자동입금처리(OCR)": books a giro OCR result file
// chosen by the user into the member databases of the data folder.
#include <functional>

// Works on the data folder gDbPath for the signed-in account; RefreshJuso
// rebuilds the main screen's member list at the end.
void xCmdGetNap_Click(const std::function<void()>& RefreshJuso);
