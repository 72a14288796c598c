#pragma once
// A promotion that never shows itself: it opens another dialog, calls a
// service or waits for an event, and its own container is neither built nor
// shown nor hidden.

#include <memory>
#include <string>

#include "view/popups/promos/EmptyPromo.h"

class OffscreenPromo : public EmptyPromo {
public:
    using EmptyPromo::EmptyPromo;

    void initialize(const rt::vector::DisplayObjectPtr&,
                    const std::shared_ptr<rt::vector::Container>& = nullptr) override {}
    void show(bool = false) override {}
    void hide(bool = false) override {}
};
