#pragma once
// The main screen's start-up rules that need no window: the install check,
// the work year, the window size, and the grid's columns.
#include <QDate>
#include <QSizeF>
#include <QString>
#include <QVector>
#include <functional>

namespace Startup {

// --- installation -------------------------------------------------------

// The folder of the installed read-only files that a new program folder is
// seeded with: $HOEWON_SHARE, else share/ beside the program's folder, else
// the source tree's share/.
QString installedFilesFolder();

// At the first start in a program folder (hoewon.ini has no
// "install/seeded"), copies the installed files it lacks into it and marks
// it seeded; the giro folder 지로 is made with them. Later starts copy nothing, so a folder that lost its readme.txt
// fails the install check.
void seedProgramFolder();

// The program folder holds readme.txt (any letter case) and its path,
// taken in upper case, has no "60SETUP".
bool installLooksRight(const QString& programFolder);

// The three lines of the refusal; the support number is hoewon.ini
// "operator/supportPhone" (left out with its parentheses when it is not set).
QString installRefusalText();

// --- window and work year -------------------------------------------------

// A screen lower than 11520 or narrower than 15360 twips gets the main
// screen maximised inside the frame.
bool mustMaximise(QSizeF screenTwips);

// The work-year picker's date: the first day of today's month.
QDate workYearDate(const QDate& today);
// "회비년도(yyyy년)".
QString duesYearLabel(const QDate& today);

// --- grid columns -------------------------------------------------------

// The member column a list choice stands for: 35 → 42 (codeman), 34 → 33
// (참고14), n → n.
int fieldOfListItem(int item);

// Column width: 2100 twips for up to 26 records, 1950 above.
double gridColumnWidth(int recordCount);

struct GridColumnPlan {
    int position;
    int field;
    double width;  // twips
};
// The columns of the member grid in the order they are added, each at its
// position (later columns move right): the two list choices, the member
// columns 0..19 not chosen, and column 20 at position 20 when both choices
// are the customer code.
QVector<GridColumnPlan> gridColumnPlan(int recordCount, int item0, int item1);

// The caption of a grid column: "고유번호" for codeman (42), the caption of
// column 3 or 6 without blanks plus "2" for columns 4 and 7, else the
// column's caption without blanks.
QString gridCaption(int field, const std::function<QString(int)>& labelCaption);

}  // namespace Startup
