#include <gtest/gtest.h>

#include <memory>

#include "rt/event/EventDispatcher.h"

namespace {

// An object that, when it goes, removes its own listeners from the dispatcher
// (as a source handler does from the asset it waited on).
struct Waiter {
    explicit Waiter(rt::EventDispatcher& d) : d(d) {}
    ~Waiter() { d.removeListenersOf(this); }
    rt::EventDispatcher& d;
};

TEST(EventDispatcher, AListenerWhoseEndRemovesMoreListenersLeavesTheListWhole) {
    rt::EventDispatcher d;
    int heard = 0;
    for (int i = 0; i < 20; ++i) {
        auto w = std::make_shared<Waiter>(d);
        // The only strong reference to the waiter is inside its own listener.
        d.addEventListener(
            "done", [w, &heard](rt::Event&) { ++heard; }, static_cast<const void*>(w.get()));
        d.addEventListener(
            "other", [&heard](rt::Event&) { ++heard; }, static_cast<const void*>(w.get()));
    }
    d.addEventListener("keep", [&heard](rt::Event&) { heard += 100; });
    d.removeEventListeners("done");  // each waiter goes here and removes its "other"
    d.dispatchEventWith("other");
    d.dispatchEventWith("done");
    EXPECT_EQ(heard, 0);
    d.dispatchEventWith("keep");
    EXPECT_EQ(heard, 100);
}

}  // namespace
