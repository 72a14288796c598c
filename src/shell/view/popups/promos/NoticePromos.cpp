/*
 * Decides when five promotion windows may appear and fills them in when they do. A check,
 * isConditionsFulfilled(), reads the player's data and the promotion record; setUp() runs later,
 * from OfferPromo::initialize(), to write labels and attach button handlers. Members carry state
 * between these steps: the episode notice shows what its last check found, so the check has to
 * come first. The e-mail prompt sends an address and holds a flag until the answer arrives, and
 * the two push prompts share their check and registration through PushPrompt. Button and server
 * callbacks that need their window hold it weakly, because it may be gone when they run.
 */
#include "view/popups/promos/NoticePromos.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "Framework.h"
#include "GameApi.h"
#include "engine/classes/Locale.h"
#include "engine/classes/Tokens.h"
#include "engine/debug/Debug.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/managers/PopupManager.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "engine/mobile/MobilePushExtended.h"
#include "engine/promo/PromoManager.h"
#include "engine/user/FwUser.h"
#include "engine/user/FwUserItems.h"
#include "engine/utils/JsonUtil.h"
#include "engine/utils/ObjectUtils.h"
#include "engine/utils/Time.h"
#include "model/common/CommonVariables.h"
#include "model/common/TimeBonusDaily.h"
#include "model/promos/PromoData.h"
#include "rt/core/Runtime.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/TextField.h"
#include "view/popups/common/profile/Collection.h"
#include "view/popups/common/profile/Profile.h"
#include "view/popups/common/profile/ProfileCollectionPuzzle.h"
#include "view/popups/promos/PromoClasses.h"
#include "view/popups/system/Message.h"

// Each promotion class of this file joins the scheduler's classes (PromoClasses).
namespace {
// These constants work by being constructed: nothing below reads them, so removing one as unused
// would take its class out of the scheduler's list.
const PromoClasses::Join joinUnlockEpisodePromo{"UnlockEpisodePromo", &promoInstanceOf<UnlockEpisodePromo>};
const PromoClasses::Join joinSpottersPromo{"SpottersPromo", &promoInstanceOf<SpottersPromo>};
const PromoClasses::Join joinGetEmailPromo{"GetEmailPromo", &promoInstanceOf<GetEmailPromo>};
const PromoClasses::Join joinPushNotificationPermissionPromo{"PushNotificationPermissionPromo",
                                                             &promoInstanceOf<PushNotificationPermissionPromo>};
const PromoClasses::Join joinRemindPromo{"RemindPromo", &promoInstanceOf<RemindPromo>};
}  // namespace

namespace {
// Labels over buttons, and whatever they hold, let presses through.
void passPressesDeep(const rt::vector::DisplayObjectPtr& label) {
    // A missing part is harmless here, as a dynamic_cast of a null pointer gives null. Both
    // switches are needed: the first covers the label itself, the second whatever a container
    // label holds.
    if (auto* i = dynamic_cast<rt::vector::InteractiveObject*>(label.get())) i->setMouseEnabled(false);
    if (auto* c = dynamic_cast<rt::vector::Container*>(label.get())) c->setMouseChildren(false);
}

// The record's id as the key of the player's "episodesShowed" (its code when it has none).
std::string episodeIdOf(const rt::Value& record) {
    // The check and setUp() must both take the key from here; if they used different keys, an
    // announced episode would not be recognised and would be announced again.
    const std::string id = ObjectUtils::textOf(record.get("id"));
    return id.empty() ? ObjectUtils::textOf(record.get("code")) : id;
}

// Accepts a real boolean or a value that reads as exactly 1; another number, such as 2, counts as
// disabled.
bool enabledRecord(const rt::Value& record) {
    const rt::Value e = record.get("enabled");
    return e.isBool() ? e.toBool() : e.toNumber() == 1;
}
}  // namespace

// --- the album episode notice ---

UnlockEpisodePromo::UnlockEpisodePromo(bool flag)
    : OfferPromo(flag, QUALIFIED_NAME, {"Promos_dialog_UnlockEpisodePromo"}) {}

// Takes the first record that passes every test, in the order of keys(), and remembers it for
// setUp(). Further unlocked episodes wait for later checks, once this one has been marked as
// shown.
bool UnlockEpisodePromo::isConditionsFulfilled(const std::string&) {
    // The last result is dropped before anything can return, so a failed check never leaves an old
    // episode behind for setUp() to announce.
    episode_ = rt::Value();
    hallCode_.clear();
    number_ = 0;
    const rt::Value& records = CommonVariables::Collections;
    if (!records.isObject()) return false;
    const rt::Value shown = Framework::user().get("episodesShowed");
    static const std::string mark = "_episode";
    for (const std::string& key : records.keys()) {
        const rt::Value record = records.get(key);
        if (!record.isObject() || !enabledRecord(record)) continue;
        // Only the presence of the key counts, not its value. When "episodesShowed" is not an
        // object, nothing has been announced yet.
        if (shown.isObject() && shown.has(episodeIdOf(record))) continue;
        const std::string code = record.has("code") ? ObjectUtils::textOf(record.get("code")) : key;
        // The hall is whatever stands before the mark: "paris_episode2" gives at = 5 and the hall
        // "paris". A code without the mark is no episode and is skipped.
        const size_t at = code.find(mark);
        if (at == std::string::npos) continue;
        const std::string hall = code.substr(0, at);
        const int number = Collection::episodeNumberOf(hall, code);
        // The first episode opens with its hall: it is never announced.
        if (number <= 1 || !Collection::isEpisodeAllow(hall, number)) continue;
        episode_ = record;
        hallCode_ = hall;
        number_ = number;
        return true;
    }
    return false;
}

// Copies the hall first, then attaches the button before testing for an episode, so that a window
// shown without one can still be closed by "btn": openAlbum() then finds no hall and just hides.
void UnlockEpisodePromo::setUp() {
    shownHall_ = hallCode_;
    std::weak_ptr<UIContainer> weak = weak_from_this();
    onPress("btn", [weak] {
        if (auto self = promoOf<UnlockEpisodePromo>(weak)) self->openAlbum();
    });
    if (!episode_.isObject()) {
        Debug::warn("UnlockEpisodePromo: shown without an episode");
        return;
    }
    // Without a text token for the hall, its code itself is handed to Locale as the key.
    const rt::Value nameToken = Tokens::items.isObject() ? Tokens::items.get(hallCode_) : rt::Value();
    const std::string hallName = Locale::T(nameToken.isString() ? nameToken.asString() : hallCode_);
    setLabel("caption", Locale::TEx("episodeIsUnlocked", hallName, number_));
    if (auto holder = std::dynamic_pointer_cast<rt::vector::Container>(part("mcImageHalls")))
        SourcesManager::getInstance().getImage(SourcesManager::ImageTarget(holder), "halls" + hallCode_ + ".png", false,
                                               true);
    const int held = Collection::getOpenCollectionItemsCount(hallCode_);
    const int allowed = Collection::getCollectionsItemsCount(hallCode_);
    setLabel("progressTxt", std::to_string(held) + " / " + std::to_string(allowed));
    // The bar's scale stays within 0 to 1 for counts of zero or more: 7 of 20 gives 0.35, and
    // holding more than allowed still gives 1. Nothing allowed gives 0 instead of a division by
    // zero.
    if (auto bar = part("progress"))
        bar->setScaleX(allowed > 0 ? std::min(1.0, static_cast<double>(held) / allowed) : 0);

    // Announced once: the mark goes on at the show, not at the press.
    const std::string id = episodeIdOf(episode_);
    // The whole object is read, extended by one key and set back, so earlier announcements are
    // kept. A player without such an object starts with an empty one.
    rt::Value shown = Framework::user().get("episodesShowed");
    if (!shown.isObject()) shown = rt::Value::object();
    shown.set(id, 1);
    Framework::user().set("episodesShowed", shown);
    GameApi::callGame(ACTION, rt::Value::object({{"eids", Framework::user().externalIDClean()},
                                                 {"idEpisode", episode_.get("id")},
                                                 {"isSring", 1}}));
}

// Works from shownHall_ and not hallCode_, since a check made while the window is open may have
// changed the latter.
void UnlockEpisodePromo::openAlbum() {
    if (!shownHall_.empty()) {
        auto album = ProfileCollectionPuzzle::getInstance();
        album->setData(shownHall_);
        PopupManager::showPopup(*album);
    }
    hide();
}

// --- the spotters pointer ---

SpottersPromo::SpottersPromo(bool flag) : OfferPromo(flag, QUALIFIED_NAME, {"Promos_dialog_SpottersPromo"}) {}

// Either kind of spotter is enough to keep the window away.
bool SpottersPromo::isConditionsFulfilled(const std::string&) {
    FwUserItems& items = Framework::user().items();
    return !items.getItemByCodeAndSubcode("spotter", "daub") && !items.getItemByCodeAndSubcode("spotter", "bingo");
}

void SpottersPromo::setUp() {
    passPressesDeep(part("txtLocaleGetSpotters"));
    // The profile takes the queue's head; this window waits behind it and comes back.
    onPress("btnGetSpotters", [] { Profile::getInstance()->showProfilePage(Profile::PAGE_SPOTTERS); });
}

// --- the e-mail prompt ---

GetEmailPromo::GetEmailPromo(bool flag) : OfferPromo(flag, QUALIFIED_NAME, {"Promos_dialog_GetEmailPromo"}) {}

// Reads the fields as if they were UTC and then shifts the result by the device's offset. For
// UTC+2, "2024-03-05 12:00" becomes 12:00 UTC plus -120 * 60000 ms, which is 10:00 UTC.
std::optional<double> GetEmailPromo::localDateMs(const std::string& text) {
    std::string s = text;
    for (char& c : s)
        if (c == '-') c = '/';
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0, used = 0;
    // Each %n stores how far the text has been read at a point where a date may end: after the
    // day, the minutes or the seconds. "2024-03-05 14:07" leaves used at 16, its full length.
    const int n =
        std::sscanf(s.c_str(), "%4d/%2d/%2d%n %2d:%2d%n:%2d%n", &y, &mo, &d, &used, &h, &mi, &used, &sec, &used);
    // Text left over makes the date unreadable: "2024-03-05 14" reads four numbers, but used is
    // still 10 while the length is 13.
    if (n < 3 || static_cast<size_t>(used) != s.size()) return std::nullopt;
    if (y < 1970 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || sec > 60 || h < 0 || mi < 0 || sec < 0)
        return std::nullopt;
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = sec;
    const std::time_t utc = timegm(&tm);
    // timegm normalises the fields in place, so 31 April turns into 1 May and the day no longer
    // matches d.
    if (utc == static_cast<std::time_t>(-1) || tm.tm_mday != d) return std::nullopt;  // 31 April and the like
    // The device's offset is minutes behind UTC (UTC+2 is -120).
    return static_cast<double>(utc) * 1000 + Time::deviceTimezoneOffsetMinutes() * 60000;
}

// An empty date counts as expired, and without an "expireMonths" setting a dated verification
// lasts for good. A month is a fixed 30 days, not a calendar month: with a setting of 3 the limit
// is 90 days after the date.
bool GetEmailPromo::expired(const std::string& verifyDate) const {
    if (verifyDate.empty()) return true;
    if (!_promoData || !_promoData->hasCustomSetting("expireMonths")) return false;
    const rt::Value months = _promoData->getCustomSetting("expireMonths");
    // The setting may come as text or as a number.
    const double m = months.isString() ? std::strtod(months.asString().c_str(), nullptr) : months.toNumber();
    const std::optional<double> at = localDateMs(verifyDate);
    if (!at || !std::isfinite(m)) return false;  // a date that does not read never expires
    return rt::Runtime::wallClockMs() >= *at + MONTH_MS * m;
}

bool GetEmailPromo::isConditionsFulfilled(const std::string&) {
    User& own = Framework::user();
    return ObjectUtils::textOf(own.get("emailVerified")).empty() ||
           expired(ObjectUtils::textOf(own.get("emailVerifyDate")));
}

void GetEmailPromo::setUp() {
    // Each show starts with the button usable, even if a request from an earlier show was never
    // answered.
    sending_ = false;
    setLabel("txtGetEmailContent", Locale::T("contentGetEmail"));
    if (_promoData && _promoData->hasCustomSetting("bonus")) {
        const rt::Value bonus = _promoData->getCustomSetting("bonus");
        setLabel("title",
                 Locale::TEx("titleGetEmail", bonus.isObject() ? ObjectUtils::textOf(bonus.get("credits")) : ""));
    } else {
        setLabel("title", Locale::T("titleGetEmail"));
    }
    setLabel("txtToVerify", Locale::T("content2GetEmail"));
    passPressesDeep(part("sendButtonText"));
    std::weak_ptr<UIContainer> weak = weak_from_this();
    onPress("btnSend", [weak] {
        if (auto self = promoOf<GetEmailPromo>(weak)) self->send();
    });
    auto field = std::dynamic_pointer_cast<rt::vector::TextField>(part(FIELD));
    if (!field) return;
    // The placeholder is ordinary text in the field. The handlers below and typed() recognise it
    // by comparing with the same Locale text, so all of them must keep using the same key.
    field->setText(Locale::T("enterEmail"));
    field->addEventListener(rt::vector::MouseEvent::CLICK, [weak](rt::Event& e) {
        e.stopPropagation();
        if (auto self = promoOf<GetEmailPromo>(weak)) self->onFieldClick();
    });
    field->addEventListener(rt::vector::FocusEvent::FOCUS_OUT, [weak](rt::Event&) {
        if (auto self = promoOf<GetEmailPromo>(weak)) self->onFieldFocusOut();
    });
}

// The placeholder is emptied at the click, while a real address stays and is selected whole, so
// that typing replaces it.
void GetEmailPromo::onFieldClick() {
    auto field = std::dynamic_pointer_cast<rt::vector::TextField>(part(FIELD));
    if (!field) return;
    if (field->text() == Locale::T("enterEmail")) field->setText("");
    field->setSelection(0, field->length());
}

void GetEmailPromo::onFieldFocusOut() {
    auto field = std::dynamic_pointer_cast<rt::vector::TextField>(part(FIELD));
    if (field && field->text().empty()) field->setText(Locale::T("enterEmail"));
}

std::string GetEmailPromo::typed() const {
    auto field = std::dynamic_pointer_cast<rt::vector::TextField>(part(FIELD));
    if (!field || field->text() == Locale::T("enterEmail")) return "";
    std::string t = field->text();
    const size_t b = t.find_first_not_of(" \t\r\n"), e = t.find_last_not_of(" \t\r\n");
    return b == std::string::npos ? "" : t.substr(b, e - b + 1);
}

namespace {
// One "@" with something before it and a dotted domain after it, no spaces.
bool looksLikeAddress(const std::string& a) {
    const size_t at = a.find('@');
    if (at == 0 || at == std::string::npos || a.find('@', at + 1) != std::string::npos) return false;
    if (a.find_first_of(" \t\r\n,;<>") != std::string::npos || a.size() > 254) return false;
    const std::string domain = a.substr(at + 1);
    const size_t dot = domain.find('.');
    // The order matters: an empty domain has no dot and stops the test before back(), which must
    // not be called on an empty string. "a@.com" fails with dot = 0, and "a@b." fails on its last
    // character.
    return dot != std::string::npos && dot > 0 && domain.back() != '.';
}
}  // namespace

// One request at a time: presses are ignored from the call until onSent() clears the flag or the
// window is set up again.
void GetEmailPromo::send() {
    if (sending_) return;
    const std::string address = typed();
    if (!looksLikeAddress(address)) {
        Message::showMessage(Locale::T("emailInvalid"), Locale::T("message"));
        return;
    }
    // The window and the typed address stay while the gate is closed.
    if (!Message::onlineOrSay()) return;
    // Set only after the address and the connection have passed; set any earlier, a refused
    // attempt would leave the button dead.
    sending_ = true;
    std::weak_ptr<UIContainer> weak = weak_from_this();
    GameApi::callGame(ACTION, rt::Value::object({{"email", address}}), HttpCallback([weak](const rt::Value& answer) {
                          if (auto self = promoOf<GetEmailPromo>(weak)) self->onSent(answer);
                      }));
}

// Accepts a plain true, or an object that has at least one key and no "error"; an empty object is
// a failure. After a failure the window stays open with the flag cleared, so the player can press
// again.
void GetEmailPromo::onSent(const rt::Value& answer) {
    sending_ = false;
    // A text answer is read as JSON; other text is no acceptance.
    const rt::Value reply = JsonUtil::decodedOrNone(answer);
    // Only a taken address ends the window; the verification itself arrives as a server notification.
    const bool taken =
        (reply.isBool() && reply.toBool()) || (reply.isObject() && !reply.keys().empty() && !reply.has("error"));
    if (!taken) {
        Debug::warn(std::string("GetEmailPromo: ") + ACTION + " failed");
        Message::showMessage(Locale::T("emailSendFailed"), Locale::T("message"));
        return;
    }
    // The player may have closed the window while the request was under way.
    if (isVisible()) hide();
}

// --- the push prompts ---

bool PushPrompt::isConditionsFulfilled(const std::string&) {
    if (MobilePushExtended::getInstance().isEnabled()) return false;
    const rt::Value entry = _promoData ? _promoData->historyEntry() : rt::Value();
    if (!entry.isObject()) return true;
    // No null test is needed here: entry can only be an object if it came from _promoData.
    if (!_promoData->hasCustomSetting(CLOSE_COUNT)) return false;
    const rt::Value shows = entry.get("showCount");
    const double count = shows.isString() ? std::strtod(shows.asString().c_str(), nullptr) : shows.toNumber();
    // A count that is not finite is taken as 0. A limit of -1 lets nothing through from a count of
    // 0 upwards.
    return _promoData->getCustomInteger(CLOSE_COUNT, -1) >= (std::isfinite(count) ? count : 0);
}

// Completes the promotion and hides without looking at how the registration turns out.
void PushPrompt::turnOn() {
    MobilePushExtended::getInstance().registerForNotifications();
    PromoManager::setPromoAsCompleted(code());
    hide();
}

PushNotificationPermissionPromo::PushNotificationPermissionPromo(bool flag)
    : PushPrompt(flag, QUALIFIED_NAME, {"Promos_dialog_PushNotificationPermissionPromo"}) {}

void PushNotificationPermissionPromo::setUp() {
    // The "Color" twins are listed as well, since each is a display object of its own that could
    // catch the press meant for the button.
    for (const char* label : {"txtBtnTurnOn", "txtBtnTurnOnColor", "txtLater", "txtLaterColor"})
        passPressesDeep(part(label));
    std::weak_ptr<UIContainer> weak = weak_from_this();
    onPress("btnTurnOn", [weak] {
        if (auto self = promoOf<PushPrompt>(weak)) self->turnOn();
    });
    onPress("btnLater", [weak] {
        if (auto self = weak.lock()) self->hide();
    });
}

// The listener captures a bare this, because weak_from_this() gives nothing while the object is
// still being constructed. The destructor must therefore remove it.
RemindPromo::RemindPromo(bool flag) : PushPrompt(flag, QUALIFIED_NAME, {"Promos_dialog_RemindPromo"}) {
    // For the whole run; it does nothing while the window is not built.
    tickToken_ = EventDispatcherFW::addEventListener(ApplicationEventType::TIME_BONUS_TIMER_CHANGE,
                                                     [this](const FwEvent&) { updateCountdown(); });
}

// Without this, the next timer event would call into a destroyed window.
RemindPromo::~RemindPromo() {
    EventDispatcherFW::stopListening(ApplicationEventType::TIME_BONUS_TIMER_CHANGE, tickToken_);
}

void RemindPromo::setUp() {
    for (const char* label : {"txtBtnYes", "txtBtnNo"}) passPressesDeep(part(label));
    std::weak_ptr<UIContainer> weak = weak_from_this();
    onPress("btnYes", [weak] {
        if (auto self = promoOf<PushPrompt>(weak)) self->turnOn();
    });
    onPress("btnNo", [weak] {
        if (auto self = weak.lock()) self->hide();
    });
    // The bonus is brought up to date first, so that the countdown and the ready test below work
    // on current state.
    TimeBonusDaily::getInstance().update();
    updateCountdown();
    // Shown while the bonus is already ready: it goes at once.
    if (TimeBonusDaily::getInstance().ready() && rt::Runtime::hasCurrent())
        rt::Runtime::current().nextFrame([weak] {
            // Repeated a frame later because updateCountdown() only hides a window that is
            // visible, which this one may not yet be during setUp().
            if (auto self = promoOf<RemindPromo>(weak)) self->updateCountdown();
        });
}

// Runs on each timer event as well as from setUp(), so it has to cope with a window that is hidden
// or was never built. The ready test comes first and ends the call whether or not there was a
// window to hide.
void RemindPromo::updateCountdown() {
    TimeBonusDaily& bonus = TimeBonusDaily::getInstance();
    if (bonus.ready()) {
        if (isVisible()) hide();
        return;
    }
    if (!MC.list) return;
    const std::optional<std::string> left = bonus.timeLeftString();
    if (!left) return;
    std::vector<std::string> parts;
    size_t from = 0;
    // Cuts the text at its colons: "05:12:09" gives "05" and "12" in the loop, and the rest, "09",
    // is added after it.
    for (size_t at; (at = left->find(':', from)) != std::string::npos; from = at + 1)
        parts.push_back(left->substr(from, at - from));
    parts.push_back(left->substr(from));
    const char* fields[] = {"h", "m", "s"};
    auto counters = part("counters");
    // Pieces are matched to the labels by position; a fourth piece would be ignored, and a missing
    // one leaves its label as it was.
    for (size_t i = 0; i < 3 && i < parts.size(); ++i)
        if (auto t = std::dynamic_pointer_cast<rt::vector::TextField>(find(counters, fields[i]))) t->setText(parts[i]);
}
