/*
 * A tap in Ready only opens the gem offer; the state stays Ready until the grant runs EventEnd, so
 * an offer left unanswered costs no cooldown.
 */
#include "field/MiniIslandCont_2.h"

#include "field/MiniIsland_BonusManager.h"

void MiniIslandCont_2::ClickCallback() {
    if (currentState != state::Ready) return;
    MiniIsland_BonusManager* bonus = MiniIsland_BonusManager::Inst();
    if (!bonus) return;
    engine::Ref<MiniIslandCont_2> self(this);
    bonus->UIActivate(miniIslandIndex, MiniIslandBonusType::Gem, [self] {
        if (MiniIslandCont_2* mini = self.get()) mini->EventEnd();
    });
}

void MiniIslandCont_2::EventEnd() {
    timer = cooltime;
    SetState(state::Charge);
}
