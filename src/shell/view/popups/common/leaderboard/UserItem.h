#pragma once
// One row of the players board: the row clip, its place marks, the player
// bound to it (photo, name, flag), the score of the board's subtype and a tap
// that opens the player's profile.

#include <memory>
#include <string>

#include "rt/core/Value.h"
#include "rt/vector/Sprite.h"

class User;

class UserItem : public rt::vector::Sprite {
public:
    // userData: a reply row; mc: the row clip; selected: the row is the own player's place.
    static std::shared_ptr<UserItem> create(const rt::Value& userData, const rt::vector::DisplayObjectPtr& mc,
                                            const std::string& subtype, bool selected = false);
    UserItem(const rt::Value& userData, rt::vector::DisplayObjectPtr mc);
    // The player of a reply row: made from the row itself on a simulated board, else the network's
    // player of its "eid" (asked for with the pool); null without an "eid".
    static std::shared_ptr<User> playerOf(const rt::Value& row);

    const rt::Value& userData() const { return userData_; }
    const rt::vector::DisplayObjectPtr& mc() const { return mc_; }
    // The player bound to the row; null when none is known.
    const std::shared_ptr<User>& user() const { return user_; }
    // Opens the row's player's profile.
    void onTap();

private:
    void build(const std::string& subtype, bool selected);

    rt::Value userData_;
    rt::vector::DisplayObjectPtr mc_;
    std::shared_ptr<User> user_;
};
