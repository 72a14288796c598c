/*
 * Runs the players board as a combination of period, circle and subtype, where each change ends in
 * a request and each reply in onRows. initialize builds the artwork, list and tabs while onScreen_
 * is false, so the tab handlers it triggers do not ask for data. show then completes the opening
 * once per initialize and loads the circle. The prize box depends on period, circle, the user's
 * league and a separate prize reply, so updatePrizeBox runs after either kind of reply. onHide
 * drops list and tabs, while circle and prize data remain for the next opening.
 */
#include "view/popups/common/leaderboard/TopBingos.h"

#include <cmath>

#include "Framework.h"
#include "GameApi.h"
#include "engine/classes/Locale.h"
#include "engine/display/DialogClasses.h"
#include "engine/effects/ListWithScrolling.h"
#include "engine/managers/PopupManager.h"
#include "engine/managers/ResourceManager.h"
#include "engine/user/User.h"
#include "engine/utils/Time.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/TextField.h"
#include "view/popups/common/leaderboard/LeaderboardInfoDialog.h"
#include "view/popups/common/leaderboard/LeaderboardsController.h"
#include "view/popups/common/leaderboard/LeaguesInfoDialog.h"
#include "view/popups/common/leaderboard/PlaceMarks.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{TopBingos::QUALIFIED_NAME, &TopBingos::instance};

namespace {
constexpr double DAY = 86400;

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Null for anything that is not a movie clip, also for a missing part, so callers test the result
// before they move frames.
rt::vector::MovieClip* clipOf(const rt::vector::DisplayObjectPtr& o) {
    return dynamic_cast<rt::vector::MovieClip*>(o.get());
}

// Sizes a label to its text + 5.
double fitLabel(const rt::vector::DisplayObjectPtr& o) {
    auto* field = dynamic_cast<rt::vector::TextField*>(o.get());
    if (!field) return 0;
    field->setWidth(field->textWidth() + 5);
    return field->width();
}
}  // namespace

TopBingos::TopBingos(bool flag) : DialogOf(flag, QUALIFIED_NAME) {}

void TopBingos::afterConstruction() {
    LeaderboardPopup::afterConstruction();
    // The row comes with the dialog's own movie.
    addSourceClass(ROW_SYMBOL);
}

// Example: 90061 s is day 1 plus 3661 s, which leaves 82739 s, so 22 hours and 58 minutes. That
// day is a Friday (5), so the weekly form adds 6 - 5 = 1 day.
TopBingos::Countdown TopBingos::countdownAt(bool weekly, double unixSeconds) {
    Countdown c;
    const double day = std::floor(unixSeconds / DAY);
    const double intoDay = unixSeconds - day * DAY;
    // Runs from 86400 at midnight down to 1. The full day would read 24:00, so the next two lines
    // show it as 23 hours and 59 minutes.
    const int left = static_cast<int>(DAY - std::floor(intoDay));
    c.hours = std::min(23, left / 3600);
    c.minutes = left / 3600 > 23 ? 59 : (left % 3600) / 60;
    // 1 January 1970 was a Thursday (4); Sunday is 0.
    const int weekday = static_cast<int>(std::fmod(std::fmod(day + 4, 7) + 7, 7));
    c.days = weekly ? 6 - weekday : 0;
    return c;
}

void TopBingos::initialize(const rt::vector::DisplayObjectPtr& mc,
                           const std::shared_ptr<rt::vector::Container>& customSprite) {
    // Must be off before the tabs are built below, because adding and selecting tabs runs onDaily
    // and onWeekly.
    onScreen_ = false;
    pendingShow_ = false;
    LeaderboardPopup::initialize(mc, customSprite);
    // Without a container there is nothing to fill; pendingShow_ stays false, so show stops early
    // too.
    if (!std::dynamic_pointer_cast<rt::vector::Container>(MC.list)) return;
    button("btnLeague", bound(&TopBingos::onLeague));
    button("btnFriends", bound(&TopBingos::onFriends));
    button("btnCountry", bound(&TopBingos::onCountry));
    button("btnWorld", bound(&TopBingos::onWorld));
    button("btnBack", bound(&TopBingos::close));
    button("buttonInfo", bound(&TopBingos::onInfo));

    if (auto* title = dynamic_cast<rt::vector::TextField*>(part("panelTitle").get())) title->setAutoSize("left");
    // Stays on "empty" until a circle sets its icon or, in the league circle, a reply names the
    // league.
    if (auto* ico = clipOf(part("ico"))) ico->gotoAndStop("empty");
    if (auto* currency = clipOf(part("prizeBonus/currency"))) currency->stop();
    if (auto box = part("prizeBonus")) box->setVisible(false);

    // The countdown in one row from where "days" stands.
    const auto term = part("term");
    // The labels get their translated text before the row is laid out, since the layout measures
    // that text.
    put(term, "daysLabel", Locale::T("days"));
    put(term, "hoursLabel", Locale::T("hours"));
    put(term, "minsLabel", Locale::T("minutes"));
    if (auto days = childAt(term, "days")) {
        double x = days->x();
        for (const char* name : {"days", "daysLabel", "hours", "hoursLabel", "mins", "minsLabel"}) {
            auto o = childAt(term, name);
            if (!o) continue;
            // Labels are sized to their text and followed by a gap of 5; digit groups keep their
            // artwork width.
            const bool label = std::string(name).ends_with("Label");
            o->setX(x);
            x += label ? fitLabel(o) + 5 : o->width();
        }
    }

    items_.clear();
    contentHeight_ = 0;
    // The list of an earlier initialize is detached before a new one takes its place.
    if (list_) list_->removeFromParent();
    list_ = makeList("containerUserPlace", USER_PLACE_HEIGHT);

    tabs_ = TabController::create();
    // Order matters: the daily tab is selected on being added, and disableTabs falls back to the
    // first enabled tab, which is the weekly one in the narrow circles. "term" belongs to two
    // tabs, so the countdown is hidden for the other three.
    tabs_->addTab(part("tabDaily"), TODAY, bound(&TopBingos::onDaily), {part("term")})
        .addTab(part("tabYesterday"), YESTERDAY, bound(&TopBingos::onYesterday))
        .addTab(part("tabWeekly"), CURRENT_WEEK, bound(&TopBingos::onWeekly), {part("term")})
        .addTab(part("tabPastWeek"), PREVIOUS_WEEK, bound(&TopBingos::onPastWeek))
        .addTab(part("tabHallOfFame"), OVERALL, bound(&TopBingos::onAllTime));
    // Sets the period back to the current week on each opening, whatever was chosen before.
    tabs_->select(part("tabWeekly"));

    twin("title", Locale::T(subtype == BINGOS ? "topBingos" : "topWinnings"));
    pendingShow_ = true;
}

void TopBingos::show(bool fromPopupManager) {
    LeaderboardPopup::show(fromPopupManager);
    // pendingShow_ lets the rest run once per initialize; repeated calls stop here. If the board
    // is not visible yet, the flag stays set for a later call.
    if (!pendingShow_ || !MC.list || !isVisible()) return;
    pendingShow_ = false;
    // From here on the daily and weekly handlers may send requests.
    onScreen_ = true;
    if (tabs_) tabs_->update();
    // The weekly tab was chosen while the board was not on screen: its label now.
    if (period == CURRENT_WEEK) termLabel(Locale::T("endsIn") + ":", true);
    if (auto ico = part("bingosIco")) ico->setVisible(subtype == BINGOS);
    if (auto ico = part("winningsIco")) ico->setVisible(subtype != BINGOS);
    if (isFirstRun) {
        onLeague();
        isFirstRun = false;
    } else {
        // Back on screen (after the flag confirmation, an info dialog, a reopening): the kept circle again.
        reloadCircle();
    }
    // Nil means no prize reply has been stored yet; afterwards the kept one is used.
    if (prizeData.isNil()) askPrizes();
}

void TopBingos::onHide(bool fromPopupManager) {
    // Cleared before the base class hides the dialog, so a daily or weekly handler that runs from
    // now on sends no request.
    onScreen_ = false;
    pendingShow_ = false;
    LeaderboardPopup::onHide(fromPopupManager);
    items_.clear();
    // A reply that arrives later finds no list, and onRows ignores it.
    list_.reset();
    tabs_.reset();
}

void TopBingos::askPrizes() {
    // Reopening the board while the first call is still running does not send a second one.
    if (askingPrizes_) return;
    askingPrizes_ = true;
    std::weak_ptr<UIContainer> weak = weak_from_this();
    auto stored = [weak](const rt::Value& reply) {
        auto self = std::static_pointer_cast<TopBingos>(weak.lock());
        if (!self) return;
        self->askingPrizes_ = false;
        // Kept whatever it holds: asked for once a run.
        self->prizeData = reply.isNil() ? rt::Value::object() : reply.deepCopy();
        self->updatePrizeBox();
    };
    // The same handler is passed twice, so either callback clears the flag and stores what came.
    GameApi::callGame(PRIZE_ACTION, {}, stored, stored);
}

// Sends period, subtype and location as they stand now, so callers set them first. The weak
// pointer lets the dialog go while a reply is pending.
void TopBingos::request() {
    std::weak_ptr<UIContainer> weak = weak_from_this();
    LeaderboardsController::sendRequest(location == FRIENDS ? "getFriendsData" : "getData", period, subtype, location,
                                        [weak](const rt::Value& rows) {
                                            if (auto self = std::static_pointer_cast<TopBingos>(weak.lock()))
                                                self->onRows(rows);
                                        });
}

// With placeTerm the countdown follows the label: a label at x 20 with text 60 wide becomes 65
// wide, and "term" moves to 20 + 65 + 10 = 95. Periods that have ended pass false, as their tabs
// hide "term".
void TopBingos::termLabel(const std::string& text, bool placeTerm) {
    auto label = part("termLabel");
    twin("termLabel", text);
    const double width = fitLabel(label);
    if (placeTerm && label)
        if (auto term = part("term")) term->setX(label->x() + width + 10);
}

void TopBingos::countdown(bool weekly) {
    const Countdown c = countdownAt(weekly, Time::serverUnixTime());
    const auto term = part("term");
    const std::pair<const char*, int> groups[] = {{"days", c.days}, {"hours", c.hours}, {"mins", c.minutes}};
    for (const auto& [name, value] : groups) {
        // The values are at most 6, 23 and 59, so two digits always suffice: 7 becomes "07", with
        // "0" in num1 and "7" in num0.
        const std::string digits = twoDigits(value);
        const auto group = childAt(term, name);
        put(group, "num1", digits.substr(0, 1));
        put(group, "num0", digits.substr(1, 1));
    }
}

void TopBingos::onDaily() {
    // Stops before the period changes, because addTab runs this handler while initialize is still
    // building the strip.
    if (!onScreen_) return;
    period = TODAY;
    termLabel(Locale::T("endsIn") + ":", true);
    countdown(false);
    request();
}

void TopBingos::onYesterday() { showEnded(YESTERDAY, "yesterday"); }

void TopBingos::onWeekly() {
    // Period and countdown are set even off screen, as initialize selects this tab. The label is
    // left to show, and the request to the circle that show loads.
    period = CURRENT_WEEK;
    countdown(true);
    if (!onScreen_) return;
    termLabel(Locale::T("endsIn") + ":", true);
    request();
}

void TopBingos::onPastWeek() { showEnded(PREVIOUS_WEEK, "pastWeek"); }

void TopBingos::onAllTime() { showEnded(OVERALL, "overall"); }

void TopBingos::showEnded(const char* ended, const char* label) {
    period = ended;
    termLabel(Locale::T(label), false);
    request();
}

// Narrow circles offer only the two weekly periods. Leaving one enables the other tabs again but
// keeps the chosen period.
void TopBingos::circle(const char* name, const char* icon, bool narrow) {
    // Set before the tabs change: if the current tab gets disabled, the weekly handler runs at
    // once and its request must already carry the new circle.
    location = name;
    if (tabs_) {
        const TabController::Tabs three{part("tabDaily"), part("tabYesterday"), part("tabHallOfFame")};
        if (narrow)
            tabs_->disableTabs(three);
        else
            tabs_->enableTabs(three);
    }
    // The league circle passes no icon, since its frame follows the league named in the reply.
    if (icon)
        if (auto* ico = clipOf(part("ico"))) ico->gotoAndStop(icon);
    put(MC.list, "panelTitle", Locale::T(name));
    request();
}

// Calls the handler of the kept circle, so its tabs, icon and title are restored along with the
// rows. An unknown value opens the league circle.
void TopBingos::reloadCircle() {
    if (location == FRIENDS)
        onFriends();
    else if (location == COUNTRY)
        onCountry();
    else if (location == WORLD)
        onWorld();
    else
        onLeague();
}

void TopBingos::onLeague() { circle(MY_LEAGUE, nullptr, true); }
void TopBingos::onFriends() { circle(FRIENDS, "friends", true); }
void TopBingos::onCountry() { circle(COUNTRY, "country", false); }
void TopBingos::onWorld() { circle(WORLD, "world", false); }

void TopBingos::onInfo() {
    if (location == MY_LEAGUE)
        PopupManager::showPopup(LeaguesInfoDialog::QUALIFIED_NAME);
    else if (location == FRIENDS)
        PopupManager::showPopup(FriendsInfoDialog::QUALIFIED_NAME);
    else if (location == COUNTRY)
        PopupManager::showPopup(CountryInfoDialog::QUALIFIED_NAME);
    else if (location == WORLD)
        PopupManager::showPopup(WorldInfoDialog::QUALIFIED_NAME);
}

// Expects the players in place order with the own player's row last. That last row is read for
// league and place but gets no list item.
void TopBingos::onRows(const rt::Value& rows) {
    if (!list_ || !MC.list) return;
    if (!rows.isNil() && !rows.isArray()) return;  // not a players reply: the list stays
    list_->itemsContainer->removeChildren();
    items_.clear();
    // Nil or an empty array empties the list, unlike a reply of another type, which leaves it
    // untouched.
    if (rows.isNil() || rows.size() == 0) {
        updatePrizeBox();
        return;
    }
    const rt::Value own = rows[rows.size() - 1];
    if (own.isObject() && own.get("league").isString()) {
        // Stored before updatePrizeBox runs, which picks the prize section by the user's league.
        Framework::user().setLeague(own.get("league").asString());
        if (location == MY_LEAGUE)
            if (auto* ico = clipOf(part("ico"))) ico->gotoAndStop(own.get("league").asString());
    }
    // 0 when there is no usable own place; it matches no row, since the positions compared below
    // start at 1.
    const long long ownPlace = own.isObject() ? PlaceMarks::wholePlace(own.get("place")) : 0;
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        const rt::Value& row = rows[i];
        // A skipped row still uses up its index, so later rows keep the position that fits their
        // place and a gap remains.
        if (!row.isObject()) continue;
        auto mc = ResourceManager::getInstance().getSourceByClass("cl_userTopPlace", MOVIE_LIB_NAME());
        if (!mc) continue;
        mc->setName("topBingosRow" + std::to_string(i));
        auto item = UserItem::create(row, mc, subtype, ownPlace == static_cast<long long>(i) + 1);
        item->setY(USER_PLACE_HEIGHT * static_cast<double>(i));
        list_->itemsContainer->addChild(item);
        items_.push_back(item);
    }
    // Counts the own row as well: 11 rows give 10 items and a height of 770.
    contentHeight_ = USER_PLACE_HEIGHT * static_cast<double>(rows.size());
    list_->clearContainerGraphics();
    list_->updateContainerHeight(contentHeight_);
    updatePrizeBox();
}

void TopBingos::updatePrizeBox() {
    auto box = part("prizeBonus");
    if (!box) return;
    // Hidden first, so each early return below leaves the box hidden; it appears only once a
    // matching, active entry is found.
    box->setVisible(false);
    if (!prizeData.isObject()) return;
    std::string group;
    if (period == TODAY || period == YESTERDAY)
        group = "daily";
    else if (period == CURRENT_WEEK || period == PREVIOUS_WEEK)
        group = "weekly";
    else
        return;
    // These keys must match the prize reply letter for letter, including case. A user in "Gold" is
    // looked up as "Gold league".
    std::string section;
    if (location == MY_LEAGUE) {
        const std::string league = Framework::user().league();
        if (league.empty()) return;
        section = league + " league";
    } else if (location == FRIENDS) {
        section = "Friends";
    } else if (location == COUNTRY) {
        section = "country";
    } else if (location == WORLD) {
        section = "World";
    }
    const rt::Value s = prizeData.get(section);
    if (!s.isObject()) return;
    const rt::Value entry = s.get(group);
    if (!entry.isObject()) return;
    // Compared as text, so a number 0 and the text "0" both keep the box hidden.
    if (entry.get("active").toString() == "0") return;
    const rt::Value prizes = entry.get("prize");
    for (int i = 0; i < 3; ++i) {
        auto field = std::dynamic_pointer_cast<rt::vector::TextField>(childAt(box, "place" + std::to_string(i)));
        if (!field) continue;
        // A missing prize becomes empty text, so the field does not keep the prize of the period
        // shown before. Array prizes go to Locale as they are, others as text.
        const rt::Value prize =
            prizes.isArray() && static_cast<size_t>(i) < prizes.size() ? prizes[static_cast<size_t>(i)] : rt::Value("");
        Locale::applyText(field, prize.isArray() ? prize : rt::Value(prize.isNil() ? std::string() : prize.toString()));
    }
    box->setVisible(true);
    if (auto* currency = clipOf(childAt(box, "currency")))
        if (entry.get("currency").isString()) currency->gotoAndStop(entry.get("currency").asString());
}
