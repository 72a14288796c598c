/*
 * Lets a permitted player pick where the reels stop on the next spin. initialize copies the open
 * machine's strips and chooses starting stops, the arrows move one stop at a time and redraw its
 * slots, and OK checks everything again before handing the stops to the model. Accepted stops are
 * remembered with their machine outside the dialog, so a later dialog for the same machine opens
 * on them until reset clears them.
 */
#include "view/popups/game/slots/SpinResultTestDialog.h"

#include "GameFacade.h"
#include "engine/debug/Debug.h"
#include "engine/display/DialogClasses.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/HallModel.h"
#include "rt/core/StaticState.h"
#include "rt/vector/Container.h"
#include "view/popups/game/slots/SpinTestDialog.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{SpinResultTestDialog::QUALIFIED_NAME,
                                            [] { return UIContainer::getInstance<SpinResultTestDialog>(); }};

namespace {
struct Memory {
    // Empty until the first accepted OK; an empty optional equals no machine id, so nothing is
    // restored before then.
    std::optional<int> machine;
    std::vector<int> stops;
};
// The static is built on first use, so it is ready even if called while other statics are still
// being set up.
Memory& memory() {
    static Memory m;
    return m;
}
const rt::StaticState::Join joinReset{"SpinResultTestDialog", &SpinResultTestDialog::reset};
}  // namespace

void SpinResultTestDialog::reset() {
    memory() = Memory{};
    modelOverride = nullptr;
}

const std::optional<int>& SpinResultTestDialog::rememberedMachine() { return memory().machine; }
const std::vector<int>& SpinResultTestDialog::rememberedStops() { return memory().stops; }

SpinResultTestDialog::SpinResultTestDialog(bool flag) : PopupDisplayList(flag, QUALIFIED_NAME) {
    sourceClasses.push_back(SYMBOL);
}

SpinResultTestDialog::~SpinResultTestDialog() { detach(); }

// The override wins over the facade's model, and reset drops it again.
GameModel* SpinResultTestDialog::model() const { return modelOverride ? modelOverride : GameFacade::model(); }

// Needs one stop per strip, each within that strip. With three strips of 20, {0, 19, 5} fits and
// {0, 20, 5} does not; an empty strip fits no stop, and an empty set is refused.
bool SpinResultTestDialog::fits(const std::vector<int>& stops, const std::vector<std::vector<int>>& strips) {
    if (stops.size() != strips.size() || stops.empty()) return false;
    for (size_t r = 0; r < stops.size(); ++r)
        if (stops[r] < 0 || static_cast<size_t>(stops[r]) >= strips[r].size()) return false;
    return true;
}

// Walks the names between the bars: "reels|btn_up_1" finds "reels" in the look, then "btn_up_1"
// inside it. Null as soon as a name is missing or a step is no container.
rt::vector::DisplayObjectPtr SpinResultTestDialog::element(const std::string& path) const {
    rt::vector::DisplayObjectPtr at = MC.list;
    size_t start = 0;
    while (at && start <= path.size()) {
        size_t bar = path.find('|', start);
        auto* c = dynamic_cast<rt::vector::Container*>(at.get());
        at = c ? c->getChildByName(path.substr(start, bar == std::string::npos ? std::string::npos : bar - start))
               : nullptr;
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return at;
}

void SpinResultTestDialog::initialize(const rt::vector::DisplayObjectPtr& mc,
                                      const std::shared_ptr<rt::vector::Container>& customSprite) {
    PopupDisplayList::initialize(mc, customSprite);
    if (!MC.list) return;
    // Clears the handlers of an earlier look, so that one click does not step a reel twice.
    detach();
    auto on = [this](const std::string& path, std::function<void()> fn) {
        handlers_.click(element(path), alive_, std::move(fn));
    };
    on("btn_ok", [this] { onOk(); });
    on("btn_red_close", [this] { hide(); });
    for (int r = 1; r <= SHOWN_REELS; ++r)
        for (bool up : {true, false}) {
            const std::string name = std::string(up ? "btn_up_" : "btn_down_") + std::to_string(r);
            // The reel is the number after the last "_" of the arrow's name.
            const int reel = std::stoi(name.substr(name.rfind('_') + 1));
            on("reels|" + name, [this, reel, up] { step(reel, up); });
        }
    GameModel* m = model();
    // Tested here and again in onOk, because the permission or the open machine may change while
    // the picker is up.
    if (!SpinTestDialog::playerAllowed() || !m || !m->currentHallModel()) {
        Debug::warn(m ? "SpinResultTestDialog - only for administrators and testers"
                      : "SpinResultTestDialog - no machine is open");
        hide();
        return;
    }
    strips_ = m->reelsConfig();
    stops_.assign(strips_.size(), START_STOP);
    // With fewer strips than the picker shows, the parts of reel 4 are hidden; otherwise the whole
    // group is shifted to make room.
    if (strips_.size() < SHOWN_REELS) {
        for (const char* n : {"reels|slot_10", "reels|btn_up_4", "reels|btn_down_4"})
            if (auto e = element(n)) e->setVisible(false);
    } else if (auto reels = element("reels")) {
        reels->setX(reels->x() - FOUR_REELS_SHIFT);
    }
    // A short strip starts at its last position rather than off it.
    for (size_t r = 0; r < stops_.size(); ++r)
        if (!strips_[r].empty() && static_cast<size_t>(stops_[r]) >= strips_[r].size())
            stops_[r] = static_cast<int>(strips_[r].size()) - 1;
    const Memory& mem = memory();
    const int id = m->currentHallModel()->id();
    // Remembered stops are taken over as a whole or not at all, so the picker never mixes them
    // with starting stops.
    if (mem.machine == id && !mem.stops.empty()) {
        if (fits(mem.stops, strips_))
            stops_ = mem.stops;
        else
            Debug::warn("SpinResultTestDialog - the remembered stops no longer fit machine " + std::to_string(id));
    }
    for (int r = 1; r <= std::min<int>(SHOWN_REELS, static_cast<int>(strips_.size())); ++r) showReel(r);
}

void SpinResultTestDialog::showReel(int reel) {
    const size_t r = static_cast<size_t>(reel - 1);
    if (r >= strips_.size() || r >= stops_.size()) return;
    const auto& strip = strips_[r];
    auto put = [this](int slot, const std::string& text) {
        if (auto f = std::dynamic_pointer_cast<rt::vector::TextField>(element("reels|slot_" + std::to_string(slot))))
            f->setText(text);
    };
    if (strip.empty()) return;
    const int n = static_cast<int>(strip.size());
    const int p = stops_[r];
    // Wraps round both ends of the strip: with n = 20, i = -1 gives 19 and i = 20 gives 0. The
    // extra + n is needed because % keeps the minus sign.
    auto at = [&](int i) { return std::to_string(strip[static_cast<size_t>(((i % n) + n) % n)]); };
    // Reel 4 has a single slot and shows only the stop itself, without its neighbours.
    if (reel == 4) {
        put(10, at(p));
        return;
    }
    // Three slots per reel: reel 2 starts at slot 4, so slots 4, 5 and 6 show the positions
    // before, at and after the stop.
    const int first = (reel - 1) * 3 + 1;
    put(first, at(p - 1));
    put(first + 1, at(p));
    put(first + 2, at(p + 1));
}

void SpinResultTestDialog::step(int reel, bool up) {
    const size_t r = static_cast<size_t>(reel - 1);
    if (reel < 1 || reel > SHOWN_REELS || r >= strips_.size() || strips_[r].empty()) return;
    const int n = static_cast<int>(strips_[r].size());
    // Up goes to the previous position and down to the next, wrapping at the ends: with 20
    // positions, up from 0 gives 19 and down from 19 gives 0.
    stops_[r] = up ? (stops_[r] == 0 ? n - 1 : stops_[r] - 1) : (stops_[r] + 1 >= n ? 0 : stops_[r] + 1);
    showReel(reel);
}

void SpinResultTestDialog::onOk() {
    GameModel* m = model();
    if (!SpinTestDialog::playerAllowed() || !m || !m->currentHallModel()) {
        Debug::warn("SpinResultTestDialog - OK refused: not an administrator or no machine open");
        hide();
        return;
    }
    // The strips may have changed since the picker was built.
    if (m->reelsConfig() != strips_ || !fits(stops_, strips_)) {
        Debug::error("SpinResultTestDialog - the stops do not fit the machine's reels; nothing forced");
        // Returns without hiding, so the picker stays open and neither the model nor the
        // remembered stops change.
        return;
    }
    m->setNextResult(stops_);
    // Remembered only after the model has received the stops, so a refused choice is never offered
    // again.
    memory().machine = m->currentHallModel()->id();
    memory().stops = stops_;
    hide();
}

void SpinResultTestDialog::detach() { handlers_.removeAll(); }

void SpinResultTestDialog::onHide(bool fromPopupManager) {
    PopupDisplayList::onHide(fromPopupManager);
    // The buttons stop acting once the dialog is hidden; initialize connects them anew.
    detach();
}
