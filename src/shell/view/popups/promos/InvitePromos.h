#pragma once
// The windowless invitation promotions: each opens the invite-friends dialog
// and is completed by the next invitation that succeeds, wherever it was made
// ("invite_friends_slots" always; "invite" for a player with the friends
// permission, enough bingos and a friend without the game).

#include <memory>
#include <string>

#include "engine/display/DialogOf.h"
#include "engine/events/EventDispatcher.h"
#include "view/popups/promos/OffscreenPromo.h"

// What both share: listening for the invitation until one succeeds.
class InviteListeningPromo : public OffscreenPromo {
public:
    InviteListeningPromo(bool flag, std::string qualifiedName) : OffscreenPromo(flag, std::move(qualifiedName)) {}
    ~InviteListeningPromo() override;

    bool listening() const { return static_cast<bool>(token_); }

protected:
    void listenAndOpen();

private:
    void stopListening();
    EventToken token_;
};

class InviteFriendsSlotsPromo : public DialogOf<InviteFriendsSlotsPromo, InviteListeningPromo> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::InviteFriendsSlotsPromo";
    static constexpr const char* CODE = "invite_friends_slots";

    explicit InviteFriendsSlotsPromo(bool flag) : DialogOf(flag, QUALIFIED_NAME) {}
    std::string code() const override { return CODE; }
    bool isConditionsFulfilled(const std::string&) override { return true; }
    void showPromo() override;
};

class InvitePromo : public DialogOf<InvitePromo, InviteListeningPromo> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::InvitePromo";
    static constexpr const char* CODE = "invite";
    static constexpr int MIN_BINGO_DEFAULT = 6;

    explicit InvitePromo(bool flag) : DialogOf(flag, QUALIFIED_NAME) {}
    std::string code() const override { return CODE; }
    bool isConditionsFulfilled(const std::string& place) override;
    void showPromo() override;
    // "minBingoCount" of the record as an integer, else 6.
    int minBingoCount() const;
};
