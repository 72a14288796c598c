/*
 * Checks how ExternalInterfaceManager routes calls: on a phone build it answers them itself, on a
 * web build it passes them to the installed host page. FakePage stands in for that page, recording
 * calls and returning scripted answers, and the fixture records opened addresses and drives time
 * with a virtual clock. Callbacks travel the other way, either registered on the page or, with
 * proxy calling on, kept by the manager and fetched by polling. The last tests cover
 * MouseWheelTrap, which needs a page to be built at all.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/debug/Debug.h"
#include "engine/utils/ExternalInterfaceManager.h"
#include "engine/utils/MobileUtils.h"
#include "engine/utils/MouseWheelTrap.h"
#include "model/common/DeploymentSettings.h"
#include "model/common/Settings.h"
#include "model/common/SettingsMobile.h"
#include "model/generated/MobileSettingsData.h"
#include "rt/core/StaticState.h"
#include "rt/platform/Capabilities.h"
#include "rt/platform/UrlOpener.h"
#include "rt/vector/MouseEvent.h"
#include "support/CoreState.h"
#include "support/TempDir.h"
#include "support/VirtualRuntime.h"

namespace {

// A host page that records what it is called with and answers from a script.
class FakePage : public rt::HostPage {
public:
    struct Call {
        std::string function;
        std::vector<rt::Value> args;
    };
    // The call is recorded before an answer is looked up, so counts include calls without a
    // scripted answer; those return an undefined value.
    rt::Value call(const std::string& function, const std::vector<rt::Value>& args) override {
        calls.push_back({function, args});
        // Polling asks for one event name at a time, passed as the first argument, so these
        // answers are keyed by that name and not by the function. A poll without arguments would
        // throw at at(0).
        if (function == "getMovieProxyEvent") {
            auto it = proxyAnswers.find(args.at(0).toString());
            if (it == proxyAnswers.end()) return rt::Value();
            // The answer is copied out before the erase, which invalidates the iterator. Erasing
            // makes it a one-time event: the next poll for the same name finds nothing.
            rt::Value answer = it->second;
            proxyAnswers.erase(it);
            return answer;
        }
        auto it = answers.find(function);
        return it == answers.end() ? rt::Value() : it->second;
    }
    // Callbacks are kept by name so that a test can invoke them as the page would. A second
    // registration under the same name replaces the first.
    void addCallback(const std::string& name, Callback fn) override { callbacks[name] = std::move(fn); }
    int count(const std::string& function) const {
        int n = 0;
        for (const auto& c : calls) n += c.function == function;
        return n;
    }

    std::vector<Call> calls;
    std::map<std::string, rt::Value> answers;
    std::map<std::string, rt::Value> proxyAnswers;
    std::map<std::string, Callback> callbacks;
};

class ExternalInterfaceTest : public ::testing::Test {
protected:
    // The recording opener goes in after both resets. It returns true as if the address had been
    // opened, and no real browser is involved.
    void SetUp() override {
        resetCoreState();
        rt::StaticState::resetAll();
        rt::UrlOpener::setOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // Statics outlive the fixture object, so they are reset while its members still exist.
    void TearDown() override { rt::StaticState::resetAll(); }

    // Makes the test a web build: the mobile flag is off and a page is installed. The page is
    // returned so that the test can script answers and inspect calls.
    std::shared_ptr<FakePage> webPage() {
        Settings::MOBILE = false;
        auto page = std::make_shared<FakePage>();
        rt::HostPage::install(page);
        return page;
    }

    // Time moves only when a test calls run.advance(), which makes the number of polls exact.
    rt::Runtime run{testsupport::virtualClock()};
    std::vector<std::string> opened;
};

TEST_F(ExternalInterfaceTest, PhoneAnswersLocally) {
    auto page = std::make_shared<FakePage>();
    rt::HostPage::install(page);  // a page is ignored on a phone build
    ASSERT_TRUE(Settings::MOBILE);
    // The replies differ in kind: likeShow gives an undefined value, getPermissions the text "{}",
    // and an unknown function an empty text. This is why the type is compared as well as the text.
    struct Case {
        const char* method;
        rt::Value expected;
    };
    for (const Case& c : {Case{"getDeviceInfoString", rt::Value("")}, Case{"isAdblockEnabled", rt::Value("")},
                          Case{"getPermissions", rt::Value("{}")}, Case{"likeShow", rt::Value()},
                          Case{"someUnknownFunction", rt::Value("")}}) {
        rt::Value got = ExternalInterfaceManager::call(c.method);
        EXPECT_EQ(got.type(), c.expected.type()) << c.method;
        EXPECT_EQ(got.toString(), c.expected.toString()) << c.method;
    }
    EXPECT_TRUE(page->calls.empty());
    int callbacks = 0;
    ExternalInterfaceManager::addCallback("doAuthUser", [&](const std::vector<rt::Value>&) {
        ++callbacks;
        return rt::Value();
    });
    // On a phone the callback is accepted without being registered on the page.
    EXPECT_TRUE(page->callbacks.empty());
}

TEST_F(ExternalInterfaceTest, ApplicationReadyRemovesThePreloader) {
    int removed = 0;
    // The hook is set before the call because it runs inside it.
    ExternalInterfaceManager::onApplicationReady = [&] { ++removed; };
    EXPECT_TRUE(ExternalInterfaceManager::call("applicationReady").isUndefined());
    EXPECT_EQ(removed, 1);
}

TEST_F(ExternalInterfaceTest, NavigateOpensOnlyGivenWebAddresses) {
    ExternalInterfaceManager::call("navigateToUrl", {rt::Value("https://example.test/help?a=1"), rt::Value("_blank")});
    // A missing address and an empty one are both ignored without an error.
    ExternalInterfaceManager::call("navigateToUrl");
    ExternalInterfaceManager::call("navigateToUrl", {rt::Value("")});
    // Anything but http(s) is refused with a log line, never handed to the system.
    ExternalInterfaceManager::call("navigateToUrl", {rt::Value("file:///etc/passwd")});
    ExternalInterfaceManager::call("navigateToUrl", {rt::Value("javascript:alert(1)")});
    // Starting with https is not enough: an address with a blank and a semicolon in it is refused
    // too.
    ExternalInterfaceManager::call("navigateToUrl", {rt::Value("https://x.test/a b;rm -rf ~")});
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.test/help?a=1"});
}

TEST_F(ExternalInterfaceTest, LocalLoginStatusAnswersTheReplyOnlyAsAFourthArgument) {
    TempDir dir;
    // The settings file and the "[LOCAL]" application name have to be in place before
    // initSettings() runs, as the token and the local mode come from them.
    rt::Storage::writeFileAtomic(
        dir.file("deployment.json"),
        R"({"STANDALONE_FB_ACCESS_TOKEN": "dev-token", "USE_STANDALONE_FB_ACCESS_TOKEN": true})");
    DeploymentSettings::setPath(dir.file("deployment.json"));
    MobileUtils::setDescriptor({"air.test.slots", "Slots [LOCAL]", "landscape"});
    SettingsMobile::initSettings(MobileSettingsData::mobileSettings(), MobileSettingsData::developerSettings());

    std::vector<std::pair<rt::Value, rt::Value>> replies;
    // Replies arrive as an error and a response, in that order; a successful one carries null as
    // its error.
    auto reply = [&](const rt::Value& error, const rt::Value& response) { replies.emplace_back(error, response); };
    // The three listed values put the reply in fourth place, which is where it is looked for.
    ExternalInterfaceManager::call("FBRequest", {rt::Value("getLoginStatus"), rt::Value(), rt::Value(7)}, reply);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_TRUE(replies[0].first.isNull());
    EXPECT_EQ(replies[0].second["status"].toString(), "connected");
    EXPECT_EQ(replies[0].second["authResponse"]["accessToken"].toString(), "dev-token");

    replies.clear();
    ExternalInterfaceManager::call("FBRequest",
                                   {rt::Value("sendEvent"), rt::Value::object({{"level", 5}}), rt::Value(8)}, reply);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].second.size(), 0u);  // an empty answer for every other request

    replies.clear();
    // None of these three calls can answer: the first has no reply at all, the second pushes it to
    // fifth place with an extra value, and the third passes only two values and no reply.
    ExternalInterfaceManager::call("FBRequest", {rt::Value("getLoginStatus"), rt::Value(), rt::Value(9)});
    ExternalInterfaceManager::call("FBRequest", {rt::Value("getLoginStatus"), rt::Value(), rt::Value(9), rt::Value(1)},
                                   reply);
    ExternalInterfaceManager::call("FBRequest", {rt::Value("sendEvent"), rt::Value::object({{"level", 5}})});
    EXPECT_TRUE(replies.empty());
}

TEST_F(ExternalInterfaceTest, WebBuildCallsThePage) {
    auto page = webPage();
    page->answers["getDeviceInfoString"] = rt::Value("Chrome on a desk");
    EXPECT_EQ(ExternalInterfaceManager::call("getDeviceInfoString").toString(), "Chrome on a desk");
    ExternalInterfaceManager::call("setCapabilities", {rt::Value("caps")});
    ASSERT_EQ(page->calls.size(), 2u);
    // Index 1 is the second call made, and its argument reaches the page unchanged.
    EXPECT_EQ(page->calls[1].args.at(0).toString(), "caps");
    ExternalInterfaceManager::addCallback("topMenuClick", [](const std::vector<rt::Value>&) { return rt::Value(); });
    EXPECT_EQ(page->callbacks.count("topMenuClick"), 1u);
}

TEST_F(ExternalInterfaceTest, ProxyPollStartsOnceAndDropsTheEventName) {
    auto page = webPage();
    // The setting has to be on before addCallback(), which then keeps the callback and starts the
    // poll instead of registering it on the page.
    Settings::setSetting("USE_PROXY_CALL_MOVIE", true);
    std::vector<std::vector<rt::Value>> got;
    ExternalInterfaceManager::addCallback("requestBuy", [&](const std::vector<rt::Value>& args) {
        got.push_back(args);
        return rt::Value();
    });
    ExternalInterfaceManager::addCallback("doAuthUser", [](const std::vector<rt::Value>&) { return rt::Value(); });
    EXPECT_TRUE(page->callbacks.empty());  // kept here, polled
    EXPECT_NE(Debug::getAllLog().find("ExternalInterfaceManager::addCallback - proxy calling enabled."),
              std::string::npos);

    // A polled event is an array whose first element repeats its name. Only the rest reaches the
    // callback, so it receives two arguments, "pack_7" and 3.
    page->proxyAnswers["requestBuy"] = rt::Value::array({"requestBuy", "pack_7", 3});
    run.advance(500);
    ASSERT_EQ(got.size(), 1u);
    ASSERT_EQ(got[0].size(), 2u);
    EXPECT_EQ(got[0][0].toString(), "pack_7");
    EXPECT_EQ(got[0][1].toNumber(), 3);
    // One poll: every tick asks once per kept name.
    EXPECT_EQ(page->count("getMovieProxyEvent"), 2);
    run.advance(500);
    EXPECT_EQ(page->count("getMovieProxyEvent"), 4);
    // The fake page gave its answer only once, so the second tick delivers nothing new.
    EXPECT_EQ(got.size(), 1u);
}

TEST_F(ExternalInterfaceTest, WheelTrapNeedsAPage) {
    auto stage = std::make_shared<rt::vector::Stage>();
    try {
        // No page has been installed in this test, so the constructor has to throw; reaching the
        // next line is the failure.
        MouseWheelTrap trap(stage);
        FAIL() << "built without a page";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "NO_EXTERNAL_INTERFACE_ERROR");
    }
}

TEST_F(ExternalInterfaceTest, WheelTrapSwitchesPageScrollAndForwardsTheWheel) {
    auto page = webPage();
    // The system text is set before the trap is built, because the constructor registers with the
    // page at once and passes a flag, which is true here.
    rt::Capabilities::info().os = "Mac OS 10.15";
    auto stage = std::make_shared<rt::vector::Stage>();
    MouseWheelTrap trap(stage);
    ASSERT_EQ(page->count("registerEventListeners"), 1);
    EXPECT_TRUE(page->calls.back().args.at(0).toBool());

    // Searches from the newest call back, since other functions may have been called after the
    // last scroll switch. With no such call it reports a failure and returns false.
    auto lastScroll = [&] {
        for (auto it = page->calls.rbegin(); it != page->calls.rend(); ++it)
            if (it->function == "allowBrowserScroll") return it->args.at(0).toBool();
        ADD_FAILURE() << "no allowBrowserScroll";
        return false;
    };
    // Once the pointer has left the stage, the page may scroll again.
    stage->dispatchEventWith(MouseWheelTrap::MOUSE_LEAVE);
    EXPECT_TRUE(lastScroll());
    EXPECT_TRUE(trap.browserScrollAllowed());
    // A wheel event over the stage bars the page from scrolling.
    rt::vector::MouseEvent wheel(rt::vector::MouseEvent::MOUSE_WHEEL, true, {1, 1}, {1, 1}, 3);
    stage->dispatchEvent(wheel);
    EXPECT_FALSE(lastScroll());
    int scrollCalls = page->count("allowBrowserScroll");
    stage->dispatchEvent(wheel);  // already barred: the page is not asked again
    EXPECT_EQ(page->count("allowBrowserScroll"), scrollCalls);

    int wheels = 0, delta = 0;
    // The listener is added only now, so the two wheel events above are not counted and the single
    // one below comes from the page. The cast relies on this event type being sent as a
    // MouseEvent.
    stage->addEventListener(rt::vector::MouseEvent::MOUSE_WHEEL, [&](rt::Event& e) {
        ++wheels;
        delta = static_cast<rt::vector::MouseEvent&>(e).delta();
    });
    // Runs the callback that the trap registered, as the page would on a scroll. The value -2
    // comes out as the delta of a new wheel event on the stage.
    page->callbacks.at("scrollHappened")({rt::Value(-2)});
    EXPECT_EQ(wheels, 1);
    EXPECT_EQ(delta, -2);
}

}  // namespace
