/*
 * Gives each callback of the application's neighbours a default and lists those nobody has
 * replaced. The constructor fills the defaults, the start-up wiring overwrites members of the
 * shared instance, and unfilled() compares that instance with a freshly built one, member by
 * member. A new member therefore needs two entries here: a default in the constructor and a line
 * in the list.
 */
#include "ApplicationLinks.h"

#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "rt/core/StaticState.h"

static const rt::StaticState::Join joinReset{"ApplicationLinks", &ApplicationLinks::reset};
// Hands unfilled() to SeamList, through which CompositionRoot gets the names for its report.
static const SeamList::Join joinSeam{"ApplicationLinks", &ApplicationLinks::unfilled};

// Calling an empty std::function throws std::bad_function_call, so each member gets a body;
// callers may then call a link without testing it first.
ApplicationLinks::ApplicationLinks() {
    const auto nothing = [] {};
    lobby.firstUpdateLobby = nothing;
    lobby.updateStatusBar = nothing;
    lobby.updateChooser = nothing;

    // No box to answer: the caller waits, as it would for a player who never presses.
    messageBox.show = [](const std::string&, const std::string&, const std::string&, std::function<void()>) {};
    messageBox.choose = [](const std::string&, const std::string&, const std::string&, const std::string&,
                           std::function<void()>, std::function<void()>) {};

    busy.show = [](const std::string&) {};
    busy.hide = [](const std::string&) {};

    promotions.initPromos = nothing;
    promotions.showNextPromo = [](const std::string&) {};
    promotions.showPromoPopup = [](const std::string&) {};
    // A link that returns something must still answer: false, as nothing is on view.
    promotions.likePromoVisible = [] { return false; };

    mail.init = nothing;
    mail.autoUpdate = nothing;
    mail.updateMessages = [](bool) {};
    mail.parseNotifications = [](const rt::Value&) {};
    mail.showNextNotification = nothing;
    mail.openGiftCenter = [](const std::string&) {};
    mail.showInviteFriends = nothing;
    mail.showScreenshotDialog = nothing;

    // The `yes` function is dropped, so without a real prompt the exit is never confirmed.
    phone.confirmExit = [](std::function<void()>) {};
    phone.clientUpdateAvailable = nothing;
    phone.needCriticalUpdate = nothing;
    // The product suppresses the connection-error message.
    phone.onConnectionError = [](const rt::Value&) {};
    phone.onConnectToFacebookError = nothing;
    phone.showChooseBalance = [](const rt::Value&) {};
    phone.applyAmazonOrientationFix = nothing;

    cashier.updateKassa = [](const std::string&) {};
    cashier.gameUpdatingVisible = [] { return false; };

    webPayments.onTransactTrialpay = [](const rt::Value&) {};
    webPayments.onCloseTrialpay = nothing;
    webPayments.mobilePricepointsLoaded = nothing;
}

std::vector<std::string> ApplicationLinks::unfilled() {
    const ApplicationLinks& now = get();
    // Made by the same constructor, so it holds exactly the defaults, and building it leaves the
    // shared instance alone.
    const ApplicationLinks standIn;
    SeamCheck<ApplicationLinks> c(now, standIn);
// One macro writes the label and both operands, so they cannot drift apart: (lobby, updateChooser)
// gives "lobby.updateChooser", now.lobby.updateChooser and standIn.lobby.updateChooser.
#define SEAM_GROUP_MEMBER(group, member) c.check(#group "." #member, now.group.member, standIn.group.member)
    SEAM_GROUP_MEMBER(lobby, firstUpdateLobby);
    SEAM_GROUP_MEMBER(lobby, updateStatusBar);
    SEAM_GROUP_MEMBER(lobby, updateChooser);
    SEAM_GROUP_MEMBER(messageBox, show);
    SEAM_GROUP_MEMBER(messageBox, choose);
    SEAM_GROUP_MEMBER(busy, show);
    SEAM_GROUP_MEMBER(busy, hide);
    SEAM_GROUP_MEMBER(promotions, initPromos);
    SEAM_GROUP_MEMBER(promotions, showNextPromo);
    SEAM_GROUP_MEMBER(promotions, showPromoPopup);
    SEAM_GROUP_MEMBER(promotions, likePromoVisible);
    SEAM_GROUP_MEMBER(mail, init);
    SEAM_GROUP_MEMBER(mail, autoUpdate);
    SEAM_GROUP_MEMBER(mail, updateMessages);
    SEAM_GROUP_MEMBER(mail, parseNotifications);
    SEAM_GROUP_MEMBER(mail, showNextNotification);
    SEAM_GROUP_MEMBER(mail, openGiftCenter);
    SEAM_GROUP_MEMBER(mail, showInviteFriends);
    SEAM_GROUP_MEMBER(mail, showScreenshotDialog);
    SEAM_GROUP_MEMBER(cashier, updateKassa);
    SEAM_GROUP_MEMBER(cashier, gameUpdatingVisible);
    SEAM_GROUP_MEMBER(phone, confirmExit);
    SEAM_GROUP_MEMBER(phone, clientUpdateAvailable);
    SEAM_GROUP_MEMBER(phone, needCriticalUpdate);
    SEAM_GROUP_MEMBER(phone, onConnectionError);
    SEAM_GROUP_MEMBER(phone, onConnectToFacebookError);
    SEAM_GROUP_MEMBER(phone, showChooseBalance);
    SEAM_GROUP_MEMBER(phone, applyAmazonOrientationFix);
    SEAM_GROUP_MEMBER(webPayments, onTransactTrialpay);
    SEAM_GROUP_MEMBER(webPayments, onCloseTrialpay);
    SEAM_GROUP_MEMBER(webPayments, mobilePricepointsLoaded);
#undef SEAM_GROUP_MEMBER
    // A member left out of the list above would stay on its default without being named here.
    return c.names();
}
