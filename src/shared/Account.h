#pragma once
// The signed-in service account. Set at sign-in; "" (0) before it.
#include <QString>
#include <QtGlobal>

inline QString gUserId;
// The password of this run's password sign-in, kept in memory only (the SMS
// sign-up window's edit mode reads and changes it); "" after a social sign-in.
inline QString gUserPwd;
// The account's option level; the member searches switch at 8.
inline qint16 gOptLevel = 0;
// "64-bit" on 64-bit Windows; nothing sets it here, so it stays empty for the whole run.
inline QString gOsBits;
inline QString gCompany;
// The automatic-transfer service id, at most 8 characters.
inline QString gServiceId;

// The page the embedded-browser windows open.
inline QString gWebUrl;

namespace Api {
// The provider code ("google", "kakao", "naver") of this run's social sign-in.
inline QString gOAuthProvider;
}  // namespace Api
