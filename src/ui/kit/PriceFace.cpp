/*
 * Keeps a button's face in step with its price text: Attach wires the references, and Apply copies
 * the colours of the look that Current picks.
 */
#include "ui/kit/PriceFace.h"

PriceFace& PriceFace::Attach(engine::SceneObject& button, engine::UiImage& face, engine::UiText& price,
                             glm::vec4 shortColor, const Look& ready) {
    PriceFace& look = button.AddComponent<PriceFace>();
    look.face = &face;
    look.price = &price;
    look.shortColor = shortColor;
    look.ready = ready;
    return look;
}

const PriceFace::Look& PriceFace::Current() const {
    const engine::UiText* t = price.get();
    // The comparison is exact in all four channels, alpha included. Without a price text the ready
    // look is used.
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
