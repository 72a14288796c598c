/*
 * Finds the paytable dialog for the game being played and shows or hides it. The rows of
 * machines() are turned by members() into entries that can fetch a dialog or register it with
 * PopupManager. showPaytable() and hidePaytable() take the game id from openGameId() and pass it
 * through memberFor(), so a game without a row gets machine 1's paytable.
 */
#include "view/popups/game/slots/paytables/PaytableDialogRegistry.h"

#include <utility>
#include <vector>

#include "GameFacade.h"
#include "engine/managers/PopupManager.h"
#include "model/game/slots/GameModel.h"
#include "rt/core/StaticState.h"
#include "view/popups/game/slots/paytables/PaytableDialogSB.h"

namespace {
const rt::StaticState::Join joinReset{"PaytableDialogRegistry", &PaytableDialogRegistry::reset};

// Initialised at start-up and used to build the table, so members() must not be called from
// another file's static initialiser.
const std::string kPackage = "view.popups.game.slots.paytables::";
const std::string kRule1 = "scrollContainer|list1|rule1|", kRule2 = "scrollContainer|list1|rule2|";

PaytableDialogSB::Machine row(int id, const char* className, const char* layoutFile, int pages,
                              std::vector<std::string> requiredTexts = {},
                              std::vector<std::string> optionalTexts = {}) {
    return {id, kPackage + className, layoutFile, pages, std::move(requiredTexts), std::move(optionalTexts)};
}

// Names, layouts and page counts repeat those of the PaytableDialog classes and must agree with
// them. The text paths match those classes' restyle() calls: required where they pass true,
// optional where they do not.
const std::vector<PaytableDialogSB::Machine>& machines() {
    static const std::vector<PaytableDialogSB::Machine> table = {
        row(1, "PaytableDialog1SB", "paytable1_json", 6),
        row(2, "PaytableDialog2SB", "paytable2_json", 4),
        row(3, "PaytableDialog3SB", "paytable3_json", 4),
        row(4, "PaytableDialog4SB", "paytable4_json", 5, {}, {kRule1 + "desc4", kRule1 + "desc5"}),
        row(5, "PaytableDialog5SB", "paytable5_json", 4, {}, {kRule1 + "desc4"}),
        row(6, "PaytableDialog6SB", "paytable6_json", 4, {}, {kRule1 + "desc4"}),
        row(7, "PaytableDialog7SB", "paytable7_json", 3),
        row(8, "PaytableDialog8SB", "paytable8_json", 4),
        row(9, "PaytableDialog9SB", "paytable9_json", 6),
        row(10, "PaytableDialog10SB", "paytable10_json", 5),
        row(11, "PaytableDialog11SB", "paytable11_json", 6),
        row(12, "PaytableDialog12SB", "paytable12_json", 5, {kRule1 + "desc4"}),
        row(13, "PaytableDialog13SB", "paytable13_json", 6),
        row(14, "PaytableDialog14SB", "paytable14_json", 5, {kRule2 + "desc1", kRule2 + "desc2"}),
        row(17, "PaytableDialog17SB", "paytable17_json", 5),
        row(19, "PaytableDialog19SB", "paytable19_json", 4),
        row(25, "PaytableDialog25SB", "paytable25_json", 4),
    };
    return table;
}

// The currentGameId hook wins when set; otherwise the model decides, and without a model the id is
// 1.
int openGameId() {
    if (PaytableDialogRegistry::currentGameId) return PaytableDialogRegistry::currentGameId();
    GameModel* m = GameFacade::model();
    return m ? m->currentGameId() : 1;
}
}  // namespace

const std::map<int, PaytableDialogRegistry::Member>& PaytableDialogRegistry::members() {
    static const std::map<int, Member> table = [] {
        std::map<int, Member> m;
        for (const auto& machine : machines()) {
            // Holds a reference to the row, which stays valid because the table is static and
            // never changes.
            auto instance = [&machine] { return UIContainer::Ptr(PaytableDialogSB::getInstance(machine)); };
            auto add = [&machine, instance] { PopupManager::addPopup(machine.qualifiedName, instance); };
            m[machine.id] = {machine.qualifiedName, add, instance};
        }
        return m;
    }();
    return table;
}

void PaytableDialogRegistry::reset() { currentGameId = nullptr; }

// For example 12 stays 12, but 15 has no row and becomes 1. Row 1 must therefore stay, or the at()
// calls below would throw.
int PaytableDialogRegistry::memberFor(int gameId) { return members().count(gameId) ? gameId : 1; }

std::string PaytableDialogRegistry::classFor(int gameId) { return members().at(memberFor(gameId)).qualifiedName; }

void PaytableDialogRegistry::showPaytable() {
    const auto& member = members().at(memberFor(openGameId()));
    // Registers the dialog only when PopupManager does not know its name yet, so reopening does
    // not add it again.
    if (!PopupManager::check(member.qualifiedName) && !PopupManager::getPopup(member.qualifiedName)) member.add();
    PopupManager::showPopup(member.qualifiedName);
}

// Picks the dialog by the current game id, so call it before the game changes.
void PaytableDialogRegistry::hidePaytable() {
    const auto& member = members().at(memberFor(openGameId()));
    auto dialog = std::dynamic_pointer_cast<PaytableDialogSB>(member.instance());
    if (dialog && dialog->isShow) dialog->hide();
}
