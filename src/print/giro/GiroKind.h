#pragma once
// Plugs the giro kind into the print-kind dialog: kind 15 opens frmViri for
// the style chosen there.
class ViriScreen;

namespace GiroKindWindow {

// The main screen lives as long as the program; it must outlive the entry.
void install(const ViriScreen& screen);
// Takes the entry away when it is still this screen's.
void uninstall(const ViriScreen& screen);

}  // namespace GiroKindWindow
