#pragma once
// The renderers of the document kinds register here by the name the kinds
// table gives them; the program fills the table at start. A kind whose
// renderer is not registered draws nothing.
#include <QString>
#include <functional>

class DrawPrimitives;
class PageModel;
class frmBomPrn;

// What a renderer draws with: the primitives and the page it draws
// (CurPage, gItemsPerPage, LineUnit and the preview's lists).
struct RenderContext {
    DrawPrimitives& draw;
    PageModel& page;
    frmBomPrn* preview = nullptr;  // its settings controls (titles, sizes, logo, margins)
};

using Renderer = std::function<void(RenderContext&)>;

namespace Renderers {

void add(const QString& name, Renderer renderer);
void remove(const QString& name);
// The registered renderer; null when none is.
const Renderer* find(const QString& name);

}  // namespace Renderers
