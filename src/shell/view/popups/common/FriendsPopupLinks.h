#pragma once
// What the friends dialogs need of parts this build does not have yet: the
// friends' photo queue, the hall registry of joinable rooms and the gift
// cashier. Each defaults to the narrowest working thing (no photos, no hall,
// no cashier); tests record through them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/SeamInstance.h"
#include "rt/core/Value.h"
#include "rt/vector/Container.h"

class FriendsPopupLinks : public SeamInstance<FriendsPopupLinks> {
public:
    // The photo queue: the container it draws into (rows found by name), the
    // places it is to fill, a photo to fetch, and its pause and resume.
    std::function<void(const std::shared_ptr<rt::vector::Container>& container)> setPhotoContainer;
    std::function<void(const std::string& uid, double x, double y, double width, double height)> addUserToQueue;
    std::function<void(const std::string& photo, const std::string& uid)> loadPhoto;
    std::function<void()> pausePhotos;
    std::function<void()> resumePhotos;
    // The record of a hall ("id", "code", "name", "allowed_level", "enabled",
    // "settings"); null when the registry does not know it.
    std::function<rt::Value(int hallId)> getHallById;
    // The gift cashier for a currency.
    std::function<void(const std::string& currency)> showKassaGift;

    // The members still holding their stand-in.
    static std::vector<std::string> unfilled();

private:
    friend class SeamInstance<FriendsPopupLinks>;
    FriendsPopupLinks();
};
