#pragma once
// The personal list (kind 6): one member a page, every field as caption and
// value, and the memos line by line when asked; a long memo goes on to
// further printer sheets.
struct RenderContext;

void Print6(RenderContext& context);
