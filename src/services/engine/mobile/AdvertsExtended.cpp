/*
 * Sets up the advertising service on construction and then polls for the device's advertising id.
 * Each poll reads through idfa(), which caches the answer, and arms another timer while that
 * answer is "". An id or a null ends the polling with a log line.
 */
#include "engine/mobile/AdvertsExtended.h"

#include <exception>
#include <memory>

#include "engine/debug/Debug.h"
#include "engine/utils/CapabilitiesFW.h"
#include "model/common/SettingsMobile.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/core/UncaughtErrors.h"
#include "rt/platform/AdvertisingService.h"
#include "rt/platform/NativeServices.h"

namespace {
uint64_t gGeneration = 0;  // a poll armed before a reset never runs
const rt::StaticState::Join joinReset{"AdvertsExtended", &AdvertsExtended::reset};
}  // namespace

AdvertsExtended::AdvertsExtended() {
    auto& ads = rt::NativeServices::advertising();
    // A failing service is logged and the object still gets built; errors without a code of their
    // own are reported as 0.
    try {
        if (!ads.isSupported()) return;
        if (CapabilitiesFW::isAndroid() || CapabilitiesFW::isAmazon()) {
            if (ads.isPlatformSupported("admob")) {
                ads.initialisePlatform("admob", SettingsMobile::ADMOB_PUBLISHER_ID());
                poll();
            } else {
                Debug::warn("Adverts PLATFORM_ADMOB is unsupported");
            }
        } else {
            poll();
        }
    } catch (const std::exception& e) {
        auto* coded = dynamic_cast<const rt::CodedError*>(&e);
        Debug::error("Error: " + std::to_string(coded ? coded->errorId() : 0) + "\n" + e.what() + "\n(no stack trace)");
    }
}

void AdvertsExtended::poll() {
    // Cleared first, so only the path that arms a timer leaves it true.
    polling_ = false;
    if (!rt::NativeServices::advertising().isSupported()) return;
    auto id = idfa();
    if (id && id->empty()) {
        if (!rt::Runtime::hasCurrent()) return;
        polling_ = true;
        uint64_t gen = gGeneration;
        // The generation is compared before `this` is touched, because a reset may have dropped
        // the object by the time the timer fires.
        rt::Runtime::current().setTimeout(POLL_MS, [this, gen] {
            if (gen == gGeneration) poll();
        });
        return;
    }
    Debug::log("Advertising ID: " + (id ? *id : std::string("null")));
}

std::optional<std::string> AdvertsExtended::idfa() {
    auto& ads = rt::NativeServices::advertising();
    // Only "" asks the device again; an id or a null is final.
    if (idfa_ && idfa_->empty() && ads.isSupported()) idfa_ = ads.uniqueId("advertising");
    return idfa_;
}

void AdvertsExtended::reset() {
    ++gGeneration;
    rt::Singleton<AdvertsExtended>::reset();
}
