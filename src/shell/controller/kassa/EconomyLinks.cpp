/*
 * Fills each link with its default when the instance is made: some call the real screens and
 * statistics, the rest only log or answer false. Callers such as KassaController go through get()
 * and call the members without checking them, so a replacement must not be left empty.
 */
#include "controller/kassa/EconomyLinks.h"

#include <memory>

#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/mobile/Statistic.h"
#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "rt/core/StaticState.h"
#include "view/gui/common/GamePreloader.h"
#include "view/gui/lobby/StatusBarLobby.h"
#include "view/popups/common/InformationPopup.h"
#include "view/popups/system/Message.h"

namespace {
// These objects register at program start, before any caller exists, so the reset and the list of
// unfilled links need no call from elsewhere.
const rt::StaticState::Join joinReset{"EconomyLinks", &EconomyLinks::reset};
const SeamList::Join joinSeam{"EconomyLinks", &EconomyLinks::unfilled};
}  // namespace

EconomyLinks::EconomyLinks() {
    showBusy = [](const std::string& action) { GamePreloader::preloaderShowForAction(action); };
    hideBusy = [](const std::string& action) { GamePreloader::preloaderHideForAction(action); };
    toast = [](const std::string& text) {
        // The popup stack may not exist; the toast is then dropped.
        if (auto stack = InformationPopup::getInstance()) stack->showInformationPopup(rt::Value(text), "", "", true);
    };
    messageBox = [](const std::string& token) { Message::showMessage(Locale::T(token)); };
    sendStatistic = [](const std::string& method, const rt::Value& data) { Statistic::send(method, data); };
    queueStatistic = [](const std::string& method, const rt::Value& data) {
        Statistic::addEventToQueue(data, Statistic::EVENT_TYPE_SEND, method);
    };
    updateStatusBar = [] {
        // Asks whether the bar exists first, so that a refresh does not create it.
        if (StatusBarLobby::exists()) StatusBarLobby::getInstance()->updateUserInfo();
    };
    showBuyDone = [](const ProductPtr& product, int quantity, const rt::Value&) {
        Debug::log("EconomyLinks - no purchase-success dialog for " + (product ? product->code() : std::string("-")) +
                   " x" + std::to_string(quantity));
    };
    updateSpotterCounters = [] { Debug::log("EconomyLinks - no spotter counters to refresh"); };
    firstTimeBuyerApplies = [] { return false; };
    promoActive = [](const std::string&) { return false; };
    showPromo = [](const std::string& code) { Debug::log("EconomyLinks - no promotions to show " + code); };
}

// Compares the live instance with a freshly built one, whose members hold the defaults. Only the
// five links without a real screen behind them are listed; the others work as they are, so keeping
// their default is no gap.
std::vector<std::string> EconomyLinks::unfilled() {
    const EconomyLinks standIn;
    return SeamCheck<EconomyLinks>(get(), standIn)("showBuyDone", &EconomyLinks::showBuyDone)(
               "updateSpotterCounters", &EconomyLinks::updateSpotterCounters)("firstTimeBuyerApplies",
                                                                              &EconomyLinks::firstTimeBuyerApplies)(
               "promoActive", &EconomyLinks::promoActive)("showPromo", &EconomyLinks::showPromo)
        .names();
}
