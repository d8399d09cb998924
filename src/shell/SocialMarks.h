#pragma once
// The marks of the three social sign-in providers that the sign-in windows
// draw behind their click areas, in the areas' order: Google, Kakao, Naver.
#include <QString>

class QPainter;
class QRect;

// "google", "kakao" or "naver" for the click area 0, 1 or 2.
QString socialProviderCode(int index);

// One provider's mark: a rounded box in its colour, the text centred on it.
void drawSocialMark(QPainter& p, const QRect& r, int index, const QString& text);
