#include "view/popups/common/FriendsSpinner.h"

FriendsSpinner::~FriendsSpinner() { dropTimer(); }

void FriendsSpinner::show(const std::shared_ptr<rt::vector::Container>& look, std::weak_ptr<void> owner,
                          double timeoutMs, std::function<void()> gaveUp) {
    if (!look || !ring) return;
    if (!ring->parent()) look->addChild(ring);
    if (timer_ || !rt::Runtime::hasCurrent()) return;
    // The spinner is the owner's: alive while the owner is.
    timer_ = rt::Runtime::current().setTimeout(timeoutMs, [this, owner, gaveUp = std::move(gaveUp)] {
        auto alive = owner.lock();
        if (!alive) return;
        timer_ = 0;
        gaveUp();
    });
}

void FriendsSpinner::hide() {
    if (ring && ring->parent())
        if (auto* p = dynamic_cast<rt::vector::Container*>(ring->parent())) p->removeChild(ring.get());
    dropTimer();
}

void FriendsSpinner::dropTimer() {
    if (timer_ && rt::Runtime::hasCurrent()) rt::Runtime::current().clearTimer(timer_);
    timer_ = 0;
}
