/*
 * Runs one offer at a time through a cycle of states. Init draws the offer and starts Charging;
 * OnFrame moves it to Ready, calls the popup hook and then waits without a limit for OfferClaim or
 * OfferCancel. A claim opens the generator or gate and restarts timer as the life time, whose end
 * closes the object and calls Init. selectType must not change between the draw and the end, since
 * opening and closing both go by it.
 */
#include "progression/SpecialOfferManager.h"

#include <string>

#include "engine/format/NumberFormat.h"
#include "engine/log/Log.h"
#include "engine/math/Saturate.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "field/BallGeneratorManager.h"
#include "field/FieldHooks.h"
#include "progression/ProgressionScreens.h"

namespace {

// values must not be empty; Init checks all four arrays before a draw. The index relies on the
// integer Range leaving out its upper bound.
template <typename T>
T DrawFrom(const std::vector<T>& values) {
    return values[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(values.size())))];
}

// Offset of the life-time gauge above the offer's object, in screen pixels at zoom 1.
const glm::vec3 kGaugeOffset{0.0f, 100.0f, 0.0f};

}  // namespace

void SpecialOfferManager::Init() {
    currentState_ = OfferState::Loading;
    timer = 0.0f;
    if (ballValueRates.empty() || generateDurations.empty() || gateRates.empty() || lifeTimes.empty()) {
        engine::Log::Error("special offer: an offer array is empty; no offer cycle");
        return;
    }
    // An offerDuration of 60 gives a charging time of 60 to 75 seconds.
    setOfferDuration = engine::Random::Range(1.0f, 1.25f) * static_cast<float>(offerDuration);
    OfferTypeSet();
    currentState_ = OfferState::Charging;
}

void SpecialOfferManager::OfferTypeSet() {
    // Draws 0 to 99: 50 to 99 give a gate, 0 to 49 a generator, so the odds are even.
    selectType = engine::Random::Range(0, 100) > 49 ? SpecialOfferType::Gate : SpecialOfferType::Generator;
    if (selectType == SpecialOfferType::Generator) {
        const float rate = DrawFrom(ballValueRates);
        const BallGeneratorManager* generators = BallGeneratorManager::Inst();
        const std::int64_t best = generators ? generators->Get_MaxBallValue() : 0;
        // A rate of 2.5 and a best value of 1000 give 2500.
        setBallValue = engine::SaturateCast<std::int64_t>(rate * static_cast<float>(best));
        engine::Log::Info("rate:" + engine::FormatGeneral(rate) + " / ballValue:" + engine::FormatInteger(best));
        setGenerateDuration = DrawFrom(generateDurations);
        setGateRate = -1.0f;
    } else {
        setGateRate = DrawFrom(gateRates);
        setBallValue = -1;
        setGenerateDuration = -1.0f;
    }
    setLifeTime = DrawFrom(lifeTimes);
}

void SpecialOfferManager::OfferClaim() { SpecialOfferActivate(); }

void SpecialOfferManager::OfferCancel() { Init(); }

void SpecialOfferManager::OnFrame() {
    switch (currentState_) {
        case OfferState::Charging:
            timer += engine::Time::deltaTime();
            if (timer >= setOfferDuration) {
                // Set before the hook runs, so if the popup claims or cancels at once, the state
                // that call sets is kept.
                currentState_ = OfferState::Ready;
                if (ProgressionScreens::SpecialOffer_Init)
                    ProgressionScreens::SpecialOffer_Init(selectType, setBallValue, setGenerateDuration, setGateRate,
                                                          setLifeTime);
            }
            break;
        case OfferState::OfferActivate:
            timer += engine::Time::deltaTime();
            // After 10 of 40 seconds the rate is 0.75; at 40 it is 0 and the offer ends in the
            // same frame.
            lifeTimeRate = 1.0f - timer / static_cast<float>(setLifeTime);
            if (ui_timer && ui_timer->Set_FillGauge) ui_timer->Set_FillGauge(lifeTimeRate);
            if (lifeTimeRate <= 0.0f) SpecialOfferEnd();
            break;
        case OfferState::Loading:
        case OfferState::Ready:
            break;
    }
}

void SpecialOfferManager::SpecialOfferActivate() {
    engine::SceneObject* target = nullptr;
    if (selectType == SpecialOfferType::Gate) {
        if (GateCont_SP* gate = gate_SPoffer.get()) {
            gate->GateActivate(true, setGateRate);
            target = &gate->object();
        }
    } else if (BallGenerator* generator = ballGenerator_SPoffer.get()) {
        // The life time's number is also the generator's special-ball chance in percent.
        generator->Initialize(true, setGenerateDuration, setBallValue, setLifeTime);
        target = &generator->object();
    }
    if (!target) engine::Log::Error("special offer: the scene sets no offer generator or gate");
    ui_timer = target && FieldHooks::Set_Gauge_Bar
                   ? FieldHooks::Set_Gauge_Bar(target->transform(), kGaugeOffset)
                   : nullptr;
    timer = 0.0f;
    currentState_ = OfferState::OfferActivate;
}

void SpecialOfferManager::SpecialOfferEnd() {
    if (selectType == SpecialOfferType::Gate) {
        if (GateCont_SP* gate = gate_SPoffer.get()) gate->GateActivate(false, -1.0f);
    } else if (BallGenerator* generator = ballGenerator_SPoffer.get()) {
        // Closed: its lock cover shows, its balls in play finish their way.
        generator->Initialize(false, -1.0f, -1, -1);
    }
    // Return is called through the hold, so it has to run before reset drops it.
    if (ui_timer && ui_timer->Return) ui_timer->Return();
    ui_timer.reset();
    // Comes last because it draws a new selectType, while the closing above still needs the old
    // one.
    Init();
}
