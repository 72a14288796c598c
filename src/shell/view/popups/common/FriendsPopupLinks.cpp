/*
 * Gives each hook a callable default on construction, so a dialog can call one nobody has set
 * without std::function throwing bad_function_call. Two static objects register the reset and the
 * unfilled report during static initialization.
 */
#include "view/popups/common/FriendsPopupLinks.h"

#include "engine/debug/Debug.h"
#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "rt/core/StaticState.h"

namespace {
const rt::StaticState::Join joinReset{"FriendsPopupLinks", &FriendsPopupLinks::reset};
const SeamList::Join joinSeam{"FriendsPopupLinks", &FriendsPopupLinks::unfilled};
}  // namespace

FriendsPopupLinks::FriendsPopupLinks() {
    setPhotoContainer = [](const std::shared_ptr<rt::vector::Container>&) {};
    addUserToQueue = [](const std::string&, double, double, double, double) {};
    loadPhoto = [](const std::string&, const std::string&) {};
    pausePhotos = [] {};
    resumePhotos = [] {};
    // A null Value is the answer for an unknown hall, so callers must handle it even once a
    // registry is set.
    getHallById = [](int) { return rt::Value(); };
    showKassaGift = [](const std::string& currency) {
        Debug::log("FriendsPopupLinks - no gift cashier in this build for " + currency);
    };
}

std::vector<std::string> FriendsPopupLinks::unfilled() {
    // Built afresh on each call, so the live hooks are checked against untouched defaults; a new
    // hook needs an entry in this chain to be reported.
    const FriendsPopupLinks standIn;
    return SeamCheck<FriendsPopupLinks>(get(), standIn)("setPhotoContainer", &FriendsPopupLinks::setPhotoContainer)(
               "addUserToQueue", &FriendsPopupLinks::addUserToQueue)("loadPhoto", &FriendsPopupLinks::loadPhoto)(
               "pausePhotos", &FriendsPopupLinks::pausePhotos)("resumePhotos", &FriendsPopupLinks::resumePhotos)(
               "getHallById", &FriendsPopupLinks::getHallById)("showKassaGift", &FriendsPopupLinks::showKassaGift)
        .names();
}
