/*
 * Shows one of three panel states, chosen in update() from the connection and the tournament's
 * pause, and fills the visible one. Tournament and bet events run the whole refresh, while the
 * timer event rewrites only the time text. The helpers accept missing layout elements and do
 * nothing for them, so a layout may leave parts out. Refreshing stops once disposed_ is set, and
 * handlers also check alive_ before they touch the object.
 */
#include "slots/game/panels/tournament/TournamentView.h"

#include <cmath>

#include "Framework.h"
#include "FrameworkGpu.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/display/layoutbuilder/LayoutFiles.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "engine/transport/HttpChecker.h"
#include "engine/user/User.h"
#include "engine/utils/StringUtils.h"
#include "model/common/Settings.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/tournaments/TournamentManager.h"
#include "model/game/slots/tournaments/TournamentModel.h"
#include "model/game/slots/tournaments/TournamentUser.h"
#include "rt/core/StaticState.h"
#include "rt/scene/Image.h"
#include "slots/utils/TextFieldAnim.h"

namespace {
std::string panelLayout() { return LayoutFiles::text(TournamentView::LAYOUT).value_or(""); }
constexpr bool kAvailable = true;  // the panel is on in this product
}  // namespace

// While this is empty, picture() uses the sources manager; reset() brings that default back.
std::function<void(const rt::SpritePtr&, const std::string&)> TournamentView::loadPicture;

void TournamentView::reset() { loadPicture = nullptr; }
static const rt::StaticState::Join joinReset{"TournamentView", &TournamentView::reset};

TournamentView::TournamentView(GameModel& model)
    : UISpriteSB(panelLayout(), true, std::string(LAYOUT) + "_json"), model_(model) {
    setName("tournamentPanel");
    if (!MC) MC = rt::make<rt::Sprite>();
    addChild(MC);
    normal_ = std::dynamic_pointer_cast<rt::Sprite>(element("normal"));
    win_ = std::dynamic_pointer_cast<rt::Sprite>(element("win"));
    connect_ = std::dynamic_pointer_cast<rt::Sprite>(element("connect"));
    notEnabled_ = std::dynamic_pointer_cast<rt::Sprite>(element("notEnabled"));
    setTokens(MC, "title", "t|TOURNAMENT");
    setTokens(win_, "desc1", "t|tournamentDesc2");
    setTokens(win_, "desc2", "t|tournamentDesc3");
    setTokens(win_, "desc3", "t|tournamentDesc4");
    setTokens(connect_, "desc1", "t|tournamentDesc5");
    // Runs before the listeners are added, so the panel has its correct state without waiting for
    // an event.
    update();
    std::weak_ptr<bool> alive = alive_;
    auto refresh = [this, alive](const FwEvent&) {
        if (!alive.expired()) update();
    };
    completeToken_ = Framework::addEventListener(ApplicationEventType::TOURNAMENT_COMPLETE, refresh);
    updateToken_ = Framework::addEventListener(ApplicationEventType::TOURNAMENT_UPDATE, refresh);
    betToken_ = Framework::addEventListener(ApplicationEventType::USER_BET_UPDATE, refresh);
    timerToken_ =
        Framework::addEventListener(ApplicationEventType::TOURNAMENT_TIMER_CHANGE, [this, alive](const FwEvent&) {
            if (!alive.expired()) updateTimer();
        });
}

TournamentView::~TournamentView() { dispose(); }

// The negated comparison also catches NaN, which would pass a plain test for 0 or less.
std::string TournamentView::timeText(double seconds) {
    if (!(seconds > 0)) return "";
    return StringUtils::getTimeString(seconds, "*mm*:*ss*").value_or("");
}

// A path that is missing or does not lead to a text field reads as an empty string.
std::string TournamentView::textOf(const std::string& path) const {
    auto t = std::dynamic_pointer_cast<rt::TextField>(element(path));
    return t ? t->text() : "";
}

// Passes a plain string for values already formatted, such as prizes and places, whereas
// setTokens() passes an array that Locale resolves. The path is looked up below root, so equal
// names in different rows do not collide.
void TournamentView::setText(const rt::DisplayObjectPtr& root, const std::string& path, const std::string& text) const {
    if (!root) return;
    if (auto t = std::dynamic_pointer_cast<rt::TextField>(UISpriteSB::getDialogElement(path, root)))
        Locale::applyText(t, rt::Value(text));
}

void TournamentView::setTokens(const rt::DisplayObjectPtr& root, const std::string& path,
                               const std::string& item) const {
    if (!root) return;
    if (auto t = std::dynamic_pointer_cast<rt::TextField>(UISpriteSB::getDialogElement(path, root)))
        Locale::applyText(t, rt::Value::array({item}));
}

void TournamentView::setVip(const rt::SpritePtr& vip, const std::string& texture) const {
    if (!vip) return;
    vip->setVisible(true);
    // Measured before the children are removed, because an emptied sprite has no size of its own.
    // The new image is then stretched to the old badge's size, and textures of differing sizes
    // fill the same spot.
    double w = vip->width(), h = vip->height();
    while (vip->numChildren() > 0) vip->removeChildAt(0, true);
    auto tex = FrameworkGpu::assetManager ? FrameworkGpu::assetManager->getTexture(texture) : nullptr;
    // Without a texture the holder stays visible but empty.
    if (!tex) return;
    auto img = rt::make<rt::Image>(tex);
    if (w > 0 && h > 0) {
        img->setWidth(w);
        img->setHeight(h);
    }
    vip->addChild(img);
}

// An empty photo path leaves the holder as it is. A load that throws is only logged, so one bad
// picture does not stop update() from filling the remaining rows.
void TournamentView::picture(const std::string& holderPath, const std::string& photo) const {
    auto holder = std::dynamic_pointer_cast<rt::Sprite>(element(holderPath));
    if (!holder || photo.empty()) return;
    try {
        if (loadPicture)
            loadPicture(holder, photo);
        else
            SourcesManager::getInstance().getImage(holder, photo, true, false, false, nullptr, Settings::MOBILE);
    } catch (const std::exception&) {
        Debug::log("TournamentViev::avatar getImage trouble");
    }
}

void TournamentView::update() {
    if (disposed_) return;
    auto tournament = TournamentManager::getInstance().getTournament();
    bool online = HttpChecker::connectionAvailable();
    // With no tournament this is false, so an online player then sees the normal state.
    bool paused = tournament && tournament->isOnTimeout();
    // The three conditions exclude each other: online and paused gives win, online and not paused
    // gives normal, offline gives connect.
    if (win_) win_->setVisible(kAvailable && paused && online);
    if (normal_) normal_->setVisible(kAvailable && !paused && online);
    if (connect_) connect_->setVisible(kAvailable && !online);
    if (notEnabled_) notEnabled_->setVisible(!kAvailable);
    // Past this point tournament data is needed; without it only the visibility changes and the
    // texts keep their last values.
    if (!online || !tournament) return;
    User& player = Framework::user();
    if (paused) {
        picture("win|ava", player.photo());
        if (const TournamentUser* me = tournament->user())
            setText(win_, "pos", StringUtils::numeralToStringWithSuffixEng(me->pos()));
    } else if (normal_) {
        // All three blocks are hidden before one is shown, because the category may have changed
        // since the last refresh. Category 2 leaves only "prize2" visible, and a category without
        // a block shows none.
        for (int c = 1; c <= 3; ++c)
            if (auto p = UISpriteSB::getDialogElement("prize" + std::to_string(c), normal_)) p->setVisible(false);
        auto block = UISpriteSB::getDialogElement("prize" + std::to_string(tournament->category()), normal_);
        if (block) {
            block->setVisible(true);
            setText(block, "prize", TextFieldAnim::grouped(tournament->prize()));
            setTokens(block, "bet", "tex|tournamentDesc^" + TextFieldAnim::grouped(tournament->topBet()));
        }
        auto rows = tournament->getUsersToDisplay();
        // Layout names count from 1 and the list from 0, so "info1" takes rows[0]. With two users,
        // "info3" is hidden and skipped.
        for (size_t i = 0; i < 3; ++i) {
            const std::string n = std::to_string(i + 1);
            auto row = UISpriteSB::getDialogElement("info" + n, normal_);
            if (!row) continue;
            row->setVisible(i < rows.size());
            if (i >= rows.size()) continue;
            const TournamentUser* u = rows[i];
            // Compares addresses, not ids: the player's row is recognised because the list holds
            // the same object that user() returns.
            bool mine = u == tournament->user();
            setTokens(row, "desc1", "t|tournamentPoints");
            setText(row, "desc2", TextFieldAnim::grouped(static_cast<double>(u->points())));
            auto top = UISpriteSB::getDialogElement("top", row), userTop = UISpriteSB::getDialogElement("userTop", row);
            // Both place labels get the same text and only one is shown, "userTop" in the player's
            // own row and "top" in the others.
            setText(row, "top", "#" + std::to_string(u->pos()));
            setText(row, "userTop", "#" + std::to_string(u->pos()));
            if (top) top->setVisible(!mine);
            if (userTop) userTop->setVisible(mine);
            auto vip = std::dynamic_pointer_cast<rt::Sprite>(UISpriteSB::getDialogElement("vip", row));
            // Only the player's own status is read from the model; other rows get the "vip1"
            // texture. Their photo likewise comes from the tournament entry, while the player's
            // comes from the user.
            setVip(vip, mine ? "vip" + std::to_string(model_.vipStatus()) : "vip1");
            picture("normal|ava" + n, mine ? player.photo() : u->photo());
            if (auto rank = UISpriteSB::getDialogElement("winToRank", row)) {
                // Both conditions must hold: place 100 with 0 points shows the winToRank text in
                // place of "#100" and the badge, while place 100 with 5 points keeps them. This
                // has to follow the lines above, which make the label and badge visible again on
                // each refresh and so undo the hiding once points arrive.
                bool fresh = mine && u->pos() == 100 && u->points() == 0;
                rank->setVisible(fresh);
                if (fresh) {
                    setTokens(row, "winToRank", "t|winToRank");
                    if (top) top->setVisible(false);
                    if (userTop) userTop->setVisible(false);
                    if (vip) vip->setVisible(false);
                }
            }
        }
    }
    // Each state has its own timer field, so the one just switched to is filled now and not at the
    // next timer event.
    updateTimer();
}

void TournamentView::updateTimer() {
    if (disposed_) return;
    auto tournament = TournamentManager::getInstance().getTournament();
    // Offline, the last time text stays untouched.
    if (!tournament || !HttpChecker::connectionAvailable()) return;
    // When no time is left the text is empty, which blanks the field.
    std::string t = timeText(tournament->timeLeft());
    if (tournament->isOnTimeout())
        setText(win_, "timer", t);
    else
        setText(normal_, "timer", t);
}

void TournamentView::dispose() {
    if (disposed_) return;
    // Set first, so an update arriving during the teardown returns at once. The destructor calls
    // dispose() too, and the flag makes that second call do nothing.
    disposed_ = true;
    if (completeToken_) Framework::removeEventListener(ApplicationEventType::TOURNAMENT_COMPLETE, completeToken_);
    if (updateToken_) Framework::removeEventListener(ApplicationEventType::TOURNAMENT_UPDATE, updateToken_);
    if (betToken_) Framework::removeEventListener(ApplicationEventType::USER_BET_UPDATE, betToken_);
    if (timerToken_) Framework::removeEventListener(ApplicationEventType::TOURNAMENT_TIMER_CHANGE, timerToken_);
    completeToken_ = updateToken_ = betToken_ = timerToken_ = {};
    rt::Sprite::dispose();
}
