/*
 * Fills a set of replaceable callbacks with working defaults, so the profile pages can reach the
 * gift center and cashier without depending on them. Defaults either go through the application's
 * links or only write a log line. Two static joins register the reset and the list of unfilled
 * callbacks by name before main runs.
 */
#include "view/popups/common/profile/ProfileLinks.h"

#include <memory>

#include "ApplicationLinks.h"
#include "engine/debug/Debug.h"
#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "rt/core/StaticState.h"

namespace {
const rt::StaticState::Join joinReset{"ProfileLinks", &ProfileLinks::reset};
const SeamList::Join joinSeam{"ProfileLinks", &ProfileLinks::unfilled};
}  // namespace

ProfileLinks::ProfileLinks() {
    // This default passes on only the tab: the receivers and the send callback are dropped, so a
    // caller can't rely on `onSent` running.
    openGiftCenter = [](const rt::Value&, std::function<void()>, const std::string& tab) {
        ApplicationLinks::get().mail.openGiftCenter(tab);
    };
    clearGiftCenterCallback = [] {};
    showKassaGift = [](const std::string& kind) {
        Debug::log("ProfileLinks - no gift cashier in this build for " + kind);
    };
    updateKassa = [](const std::string& tab) { ApplicationLinks::get().cashier.updateKassa(tab); };
    showBuySpotters = [](const std::string& item) {
        Debug::log("ProfileLinks - no spotters dialog in this build for " + item);
    };
}

std::vector<std::string> ProfileLinks::unfilled() {
    // A freshly built object carries nothing but defaults, which gives the check something to
    // compare the live instance with. A callback added to the class must join this chain too, or
    // it goes unreported.
    const ProfileLinks standIn;
    return SeamCheck<ProfileLinks>(get(), standIn)("openGiftCenter", &ProfileLinks::openGiftCenter)(
               "clearGiftCenterCallback", &ProfileLinks::clearGiftCenterCallback)(
               "showKassaGift", &ProfileLinks::showKassaGift)("updateKassa", &ProfileLinks::updateKassa)(
               "showBuySpotters", &ProfileLinks::showBuySpotters)
        .names();
}
