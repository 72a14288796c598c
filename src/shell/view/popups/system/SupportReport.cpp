/*
 * Gathers settings, user fields, device facts, the debug log and the user state into one object,
 * packs it into a string and posts it. The log and the user state pass through withoutSecrets
 * while they are still plain text, since a search for a key would find nothing once encode has
 * packed them. post calls encode itself, so callers hand over the object that make returned.
 */
#include "view/popups/system/SupportReport.h"

#include <vector>

#include "Framework.h"
#include "GameApi.h"
#include "engine/debug/Debug.h"
#include "engine/social/SNProcessorFB.h"
#include "engine/transport/Ping.h"
#include "engine/user/FwUser.h"
#include "engine/utils/CapabilitiesFW.h"
#include "engine/utils/ExternalInterfaceManager.h"
#include "engine/utils/StringUtils.h"
#include "model/common/Settings.h"
#include "model/common/Urls.h"
#include "model/common/Versions.h"
#include "rt/core/Json.h"
#include "rt/core/Numeric.h"

namespace {
void cut(std::string& text, const std::string& secret) {
    // The length check also keeps the loop finite: an empty secret would match at every position
    // and erase nothing.
    if (secret.size() < 4) return;  // too short to be a key; cutting it would maim the log
    // The search resumes at the place of the cut, so two copies in a row both go.
    for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at))
        text.erase(at, secret.size());
}
}  // namespace

std::string SupportReport::withoutSecrets(std::string text) {
    const std::vector<std::string> secrets{Framework::user().authKey(), SNProcessorFB::SHORT_ACCESS_TOKEN,
                                           SNProcessorFB::LONG_ACCESS_TOKEN, Settings::FB_LONG_ACCESS_TOKEN(),
                                           Settings::getSetting("ACCESS_TOKEN").toString()};
    for (const auto& s : secrets) cut(text, s);
    return text;
}

rt::Value SupportReport::make(const std::string& message, const std::optional<std::string>& email,
                              const std::optional<int>& rate) {
    User& user = Framework::user();
    const std::string vendor = CapabilitiesFW::getVendor();
    // Read through LANGUAGE() only when the setting holds a string; otherwise the empty text turns
    // into "en" below.
    const std::string language = Settings::getSetting("LANGUAGE").isString() ? Settings::LANGUAGE() : "";
    rt::Value r = rt::Value::object();
    // An absent rate or email leaves its key out of the object instead of sending an empty value.
    if (rate) r.set("rate", *rate);
    r.set("pname", Settings::PNAME());
    r.set("server_path", Urls::HTTP_SERVER);
    r.set("eid", user.get("externalID").toString());
    r.set("network", Settings::NETWORK());
    r.set("lang", language.empty() ? "en" : language);
    r.set("vendor", vendor);
    r.set("subject", Settings::PNAME() + "_" + Settings::MODE() + "_" + vendor + "_" + Settings::NETWORK());
    r.set("message", message);
    if (email) r.set("email", *email);
    r.set("debug", withoutSecrets(Debug::getAllLog("\n")));
    r.set("pings", Ping::getStatisticStringForSupport());
    r.set("capabilities", CapabilitiesFW::capabilitiesString());
    r.set("v", Versions::getVersion());
    r.set("data", "null");  // the application supplies no additional error data
    const rt::Value payer = user.get("payerStatus");
    r.set("payerStatus", payer.isString() ? payer.asString() : "");
    if (Settings::MOBILE) r.set("gid", Settings::GID());
    // Outside mobile the device text comes from the host page through an external call.
    r.set("deviceInfoString", Settings::MOBILE ? CapabilitiesFW::deviceInfoString()
                                               : ExternalInterfaceManager::call("getDeviceInfoString").toString());
    // A level that is no integer is reported as 0.
    r.set("userLevel", rt::integerOr(user.get("level"), 0, "SupportReport - level"));
    r.set("userData", withoutSecrets(FwUser::own().getUserStateText()));
    // Each pair is the report's key and the setting it is read from; a setting without a value
    // adds no key.
    for (const auto& [key, setting] : {std::pair{"il", "IL"}, std::pair{"ill", "ILL"}, std::pair{"gll", "GLL"}}) {
        const rt::Value v = Settings::getSetting(setting);
        if (!v.isNil() && !v.isUndefined()) r.set(key, v);
    }
    return r;
}

std::string SupportReport::encode(const rt::Value& report) {
    return StringUtils::B64Encode(rt::json::stringify(report), true);
}

void SupportReport::post(const rt::Value& report, HttpCallback complete, HttpCallback error) {
    GameApi::callGeneral(ACTION, rt::Value::object({{"p", encode(report)}}), std::move(complete), std::move(error));
}
