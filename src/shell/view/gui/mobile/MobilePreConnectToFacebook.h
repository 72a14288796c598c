#pragma once
// The first start's choice between the Facebook login and guest play: the
// language's picture with two invisible press areas over its buttons. The
// screen removes itself from its parent once a choice has succeeded (that is
// what the boot waits for). On a desktop build it takes the guest choice at
// once. A login that gets no answer within CONNECT_WAIT_MS (a device whose
// social SDK never answers) re-arms the screen and says so.

#include <memory>
#include <string>

#include "engine/events/EventDispatcherFW.h"
#include "rt/core/Runtime.h"
#include "rt/core/Value.h"
#include "rt/vector/Sprite.h"
#include "view/popups/PopupTimer.h"

class MobilePreConnectToFacebook : public rt::vector::Sprite {
public:
    // The press areas in the design coordinates of the preloader (1138 x 640).
    struct Area {
        const char* name;
        double x, y, width, height;
    };
    static constexpr Area FACEBOOK{"btnFacebook", 300, 457, 520, 85};
    static constexpr Area GUEST{"btnGuest", 385, 555, 345, 85};
    static constexpr double CONNECT_WAIT_MS = 30000;

    // The art's class for a language ("en" for any without its own).
    static std::string artFor(const std::string& language);

    // Builds the screen; the caller adds it to the display list.
    static std::shared_ptr<MobilePreConnectToFacebook> create();
    MobilePreConnectToFacebook() = default;
    ~MobilePreConnectToFacebook() override;

    const rt::vector::DisplayObjectPtr& connectSelector() const { return art_; }
    const std::shared_ptr<rt::vector::Sprite>& btnFacebook() const { return btnFacebook_; }
    const std::shared_ptr<rt::vector::Sprite>& btnGuest() const { return btnGuest_; }
    bool armed() const { return armed_; }
    bool closing() const { return closing_; }

private:
    void build();
    std::shared_ptr<rt::vector::Sprite> area(const Area& a);
    void arm();
    void disarm();
    void onPress(rt::vector::Sprite* target);
    void connectFacebook();
    void stopWaiting();
    void onChanged();
    void onNotChanged();
    void onChooseBalance(const rt::Value& answer);
    void onConnectTimeout();
    void completeAsGuest();
    void close();
    void closed();

    rt::vector::DisplayObjectPtr art_;
    std::shared_ptr<rt::vector::Sprite> btnFacebook_, btnGuest_;
    bool armed_ = false, closing_ = false, waiting_ = false;
    PopupTimer waitTimer_;
};
