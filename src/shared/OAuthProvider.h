#pragma once
// The Korean names of the social sign-in providers.
#include <QString>

namespace Api {

// "google" 구글, "kakao" 카카오, "naver" 네이버, anything else 소셜; the code
// is compared trimmed and in lower case.
QString OAuthProvKo(const QString& code);

}  // namespace Api
