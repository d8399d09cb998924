#pragma once
// How recipients' addresses are printed on envelopes, labels, cards and
// wrappers: the values of 옵션/Env70.opt for the run. Loaded at start-up,
// changed by the print settings windows, read by every address renderer.
#include <QString>
#include <array>

// The values a new Env70.opt is written with.
namespace PrintEnvDefaults {
inline const QString honor = QStringLiteral(" 귀 하");
inline const QString startNo = QStringLiteral("1");
inline const QString footer = QString(50, QLatin1Char(' '));
constexpr int noTitle = 0;
constexpr int titleRight = 1;
constexpr std::array<double, 6> zipGap = {6, 6, 1, 10, 10, 1};
constexpr int addrLines = 1;
constexpr std::array<int, 6> lineItem = {3, 4, 9, 18, 1, 5};  // 주소11, 주소12, 회사명, 비고2, 성명, 우편번호1
constexpr int markTextOnly = 0;
}  // namespace PrintEnvDefaults

inline QString gHonor = PrintEnvDefaults::honor;      // after the recipient's name
inline QString gStartNo = PrintEnvDefaults::startNo;  // start number of the envelope windows
inline QString gFooter = PrintEnvDefaults::footer;    // footer of the print preview
inline int gNoTitle = PrintEnvDefaults::noTitle;      // non-zero: the name without 직책
inline int gTitleRight = PrintEnvDefaults::titleRight;  // non-zero: 직책 right of the name
// "우편번호 입력시 주소에 내용있어도 조회": 0 = 예, non-zero = 아니오.
inline int gZipLookup = 0;
// Postal-code digit spacing (mm) and hyphen flag: 0..2 ordinary envelopes, 3..5 large ones.
inline std::array<double, 6> gZipGap = PrintEnvDefaults::zipGap;
inline int gAddrLines = PrintEnvDefaults::addrLines;  // 0 = 2 lines, 1 = 3, 2 = 4
// The entry box (0..33) each of the six address-block items prints.
inline std::array<int, 6> gLineItem = PrintEnvDefaults::lineItem;
inline int gMarkTextOnly = PrintEnvDefaults::markTextOnly;  // postage mark: non-zero = text only

// The postage-paid mark, as texts: place and size in mm, the post office, the
// two insets of its text lines and the mark text. Each envelope and wrapper
// window loads its own set when it opens; the mark editor changes them.
inline QString gMarkTop = QStringLiteral("15");
inline QString gMarkLeft = QStringLiteral("160");
inline QString gMarkWidth = QStringLiteral("30");
inline QString gMarkHeight = QStringLiteral("30");
inline QString gPostOffice = QStringLiteral("rodoraz");
inline QString gMarkGap1 = QStringLiteral("10");
inline QString gMarkGap2 = QStringLiteral("2.6");
inline QString gMarkText = QStringLiteral(" 요 금 별 납");
