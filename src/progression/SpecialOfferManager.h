#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Manager.h"
#include "engine/scene/Ref.h"
#include "field/BallGenerator.h"
#include "field/GateCont_SP.h"
#include "field/SpawnGauge.h"
#include "progression/SpecialOfferType.h"

// The random special offer: charges for a drawn time, draws a generator or a gate offer and opens its popup;
// a claimed offer (through the reward gate) opens the offer's own generator or gate for its drawn life
// time, with a bar gauge above it, then closes it and starts the next cycle. A refused offer starts the next
// cycle at once. Times run on scaled time; nothing is saved.
class SpecialOfferManager : public engine::Manager<SpecialOfferManager> {
public:
    enum class OfferState { Loading = 0, Charging = 1, Ready = 2, OfferActivate = 3 };

    // Set in the scene.
    engine::Ref<BallGenerator> ballGenerator_SPoffer;
    engine::Ref<GateCont_SP> gate_SPoffer;
    std::vector<float> ballValueRates;     // multipliers of the best ball value (generator offer)
    std::vector<float> generateDurations;  // spawn intervals in seconds (generator offer)
    std::vector<float> gateRates;          // gate rates, 1 = 100 % (gate offer)
    std::vector<std::int32_t> lifeTimes;   // seconds
    std::int32_t offerDuration = 0;        // base charging time, seconds

    // The current offer, drawn when its cycle starts.
    SpecialOfferType selectType = SpecialOfferType::Generator;
    std::int64_t setBallValue = 0;       // -1 for a gate offer
    float setGenerateDuration = 0.0f;    // -1 for a gate offer
    float setGateRate = 0.0f;            // -1 for a generator offer
    std::int32_t setLifeTime = 0;
    float timer = 0.0f;                  // seconds in the current state
    float lifeTimeRate = 1.0f;           // share of the life time left while it runs
    float setOfferDuration = 0.0f;       // charging time of this cycle
    // The bar gauge of the running offer.
    std::shared_ptr<SpawnGauge> ui_timer;

    OfferState currentState() const { return currentState_; }

    // A new cycle: charging time and offer drawn, then Charging. With an empty array it logs and stays
    // Loading (no cycle).
    void Init();
    // The reward gate grants the ready offer.
    void OfferClaim();
    // The popup refused it: a new cycle.
    void OfferCancel();

    void OnFrame() override;

private:
    void OfferTypeSet();
    void SpecialOfferActivate();
    void SpecialOfferEnd();

    OfferState currentState_ = OfferState::Loading;
};
