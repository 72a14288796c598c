#pragma once
// What the application object drives of its neighbours, one group per
// neighbour: the lobby's views (status bar, machine chooser), the message box,
// the busy indicator and the phone's prompts (filled by
// application::installLinks with the system dialogs and the boot's boxes),
// the mail box and its server notifications (MessageCenter::install,
// Notifications::install), and the parts the program does not build: the
// promotions, the gift center, invitations and screenshots, and the cashier. Where nothing
// installs a group, the defaults below are the narrowest working thing:
// nothing shows and a box is never answered (tests install a journal of
// their own). reset() restores them.

#include <functional>
#include <string>
#include <vector>

#include "framework/SeamInstance.h"
#include "rt/core/Value.h"

class ApplicationLinks : public SeamInstance<ApplicationLinks> {
public:
    // The lobby's views: its first refresh, the status bar's player texts and
    // the machine chooser's marks.
    struct LobbyViews {
        std::function<void()> firstUpdateLobby;
        std::function<void()> updateStatusBar;
        std::function<void()> updateChooser;
    } lobby;

    // The message box: a text, a title and one button; the button and the
    // closing both run `answered`. Tokens are handed as they are.
    struct MessageBox {
        std::function<void(const std::string& text, const std::string& title, const std::string& button,
                           std::function<void()> answered)>
            show;
        // Two answers: `first` (its label) or `second`; closing the box counts as `first`.
        std::function<void(const std::string& text, const std::string& title, const std::string& firstLabel,
                           const std::string& secondLabel, std::function<void()> first, std::function<void()> second)>
            choose;
    } messageBox;

    // The busy indicator, by action name.
    struct Busy {
        std::function<void(const std::string& action)> show;
        std::function<void(const std::string& action)> hide;
    } busy;

    // The promotions.
    struct Promotions {
        std::function<void()> initPromos;
        std::function<void(const std::string& place)> showNextPromo;
        std::function<void(const std::string& name)> showPromoPopup;
        std::function<bool()> likePromoVisible;
    } promotions;

    // The mail box, server notifications, gifts and invitations.
    struct Mail {
        std::function<void()> init;
        std::function<void()> autoUpdate;
        std::function<void(bool force)> updateMessages;
        std::function<void(const rt::Value& notifications)> parseNotifications;
        std::function<void()> showNextNotification;
        std::function<void(const std::string& tab)> openGiftCenter;
        std::function<void()> showInviteFriends;
        std::function<void()> showScreenshotDialog;
    } mail;

    // The cashier.
    struct Cashier {
        std::function<void(const std::string& mode)> updateKassa;
        std::function<bool()> gameUpdatingVisible;
    } cashier;

    // The phone build's start-up messages and screens: the exit question, the
    // update prompts, the connection and login-failure messages, the balance
    // choice screen and the orientation fix of Amazon devices.
    struct Phone {
        std::function<void(std::function<void()> yes)> confirmExit;
        std::function<void()> clientUpdateAvailable;
        std::function<void()> needCriticalUpdate;
        std::function<void(const rt::Value& event)> onConnectionError;
        std::function<void()> onConnectToFacebookError;
        std::function<void(const rt::Value& chooseBalance)> showChooseBalance;
        std::function<void()> applyAmazonOrientationFix;
    } phone;

    // The web build's payments: the offer wall's transaction and close (the
    // host page's "onTransactTrialpay" and "onCloseTrialpay") and the phone
    // price points' arrival.
    struct WebPayments {
        std::function<void(const rt::Value& offer)> onTransactTrialpay;
        std::function<void()> onCloseTrialpay;
        std::function<void()> mobilePricepointsLoaded;
    } webPayments;

    // The members still holding their stand-in (logged at start in debug builds).
    static std::vector<std::string> unfilled();

private:
    friend class SeamInstance<ApplicationLinks>;
    ApplicationLinks();
};
