/*
 * Polls the wallet every frame and runs the screen's callback when a balance has moved.
 */
#include "ui/kit/WalletWatch.h"

#include <utility>

#include "core/GameWatcher.h"

WalletWatch& WalletWatch::Attach(engine::SceneObject& screen, std::function<void()> onChange) {
    WalletWatch& watch = screen.AddComponent<WalletWatch>();
    watch.onChange = std::move(onChange);
    return watch;
}

bool WalletWatch::Look() {
    const GameWatcher* wallet = GameWatcher::Inst();
    // No wallet counts as no change, and the remembered balances stay as they were.
    if (!wallet) return false;
    const bool changed = wallet->coin() != coin_ || wallet->gem() != gem_;
    coin_ = wallet->coin();
    gem_ = wallet->gem();
    return changed;
}

void WalletWatch::OnEnable() {
    // The result is ignored because opening notifies anyway; this stores the balances so the next
    // frame does not report them again.
    Look();
    if (onChange) onChange();
}

void WalletWatch::OnFrame() {
    if (Look() && onChange) onChange();
}
