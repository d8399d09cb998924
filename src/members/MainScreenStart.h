#pragma once
// What a successful sign-in opens: the frame holding the main screen.
void showMainScreen();
