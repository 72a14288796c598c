/*
 * Connects the phone's native events and the framework's events to the parts of the shell that
 * answer them. The constructor registers the listeners, so nothing is routed until getInstance()
 * is first called. A link that opens the application goes from onInvoke() through
 * parseInvocation() into the "ADDITIONAL_DATA" setting; once the application is ready, the user
 * data is then loaded again and onUserDataLoaded() hands the account's notifications to the mail.
 */
#include "controller/mobile/MobileEvents.h"

#include <cctype>
#include <map>
#include <string_view>
#include <vector>

#include "ApplicationLinks.h"
#include "Framework.h"
#include "FrameworkGpu.h"
#include "SocialNetwork.h"
#include "controller/mobile/MobileLocalNotifications.h"
#include "engine/data/DeviceSettingsManager.h"
#include "engine/debug/Debug.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/KeyboardManager.h"
#include "engine/mobile/Statistic.h"
#include "engine/setup/SetupApi.h"
#include "engine/setup/SetupLinks.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/utils/CapabilitiesFW.h"
#include "model/common/Settings.h"
#include "model/common/Versions.h"
#include "rt/core/StaticState.h"
#include "rt/engine/Engine.h"
#include "rt/input/KeyboardEvent.h"
#include "rt/net/UrlEncoding.h"
#include "rt/platform/NativeApplication.h"

static const rt::StaticState::Join joinReset{"MobileEvents", &MobileEvents::reset};

namespace {
// Holds null until getInstance() fills it, and again after reset().
std::unique_ptr<MobileEvents>& instance() {
    // The device's application object is made first, so it outlives the router at exit.
    static std::unique_ptr<MobileEvents> e = (rt::NativeApplication::get(), nullptr);
    return e;
}

bool allDigits(const std::string& s, size_t maxLength) {
    if (s.empty() || s.size() > maxLength) return false;
    // Read as unsigned char because isdigit() is undefined for negative values, which a plain char
    // may have.
    for (unsigned char c : s)
        if (!std::isdigit(c)) return false;
    return true;
}
bool threeLetters(const std::string& s) {
    if (s.size() != 3) return false;
    for (unsigned char c : s)
        if (!std::isalpha(c)) return false;
    return true;
}

// The names the product reads of a link, each with its check.
struct KnownName {
    const char* name;
    bool (*valid)(const std::string&);
};
// Nine digits reach at most 999999999, which still fits a 32-bit int.
const KnownName kKnown[] = {
    {"newRoom", [](const std::string& v) { return allDigits(v, 9); }},
    {"userCountryISO3Code", &threeLetters},
};
}  // namespace

MobileEvents& MobileEvents::getInstance() {
    if (!instance()) instance().reset(new MobileEvents());
    return *instance();
}

// Destroying the object runs its destructor, so its native listeners go with it; the next
// getInstance() registers them anew.
void MobileEvents::reset() { instance().reset(); }

MobileEvents::MobileEvents() {
    auto& native = rt::NativeApplication::get();
    // The engine runs again before "activate" is sent, so its listeners find it started. There may
    // be no engine yet, hence the test.
    nativeListeners_[0] = native.addEventListener(rt::NativeApplication::ACTIVATE, [](rt::Event&) {
        if (rt::Engine* engine = FrameworkGpu::fGpu()) engine->start();
        Framework::dispatchEventWith("activate");
    });
    // The reverse order of events: the engine stops first, and pending data is saved before
    // listeners hear "deactivate".
    nativeListeners_[1] = native.addEventListener(rt::NativeApplication::DEACTIVATE, [](rt::Event&) {
        if (rt::Engine* engine = FrameworkGpu::fGpu()) engine->stop();
        // The phone may end the process in the background without a word.
        Framework::savePendingDeviceData();
        Framework::dispatchEventWith("deactivate");
    });
    nativeListeners_[2] =
        native.addEventListener(rt::NativeApplication::INVOKE, [this](rt::Event& e) { onInvoke(e.data()); });
    nativeListeners_[3] = native.addEventListener(rt::NativeApplication::KEY_DOWN, [](rt::Event& e) {
        if (auto* key = dynamic_cast<rt::KeyboardEvent*>(&e)) KeyboardManager::onKeyDown(*key);
    });

    // The last argument names this object as the owner, by which the destructor removes the
    // framework's listeners in one call.
    Framework::addEventListener(
        FwEventType::EXIT_APP,
        [](const FwEvent&) { ApplicationLinks::get().phone.confirmExit([] { rt::NativeApplication::get().exit(); }); },
        this);
    deviceInfoToken_ = Framework::addEventListener(
        FwEventType::DEVICE_INFO_LOADED,
        [this](const FwEvent&) {
            // Removes itself by its token, so the brand is looked at once only.
            Framework::removeEventListener(FwEventType::DEVICE_INFO_LOADED, deviceInfoToken_);
            const rt::Value brand = CapabilitiesFW::deviceInfoObject().get("brand");
            std::string text = brand.isString() ? brand.asString() : "";
            // Lowercased so that "Amazon" and "AMAZON" both match; a brand that is no text stays
            // "" and matches nothing.
            for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (text.find("amazon") != std::string::npos) ApplicationLinks::get().phone.applyAmazonOrientationFix();
        },
        this);
    Framework::addEventListener(
        FwEventType::CHECK_VERSION, [](const FwEvent&) { Versions::getVersions(); }, this);
    Framework::addEventListener(
        FwEventType::LANGUAGE_CHANGED, [this](const FwEvent& e) { onLanguageChanged(e); }, this);
    for (auto type : {FwEventType::HTTP_IO_ERROR, FwEventType::HTTP_SECURITY_ERROR})
        Framework::addEventListener(
            type, [](const FwEvent& e) { ApplicationLinks::get().phone.onConnectionError(e.data); }, this);
    Framework::addEventListener(
        FwEventType::UPDATE_ALLOWED,
        [](const FwEvent&) {
            // Before the ready state the boot sequence answers it.
            if (Framework::applicationIsReady) ApplicationLinks::get().phone.clientUpdateAvailable();
        },
        this);
    Framework::addEventListener(
        FwEventType::UPDATE_NEEDED, [](const FwEvent&) { ApplicationLinks::get().phone.needCriticalUpdate(); }, this);
    SocialNetwork::addEventListener(
        SocialNetworkEvents::EXTERNAL_USER_DATA_LOADED,
        [](const FwEvent&) { MobileLocalNotifications::addRetentionNotification(); }, this);
    SocialNetwork::addEventListener(
        SocialNetworkEvents::SOCIAL_NETWORK_CHOOSE_BALANCE,
        [](const FwEvent& e) { ApplicationLinks::get().phone.showChooseBalance(e.data.get("choose_balance")); }, this);
    SocialNetwork::addEventListener(
        SocialNetworkEvents::LOGIN_FAILED,
        [](const FwEvent&) {
            // After the start other listeners answer a failed login.
            if (!Framework::applicationIsReady) ApplicationLinks::get().phone.onConnectToFacebookError();
        },
        this);
}

MobileEvents::~MobileEvents() {
    // The handlers for INVOKE and for a changed language use this, so they must not outlive the
    // object.
    Framework::removeEventListeners(this);
    auto& native = rt::NativeApplication::get();
    // Native listeners are known by their ids, not by an owner, so they are removed one by one.
    for (uint64_t id : nativeListeners_) native.removeEventListener(id);
}

// Gives the decoded query of a link, or nothing if any check fails; a link is never taken in part.
// "newRoom=12" after the only '?' gives {"newRoom": "12"}, while "newRoom=12a" refuses the whole
// link, other names included.
std::optional<rt::Value> MobileEvents::parseInvocation(const std::string& link) {
    const size_t mark = link.find('?');
    if (mark == std::string::npos || link.find('?', mark + 1) != std::string::npos) return std::nullopt;
    const std::string query = link.substr(mark + 1);
    // The limit applies to the raw query, before any decoding work is done.
    if (query.size() > MAX_QUERY_BYTES) return std::nullopt;
    std::optional<rt::Value> pairs = rt::decodeQuery(query);
    if (!pairs || !pairs->isObject()) return std::nullopt;
    // A name the product reads given twice is ambiguous: the link is refused.
    // Names are compared decoded, as the reader sees them ("newRoo%6D" is "newRoom").
    std::map<std::string, size_t> seen;
    // The names are counted from the raw text, because pairs, being keyed by name, can't show a
    // repetition. at may equal the size, where substr() still gives an empty piece; after the last
    // piece it is size + 1 and the loop ends.
    for (size_t at = 0; at <= query.size();) {
        size_t end = query.find('&', at);
        if (end == std::string::npos) end = query.size();
        const std::string_view piece = std::string_view(query).substr(at, end - at);
        // Without '=', find() gives npos and the whole piece is the name.
        std::optional<std::string> name = rt::urlDecode(piece.substr(0, piece.find('=')));
        if (!name) return std::nullopt;
        ++seen[*name];
        at = end + 1;
    }
    // Only names in kKnown must be unique: "a=1&a=2" passes here, "newRoom=1&newRoom=2" does not.
    for (const KnownName& known : kKnown)
        if (seen[known.name] > 1) return std::nullopt;
    // The whole query is kept: the server reads names of its own (bonus links,
    // e-mail confirmation). Only the names the product reads are checked.
    for (const KnownName& known : kKnown) {
        // A known name may be missing; it is checked only when given.
        if (!pairs->has(known.name)) continue;
        rt::Value v = pairs->get(known.name);
        // A value that does not check refuses the link.
        if (!v.isString() || !known.valid(v.asString())) return std::nullopt;
    }
    // A link with nothing after its '?' carries no data and is refused as well, so it can't
    // replace the stored setting with an empty object.
    if (pairs->keys().empty()) return std::nullopt;
    return pairs;
}

void MobileEvents::onInvoke(const rt::Value& arguments) {
    const rt::Value first = arguments.at(0);
    if (first.isString()) {
        if (std::optional<rt::Value> data = parseInvocation(first.asString())) {
            // Stored before the request below starts, so the new data is already in place by then.
            // A refused link leaves the earlier setting untouched.
            Settings::setSetting("ADDITIONAL_DATA", *data);
            // Before the ready state the start's own user-data request carries it.
            if (Framework::applicationIsReady) SetupApi::loadUserData(false, false, &MobileEvents::onUserDataLoaded);
        } else {
            Debug::warn("MobileEvents::onInvoke - a link that is not read: nothing kept");
        }
    }
    // Sent for any invocation, also when the link was refused or there was no text argument.
    Framework::dispatchEventWith("invoke");
}

void MobileEvents::onUserDataLoaded(const rt::Value& reply) {
    // A reply without an account changes nothing.
    if (!reply.isObject() || !reply.has("account")) return;
    auto& mail = ApplicationLinks::get().mail;
    // Parsed first, so that fresh notifications are known when the next one is asked for.
    mail.parseNotifications(reply.get("account").get("userNotifications"));
    mail.showNextNotification();
}

void MobileEvents::onLanguageChanged(const FwEvent& e) {
    const std::string to = e.data.toString();
    // Reported before the setting changes, since "from" is read from it: going from "en" to "de"
    // would otherwise report "de" twice.
    Statistic::flurryEvent("languageChanged",
                           rt::Value::object({{"from", DeviceSettingsManager::getSetting("lang")}, {"to", to}}));
    DeviceSettingsManager::setSetting("lang", to);
}
