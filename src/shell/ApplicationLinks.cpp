#include "ApplicationLinks.h"

#include "rt/core/StaticState.h"

static const rt::StaticState::Join joinReset{"ApplicationLinks", &ApplicationLinks::reset};

namespace {
void note(const std::string& what) { ApplicationLinks::record().push_back(what); }
std::function<void()> noting(const std::string& what) {
    return [what] { note(what); };
}
}  // namespace

ApplicationLinks& ApplicationLinks::get() {
    static ApplicationLinks links;
    return links;
}

std::vector<std::string>& ApplicationLinks::record() {
    static std::vector<std::string> r;
    return r;
}

std::vector<ApplicationLinks::Box>& ApplicationLinks::boxes() {
    static std::vector<Box> b;
    return b;
}

void ApplicationLinks::reset() {
    get() = ApplicationLinks();
    record().clear();
    boxes().clear();
}

ApplicationLinks::ApplicationLinks() {
    lobby.firstUpdateLobby = noting("lobby.firstUpdateLobby");
    lobby.updateStatusBar = noting("lobby.updateStatusBar");
    lobby.updateChooser = noting("lobby.updateChooser");

    messageBox.show = [](const std::string& text, const std::string&, const std::string&,
                         std::function<void()> answered) {
        note("messageBox " + text);
        boxes().push_back({text, std::move(answered), nullptr});
    };
    messageBox.choose = [](const std::string& text, const std::string&, const std::string&, const std::string&,
                           std::function<void()> first, std::function<void()> second) {
        note("messageBox " + text);
        boxes().push_back({text, std::move(first), std::move(second)});
    };

    busy.show = [](const std::string& action) { note("busy.show " + action); };
    busy.hide = [](const std::string& action) { note("busy.hide " + action); };

    promotions.initPromos = noting("promotions.initPromos");
    promotions.showNextPromo = [](const std::string& place) { note("promotions.showNextPromo " + place); };
    promotions.showPromoPopup = [](const std::string& name) { note("promotions.showPromoPopup " + name); };
    promotions.likePromoVisible = [] { return false; };

    mail.init = noting("mail.init");
    mail.autoUpdate = noting("mail.autoUpdate");
    mail.updateMessages = [](bool force) { note(std::string("mail.updateMessages ") + (force ? "true" : "false")); };
    mail.parseNotifications = [](const rt::Value& n) { note("mail.parseNotifications " + n.dump()); };
    mail.showNextNotification = noting("mail.showNextNotification");
    mail.openGiftCenter = [](const std::string& tab) { note("mail.openGiftCenter " + tab); };
    mail.showInviteFriends = noting("mail.showInviteFriends");
    mail.showScreenshotDialog = noting("mail.showScreenshotDialog");

    phone.confirmExit = [](std::function<void()> yes) {
        note("phone.confirmExit");
        boxes().push_back({"are_you_sure", nullptr, std::move(yes)});
    };
    phone.clientUpdateAvailable = noting("phone.clientUpdateAvailable");
    phone.needCriticalUpdate = noting("phone.needCriticalUpdate");
    // The product suppresses the connection-error message.
    phone.onConnectionError = [](const rt::Value&) { note("phone.onConnectionError"); };
    phone.onConnectToFacebookError = noting("phone.onConnectToFacebookError");
    phone.showChooseBalance = [](const rt::Value& choice) { note("phone.showChooseBalance " + choice.dump()); };
    phone.applyAmazonOrientationFix = noting("phone.applyAmazonOrientationFix");

    cashier.updateKassa = [](const std::string& mode) { note("cashier.updateKassa " + mode); };
    cashier.showBuyDone = [](const rt::Value& product, int quantity) {
        note("cashier.showBuyDone " + product.get("code").toString() + " x" + std::to_string(quantity));
    };
    cashier.showBuyFailed = [](const rt::Value& product, int quantity) {
        note("cashier.showBuyFailed " + product.get("code").toString() + " x" + std::to_string(quantity));
    };
    cashier.gameUpdatingVisible = [] { return false; };
}
