/*
 * Builds the opening cover as one stretched panel with a ball icon, a title and two text lines as
 * its children. The UI_OpenScreen component goes on the panel itself and is given references to
 * the two lines. If there is a registry, it gets a reference to the component, which
 * UI_Manager::PreCreate later uses to switch the cover on.
 */
#include "ui/kit/BuildOpenScreen.h"

#include "engine/uikit/UiFactory.h"
#include "engine/uikit/UiGroupAlpha.h"
#include "engine/uikit/UiIcons.h"
#include "engine/uikit/UiImage.h"
#include "engine/uikit/UiRect.h"
#include "engine/uikit/UiText.h"
#include "ui/kit/UI_Manager.h"
#include "ui/kit/UI_OpenScreen.h"

namespace {

using engine::UiFactory;
using glm::vec2;
using glm::vec4;

const vec4 kSkyTop{0.38f, 0.74f, 1.0f, 1.0f};
// Multiplied with kSkyTop, the bottom edge comes out at about (0.24, 0.41, 1.0).
const vec4 kSkyBottom{0.62f, 0.55f, 1.0f, 1.0f};  // multiplies the top colour towards violet
const vec4 kTitle{1.0f, 0.97f, 0.86f, 1.0f};
const vec4 kTitleOutline{0.18f, 0.16f, 0.42f, 1.0f};
const vec4 kSubtitle{1.0f, 1.0f, 1.0f, 0.92f};

}  // namespace

UI_OpenScreen& BuildOpenScreen(engine::SceneObject& canvasRoot, UI_Manager* registry) {
    engine::UiImage& panel = UiFactory::Image(canvasRoot, "OpenScreen", vec2(100.0f), kSkyTop);
    panel.object().GetComponent<engine::UiRect>()->Stretch();
    panel.gradientBottom = kSkyBottom;
    engine::SceneObject& cover = panel.object();
    // Sits on the panel, the parent of the icon and all the texts, so that one alpha can cover the
    // whole screen.
    cover.AddComponent<engine::UiGroupAlpha>();

    engine::UiImage& ball = UiFactory::Image(cover, "Ball", vec2(300.0f), vec4(1.0f));
    ball.sprite = engine::UiIcons::Get(engine::UiIcon::Ball);
    ball.object().GetComponent<engine::UiRect>()->SetAnchoredPosition(vec2(0.0f, 260.0f));

    engine::UiText& title = UiFactory::Text(cover, "Title", vec2(1000.0f, 200.0f), "Ball Isles", 170.0f);
    title.SetColor(kTitle);
    title.outlineWidth = 0.35f;
    title.outlineColor = kTitleOutline;
    title.object().GetComponent<engine::UiRect>()->SetAnchoredPosition(vec2(0.0f, -20.0f));

    // The status: "Loading...", or two lines on what keeps the save from loading, with the file named below.
    engine::UiText& status = UiFactory::Text(cover, "Loading", vec2(960.0f, 150.0f), UI_OpenScreen::kLoading, 56.0f);
    status.SetColor(kSubtitle);
    status.bold = false;
    status.shrinkToFit = true;
    status.object().GetComponent<engine::UiRect>()->SetAnchoredPosition(vec2(0.0f, -270.0f));

    // Starts empty and sits 120 units under the status line, at -390 against -270.
    engine::UiText& file = UiFactory::Text(cover, "File", vec2(960.0f, 56.0f), "", 36.0f);
    file.SetColor(kSubtitle);
    file.bold = false;
    file.shrinkToFit = true;
    file.object().GetComponent<engine::UiRect>()->SetAnchoredPosition(vec2(0.0f, -390.0f));

    // The component is created without its texts; both references must be set before it writes to
    // them.
    UI_OpenScreen& screen = cover.AddComponent<UI_OpenScreen>();
    screen.text_status = engine::Ref<engine::UiText>(status);
    screen.text_file = engine::Ref<engine::UiText>(file);
    // PreCreate reads this reference once, so a cover registered after it has run misses that
    // ScreenON call.
    if (registry) registry->mUI_OpenScreen = engine::Ref<UI_OpenScreen>(screen);
    return screen;
}
