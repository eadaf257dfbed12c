/*
 * Plays the enhancement menu by opening it, reading the offers from its visible widgets and
 * pressing the matching button. Step runs the cycle: Offers lists what is on sale, Buy presses the
 * cheapest, and buying_ blocks further looks until the menu is Idling again. Play wraps Step in a
 * frame loop and notes the total earned at each whole minute. Timeline needs both records:
 * purchases_ for what was bought and when, earnedByMinute_ for the income.
 */
#include "pacing/EnhanceBuyBot.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "core/GameWatcher.h"
#include "core/SaveLoader.h"
#include "engine/store/StoreWriter.h"
#include "engine/time/Time.h"
#include "engine/uikit/UiCanvas.h"
#include "engine/uikit/UiFactory.h"
#include "pacing/ClockText.h"
#include "ui/enhance/BuildEnhanceMenu.h"
#include "ui/enhance/UI_EnhanceContents_Island.h"
#include "ui/enhance/UI_EnhanceIslandOpen.h"
#include "ui/enhance/UI_EnhanceMenu_Island.h"
#include "ui/enhance/UI_EnhanceToggleCont.h"
#include "ui/kit/HButton.h"
#include "ui/kit/UI_Manager.h"

namespace {

// Invokes the click handler directly, so the check for an active and enabled button has to stand
// here. True means only that the handler ran; Step still checks the menu's state to learn whether
// a purchase began.
bool Tap(HButton* button) {
    if (!button || !button->isActiveAndEnabled()) return false;
    button->onClick.Invoke();
    return true;
}

// The text is also the key under which Timeline counts purchases, so two kinds with the same name
// would be added together. A value outside the cases gives "?".
const char* KindName(EnhanceContentsType kind) {
    switch (kind) {
        case EnhanceContentsType::BallTime: return "interval";
        case EnhanceContentsType::BallValue: return "value";
        case EnhanceContentsType::Obejct: return "gimmick";
        case EnhanceContentsType::Gate: return "gate rate";
        case EnhanceContentsType::BallCTR: return "special";
        case EnhanceContentsType::GateCount: return "gate count";
        case EnhanceContentsType::Spike: return "spike";
    }
    return "?";
}

}  // namespace

UI_EnhanceMenu_Island* EnhanceBuyBot::Menu() {
    UI_Manager* ui = UI_Manager::Inst();
    return ui ? ui->mUI_EnhanceMenu_Island.get() : nullptr;
}

// Does nothing if the registry already holds a menu, and reuses a registry that has none, so it
// can follow a full scene build.
void EnhanceBuyBot::EnsureMenu(engine::Scene& scene) {
    UI_Manager* ui = scene.FindComponent<UI_Manager>(true);
    if (ui && ui->mUI_EnhanceMenu_Island) return;
    if (!ui) ui = &scene.CreateObject("UI").AddComponent<UI_Manager>();
    engine::UiCanvas& canvas = engine::UiFactory::Canvas(scene, "EnhanceCanvas", 10);
    BuildEnhanceMenu(canvas.object(), ui);
}

std::string EnhanceBuyBot::Describe(const Offer& offer) {
    std::string s = offer.mode == EnhanceMenuType::Island ? "island " : "generator ";
    s += std::to_string(offer.index);
    s += offer.opening ? " open" : std::string(" ") + KindName(offer.kind);
    return s;
}

// The index counts tabs from 1 and must lie within toggles: index 3 switches on toggles[2]. Index
// 1 needs no switch, which relies on OpenAndSetType leaving the first tab selected.
void EnhanceBuyBot::Show(UI_EnhanceMenu_Island& menu, EnhanceMenuType mode, int index) {
    menu.OpenAndSetType(mode);
    if (index != 1)
        if (UI_EnhanceToggleCont* tab = menu.toggles[static_cast<std::size_t>(index) - 1].get()) tab->toggle->SetIsOn(true);
}

// Walks the real menu, because the rows and the opening panel are shared by the tabs and show only
// the selected one. Each tab must therefore be switched on before its prices are read. The list is
// empty when there is no menu or nothing is on sale.
std::vector<EnhanceBuyBot::Offer> EnhanceBuyBot::Offers() {
    std::vector<Offer> out;
    UI_EnhanceMenu_Island* menu = Menu();
    if (!menu) return out;
    for (const EnhanceMenuType mode : {EnhanceMenuType::Generator, EnhanceMenuType::Island}) {
        menu->OpenAndSetType(mode);
        for (std::size_t i = 0; i < menu->toggles.size(); ++i) {
            UI_EnhanceToggleCont* tab = menu->toggles[i].get();
            if (!tab || !tab->object().activeSelf()) continue;
            const int index = static_cast<int>(i) + 1;
            if (index != 1) tab->toggle->SetIsOn(true);
            if (UI_EnhanceIslandOpen* panel = menu->content_islandOpen.get(); panel && panel->object().activeSelf()) {
                // An opening has no row kind; BallTime only fills the field, and readers must test
                // the opening flag first.
                out.push_back(Offer{mode, index, true, EnhanceContentsType::BallTime, panel->requiredCoin});
                continue;
            }
            for (const auto& r : menu->contents) {
                UI_EnhanceContents_Island* row = r.get();
                if (!row || !row->object().activeSelf()) continue;
                const HButton* button = row->button_purchase.get();
                if (!button || !button->object().activeSelf()) continue;  // at its maximum
                out.push_back(Offer{mode, index, false, row->type, row->requiredCoin});
            }
        }
        menu->Close();
    }
    return out;
}

// Offers closed the menu, so the offer's mode and tab are shown again before its button is looked
// up. A row is matched by its kind, and a hidden row of that kind is passed over.
bool EnhanceBuyBot::Buy(const Offer& offer) {
    UI_EnhanceMenu_Island* menu = Menu();
    if (!menu) return false;
    Show(*menu, offer.mode, offer.index);
    if (offer.opening) return Tap(menu->content_islandOpen ? menu->content_islandOpen->button_open.get() : nullptr);
    for (const auto& r : menu->contents)
        if (UI_EnhanceContents_Island* row = r.get(); row && row->type == offer.kind && row->object().activeSelf())
            return Tap(row->button_purchase.get());
    return false;
}

void EnhanceBuyBot::Step() {
    UI_EnhanceMenu_Island* menu = Menu();
    const SaveLoader* loader = SaveLoader::Inst();
    const GameWatcher* wallet = GameWatcher::Inst();
    if (!menu || !loader || !wallet || loader->currentState() == SaveLoader::state::InitialLoad) return;
    if (buying_) {
        // The menu stays open while the flow runs and is closed only once it is done. If a look is
        // already due, it follows in the same call.
        if (menu->currentState() != UI_EnhanceMenu_Island::state::Idling) return;
        buying_ = false;
        menu->Close();
    }
    const double now = engine::Time::time();
    if (now < nextScan_) return;
    nextScan_ = now + scanInterval;

    std::vector<Offer> offers = Offers();
    if (offers.empty()) return;
    // On equal prices the first in the list wins, so generator offers come before island offers
    // and lower tabs before higher ones.
    const Offer cheapest = *std::min_element(offers.begin(), offers.end(),
                                             [](const Offer& a, const Offer& b) { return a.price < b.price; });
    const std::int64_t coins = wallet->coin();
    // If the cheapest is out of reach, so is everything else; the bot saves up and looks again
    // after scanInterval.
    if (coins < cheapest.price) return;
    // Only the Saving state proves that the press started a purchase. Without this check a refused
    // press would be logged and its price added to spent_.
    if (!Buy(cheapest) || menu->currentState() != UI_EnhanceMenu_Island::state::Saving) {
        menu->Close();
        return;
    }
    purchases_.push_back(Purchase{now, cheapest, coins});
    spent_ += cheapest.price;
    buying_ = true;
}

// The end is counted from the current game time, so successive calls continue one run, with the
// purchases and minute totals carried on.
void EnhanceBuyBot::Play(engine::Runtime& runtime, double gameSeconds, float frameDelta,
                         const std::function<void()>& alsoEachFrame) {
    const double end = engine::Time::time() + gameSeconds;
    while (engine::Time::time() < end) {
        runtime.Step(frameDelta);
        engine::StoreWriter::WaitUntilIdle();
        Step();
        if (alsoEachFrame) alsoEachFrame();
        const double now = engine::Time::time();
        // The vector's size tells which minute is due: with 2 entries the next is added at 180 s.
        // A frame that crosses several minutes adds one entry for each, keeping index and minute
        // in step.
        while (now >= 60.0 * static_cast<double>(earnedByMinute_.size() + 1)) {
            const GameWatcher* wallet = GameWatcher::Inst();
            // Coins spent are added back, so buying does not look like lost income.
            earnedByMinute_.push_back((wallet ? wallet->coin() : 0) + spent_);
        }
    }
}

namespace {

std::string Amount(std::int64_t coins) {
    const auto [number, unit] = UI_Manager::Get_CoinToString(coins);
    return number + unit;
}

}  // namespace

// The stretch length everyMinutes must be above 0, or the loop over the stretches would not
// advance.
std::string EnhanceBuyBot::Timeline(int everyMinutes) const {
    std::string out;
    char line[256];
    for (const Purchase& p : purchases_)
        if (!p.offer.opening) {
            std::snprintf(line, sizeof line, "first upgrade     %10s  %s for %s\n", ClockText(p.time).c_str(),
                          Describe(p.offer).c_str(), Amount(p.offer.price).c_str());
            out += line;
            break;
        }
    for (const Purchase& p : purchases_)
        if (p.offer.opening) {
            std::snprintf(line, sizeof line, "%-17s %10s  for %s\n", Describe(p.offer).c_str(), ClockText(p.time).c_str(),
                          Amount(p.offer.price).c_str());
            out += line;
        }
    // Per stretch: purchases by kind and the income of its last minute.
    const int minutes = static_cast<int>(earnedByMinute_.size());
    // Runs on across the stretches and relies on purchases_ being in time order. Purchases after
    // the last whole minute fall in no stretch but do count in the closing total.
    std::size_t next = 0;
    for (int from = 0; from < minutes; from += everyMinutes) {
        // The last stretch may be shorter: 25 minutes give 0-10, 10-20 and 20-25.
        const int to = std::min(from + everyMinutes, minutes);
        std::map<std::string, int> bought;
        int count = 0;
        while (next < purchases_.size() && purchases_[next].time < 60.0 * to) {
            const Offer& o = purchases_[next].offer;
            ++bought[o.opening ? "open" : KindName(o.kind)];
            ++count;
            ++next;
        }
        // Entries are running totals, so one minute's income is the difference of two neighbours:
        // for to = 10, entry 9 minus entry 8. The first minute is measured from 0.
        const std::int64_t last = earnedByMinute_[static_cast<std::size_t>(to) - 1];
        const std::int64_t before = to >= 2 ? earnedByMinute_[static_cast<std::size_t>(to) - 2] : 0;
        std::snprintf(line, sizeof line, "%4d-%-4d min  %4d buys, %s/min at the end:", from, to, count,
                      Amount(last - before).c_str());
        out += line;
        for (const auto& [kind, n] : bought) out += " " + kind + " " + std::to_string(n);
        out += "\n";
    }
    if (minutes > 0) {
        const std::int64_t last = earnedByMinute_.back();
        const std::int64_t before = minutes >= 2 ? earnedByMinute_[static_cast<std::size_t>(minutes) - 2] : 0;
        std::snprintf(line, sizeof line, "coins per minute at the end: %s (earned %s in all, %zu purchases)\n",
                      Amount(last - before).c_str(), Amount(last).c_str(), purchases_.size());
        out += line;
    }
    return out;
}
