#pragma once
// The dialogs' handlers that run one of their own members: each holds its
// dialog weakly and does nothing once the dialog is gone.

#include <memory>

#include "engine/display/UIContainer.h"

// Makes such handlers for dialog D: whileAlive<D>(weak)(&D::member).
template <class D>
auto whileAlive(std::weak_ptr<UIContainer> weak) {
    return [weak = std::move(weak)](void (D::*fn)()) {
        return [weak, fn] {
            if (auto self = std::static_pointer_cast<D>(weak.lock())) (self.get()->*fn)();
        };
    };
}

// One such handler of a member taking arguments, bound now (copied):
// whileAlive<D>(weak, &D::member, args...).
template <class D, class... P, class... A>
auto whileAlive(std::weak_ptr<UIContainer> weak, void (D::*fn)(P...), A... args) {
    return [weak = std::move(weak), fn, args...] {
        if (auto self = std::static_pointer_cast<D>(weak.lock())) (self.get()->*fn)(args...);
    };
}
