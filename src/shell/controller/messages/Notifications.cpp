/*
 * Keeps a queue of notification texts and walks through it one message box at a time. parse() only
 * fills the queue; showNextNotification() has to be called to start it. Closing the box leads to
 * reportViewed(), and the answer, failure or timeout of that report leads to viewedAnswered(),
 * which frees the screen and shows the next. The steps share one static State, whose flags and
 * serial keep a second box, report or answer from getting in between.
 */
#include "controller/messages/Notifications.h"

#include <cmath>
#include <ctime>
#include <vector>

#include "ApplicationLinks.h"
#include "Framework.h"
#include "GameApi.h"
#include "IFwApplication.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "rt/core/Json.h"
#include "rt/core/Numeric.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "view/popups/system/Message.h"

namespace {
// onScreen holds a value exactly while showing is true, from the opening of the box until its
// report is settled. reporting covers the last part of that time, after the box was closed.
struct State {
    std::deque<Notification> queue;
    std::optional<Notification> onScreen;
    bool showing = false;
    bool reporting = false;
    std::set<std::string> seen;  // ids queued, shown or reported in this run
    unsigned serial = 0;         // one per report, so a late answer of an earlier one is dropped
    rt::Runtime* run = nullptr;
    rt::TimerId wait = 0;
};
State& st() {
    // Built at the first call, so it doesn't depend on the order in which static objects of other
    // sources are initialised.
    static State s;
    return s;
}

// Cuts at each '|' and keeps empty fields: "a||b" gives "a", "" and "b". The result has at least
// one element, as "" gives one empty field.
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> out;
    size_t from = 0;
    for (size_t bar; (bar = text.find('|', from)) != std::string::npos; from = bar + 1)
        out.push_back(text.substr(from, bar - from));
    out.push_back(text.substr(from));
    return out;
}

// A field read as an integer: its leading digits, 0 when it has none.
long long integerField(const std::vector<std::string>& f, size_t i) {
    // A missing field counts as 0, so short params need no length check in parse().
    if (i >= f.size()) return 0;
    char* end = nullptr;
    // "12.9abc" is read as 12.9 and cut to 12, "-1.9" becomes -1.
    double d = std::strtod(f[i].c_str(), &end);
    return rt::integerOf<long long>(std::trunc(d)).value_or(0);
}
std::string field(const std::vector<std::string>& f, size_t i) { return i < f.size() ? f[i] : std::string(); }

// Stricter than integerField, since the code decides how the record is read: "21" gives 21, but
// "21x" and "" give no code and parse() skips the record.
std::optional<int> codeOf(const rt::Value& v) {
    if (v.isNumber()) return rt::integerOf<int>(v.toNumber());
    if (v.isString()) {
        char* end = nullptr;
        double d = std::strtod(v.asString().c_str(), &end);
        if (!v.asString().empty() && *end == '\0') return rt::integerOf<int>(d);
    }
    return std::nullopt;
}

// The amount and the form of the currency's word that fits it.
std::string amountText(long long amount, const std::string& currency) {
    // The translation of a currency holds the forms of its word separated by '|', so split()
    // serves here too.
    std::vector<std::string> forms = split(Locale::T(currency));
    return Locale::applyNumberSuffix(static_cast<double>(amount), forms);
}

std::string localTime(long long seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    // Shown in the device's time zone; a time that can't be converted appears as its plain number
    // of seconds.
    if (!localtime_r(&t, &tm)) return std::to_string(seconds);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

void completeEmailPromo() {
    if (Notifications::setPromoAsCompleted) Notifications::setPromoAsCompleted("get_email");
}

// The number of fields decides. After "success", two fields give the plain confirmation, and a
// third such as {"credits":5} gives the text with 5. "success" alone or with more than three
// fields counts as already verified. The promo is completed here, while parsing, not when the text
// is shown.
std::string emailText(const std::vector<std::string>& f) {
    if (f.empty() || f[0] != "success") return Locale::T("emailAlreadyVerified");
    if (f.size() == 2) {
        completeEmailPromo();
        return Locale::T("getEmailOk");
    }
    if (f.size() == 3) {
        completeEmailPromo();
        // A third field that is no object with "credits" shows the plain confirmation.
        rt::json::ParseResult parsed = rt::json::parse(f[2]);
        if (parsed.value.isObject() && parsed.value.has("credits") && !parsed.value.get("credits").isNil())
            return Locale::TEx("getEmailOkCredits", parsed.value.get("credits").toString());
        return Locale::T("getEmailOk");
    }
    return Locale::T("emailAlreadyVerified");
}
}  // namespace

static const rt::StaticState::Join joinReset{"Notifications", &Notifications::reset};
static const SeamList::Join joinSeam{
    "Notifications",
    [] { return StaticSeamCheck()("setPromoAsCompleted", Notifications::setPromoAsCompleted).names(); }};

void Notifications::reset() {
    State& s = st();
    // The timer goes first: the assignment below wipes run and wait, and without them it could no
    // longer be cancelled.
    rt::Runtime::clearTimerOn(s.run, s.wait);
    s = State{};
    setPromoAsCompleted = nullptr;
}

const std::deque<Notification>& Notifications::queue() { return st().queue; }
std::optional<Notification> Notifications::onScreen() { return st().onScreen; }

void Notifications::parse(const rt::Value& data) {
    if (data.isNil() || !data.isContainer()) {
        Debug::warn("Notifications::parse, data is null");
        return;
    }
    State& s = st();
    std::vector<rt::Value> records;
    if (const auto* items = data.items())
        records.assign(items->begin(), items->end());
    else if (const auto* members = data.members())
        for (const auto& m : *members) records.push_back(m.second);
    const std::string title = Locale::T("Message");
    // Invitation bonuses are summed into one notification. Records 7 and 8 with params "5|1" and
    // "10|2" give the ids "7,8", a bonus of 15 and 3 friends.
    std::string inviteIds;
    long long bonusSum = 0, friendsSum = 0;
    for (const rt::Value& record : records) {
        if (!record.isObject()) continue;
        const std::string id = record.get("id").isNil() ? std::string() : record.get("id").toString();
        std::optional<int> code = codeOf(record.get("code"));
        // Records skipped here or for missing params are not put into seen, so a later call may
        // still take them.
        if (id.empty() || !code) continue;
        if (s.seen.count(id)) continue;
        if (!record.get("params").isString()) {
            Debug::warn("Notifications::parse, the record " + id + " has no params");
            continue;
        }
        const std::vector<std::string> f = split(record.get("params").asString());
        std::string text;
        switch (*code) {
            case NOTIFICATION_INVITE_FRIEND_BONUS:
                // Marked here because the continue below goes on with the next record and passes
                // by the insert after the switch.
                s.seen.insert(id);
                inviteIds += (inviteIds.empty() ? "" : ",") + id;
                bonusSum += integerField(f, 0);
                friendsSum += integerField(f, 1);
                continue;
            // The params are outdated, visited time, amount and currency. "0|0|5|credits" gives
            // the success text, a visited time other than 0 gives the text with that time, and a
            // first field other than "0" gives the outdated one.
            case NOTIFICATION_BONUS_LINK: {
                const std::string outdated = field(f, 0);
                const long long visited = integerField(f, 1);
                const std::string amount = amountText(integerField(f, 2), field(f, 3));
                if (outdated == "0" && visited != 0)
                    text = Locale::TEx("notifications_linkBonus_visited", localTime(visited), amount);
                else if (outdated == "0")
                    text = Locale::TEx("notifications_linkBonus_success", amount);
                else
                    text = Locale::T("notifications_linkBonus_outdated");
                break;
            }
            // The amount is compared as text: "-1" is the player's own coupon, "0" wins nothing,
            // and "5" is shown as a win of 5.
            case NOTIFICATION_BONUS_POST: {
                const std::string amount = field(f, 0);
                if (amount == "-1")
                    text = Locale::T("gratz_wp_coupon_own");
                else if (amount != "0")
                    text = Locale::TEx("gratz_wp_coupon_win", amount);
                else
                    text = Locale::T("gratz_wp_coupon_loose");
                break;
            }
            case NOTIFICATION_EMAIL: text = emailText(f); break;
            // Codes without a case, such as NOTIFICATION_RUNTIME_UPDATE_BONUS, are neither queued
            // nor marked as seen.
            default: continue;
        }
        s.seen.insert(id);
        s.queue.emplace_back(*code, id, text, title);
    }
    // Added after the loop, so the sum stands behind the other notifications of the same call.
    if (friendsSum != 0)
        s.queue.emplace_back(NOTIFICATION_INVITE_FRIEND_BONUS, inviteIds,
                             Locale::TEx("notifications_friendsInviteBonus", std::to_string(friendsSum),
                                         amountText(bonusSum, "credits")),
                             title);
}

void Notifications::showNextNotification() {
    State& s = st();
    // Does nothing while a box is up or its report is pending, so it may be called after each
    // parse().
    if (s.showing || s.queue.empty()) return;
    s.showing = true;
    // Copied before pop_front() destroys the queue's element.
    s.onScreen = s.queue.front();
    s.queue.pop_front();
    Debug::log("Notifications - showing " + s.onScreen->ids());
    Message::showMessage(
        s.onScreen->message(), s.onScreen->title(), [] { reportViewed(); }, [] { reportViewed(); });
}

void Notifications::reportViewed() {
    State& s = st();
    // The box has two callbacks that both lead here; reporting lets only the first send a report.
    if (!s.onScreen || s.reporting) return;
    s.reporting = true;
    const unsigned serial = ++s.serial;
    // Timer, reply and error carry the same serial, and whichever comes first settles the report.
    s.wait = rt::Runtime::setTimeoutOnCurrent(s.run, VIEWED_WAIT_MS, [serial] {
        // The timer has fired, so its id is forgotten before viewedAnswered() clears whatever wait
        // holds.
        st().wait = 0;
        Debug::warn("Notifications - the viewed report got no answer");
        viewedAnswered(serial);
    });
    GameApi::callGame(
        GameApi::GAME__NOTIFICATION_VIEWED, rt::Value::object({{"notificationId", s.onScreen->ids()}}),
        [serial](const rt::Value&) { viewedAnswered(serial); },
        [serial](const rt::Value&) {
            Debug::warn("Notifications - the viewed report failed");
            viewedAnswered(serial);
        });
}

void Notifications::viewedAnswered(unsigned serial) {
    State& s = st();
    if (serial != s.serial || !s.onScreen) return;
    // Report 1 raises the serial to 2 when settled, so its timer or a late reply, still carrying
    // 1, is turned away above.
    ++s.serial;
    rt::Runtime::clearTimerOn(s.run, s.wait);
    if (IFwApplication* app = Framework::application()) app->updateUserData();
    s.onScreen.reset();
    // Both flags must fall before the call below, which returns at once while showing is true. A
    // failed report is not repeated; the queue simply moves on.
    s.showing = false;
    s.reporting = false;
    showNextNotification();
}
