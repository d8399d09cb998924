#include "shell/SocialMarks.h"

#include <QColor>
#include <QPainter>

QString socialProviderCode(int index) {
    static const char* const codes[] = {"google", "kakao", "naver"};
    return QString::fromLatin1(codes[index]);
}

void drawSocialMark(QPainter& p, const QRect& r, int index, const QString& text) {
    static const QColor fills[] = {QColor(255, 255, 255), QColor(254, 229, 0), QColor(3, 199, 90)};
    p.setPen(QColor(120, 120, 120));
    p.setBrush(fills[index]);
    p.drawRoundedRect(r, 4, 4);
    p.setPen(index == 2 ? Qt::white : Qt::black);
    p.drawText(r, Qt::AlignCenter, text);
}
