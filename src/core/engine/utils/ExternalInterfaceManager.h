#pragma once
// The one entry to the host page, both ways. With a page (a web build) calls go
// to the page's functions; without one (phones, desktops: this product) a few
// calls are answered here and callbacks register nothing.

#include <functional>
#include <string>
#include <vector>

#include "rt/core/Value.h"
#include "rt/platform/HostPage.h"

class ExternalInterfaceManager {
public:
    using Args = std::vector<rt::Value>;
    // Stands for a function passed as the fourth argument of "FBRequest":
    // called with the error (null) and the response.
    using Reply = std::function<void(const rt::Value& error, const rt::Value& response)>;

    // The page's answer, or the local answer of callFunction.
    static rt::Value call(const std::string& method, const Args& args = {}, const Reply& reply = nullptr);
    // Registers a function the page may call; nothing without a page.
    static void addCallback(const std::string& name, rt::HostPage::Callback fn);
    // The local answers.
    static rt::Value callFunction(const std::string& method, const Args& args = {}, const Reply& reply = nullptr);

    // What "applicationReady" does locally: the framework installs its
    // preloader removal at start (the bridge sits below the framework).
    static inline std::function<void()> onApplicationReady;

    static void reset();

private:
    static bool pageInUse();
    static void pollProxies();
};
