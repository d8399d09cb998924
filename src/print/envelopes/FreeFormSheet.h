#pragma once
// Kinds 16 and 17: one form a member from the free-form layout rows, one or
// two forms a page by the form length.
#include <QString>
#include <QVector>
#include <array>
#include <functional>
#include <optional>

struct RenderContext;

struct FreeFormLayout {
    // 세로, 가로, 내용, 크기 of every row, in the order the editor holds them.
    QVector<std::array<QString, 4>> rows;
    int items = 0;   // entries of the editor's item list: the bound of a column reference
    QString height;  // the form length as typed, mm
};

// The layout of the free-form window while it is loaded.
inline std::function<FreeFormLayout()> gFreeFormLayout;

// What a form prints of a member: its columns 0..33 and 배달장소.
struct FreeFormMember {
    std::array<QString, 34> columns;
    QString where;
};
// Item 1.. of the selection; nothing when it cannot be fetched.
using FreeFormMembers = std::function<std::optional<FreeFormMember>(long item)>;

// The text a row prints for the member.
QString freeFormText(const QString& content, int items, const FreeFormMember& member);

// Page CurPage of the context; count: the selected members.
void drawFreeForm(RenderContext& ctx, const FreeFormLayout& layout, const FreeFormMembers& members, long count);

void Print16(RenderContext& ctx);
void registerPrint16();
