/*
 * Enables the graphic exactly while its text is non-empty; with either reference unset, nothing
 * changes.
 */
#include "ui/kit/ShownWithText.h"

void ShownWithText::Apply() {
    engine::UiGraphic* g = graphic.get();
    const engine::UiText* t = text.get();
    if (g && t) g->SetEnabled(!t->text().empty());
}
