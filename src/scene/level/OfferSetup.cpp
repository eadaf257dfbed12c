/*
 * Adds both managers and fills in their fields; the generator and gate are taken by reference, so
 * the caller must have built them first.
 */
#include "scene/level/OfferSetup.h"

#include "progression/OfflineEarningManager.h"
#include "progression/SpecialOfferManager.h"
#include "scene/level/Tuning.h"

namespace scene {

void AddOfferManagers(engine::SceneObject& managers, BallGenerator& offerGenerator, GateCont_SP& offerGate) {
    using T = Tuning;
    auto& offline = managers.AddComponent<OfflineEarningManager>();
    offline.baseRate = T::kOfflineBaseRate;
    offline.offline_maxHour = T::kOfflineMaxHour;

    auto& offers = managers.AddComponent<SpecialOfferManager>();
    offers.ballGenerator_SPoffer = engine::Ref<BallGenerator>(&offerGenerator);
    offers.gate_SPoffer = engine::Ref<GateCont_SP>(&offerGate);
    // Here and below, assign replaces the list's previous contents, so each list ends up with
    // exactly the three entries of its table, whatever defaults the class had.
    offers.ballValueRates.assign(T::kOfferBallValueRates.begin(), T::kOfferBallValueRates.end());
    offers.generateDurations.assign(T::kOfferGenerateDurations.begin(), T::kOfferGenerateDurations.end());
    offers.gateRates.assign(T::kOfferGateRates.begin(), T::kOfferGateRates.end());
    offers.lifeTimes.assign(T::kOfferLifeTimes.begin(), T::kOfferLifeTimes.end());
    offers.offerDuration = T::kOfferDuration;
}

}  // namespace scene
