#pragma once
// The social sign-in up to the account id, apart from the window: the
// listener, the browser sent to the service's start page, the wait for its
// redirect, the code exchange and what the user is told when a step fails.
#include <QString>

// The provider code of a social sign-in area: 0 "google", 1 "kakao",
// 2 "naver"; "" for any other index.
QString OAuthProviderOf(int index);

// The longest wait for the browser to come back.
inline constexpr int kOAuthWaitSeconds = 300;

// The account id the service linked to the provider's sign-in, or "" after a
// box has said why there is none.
QString SocialSignIn(const QString& provider, int waitSeconds = kOAuthWaitSeconds);
