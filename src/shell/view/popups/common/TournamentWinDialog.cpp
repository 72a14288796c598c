/*
 * Keeps a list of won tournaments and offers them one by one through the popup queue until each
 * prize is collected. A win enters the list, an offer queues the dialog, and initialization shows
 * the oldest entry. Collecting removes that entry and credits the player; closing with entries
 * left schedules another offer for the next frame. The list and the reset counter are shared by
 * the whole program, not held by the dialog.
 */
#include "view/popups/common/TournamentWinDialog.h"

#include <algorithm>

#include "Framework.h"
#include "engine/classes/Locale.h"
#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/events/NextFrameEvent.h"
#include "engine/managers/MouseManager.h"
#include "engine/managers/PopupManager.h"
#include "engine/user/User.h"
#include "engine/utils/StringUtils.h"
#include "model/game/slots/tournaments/TournamentModel.h"
#include "rt/core/StaticState.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/TextField.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{TournamentWinDialog::QUALIFIED_NAME, &TournamentWinDialog::instance};

namespace {
// A function-local static is built on first use, so it is ready even for code that runs during
// static initialization.
std::deque<std::shared_ptr<TournamentModel>>& waiting() {
    static std::deque<std::shared_ptr<TournamentModel>> list;
    return list;
}
// Offers wait for the next frame; a reset in between drops them.
uint64_t& generation() {
    static uint64_t g = 0;
    return g;
}
void offerNextFrame() {
    // The number is captured now and compared a frame later: an offer made at generation 4 does
    // nothing if reset() has raised it to 5 by then.
    const uint64_t gen = generation();
    NextFrameEvent([gen] {
        // A null win adds nothing and just tries the offer again.
        if (gen == generation()) TournamentWinDialog::win(nullptr);
    });
}
const rt::StaticState::Join joinReset{"TournamentWinDialog", &TournamentWinDialog::reset};
}  // namespace

TournamentWinDialog::TournamentWinDialog(bool flag) : DialogOf(flag, QUALIFIED_NAME) {
    // Wins that came before the popup queue knew the dialog.
    offerNextFrame();
}

void TournamentWinDialog::reset() {
    waiting().clear();
    ++generation();
}

const std::deque<std::shared_ptr<TournamentModel>>& TournamentWinDialog::unpaid() { return waiting(); }

void TournamentWinDialog::win(const std::shared_ptr<TournamentModel>& won) {
    auto& list = waiting();
    // The same model reported twice is kept once, so it is not offered or paid twice. The
    // comparison is by pointer.
    if (won && std::find(list.begin(), list.end(), won) == list.end()) list.push_back(won);
    offer();
}

void TournamentWinDialog::offer() {
    auto& list = waiting();
    // A prize already handed over needs no dialog.
    std::erase_if(list, [](const std::shared_ptr<TournamentModel>& t) { return !t || !t->wonResult(); });
    // A win stays in the list when the queue does not know the dialog yet; the constructor's own
    // offer picks it up later.
    if (list.empty() || !PopupManager::check(QUALIFIED_NAME)) return;
    if (PopupManager::getIndex(QUALIFIED_NAME) >= 0) return;  // waits in the queue or is on screen
    auto data = std::make_shared<UIContainerData>();
    data->object.set("tournamentModel", list.front()->category());
    PopupManager::showPopup(QUALIFIED_NAME, data);
}

void TournamentWinDialog::initialize(const rt::vector::DisplayObjectPtr& mc,
                                     const std::shared_ptr<rt::vector::Container>& customSprite) {
    PopupDisplayList::initialize(mc, customSprite);
    auto& list = waiting();
    // The list may have changed since the offer was queued, so it is filtered again and the front
    // is taken afresh, not from the popup's data.
    std::erase_if(list, [](const std::shared_ptr<TournamentModel>& t) { return !t || !t->wonResult(); });
    shown_ = list.empty() ? nullptr : list.front();
    auto look = std::dynamic_pointer_cast<rt::vector::Container>(mc);
    if (!look) return;
    // The filter above leaves only models that have a result, so it can be dereferenced here;
    // shown_ keeps the model alive meanwhile.
    const TournamentModel::Result* won = shown_ ? &*shown_->wonResult() : nullptr;
    auto put = [&](const char* name, const std::string& value) {
        if (auto field = std::dynamic_pointer_cast<rt::vector::TextField>(look->getChildByName(name))) {
            Locale::applyText(field, rt::Value(value), true, false);
            field->setMouseEnabled(false);
        }
    };
    put("place1", won ? std::to_string(won->place) : "");
    put("place2", won ? StringUtils::numeralToStringWithSuffixEng(won->place, true) : "");
    put("credits", Locale::formatAmount(won ? static_cast<double>(won->prize) : 0));
    if (auto label = std::dynamic_pointer_cast<rt::vector::TextField>(look->getChildByName("btnTf")))
        label->setMouseEnabled(false);  // clicks on the label reach the button
    if (auto btn = look->getChildByName("btn")) {
        makeButton(btn, false);
        MouseManager::addDefaultMouseListenersForButton(btn, {rt::vector::MouseEvent::CLICK});
        std::weak_ptr<UIContainer> weak = weak_from_this();
        btn->addEventListener(rt::vector::MouseEvent::CLICK, [weak](rt::Event&) {
            if (auto self = std::static_pointer_cast<TournamentWinDialog>(weak.lock())) self->collect();
        });
    }
}

void TournamentWinDialog::onHide(bool fromPopupManager) {
    PopupDisplayList::onHide(fromPopupManager);
    // Only the display reference is dropped; the win itself stays in the list unless collect()
    // removed it.
    shown_ = nullptr;
    // An unpaid prize (closed without Collect, the queue stopped or cleared) comes again.
    if (!waiting().empty()) offerNextFrame();
}

std::string TournamentWinDialog::text(std::string_view name) const {
    auto field = DialogArt::child<rt::vector::TextField>(MC.list, std::string(name));
    return field ? std::string(field->text()) : std::string();
}

void TournamentWinDialog::collect() {
    // A click that arrives after the dialog has hidden must not pay.
    if (!isVisible()) return;
    if (auto t = shown_) {
        // Removed before hide(), so that onHide() finds only other wins to offer. The local copy
        // keeps the model alive after shown_ is cleared.
        std::erase(waiting(), t);
        User& user = Framework::user();
        user.setCredits(user.credits() + static_cast<double>(t->takeWonPrize()));
    }
    hide();
}
