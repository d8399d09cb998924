/*
 * Turns error numbers into Korean text from one fixed table, used in two ways: vbError builds an
 * AppError from a number, while koreanDescription translates an English description that already
 * exists. Both scan from the top and take the first row that fits, so row order matters where a
 * number repeats.
 */
#include "platform/AppError.h"

#include "platform/text/Chars.h"

namespace {

struct Text {
    int number;
    const char* korean;
    const char* english;
};

// Number 5 has two rows: vbError stops at the first, so the second is reached only through
// koreanDescription, which compares the English too.
constexpr Text kTexts[] = {
    {5, "프로시저 호출 또는 인수가 잘못되었습니다", "Invalid procedure call or argument"},
    {5, "보호된 저장소를 사용할 수 없습니다", "Protected storage is not available"},
    {6, "오버플로", "Overflow"},
    {13, "형식이 일치하지 않습니다", "Type mismatch"},
    {52, "파일 이름이나 번호가 잘못되었습니다", "Bad file name or number"},
    {53, "파일을 찾을 수 없습니다", "File not found"},
    {62, "파일의 끝을 지나서 읽으려고 했습니다", "Input past end of file"},
    {68, "장치를 사용할 수 없습니다", "Device unavailable"},
    {70, "사용 권한이 없습니다", "Permission denied"},
    {75, "경로/파일 액세스 오류입니다", "Path/File access error"},
    {76, "경로를 찾을 수 없습니다", "Path not found"},
    {91, "개체 변수 또는 With 블록 변수가 설정되지 않았습니다", "Object variable or With block variable not set"},
    {93, "패턴 문자열이 잘못되었습니다", "Invalid pattern string"},
    {340, "컨트롤 배열 요소가 없습니다", "Control array element"},
    {360, "개체가 이미 로드되었습니다", "Object already loaded"},
    {380, "속성 값이 잘못되었습니다", "Invalid property value"},
    {438, "개체가 이 속성 또는 메서드를 지원하지 않습니다", "Object doesn't support this property or method"},
    {481, "그림이 잘못되었습니다", "Invalid picture"},
    {482, "프린터 오류입니다", "Printer error"},
    {3021, "현재 레코드가 없습니다", "No current record"},
    {3163, "필드가 작아서 추가하려는 데이터를 받을 수 없습니다", "The field is too small"},
    {3265, "이 컬렉션에서 항목을 찾을 수 없습니다", "Item not found in this collection"},
    {8002, "포트 번호가 잘못되었습니다", "Invalid port number"},
};

}  // namespace

QString koreanDescription(int number, const QString& description) {
    for (const Text& t : kTexts) {
        const QString english = QString::fromUtf8(t.english);
        // Only the start is compared, with letter case, so a short entry such as 340's matches
        // whatever words follow it.
        if (t.number != number || !description.startsWith(english)) continue;
        // Words between the English and the next ": " are dropped; "File not found: a.txt" with 53
        // keeps ": a.txt".
        const int colon = description.indexOf(QStringLiteral(": "), english.size());
        const QString rest = colon < 0 ? QString() : description.mid(colon);
        return QString::fromUtf8(t.korean) + rest;
    }
    return {};
}

AppError vbError(int number, const QString& name) {
    for (const Text& t : kTexts) {
        if (t.number != number) continue;
        QString text = QString::fromUtf8(t.korean);
        // The name of a file or folder, which may come from a file: it must not break the log's lines.
        if (!name.isEmpty()) text += QStringLiteral(": ") + text::escapeControls(name);
        return AppError(number, text, {}, QString::fromUtf8(t.english));
    }
    // A number outside the table gives the name alone, or "오류 7" for 7 without a name, and detail
    // stays empty.
    return AppError(number, name.isEmpty() ? QStringLiteral("오류 %1").arg(number) : text::escapeControls(name));
}
