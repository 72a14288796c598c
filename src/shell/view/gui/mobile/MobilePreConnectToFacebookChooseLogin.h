#pragma once
// The balance choice when a guest connects a Facebook account that has a
// balance of its own: both balances side by side, a confirmation, then the
// choice goes to `SocialNetwork::setActiveBalance`. One instance per run.

#include <memory>
#include <string>

#include "rt/core/Value.h"
#include "rt/vector/Sprite.h"

class MobilePreConnectToFacebookChooseLogin : public rt::vector::Sprite {
    struct Key {};

public:
    static constexpr const char* ART = "MobileDialogs_PreConnectToFacebookChooseLogin";
    // The server's offer: {guest: {...}, social: {...}} or nil.
    static inline rt::Value chooseBalance;
    // Keeps the choice and shows the screen on the stage.
    static void showChoice(const rt::Value& choice);

    explicit MobilePreConnectToFacebookChooseLogin(Key);
    static const std::shared_ptr<MobilePreConnectToFacebookChooseLogin>& getInstance();

    // Adds the screen to parent; it is built once it is on the stage.
    void show(const std::shared_ptr<rt::vector::Container>& parent);
    // Forgets the offer and takes the screen off its parent.
    void hide();

    // The tier's name ("BRONZE" .. "BLACK"); "" outside 1 to 7.
    static std::string vipName(int status);
    const rt::vector::DisplayObjectPtr& art() const { return art_; }
    // The presses of the two buttons (each asks for confirmation first).
    void pressGuest();
    void pressSocial();

    static void reset();

private:
    void build();
    void fill(const std::string& panel, const rt::Value& record);
    void confirm(const std::string& balance);
    void choose(const std::string& balance);
    void attach();
    void detach();

    rt::vector::DisplayObjectPtr backdrop_, art_;
};
