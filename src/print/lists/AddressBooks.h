#pragma once
// The address books and the pocket phone list (kinds 0, 1 and 3): one page
// each, members taken from the grid's selection.
struct RenderContext;

void Print0(RenderContext& context);
void Print1(RenderContext& context);
void Print3(RenderContext& context);

// Puts the list renderers (kinds 0 to 6) into the page model's renderer table.
void registerListRenderers();
