/*
 * A tap in Ready only opens the coin offer; the state stays Ready until the grant runs EventEnd,
 * so an offer left unanswered costs no cooldown.
 */
#include "field/MiniIslandCont_1.h"

#include "field/MiniIsland_BonusManager.h"

void MiniIslandCont_1::ClickCallback() {
    if (currentState != state::Ready) return;
    MiniIsland_BonusManager* bonus = MiniIsland_BonusManager::Inst();
    if (!bonus) return;
    engine::Ref<MiniIslandCont_1> self(this);
    bonus->UIActivate(miniIslandIndex, MiniIslandBonusType::Coin, [self] {
        if (MiniIslandCont_1* mini = self.get()) mini->EventEnd();
    });
}

void MiniIslandCont_1::EventEnd() {
    timer = cooltime;
    SetState(state::Charge);
}
