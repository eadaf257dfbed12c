/*
 * Claims special offers, collects the offline popup and measures how each offer changes the
 * income. Step samples the earnings in each call, so the rate before a claim comes from samples_
 * and the rate during it from claimedAt_ and earnedAtClaim_. While running_ is set, the last entry
 * of claims_ is the offer being measured; Step closes it when the offer ends, EndRun when the run
 * does. Timeline words each claim by how it was closed.
 */
#include "pacing/OfferBot.h"

#include <cmath>
#include <cstdio>

#include "core/GameWatcher.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "pacing/ClockText.h"
#include "progression/OfflineEarningManager.h"
#include "progression/SpecialOfferManager.h"
#include "ui/kit/HButton.h"
#include "ui/kit/UI_Manager.h"
#include "ui/popups/UI_OfflineEarning.h"
#include "ui/popups/UI_SpecialOffer.h"

namespace {

// Taps the popup's button of that name; false when it takes no tap.
bool Tap(engine::SceneObject& popup, const char* button) {
    engine::SceneObject* o = popup.FindChild(button);
    HButton* b = o ? o->GetComponent<HButton>() : nullptr;
    if (!b || !b->isActiveAndEnabled()) return false;
    b->onClick.Invoke();
    return true;
}

std::string Amount(std::int64_t coins) {
    const auto [number, unit] = UI_Manager::Get_CoinToString(coins);
    return number + unit;
}

}  // namespace

// The wallet alone drops with each purchase, so a caller whose run also spends coins should set
// earned to a total that includes them.
std::int64_t OfferBot::Earned() const {
    if (earned) return earned();
    const GameWatcher* wallet = GameWatcher::Inst();
    return wallet ? wallet->coin() : 0;
}

// Starts from the oldest sample at or after the given time and scales to a minute: 900 coins over
// 45 s give 1200. With no such sample, or no time passed since it, the rate is 0.
double OfferBot::PerMinuteSince(double since) const {
    for (const auto& [t, e] : samples_)
        if (t >= since) {
            const double span = engine::Time::time() - t;
            return span > 0.0 ? static_cast<double>(Earned() - e) * 60.0 / span : 0.0;
        }
    return 0.0;
}

void OfferBot::Measure(Claim& c, double now) const {
    c.ranSeconds = now - claimedAt_;
    c.perMinuteDuring =
        c.ranSeconds > 0.0 ? static_cast<double>(Earned() - earnedAtClaim_) * 60.0 / c.ranSeconds : 0.0;
}

// Reads the current time and earnings, so it must be called while the run's runtime and wallet
// still exist.
void OfferBot::EndRun() {
    if (running_) {
        running_ = false;
        Measure(claims_.back(), engine::Time::time());
        claims_.back().cutShort = true;
    }
    samples_.clear();  // the next start counts its time from 0
}

void OfferBot::Step() {
    const double now = engine::Time::time();
    // Sampled before the early returns, so the history has no gaps while popups or managers are
    // absent. It keeps 90 s, enough for the 60 s window used at a claim.
    samples_.emplace_back(now, Earned());
    while (!samples_.empty() && samples_.front().first < now - 90.0) samples_.pop_front();

    UI_Manager* screens = UI_Manager::Inst();
    SpecialOfferManager* offers = SpecialOfferManager::Inst();
    if (!screens || !offers) return;

    if (UI_OfflineEarning* popup = screens->mUI_OfflineEarning.get(); popup && popup->object().activeSelf()) {
        const OfflineEarningManager* offline = OfflineEarningManager::Inst();
        if (Tap(popup->object(), "RewardGet") && offline)
            collections_.push_back({now, offline->deltaHour, offline->earmingCoin, perMinuteAtRestart});
    }

    // Leaving OfferActivate is the sign that the offer has ended; the claim is measured on the
    // first step that sees it.
    if (running_ && offers->currentState() != SpecialOfferManager::OfferState::OfferActivate) {
        running_ = false;
        Measure(claims_.back(), now);
        claims_.back().ended = true;
    }
    UI_SpecialOffer* popup = screens->mUI_SpecialOffer.get();
    if (!popup || !popup->object().activeSelf()) return;
    // Built before the tap, so that the offer's values and the rate before it are read while the
    // offer is still unclaimed. If the button takes no tap, the copy is dropped.
    Claim c{now, offers->selectType, offers->setBallValue, offers->setGenerateDuration, offers->setGateRate,
            offers->setLifeTime, PerMinuteSince(now - 60.0)};
    if (!Tap(popup->object(), "Claim")) return;
    claims_.push_back(c);
    claimedAt_ = now;
    earnedAtClaim_ = Earned();
    running_ = true;
}

std::string OfferBot::Timeline() const {
    std::string out;
    char line[256];
    for (const Claim& c : claims_) {
        // A gate rate of 0.5 prints as "gate 50%", and a duration of 1.5 is cut from "1.500000" to
        // "1.50".
        const std::string what = c.type == SpecialOfferType::Gate
                                     ? "gate " + std::to_string(static_cast<int>(c.gateRate * 100.0f)) + "%"
                                     : "generator value " + Amount(c.ballValue) + " every " +
                                           std::to_string(c.duration).substr(0, 4) + " s";
        const std::string during = Amount(static_cast<std::int64_t>(c.perMinuteDuring)) + "/min";
        // A claim that neither ended nor was cut short has no measured rate yet, so none is
        // printed.
        const std::string measured = c.ended      ? during + " while it ran"
                                     : c.cutShort ? during + " in the " + std::to_string(std::lround(c.ranSeconds)) +
                                                        " s it ran before the run ended"
                                                  : "(still running)";
        std::snprintf(line, sizeof line, "offer claimed     %10s  %-34s %3d s: %s/min before, %s\n",
                      ClockText(c.time).c_str(), what.c_str(), c.lifeTime,
                      Amount(static_cast<std::int64_t>(c.perMinuteBefore)).c_str(), measured.c_str());
        out += line;
    }
    for (const Collection& c : collections_) {
        std::snprintf(line, sizeof line,
                      "offline collected %10s  %d h worth %s, x5 %s (%s/min when the game closed)\n",
                      ClockText(c.time).c_str(), c.hours, Amount(c.amount).c_str(), Amount(c.amount * 5).c_str(),
                      Amount(c.perMinute).c_str());
        out += line;
    }
    std::snprintf(line, sizeof line, "offers claimed: %zu\n", claims_.size());
    out += line;
    return out;
}
