/*
 * Keeps a growing list of coin texts and reuses the hidden ones. A request takes the first hidden
 * text, or creates one when all are showing, then places it and starts it in the ball's colour.
 */
#include "ui/indicators/UI_GetCoinManager.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "ui/indicators/UI_GetCoin.h"

void UI_GetCoinManager::OnFirstFrame() {
    for (int i = 0; i < count_initialCreate; ++i)
        if (!CreateNewUnit()) return;
}

UI_GetCoin* UI_GetCoinManager::CreateNewUnit() {
    engine::SceneObject& o = object().scene().Instantiate(pf_coinUI, trans_parent.get(), "CoinText");
    UI_GetCoin* unit = o.GetComponentInChildren<UI_GetCoin>(true);
    if (!unit) {
        engine::Log::Error("coin text template without UI_GetCoin");
        return nullptr;
    }
    list_getCoin.emplace_back(unit);
    // Hidden at once, so that it counts as free until Initialize shows it.
    unit->NotActivate();
    return unit;
}

void UI_GetCoinManager::Activate_GetCoinUI(int _ballIndex, glm::vec3 _posi, std::int64_t _value) {
    UI_GetCoin* unit = nullptr;
    for (const engine::Ref<UI_GetCoin>& r : list_getCoin)
        if (r && !r->object().activeSelf()) {
            unit = r.get();
            break;
        }
    if (!unit) unit = CreateNewUnit();
    if (!unit) return;
    unit->transform().SetLocalPosition(_posi);
    // Ball indexes start at 1, so index 3 reads entry 2. An index out of range leaves the text
    // hidden and thus still free.
    if (_ballIndex < 1 || static_cast<std::size_t>(_ballIndex) > textColors.size()) {
        engine::Log::Error("Activate_GetCoinUI: no text colour for ball index " + std::to_string(_ballIndex));
        return;
    }
    unit->Initialize(_value, textColors[static_cast<std::size_t>(_ballIndex - 1)]);
}
