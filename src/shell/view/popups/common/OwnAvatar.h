#pragma once
// The own player's game avatar as the avatar grids use it: a choice stored
// and sent, and a watch on its changes made anywhere.

#include <functional>
#include <memory>
#include <string>

#include "engine/events/EventDispatcher.h"

class User;

class OwnAvatar {
public:
    static constexpr const char* SOCIAL_PHOTO = "mcSnout0";

    // The grid item `name` chosen: stored as the own player's "gameAvatar"
    // (the social photo as ""), sent to the profiles and announced.
    static void choose(const std::string& name);
    // The grid item showing the avatar `value`: one of the game's names, anything else the social photo.
    static std::string itemOf(const std::string& value);

    OwnAvatar() = default;
    OwnAvatar(const OwnAvatar&) = delete;
    OwnAvatar& operator=(const OwnAvatar&) = delete;
    ~OwnAvatar();

    // `changed` after each change of the own player's "gameAvatar" until this
    // is destroyed; nothing without an own player, nothing more once watching.
    void watch(std::function<void()> changed);
    bool watching() const { return static_cast<bool>(token_); }

private:
    std::weak_ptr<User> user_;
    EventToken token_{};
};
