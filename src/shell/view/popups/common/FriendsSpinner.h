#pragma once
// The busy ring of a friends list while the friends load: over the list's
// look, with a give-up after a time unless hidden before. The ring comes
// from the owner's library and the owner places it; the give-up runs only
// while the owner lives.

#include <functional>
#include <memory>
#include <string>

#include "rt/core/Runtime.h"
#include "rt/vector/Container.h"
#include "view/popups/PopupTimer.h"

class FriendsSpinner {
public:
    FriendsSpinner() = default;
    FriendsSpinner(const FriendsSpinner&) = delete;
    FriendsSpinner& operator=(const FriendsSpinner&) = delete;

    // The ring made from `library`'s "cl_preloader", named "preloader"; null when the library lacks it.
    const rt::vector::DisplayObjectPtr& makeRing(const std::string& library);
    // The ring onto `look` (nothing without either) and, unless already
    // counting, `gaveUp` after `timeoutMs`.
    void show(const std::shared_ptr<rt::vector::Container>& look, std::weak_ptr<void> owner, double timeoutMs,
              std::function<void()> gaveUp);
    // The ring off the look and the give-up dropped.
    void hide();
    bool shown() const { return ring && ring->parent(); }

    rt::vector::DisplayObjectPtr ring;

private:
    PopupTimer timer_;
};
