#pragma once
// The real Facebook processors against the test server's Graph API
// (`GraphServer`, both through the proxy and direct), a host page that records
// what it is asked and answers page-SDK requests as a test tells it, and the
// scripted phone kit. The own player is "42|fb" with the auth key "ak-1".

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "SocialFixture.h"
#include "engine/debug/Debug.h"
#include "engine/social/FacebookJS.h"
#include "engine/social/GraphApiCall.h"
#include "engine/social/SNProcessorFB.h"
#include "engine/social/SNProcessorFBMobile.h"
#include "engine/utils/CapabilitiesFW.h"
#include "engine/utils/MobileUtils.h"
#include "model/common/SettingsMobile.h"
#include "rt/platform/HostPage.h"
#include "testserver/GraphServer.h"

// A web page: page calls are kept; "FBRequest" calls wait until the test answers them.
class RecordingPage : public rt::HostPage {
public:
    struct PageCall {
        std::string function;
        std::vector<rt::Value> args;
    };
    rt::Value call(const std::string& function, const std::vector<rt::Value>& args) override {
        calls.push_back({function, args});
        if (function == "FBRequest") pending.push_back({function, args});
        return rt::Value();
    }
    void addCallback(const std::string& name, Callback fn) override { callbacks[name] = std::move(fn); }

    // Answers the oldest waiting "FBRequest" through "FBJSCallBack"; false when none waits.
    bool answer(const rt::Value& response) {
        if (pending.empty()) return false;
        PageCall request = pending.front();
        pending.pop_front();
        auto& fn = callbacks["FBJSCallBack"];
        if (fn) fn({request.args.at(2), request.args.at(1), response});
        return true;
    }
    // The SDK function of the oldest waiting request ("" when none).
    std::string waitingFunction() const { return pending.empty() ? "" : pending.front().args.at(0).toString(); }
    const PageCall* waiting() const { return pending.empty() ? nullptr : &pending.front(); }
    std::vector<std::string> functions() const {
        std::vector<std::string> out;
        for (const auto& c : calls) out.push_back(c.function);
        return out;
    }
    bool called(const std::string& function) const {
        for (const auto& c : calls)
            if (c.function == function) return true;
        return false;
    }

    std::vector<PageCall> calls;
    std::deque<PageCall> pending;
    std::map<std::string, Callback> callbacks;
};

// Outlives the fixture's server, whose threads call into it until they stop.
struct GraphHolder {
    std::unique_ptr<testserver::GraphServer> graph;
};

class FacebookTest : public GraphHolder, public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        graph = std::make_unique<testserver::GraphServer>(server, *api);
        // The real processors, not the fixture's scripted one.
        SocialLinks::get().makeFacebookProcessor = [](bool web) -> std::shared_ptr<SNProcessor> {
            if (web) return SNProcessorFB::getInstance();
            return SNProcessorFBMobile::getInstance();
        };
        Settings::setSetting("NETWORK", "fb");
        Settings::setSetting("GRAPH_API_URL", graph->graphUrl());
        SettingsMobile::initSettings(
            rt::Value::object(
                {{CapabilitiesFW::getVendor(), rt::Value::object({{MobileUtils::getInstance().MODE(),
                                                                   rt::Value::object({{"FB_APP_ID", "app-7"}})}})}}),
            nullptr);
        own().setNetwork("fb");
        own().setExternalID("42");
        api->answer("general", "exception", R"({"CONFIG":{},"SRV_PARAMS":"srv-1"})");
    }

    // A web build with a page.
    std::shared_ptr<RecordingPage> usePage() {
        Settings::MOBILE = false;
        auto p = std::make_shared<RecordingPage>();
        rt::HostPage::install(p);
        return p;
    }
    // Waits for the Graph server to have seen n requests of a path.
    bool waitForCalls(const std::string& path, size_t n) {
        return waitFor([&] { return graph->calls(path).size() >= n; });
    }
    bool waitForReports(size_t n) {
        return waitFor([&] { return graph->reports().size() >= n; });
    }
    // The exception reports that reached the server ("exception" calls without "gs").
    std::vector<testserver::Received> exceptionReports() {
        std::vector<testserver::Received> out;
        for (const auto& r : api->calls("general", "exception"))
            if (!r.hasParam("gs")) out.push_back(r);
        return out;
    }
};
