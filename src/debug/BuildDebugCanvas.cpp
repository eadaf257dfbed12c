/*
 * Builds the debug menu in code: a canvas with a DEBUG toggle button and a panel of command
 * buttons that starts hidden. A DebugCanvas component is put on the canvas root first, because the
 * buttons bind to its member functions as they are made. A table then gives each command its
 * label, colour, handler and grid cell, and one helper turns cells into rectangles. Last, the
 * component receives references to the panel and the status text.
 */
#include "debug/BuildDebugCanvas.h"

#include <string>

#include "debug/DebugCanvas.h"
#include "engine/uikit/UiCanvas.h"
#include "engine/uikit/UiFactory.h"
#include "engine/uikit/UiImage.h"
#include "engine/uikit/UiRect.h"
#include "engine/uikit/UiText.h"
#include "ui/BuildScreens.h"
#include "ui/kit/HButton.h"
#include "ui/kit/UiPlacement.h"

namespace {

using engine::SceneObject;
using engine::UiFactory;
using engine::UiImage;
using engine::UiRect;
using engine::UiShape;
using engine::UiText;
using glm::vec2;
using glm::vec4;

constexpr int kSortOrder = 100;  // over the game's screens, under the promo finger
// Reference units (1080 x 1920, y up).
constexpr vec2 kToggle{190.0f, 84.0f};
constexpr vec2 kToggleAt{24.0f, 560.0f};  // from the top-left corner, below the header
constexpr float kPanelWidth = 940.0f;
// The toggle ends at 560 + 84 = 644, which leaves 26 units above the panel; moving or resizing the
// toggle means checking this value too.
constexpr float kPanelTop = 670.0f;  // below the toggle
constexpr float kMargin = 16.0f;     // between the panel and the window's edges
constexpr float kPad = 40.0f;
constexpr float kRowHeight = 112.0f;
// Measured from top to top, so 140 - 112 = 28 units stay free between rows.
constexpr float kRowStep = 140.0f;
constexpr float kGap = 24.0f;
constexpr float kTitleHeight = 110.0f;
// Rows run from 0 to 6 and the panel height follows from the count: 110 + 140 * 6 + 112 + 40 =
// 1102. A table entry on a row past the last would fall outside the panel unless this grows.
constexpr int kRows = 7;
constexpr float kPanelHeight = kTitleHeight + kRowStep * (kRows - 1) + kRowHeight + kPad;

const vec4 kInk{0.10f, 0.10f, 0.16f, 1.0f};
const vec4 kWhite{1.0f};
const vec4 kPanel{0.08f, 0.09f, 0.16f, 0.90f};
const vec4 kPanelRim{1.0f, 1.0f, 1.0f, 0.35f};
const vec4 kToggleFace{0.22f, 0.24f, 0.30f, 0.92f};
const vec4 kCoin{0.98f, 0.76f, 0.22f, 1.0f};
const vec4 kGem{0.36f, 0.70f, 1.0f, 1.0f};
const vec4 kDay{1.0f, 0.90f, 0.55f, 1.0f};
const vec4 kSunset{1.0f, 0.58f, 0.36f, 1.0f};
const vec4 kNight{0.44f, 0.46f, 0.80f, 1.0f};
const vec4 kReload{0.44f, 0.82f, 0.52f, 1.0f};
const vec4 kDelete{0.90f, 0.30f, 0.30f, 1.0f};

using Handler = void (DebugCanvas::*)();

// A labelled button calling one handler of the menu.
HButton& Button(SceneObject& parent, const std::string& name, const std::string& label, vec4 face,
                const engine::Ref<DebugCanvas>& menu, Handler handler) {
    // The size of 100 is only a start value; callers place the returned button's rectangle
    // themselves.
    UiImage& image = UiFactory::Image(parent, name, vec2(100.0f), face);
    image.shape = UiShape::RoundedRect;
    image.cornerRadius = 24.0f;
    image.borderWidth = 4.0f;
    image.borderColor = kWhite;
    image.gradientBottom = vec4(0.86f, 0.86f, 0.86f, 1.0f);
    UiText& text = UiFactory::Text(image.object(), "Label", vec2(0.0f), label, 46.0f);
    text.rectTransform()->Stretch(vec2(12.0f, 6.0f), vec2(12.0f, 6.0f));
    text.shrinkToFit = true;
    text.SetColor(kInk);
    HButton& button = image.object().AddComponent<HButton>();
    // Both captures are copies, since the click comes long after the builder's locals are gone.
    // The reference is resolved at each click, and a null result makes the click do nothing.
    button.onClick.AddSceneListener([menu, handler] {
        if (DebugCanvas* m = menu.get()) (m->*handler)();
    });
    return button;
}

// Places an element on row `row` of the panel over columns [from, to) of `columns`.
void Cell(UiRect& r, int row, int from, int to, int columns) {
    // Spanned columns also take in the gaps between them. With two columns, inner is 860 and a
    // column is (860 - 24) / 2 = 418, so cell [1, 2) starts at 40 + 442 = 482 and ends at 900, one
    // pad short of the panel's 940.
    const float inner = kPanelWidth - 2.0f * kPad;
    const float column = (inner - kGap * static_cast<float>(columns - 1)) / static_cast<float>(columns);
    const float x = kPad + static_cast<float>(from) * (column + kGap);
    const float width = column * static_cast<float>(to - from) + kGap * static_cast<float>(to - from - 1);
    uiplace::TopLeft(r, vec2(x, kTitleHeight + kRowStep * static_cast<float>(row)), vec2(width, kRowHeight));
}

}  // namespace

DebugCanvas& BuildDebugCanvas(engine::Scene& scene) {
    // Laid out as the screens are: the portrait layout stays whole in a window of any shape, and the panel
    // is scaled down to the room below the toggle when it is taller than that room.
    engine::UiCanvas& canvas = UiFactory::Canvas(scene, "DebugCanvas", kSortOrder);
    SetUpScreensCanvas(canvas);
    SceneObject& root = canvas.object();
    DebugCanvas& menu = root.AddComponent<DebugCanvas>();
    const engine::Ref<DebugCanvas> m(&menu);

    const vec2 panelSize(kPanelWidth, kPanelHeight);
    SceneObject& fit = uiplace::FitRoom(root, "DebugMenuFit", 0.0f, kPanelTop - kMargin, vec2(0.5f, 1.0f), panelSize, kMargin);
    UiImage& panel = UiFactory::Image(fit, "DebugMenu", panelSize, kPanel);
    panel.rectTransform()->Stretch();
    panel.shape = UiShape::RoundedRect;
    panel.cornerRadius = 36.0f;
    panel.borderWidth = 4.0f;
    panel.borderColor = kPanelRim;
    SceneObject& p = panel.object();
    UiText& title = UiFactory::Text(p, "Title", vec2(0.0f), "Debug", 64.0f);
    // Ends at 20 + 80 = 100, just above row 0, which starts at 110.
    uiplace::TopLeft(*title.rectTransform(), vec2(0.0f, 20.0f), vec2(kPanelWidth, kTitleHeight - 30.0f));
    title.SetColor(kWhite);

    // The last four values go straight to Cell: `to` is exclusive, and `columns` is how many parts
    // that row is divided into, so rows can differ.
    struct Entry {
        const char* name;
        const char* label;
        vec4 face;
        Handler handler;
        int row, from, to, columns;
    };
    const Entry entries[] = {
        {"Coin1M", "+1M coins", kCoin, &DebugCanvas::GetCoin_1M, 0, 0, 1, 2},
        {"Coin100M", "+100M coins", kCoin, &DebugCanvas::GetCoin_100M, 0, 1, 2, 2},
        {"Coin100B", "+100B coins", kCoin, &DebugCanvas::GetCoin_100B, 1, 0, 1, 2},
        {"Coin100T", "+100T coins", kCoin, &DebugCanvas::GetCoin_100T, 1, 1, 2, 2},
        {"Gem1k", "+1000 gems", kGem, &DebugCanvas::GetGem_1k, 2, 0, 1, 2},
        {"Day", "Day", kDay, &DebugCanvas::SetDayTime_Day, 3, 0, 1, 3},
        {"Sunset", "Sunset", kSunset, &DebugCanvas::SetDayTime_Sunset, 3, 1, 2, 3},
        {"Night", "Night", kNight, &DebugCanvas::SetDayTime_Night, 3, 2, 3, 3},
        {"MasterReload", "Reload master data", kReload, &DebugCanvas::MasterSOReload, 4, 0, 1, 1},
        {"SaveDelete", "Delete save and restart", kDelete, &DebugCanvas::SaveDataDelete, kRows - 1, 0, 1, 1},
    };
    for (const Entry& e : entries)
        Cell(*Button(p, e.name, e.label, e.face, m, e.handler).object().GetComponent<UiRect>(), e.row, e.from, e.to,
             e.columns);

    UiText& state = UiFactory::Text(p, "ReloadState", vec2(0.0f), "Master data: shipped tables", 44.0f);
    // Row 5 is left free by the table for this text, between the reload button and the delete
    // button.
    Cell(*state.rectTransform(), 5, 0, 1, 1);
    state.SetColor(kWhite);

    // After the panel, so it stays over it.
    HButton& toggle = Button(root, "DebugToggle", "DEBUG", kToggleFace, m, &DebugCanvas::DebugMenuActivate);
    uiplace::TopLeft(*toggle.object().GetComponent<UiRect>(), kToggleAt, kToggle);
    // Replaces the dark ink that Button gives its labels, which would be hard to read on this dark
    // face.
    toggle.object().GetComponentInChildren<UiText>()->SetColor(kWhite);

    menu.obj_mainUI = engine::Ref<SceneObject>(&p);
    menu.tmp_SOreloadState = engine::Ref<UiText>(&state);
    // Hides only the panel: the toggle and the menu component sit on the canvas root, so they stay
    // active while it is closed.
    p.SetActive(false);
    return menu;
}
