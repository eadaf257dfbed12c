/*
 * Presents one enhancement of a generator or an island: its level, the value now and after the
 * next level, and the coin cost. Both Init overloads first show or hide the row by mode, then read
 * the table for the row's type and end in Fill, or through it in SetLevelMax. Fill stores the cost
 * and calls CoinCheck, which sets isReady, the button and the price colour; wallet events call
 * CoinCheck again later. A click goes to the menu only while isReady is set, and no coins are
 * taken here.
 */
#include "ui/enhance/UI_EnhanceContents_Island.h"

#include "core/GameWatcher.h"
#include "engine/format/NumberFormat.h"
#include "engine/math/Saturate.h"
#include "engine/scene/SceneObject.h"
#include "field/IslandManager.h"
#include "masterdata/DataBase.h"
#include "masterdata/MasterDataError.h"
#include "ui/enhance/UI_EnhanceMenu_Island.h"
#include "ui/kit/UI_Manager.h"

namespace {

// Throws when there is no database, so Init never fills a row with made-up values. The callers
// test the mode first, so a row of the other mode is hidden without needing the table.
const SO_WorldParameter& Table() {
    const DataBase* db = DataBase::Inst();
    if (!db) throw MasterDataError("enhance row: no master data in the scene");
    return *db->mSO_WorldParameter;
}

void SetText(const engine::Ref<engine::UiText>& text, const std::string& value) {
    if (engine::UiText* t = text.get()) t->SetText(value);
}

std::string Percent(std::int64_t value) { return engine::FormatInteger(value) + "%"; }

std::string Money(std::int64_t value) {
    const auto [number, unit] = UI_Manager::Get_CoinToString(value);
    return "$" + number + unit;
}

}  // namespace

// Everything not listed counts as an island row, so a new generator type must be added here or it
// would show in the wrong mode.
EnhanceMenuType UI_EnhanceContents_Island::ModeOf(EnhanceContentsType _type) {
    switch (_type) {
        case EnhanceContentsType::BallTime:
        case EnhanceContentsType::BallValue:
        case EnhanceContentsType::BallCTR: return EnhanceMenuType::Generator;
        default: return EnhanceMenuType::Island;
    }
}

std::string UI_EnhanceContents_Island::CostText(std::int64_t _coin) {
    const auto [number, unit] = UI_Manager::Get_CoinToString(_coin);
    return number + unit;
}

void UI_EnhanceContents_Island::OnFirstFrame() {
    // Tied to the row's watch. Changes before the first frame are not heard, but Fill checks the
    // wallet on its own.
    if (GameWatcher* wallet = GameWatcher::Inst()) wallet->event_coinMod.AddListener([this] { CoinCheck(); }, Watch());
}

// Calling Init on all rows with one kind of data therefore also switches the mode: rows of the
// other kind hide themselves and return early.
bool UI_EnhanceContents_Island::ActivateCheck(EnhanceMenuType _type) {
    const bool mine = ModeOf(type) == _type;
    object().SetActive(mine);
    return mine;
}

void UI_EnhanceContents_Island::SetTitle(const char* title, const char* label) {
    SetText(tmp_title, title);
    SetText(tmp_paramName, label);
}

void UI_EnhanceContents_Island::Init(const GeneratorData& _data) {
    if (!ActivateCheck(EnhanceMenuType::Generator)) return;
    const SO_WorldParameter& table = Table();
    const int n = _data.index;
    switch (type) {
        case EnhanceContentsType::BallTime: {
            const int L = _data.level_time;
            SetTitle("Generate duration", "Time");
            const auto now = table.Get_ParameterBall_CalcTime(n, L);
            SetText(tmp_param_now, engine::FormatFixed(now.first, 2) + "s");
            // The preview reads level L + 1, but the price passed on is now.second, the cost
            // stored with the current level. At level 4 the row shows the values of levels 4 and 5
            // and asks the cost of level 4. The other cases follow the same pattern.
            const auto next = table.Get_ParameterBall_CalcTime(n, engine::SaturatingAdd(L, 1));
            Fill(L, false, engine::FormatFixed(next.first, 2) + "s", now.second);
            break;
        }
        case EnhanceContentsType::BallValue: {
            const int L = _data.level_value;
            SetTitle("Ball value", "Value");
            const auto now = table.Get_ParameterBall_CalcValue(n, L);
            SetText(tmp_param_now, Money(now.first));
            const auto next = table.Get_ParameterBall_CalcValue(n, engine::SaturatingAdd(L, 1));
            Fill(L, false, Money(next.first), now.second);
            break;
        }
        case EnhanceContentsType::BallCTR: {
            const int L = _data.level_CTR;
            SetTitle("Speciral rate (valuex2)", "Rate");
            const auto now = table.Get_ParameterBall_CalcRate(n, L);
            SetText(tmp_param_now, Percent(now.first));
            const auto row = table.Get_ParameterBall(n);
            // At or above the maximum there is no next value or price to show. Without a table row
            // the level is treated as not yet at its maximum.
            if (row && L >= row->levelMax_SP) {
                Fill(L, true, "", 0);
                break;
            }
            const auto next = table.Get_ParameterBall_CalcRate(n, engine::SaturatingAdd(L, 1));
            Fill(L, false, Percent(next.first), now.second);
            break;
        }
        default: break;
    }
}

void UI_EnhanceContents_Island::Init(const IslandData& _data) {
    if (!ActivateCheck(EnhanceMenuType::Island)) return;
    const SO_WorldParameter& table = Table();
    const int n = _data.islandIndex;
    switch (type) {
        case EnhanceContentsType::Obejct: {
            const int L = _data.level_stageObejct;
            SetTitle("Gimmick speed", "Speed");
            IslandManager* islands = IslandManager::Inst();
            // Gives an empty text when the scene has no island manager, which leaves the value
            // blank and hides the arrow to the next one.
            auto gimmick = [&](int level) { return islands ? islands->Get_GimmickParameter(n, level) : std::string(); };
            SetText(tmp_param_now, gimmick(L));
            const std::string next = gimmick(engine::SaturatingAdd(L, 1));
            const std::int64_t cost = table.Get_ParameterStage_Calc(n, L).second;
            // The icon changes with the island; if the image, the manager or the menu is missing,
            // the present icon stays.
            if (engine::UiImage* image = icon.get())
                if (const UI_Manager* ui = UI_Manager::Inst())
                    if (const UI_EnhanceMenu_Island* menu = ui->mUI_EnhanceMenu_Island.get())
                        image->sprite = menu->Get_StageGimmickIcon(n);
            Fill(L, false, next, cost);
            break;
        }
        case EnhanceContentsType::Gate: {
            const int L = _data.level_gate;
            SetTitle("Gate Rate", "Rate");
            const auto now = table.Get_ParameterGate_Calc(n, L);
            SetText(tmp_param_now, Percent(now.first));
            const auto next = table.Get_ParameterGate_Calc(n, engine::SaturatingAdd(L, 1));
            Fill(L, false, Percent(next.first), now.second);
            break;
        }
        case EnhanceContentsType::GateCount: {
            const int L = _data.level_gateCount;
            SetTitle("Gate count", "count");
            const auto now = table.Get_ParameterGateCount_Calc(n, L);
            SetText(tmp_param_now, engine::FormatInteger(now.first));
            const auto row = table.Get_ParameterGate_Count(n);
            if (row && L >= row->levelMax) {
                Fill(L, true, "", 0);
                break;
            }
            const auto next = table.Get_ParameterGateCount_Calc(n, engine::SaturatingAdd(L, 1));
            Fill(L, false, engine::FormatInteger(next.first), now.second);
            break;
        }
        case EnhanceContentsType::Spike: {
            const int L = _data.level_spike;
            SetTitle("Spike size", "Size");
            const auto now = table.Get_ParameterSpike_Calc(n, L);
            // The table holds a fraction, so 0.5 reads as 50%.
            SetText(tmp_param_now, engine::FormatGeneral(now.first * 100.0f) + "%");
            const auto row = table.Get_ParameterSpike(n);
            if (row && L >= row->levelMax) {
                Fill(L, true, "", 0);
                break;
            }
            const auto next = table.Get_ParameterSpike_Calc(n, engine::SaturatingAdd(L, 1));
            Fill(L, false, engine::FormatGeneral(next.first * 100.0f) + "%", now.second);
            break;
        }
        default: break;
    }
}

// Common end of the Init cases. With atMax set, the next text and the cost are ignored, which is
// why callers pass "" and 0.
void UI_EnhanceContents_Island::Fill(int level, bool atMax, const std::string& next,
                                     std::int64_t cost) {
    if (atMax) {
        SetLevelMax();
        return;
    }
    SetText(tmp_param_next, next);
    requiredCoin = cost;
    SetText(tmp_requiredCoin, CostText(requiredCoin));
    SetText(tmp_level_now, engine::FormatInteger(level));
    SetText(tmp_level_next, engine::FormatInteger(engine::SaturatingAdd(level, 1)));
    // The same row is reused for other indices, so a button hidden by an earlier maximum has to
    // come back here.
    if (HButton* button = button_purchase.get()) button->object().SetActive(true);
    // Comes last because it compares the wallet with the requiredCoin just stored.
    CoinCheck();
}

// Emptying the next texts also hides their arrows. The cost label is not part of the button
// object, so its "---" remains visible after the button is hidden.
void UI_EnhanceContents_Island::SetLevelMax() {
    SetText(tmp_level_now, "MAX");
    SetText(tmp_level_next, "");
    SetText(tmp_param_next, "");
    SetText(tmp_requiredCoin, "---");
    if (HButton* button = button_purchase.get()) button->SetEnabled(false);
    if (engine::UiText* t = tmp_requiredCoin.get()) t->SetColor(kColorShort);
    if (HButton* button = button_purchase.get()) button->object().SetActive(false);
}

void UI_EnhanceContents_Island::CoinCheck() {
    // While the row or a parent is hidden, isReady, the button and the colour keep the result of
    // the last check.
    if (!object().activeInHierarchy()) return;
    const GameWatcher* wallet = GameWatcher::Inst();
    // Exactly the price is enough: 500 coins pay a cost of 500. Without a wallet the row is never
    // ready.
    isReady = wallet && wallet->coin() >= requiredCoin;
    if (HButton* button = button_purchase.get()) button->SetEnabled(isReady);
    if (engine::UiText* t = tmp_requiredCoin.get()) t->SetColor(isReady ? kColorReady : kColorShort);
}

void UI_EnhanceContents_Island::EnhanceEffectPlay() {
    engine::ParticleBurst* effect = eff_enhance.get();
    if (!effect) return;
    // A burst still running from the last purchase is stopped first, so quick purchases each start
    // it afresh.
    if (effect->isPlaying()) effect->Stop(true);
    effect->Play();
}

void UI_EnhanceContents_Island::OnClick_Purchase() {
    // Relies on the last CoinCheck and does not read the wallet again.
    if (!isReady) return;
    const UI_Manager* ui = UI_Manager::Inst();
    // The row passes itself along with its type and the cost on display, so the menu knows which
    // row asked.
    if (UI_EnhanceMenu_Island* menu = ui ? ui->mUI_EnhanceMenu_Island.get() : nullptr)
        menu->Callback_LevelUp(type, requiredCoin, this);
}
