#pragma once
// The social sign-in up to the account id, apart from the window: the
// listener, the browser sent to the service's start page, the wait for its
// redirect, the code exchange and what the user is told when a step fails.
#include <QString>
#include <functional>

// The provider code of a social sign-in area: 0 "google", 1 "kakao",
// 2 "naver"; "" for any other index.
QString OAuthProviderOf(int index);

// The longest wait for the browser to come back.
inline constexpr int kOAuthWaitSeconds = 300;

// The service's reply to the code exchange of one social sign-in, or "" after
// a box has said why there is none (no port, no code in time, no answer).
// When calledOff() holds once the wait has ended, "" comes back without a box.
QString SocialExchange(const QString& provider, int waitSeconds = kOAuthWaitSeconds,
                       const std::function<bool()>& calledOff = {});

// The two lines for a social account that no account is linked to, naming
// the site, then the browser opens openUrl.
void tellNotLinked(const QString& site, const QString& openUrl);

// The account id the service linked to the provider's sign-in, or "" after a
// box has said why there is none.
QString SocialSignIn(const QString& provider, int waitSeconds = kOAuthWaitSeconds);
