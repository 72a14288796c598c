/*
 * Fills the links that `ApplicationLinks::get()` hands out with callbacks that do no work beyond
 * appending a line of text to one shared list. Callbacks that ask the player something also park
 * the answer functions in a second list, so the code under test goes on only when a test calls one
 * of them. Both lists are static and outlive a single test, which is why `install()` empties them
 * before it fills the links. It has to run before the code under test, and before a test sets
 * links of its own, because it overwrites those it names.
 */
#pragma once
// Journals of the application object's neighbours for tests of the shell: each
// member of `ApplicationLinks` notes its call in order ("promotions.initPromos",
// "messageBox failedToLoadData", ...) and the message boxes stay open with
// their answers, so a test can press them. `install()` puts it in the seam;
// the groups the test wires itself afterwards stay its own.

#include <functional>
#include <string>
#include <vector>

#include "ApplicationLinks.h"
#include "rt/core/Value.h"

namespace testsupport {

struct ApplicationJournal {
    // An open box, oldest first (`second` empty for a one-button box).
    struct Box {
        std::string text;
        // Either one can be empty: a one-button box fills only `first`, the exit question only
        // `second`. Calling the empty one throws `std::bad_function_call`.
        std::function<void()> first, second;
    };

    static std::vector<std::string>& record() {
        static std::vector<std::string> r;
        return r;
    }
    // Nothing takes a box out once it is answered; the list only grows until the next `install()`,
    // so an index stays valid throughout a test.
    static std::vector<Box>& boxes() {
        static std::vector<Box> b;
        return b;
    }

    static void install() {
        record().clear();
        boxes().clear();
        ApplicationLinks& links = ApplicationLinks::get();
        links.lobby.firstUpdateLobby = noting("lobby.firstUpdateLobby");
        links.lobby.updateStatusBar = noting("lobby.updateStatusBar");
        links.lobby.updateChooser = noting("lobby.updateChooser");

        // Only the text is kept; the other strings are dropped. The answer is stored and not
        // called, so whatever waits for it stays pending.
        links.messageBox.show = [](const std::string& text, const std::string&, const std::string&,
                                   std::function<void()> answered) {
            note("messageBox " + text);
            boxes().push_back({text, std::move(answered), nullptr});
        };
        links.messageBox.choose = [](const std::string& text, const std::string&, const std::string&,
                                     const std::string&, std::function<void()> first, std::function<void()> second) {
            note("messageBox " + text);
            boxes().push_back({text, std::move(first), std::move(second)});
        };

        links.busy.show = [](const std::string& action) { note("busy.show " + action); };
        links.busy.hide = [](const std::string& action) { note("busy.hide " + action); };

        links.promotions.initPromos = noting("promotions.initPromos");
        links.promotions.showNextPromo = [](const std::string& place) { note("promotions.showNextPromo " + place); };
        links.promotions.showPromoPopup = [](const std::string& name) { note("promotions.showPromoPopup " + name); };
        // A query gets a fixed answer and leaves no line in the record, so a test can't see from
        // the journal that it was asked.
        links.promotions.likePromoVisible = [] { return false; };

        links.mail.init = noting("mail.init");
        links.mail.autoUpdate = noting("mail.autoUpdate");
        links.mail.updateMessages = [](bool force) {
            note(std::string("mail.updateMessages ") + (force ? "true" : "false"));
        };
        links.mail.parseNotifications = [](const rt::Value& n) { note("mail.parseNotifications " + n.dump()); };
        links.mail.showNextNotification = noting("mail.showNextNotification");
        links.mail.openGiftCenter = [](const std::string& tab) { note("mail.openGiftCenter " + tab); };
        links.mail.showInviteFriends = noting("mail.showInviteFriends");
        links.mail.showScreenshotDialog = noting("mail.showScreenshotDialog");

        links.phone.confirmExit = [](std::function<void()> yes) {
            note("phone.confirmExit");
            // Yes goes into `second` and `first` stays empty, so a test confirms the exit with
            // `second`. The text is fixed here, since the link passes none.
            boxes().push_back({"are_you_sure", nullptr, std::move(yes)});
        };
        links.phone.clientUpdateAvailable = noting("phone.clientUpdateAvailable");
        links.phone.needCriticalUpdate = noting("phone.needCriticalUpdate");
        // The value is ignored, so the line is the same whatever the error was.
        links.phone.onConnectionError = [](const rt::Value&) { note("phone.onConnectionError"); };
        links.phone.onConnectToFacebookError = noting("phone.onConnectToFacebookError");
        links.phone.showChooseBalance = [](const rt::Value& choice) {
            note("phone.showChooseBalance " + choice.dump());
        };
        links.phone.applyAmazonOrientationFix = noting("phone.applyAmazonOrientationFix");

        links.cashier.updateKassa = [](const std::string& mode) { note("cashier.updateKassa " + mode); };
        links.cashier.gameUpdatingVisible = [] { return false; };
    }

private:
    static void note(const std::string& what) { record().push_back(what); }
    // The text is captured by value because the returned function outlives this call's argument.
    static std::function<void()> noting(const std::string& what) {
        return [what] { note(what); };
    }
};

}  // namespace testsupport
