/*
 * Switches the host page's own scrolling off while the mouse moves over the stage and on again
 * when it leaves. Wheel movements come back from the page through the "scrollHappened" callback
 * and are dispatched on the stage as ordinary wheel events. The listeners share one flag holding
 * the last state sent to the page.
 */
#include "engine/utils/MouseWheelTrap.h"

#include <cctype>
#include <stdexcept>

#include "rt/core/Numeric.h"
#include "rt/platform/Capabilities.h"
#include "rt/platform/HostPage.h"
#include "rt/vector/MouseEvent.h"

namespace {

void allowScroll(bool on, bool& flag) {
    flag = on;
    if (auto* page = rt::HostPage::current()) page->call("allowBrowserScroll", {rt::Value(on)});
}

}  // namespace

MouseWheelTrap::MouseWheelTrap(const std::shared_ptr<rt::vector::Stage>& stage) : stage_(stage) {
    rt::HostPage* page = rt::HostPage::current();
    if (!page) throw std::runtime_error("NO_EXTERNAL_INTERFACE_ERROR");
    // The listeners capture the shared flag rather than this object. Its address is also the owner
    // key by which the destructor removes them.
    auto allowed = allowed_;
    stage->addEventListener(
        rt::vector::MouseEvent::MOUSE_MOVE, [allowed](rt::Event&) { allowScroll(false, *allowed); }, allowed.get());
    stage->addEventListener(
        MOUSE_LEAVE, [allowed](rt::Event&) { allowScroll(true, *allowed); }, allowed.get());
    stage->addEventListener(
        rt::vector::MouseEvent::MOUSE_WHEEL,
        [allowed](rt::Event&) {
            if (*allowed) allowScroll(false, *allowed);
        },
        allowed.get());
    // A weak pointer keeps the page's callback from prolonging the stage's life; once the stage is
    // gone the callback returns undefined.
    std::weak_ptr<rt::vector::Stage> weakStage = stage;
    page->addCallback("scrollHappened", [weakStage](const std::vector<rt::Value>& args) {
        auto s = weakStage.lock();
        if (!s) return rt::Value();
        // A missing argument, or a number that integerOf cannot convert, counts as a delta of 0.
        int delta = args.empty() ? 0 : rt::integerOf<int>(args[0].toNumber()).value_or(0);
        rt::Point at{s->mouseX(), s->mouseY()};
        rt::vector::MouseEvent wheel(rt::vector::MouseEvent::MOUSE_WHEEL, true, at, at, delta);
        s->dispatchEvent(wheel);
        return rt::Value();
    });
    std::string os = rt::Capabilities::info().os;
    for (char& c : os) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    page->call("registerEventListeners", {rt::Value(os.find("mac") != std::string::npos)});
}

MouseWheelTrap::~MouseWheelTrap() {
    if (auto s = stage_.lock()) s->removeListenersOf(allowed_.get());
}
