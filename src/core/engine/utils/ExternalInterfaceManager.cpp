/*
 * Sends calls to the host page when one is in use and otherwise answers a small set of methods
 * locally. Callbacks are registered on the page itself or, with the proxy setting, kept in a map
 * that a timer polls every 500 ms, asking the page for events by name. The map, the timer and its
 * runtime form one shared state, which addCallback() fills, pollProxies() reads and reset()
 * clears.
 */
#include "engine/utils/ExternalInterfaceManager.h"

#include <map>

#include "engine/debug/Debug.h"
#include "engine/utils/ObjectUtils.h"
#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "model/common/Settings.h"
#include "model/common/SettingsMobile.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/platform/UrlOpener.h"

namespace {

struct ProxyState {
    std::map<std::string, rt::HostPage::Callback> callbacks;
    rt::TimerId timer = 0;
    rt::Runtime* runtime = nullptr;  // whose timer it is
};

ProxyState& proxies() {
    static ProxyState s;
    return s;
}

const rt::StaticState::Join joinReset{"ExternalInterfaceManager", &ExternalInterfaceManager::reset};
const SeamList::Join joinSeam{
    "ExternalInterfaceManager",
    [] { return StaticSeamCheck()("onApplicationReady", ExternalInterfaceManager::onApplicationReady).names(); }};

}  // namespace

bool ExternalInterfaceManager::pageInUse() { return rt::HostPage::available() && !Settings::MOBILE; }

rt::Value ExternalInterfaceManager::call(const std::string& method, const Args& args, const Reply& reply) {
    // The page's answer is the return value; `reply` is used only on the local path.
    if (pageInUse()) return rt::HostPage::current()->call(method, args);
    return callFunction(method, args, reply);
}

void ExternalInterfaceManager::addCallback(const std::string& name, rt::HostPage::Callback fn) {
    if (!pageInUse()) return;
    if (!Settings::USE_PROXY_CALL_MOVIE()) {
        rt::HostPage::current()->addCallback(name, std::move(fn));
        return;
    }
    auto& p = proxies();
    p.callbacks[name] = std::move(fn);
    // One timer serves all names: the first registration starts it, later ones only add to the map
    // or replace the function under the same name.
    if (p.timer == 0) {
        p.runtime = &rt::Runtime::current();
        p.timer = p.runtime->setInterval(500, &ExternalInterfaceManager::pollProxies);
        Debug::log("ExternalInterfaceManager::addCallback - proxy calling enabled.");
    }
}

void ExternalInterfaceManager::pollProxies() {
    // Copied: a callback may register another one.
    auto callbacks = proxies().callbacks;
    for (const auto& [name, fn] : callbacks) {
        // Fetched anew for each name, since the callback just run may have changed the current
        // page.
        rt::HostPage* page = rt::HostPage::current();
        if (!page) return;
        rt::Value answer = page->call("getMovieProxyEvent", {rt::Value(name)});
        if (answer.isNil()) continue;
        rt::Value list = ObjectUtils::toArray(answer);
        Args rest;
        // Element 0 is not passed on: an answer of ["x", 1, 2] calls the function with 1 and 2.
        for (size_t i = 1; i < list.size(); ++i) rest.push_back(list[i]);
        if (fn) fn(rest);
    }
}

rt::Value ExternalInterfaceManager::callFunction(const std::string& method, const Args& args, const Reply& reply) {
    // Reads a missing argument as undefined, so the branches below need no size checks of their
    // own.
    auto arg = [&](size_t i) { return i < args.size() ? args[i] : rt::Value(); };
    if (method == "applicationReady") {
        if (onApplicationReady) onApplicationReady();
        return rt::Value();
    }
    if (method == "likeShow") return rt::Value();
    if (method == "getPermissions") return rt::Value("{}");
    if (method == "FBRequest") {
        rt::Value response = rt::Value::object();
        if (arg(0).toString() == "getLoginStatus") {
            response.set("status", "connected");
            response.set("authResponse",
                         rt::Value::object({{"accessToken", SettingsMobile::STANDALONE_FB_ACCESS_TOKEN()}}));
        }
        // The page calls back only when a function came as the fourth argument.
        if (reply && args.size() == 3) reply(rt::Value::null(), response);
        return rt::Value();
    }
    if (method == "navigateToUrl") {
        std::string address = arg(0).isNil() ? std::string() : arg(0).toString();
        if (!address.empty()) rt::UrlOpener::open(address);
        return rt::Value();
    }
    // A method not handled above yields an empty string, unlike the undefined value returned after
    // "applicationReady" or "navigateToUrl".
    return rt::Value("");
}

void ExternalInterfaceManager::reset() {
    auto& p = proxies();
    // The timer must be stopped before the state is replaced, because its id and the runtime that
    // owns it are stored only there.
    rt::Runtime::clearTimerOn(p.runtime, p.timer);
    p = ProxyState{};
    onApplicationReady = nullptr;
}
