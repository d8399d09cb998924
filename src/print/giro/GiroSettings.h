#pragma once
// What the giro settings window holds, as one plain record, and the style's
// settings files it is loaded from and saved to.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

// One row of the layout table 지로, as text.
struct GiroLayoutRow {
    QString top;      // 세로
    QString left;     // 가로
    QString content;  // 내용
    QString size;     // 크기
};

enum class GiroKind { Micr = 0, Ocr = 1, Fixed = 2 };

struct GiroSettings {
    int cboMonth = -1;           // 0..11, -1 no month
    QString txtOcr0;             // the giro number
    GiroKind kind = GiroKind::Micr;
    QString txtLeftOcr = QStringLiteral("230");
    QString txtTopOcr = QStringLiteral("20");
    QString txtCodeGap;
    QString txtAmtGap;
    bool chkComma = true;
    QString xTxtOver;
    QString txtPersent;
    int paper = 0;               // optPaper 0..7
    QString txtHeight = QStringLiteral("89");
    bool xChkOld = false;
    QString xTxtCha = QStringLiteral("1");
    std::array<QString, 12> xTxtJun;
    std::array<QString, 7> xTxtOn;
    std::array<QString, 13> xTxtHang;
    QString xTxtCompany = QStringLiteral("1234567890123456");
    QDate xDtBalH;
    QDate xDtTax;
    int cboItemOcr = 0;
    int cboFontOcr = 0;
    QVector<GiroLayoutRow> layout;  // in the editor's order
};

namespace GiroSettingsFiles {

// "" for style 0, else the style's number.
QString suffix(int style);
// <program folder>지로/viri<N>.mdb
QString layoutDbPath(int style);

// The six files of the program folder. Each file is read on its own: a
// missing one is created with its defaults, a short one sets the lines it
// has; a file that fails or is short is logged (Viri, ViriEnv) and the next
// one still loads. organisation fills a blank company line. Returns false
// when any file failed or was short.
bool ViriEnv(GiroSettings& s, int style, const QString& organisation);

// OCR위치<N>.opt and 장표종류<N>.opt of the option folder. Errors are passed
// over; a line the OCR file lacks reads as empty text.
void LoadGiroOcrSettings(GiroSettings& s, int style);

// 출력월분.opt (one for every style) and PrnSu2<N>.opt, with xDtTax from the
// work year and the month.
void loadMonthAndCarryOver(GiroSettings& s, int style, const QString& workYear);

// Writes every file; each is attempted, each failure logged (Viri,
// Form_Unload). Returns the first failure's description, empty when all went.
QString save(const GiroSettings& s, int style);

}  // namespace GiroSettingsFiles
