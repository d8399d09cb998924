#pragma once
// The update check, and starting the companion programs (the updater and the
// text-entry fix), each of which ends this program.
#include <QString>

// True only when line 1 of ver.txt and the update server's ver_server.txt
// are both present and equal. The server is "serverfilepath=" of config.ini.
bool AutoUpdLatest();

// The update command of the sign-in window's button and of the main screen's
// menu item: asks, then starts the updater and ends the program at once.
// source and procedure name the handler in the error log.
void RunUpdateCommand(const char* source, const char* procedure);

// The main screen's text-entry fix: starts the fix with the program's path as
// its argument, or says it could not, and ends the program at once.
void RunTextEntryFix();

// The companions' paths: hoewon.ini "companions/updater" and
// "companions/textfix", relative to the program folder unless absolute.
// The updater defaults to Autoupdate.exe; the fix to one/one.exe when "one"
// is there, else one.exe. "" when the fix is not there.
QString UpdaterPath();
QString TextFixPath();
