/*
 * Paints a button's face, gradient and border in one of two looks, chosen by the price text's
 * present colour.
 */
#include "ui/PriceFace.h"

const PriceFace::Look& PriceFace::Current() const {
    const engine::UiText* t = price.get();
    // The colours must match exactly; without a price text the ready look is used.
    return t && t->color() == shortColor ? outOfReach : ready;
}

void PriceFace::Apply() {
    engine::UiImage* image = face.get();
    if (!image) return;
    const Look& look = Current();
    image->SetColor(look.face);
    image->gradientBottom = look.gradientBottom;
    image->borderColor = look.border;
}
