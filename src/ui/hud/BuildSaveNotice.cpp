/*
 * Builds the save warning as a rounded pill with a text inside, puts the UI_SaveNotice component
 * on the pill itself and leaves the pill inactive. Its Show later fills the text and switches that
 * same object on or off.
 */
#include "ui/hud/BuildSaveNotice.h"

#include "engine/uikit/UiFactory.h"
#include "engine/uikit/UiImage.h"
#include "engine/uikit/UiRect.h"
#include "engine/uikit/UiText.h"
#include "ui/hud/UI_SaveNotice.h"
#include "ui/kit/UI_Manager.h"

namespace {

using glm::vec2;
using glm::vec4;

// Reference units (1080 x 1920, y up): under the header's second row, clear of the side buttons' columns.
constexpr float kTop = 330.0f;
const vec2 kSize{900.0f, 118.0f};
const vec4 kBack{0.55f, 0.09f, 0.12f, 0.86f};
const vec4 kBorder{1.0f, 1.0f, 1.0f, 0.9f};
const vec4 kText{1.0f};

}  // namespace

UI_SaveNotice& BuildSaveNotice(engine::SceneObject& hud, UI_Manager* registry) {
    engine::UiImage& pill = engine::UiFactory::Image(hud, "SaveNotice", kSize, kBack);
    // Hangs from the middle of the top edge, 330 units down. The header's booster row ends at 160
    // + 150 = 310, which leaves a gap of 20.
    pill.rectTransform()->Place(vec2(0.5f, 1.0f), kSize, vec2(0.0f, -kTop));
    pill.shape = engine::UiShape::RoundedRect;
    pill.cornerRadius = 36.0f;
    pill.borderWidth = 3.0f;
    pill.borderColor = kBorder;
    pill.raycastTarget = false;

    engine::UiText& text = engine::UiFactory::Text(pill.object(), "Text", vec2(0.0f), "", 42.0f);
    text.rectTransform()->Stretch(vec2(36.0f, 8.0f), vec2(36.0f, 8.0f));
    text.shrinkToFit = true;
    text.SetColor(kText);

    UI_SaveNotice& notice = pill.object().AddComponent<UI_SaveNotice>();
    notice.text_notice = engine::Ref<engine::UiText>(text);
    // Hidden last, once the component and its text are connected; the registry entry or the
    // returned reference is then the way to reach it.
    pill.object().SetActive(false);
    if (registry) registry->mUI_SaveNotice = engine::Ref<UI_SaveNotice>(notice);
    return notice;
}
