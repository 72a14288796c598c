/*
 * Checks the event bus behind the Framework and SocialNetwork facades, and calls deferred to the
 * next frame. Listeners are kept by event name and run synchronously in the order they were added.
 * The tests centre on what may happen in the middle of a dispatch: listeners removing themselves
 * or others, adding new ones, raising further events or resetting the bus. Registrations end by
 * token, by owner or with the death of a weakly held owner. The second fixture adds a runtime with
 * a virtual clock, so a test decides when a frame passes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework.h"
#include "SocialNetwork.h"
#include "engine/debug/Debug.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/events/NextFrameEvent.h"
#include "rt/core/Runtime.h"
#include "rt/event/Event.h"
#include "support/CoreState.h"
#include "support/VirtualRuntime.h"

namespace {

// The bus is shared static state, so it is reset before each test; otherwise listeners that point
// into a finished test's fixture could still be called.
class EventBus : public ::testing::Test {
protected:
    void SetUp() override { resetCoreState(); }
    std::vector<std::string> calls;
    // The listener takes its own copy of the name, since it outlives the parameter, and writes to
    // the fixture's list. The order of entries in that list is what the tests compare.
    EventListener record(std::string name) {
        return [this, name](const FwEvent&) { calls.push_back(name); };
    }
};

constexpr std::string_view kName = FwEventType::LANGUAGE_CHANGED;

}  // namespace

TEST_F(EventBus, ListenersRunInTheOrderAdded) {
    Framework::addEventListener(kName, record("a"));
    Framework::addEventListener(kName, record("b"));
    Framework::addEventListener(kName, record("c"));
    // Registered under another name, so its absence from the result shows that dispatch filters by
    // name.
    Framework::addEventListener(FwEventType::EXIT_APP, record("other"));
    Framework::dispatchEventWith(kName);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(EventBus, PayloadArrivesAsData) {
    std::vector<rt::Value> seen;
    Framework::addEventListener(kName, [&](const FwEvent& e) {
        EXPECT_EQ(e.type, kName);
        seen.push_back(e.data);
    });
    Framework::dispatchEventWith(kName, "de");
    // Without a payload the listener still runs and sees a null value.
    Framework::dispatchEventWith(kName);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].asString(), "de");
    EXPECT_TRUE(seen[1].isNull());
}

TEST_F(EventBus, DispatchToNobodyDoesNothing) {
    EXPECT_FALSE(Framework::hasEventListener(ApplicationEventType::MENU_HIDDEN));
    Framework::dispatchEventWith(ApplicationEventType::MENU_HIDDEN, rt::Value::object());
    // The second dispatch happens while the bus does have a listener, but under another name,
    // which must stay silent.
    Framework::addEventListener(kName, record("x"));
    Framework::dispatchEventWith(ApplicationEventType::MENU_HIDDEN);
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventBus, OneShotListenerRemovesItselfDuringDispatch) {
    Framework::addEventListener(kName, [this](const FwEvent& e) {
        calls.push_back("once");
        // The event knows which listener is being called, so no token is needed. The listener
        // after it must still run in the same dispatch, in spite of the gap left behind.
        e.removeCurrentListener();
    });
    Framework::addEventListener(kName, record("always"));
    Framework::dispatchEventWith(kName);
    Framework::dispatchEventWith(kName);
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "always", "always"}));
}

TEST_F(EventBus, SelfRemovalByToken) {
    EventToken token;
    // The token is captured by reference because its value exists only once addEventListener has
    // returned; by the time of the dispatch it is set. A copy would still be empty.
    token = Framework::addEventListener(kName, [&](const FwEvent&) {
        calls.push_back("t");
        EXPECT_TRUE(Framework::removeEventListener(kName, token));
    });
    Framework::dispatchEventWith(kName);
    Framework::dispatchEventWith(kName);
    EXPECT_EQ(calls, (std::vector<std::string>{"t"}));
    EXPECT_FALSE(Framework::hasEventListener(kName));
}

TEST_F(EventBus, RemovingALaterListenerDuringDispatchSkipsIt) {
    EventToken second;
    Framework::addEventListener(kName, [&](const FwEvent&) {
        calls.push_back("first");
        // The second listener was registered when this dispatch began but has not been reached
        // yet. Removal takes effect at once, so it is passed over and the third still runs.
        Framework::removeEventListener(kName, second);
    });
    second = Framework::addEventListener(kName, record("second"));
    Framework::addEventListener(kName, record("third"));
    Framework::dispatchEventWith(kName);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
}

TEST_F(EventBus, RemovingAnEarlierListenerDuringDispatchKeepsTheRest) {
    EventToken first = Framework::addEventListener(kName, record("first"));
    Framework::addEventListener(kName, [&](const FwEvent&) {
        calls.push_back("second");
        // The listener removed here has already run. Taking it out must not shift the position of
        // the running dispatch, or the third one would be missed in the first round.
        Framework::removeEventListener(kName, first);
    });
    Framework::addEventListener(kName, record("third"));
    Framework::dispatchEventWith(kName);
    Framework::dispatchEventWith(kName);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third", "second", "third"}));
}

TEST_F(EventBus, ListenerAddedDuringDispatchHearsTheNextOne) {
    Framework::addEventListener(kName, [&](const FwEvent& e) {
        calls.push_back("adder");
        // Without this removal the second dispatch would call the adder again and register another
        // listener.
        e.removeCurrentListener();
        Framework::addEventListener(kName, record("added"));
    });
    Framework::dispatchEventWith(kName);
    EXPECT_EQ(calls, (std::vector<std::string>{"adder"}));
    Framework::dispatchEventWith(kName);
    EXPECT_EQ(calls, (std::vector<std::string>{"adder", "added"}));
}

TEST_F(EventBus, NestedDispatchCompletesBeforeTheOuterGoesOn) {
    Framework::addEventListener(kName, [&](const FwEvent&) {
        calls.push_back("outer1");
        // The inner dispatch runs to its end inside this call, so its entry lands between the two
        // outer ones.
        Framework::dispatchEventWith(FwEventType::EXIT_APP);
    });
    Framework::addEventListener(kName, record("outer2"));
    Framework::addEventListener(FwEventType::EXIT_APP, record("inner"));
    Framework::dispatchEventWith(kName);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer1", "inner", "outer2"}));
}

TEST_F(EventBus, ResetDuringDispatchStopsTheRest) {
    Framework::addEventListener(kName, [&](const FwEvent&) {
        calls.push_back("resetter");
        // Empties the bus while it is walking its listeners: the one after this must not be
        // called, and the dispatch has to end cleanly.
        EventDispatcherFW::reset();
    });
    Framework::addEventListener(kName, record("after"));
    Framework::dispatchEventWith(kName);
    EXPECT_EQ(calls, (std::vector<std::string>{"resetter"}));
}

TEST_F(EventBus, StaleTokensAndUnknownPairsDoNothing) {
    EventToken t = Framework::addEventListener(kName, record("x"));
    // A token is valid together with its name. The failed attempt leaves the listener in place,
    // which is why the next removal succeeds.
    EXPECT_FALSE(Framework::removeEventListener(FwEventType::EXIT_APP, t));  // wrong name
    EXPECT_TRUE(Framework::removeEventListener(kName, t));
    EXPECT_FALSE(Framework::removeEventListener(kName, t));
    EXPECT_FALSE(Framework::removeEventListener(kName, EventToken{}));
    // A null listener is refused, and the returned token tests as false.
    EXPECT_FALSE(Framework::addEventListener(kName, nullptr));
}

TEST_F(EventBus, StopListeningEndsASetTokenAndForgetsIt) {
    EventToken stopped = EventDispatcherFW::addEventListener(kName, record("stopped"));
    EventDispatcherFW::addEventListener(kName, record("kept"));
    EventToken never;
    EventDispatcherFW::stopListening(kName, never);
    EXPECT_FALSE(never);
    EventDispatcherFW::stopListening(kName, stopped);
    // The caller's token is cleared as well, so stopping a second time is a harmless no-op, just
    // like stopping with a token that was never set.
    EXPECT_FALSE(stopped);
    EventDispatcherFW::stopListening(kName, stopped);
    EventDispatcherFW::dispatchEventWith(kName);
    EXPECT_EQ(calls, (std::vector<std::string>{"kept"}));
}

TEST_F(EventBus, RemovalByOwnerAndWhenTheOwnerDies) {
    int ownerTag = 0;
    // The address serves as a key for removal and covers both names. Unlike the weak owner below,
    // it does not end the registration by itself.
    Framework::addEventListener(kName, record("owned"), &ownerTag);
    Framework::addEventListener(FwEventType::EXIT_APP, record("owned2"), &ownerTag);
    auto living = std::make_shared<int>(1);
    Framework::addEventListener(kName, record("weak"), std::weak_ptr<const void>(living));
    Framework::addEventListener(kName, record("plain"));

    Framework::dispatchEventWith(kName);
    EXPECT_EQ(calls, (std::vector<std::string>{"owned", "weak", "plain"}));

    calls.clear();
    Framework::removeEventListeners(&ownerTag);
    // Nobody removes the weak listener explicitly: the death of its owner is enough to silence it
    // on the next dispatch.
    living.reset();
    Framework::dispatchEventWith(kName);
    Framework::dispatchEventWith(FwEventType::EXIT_APP);
    EXPECT_EQ(calls, (std::vector<std::string>{"plain"}));
}

TEST_F(EventBus, DeadOwnerDoesNotCountAsListener) {
    auto owner = std::make_shared<int>(1);
    Framework::addEventListener(kName, record("weak"), std::weak_ptr<const void>(owner));
    EXPECT_TRUE(Framework::hasEventListener(kName));
    // No dispatch happens in between, so the query itself has to see that the owner is gone.
    owner.reset();
    EXPECT_FALSE(Framework::hasEventListener(kName));
}

// A name seldom raised (a language change) must not keep the listeners of
// every owner that came and went before it.
TEST_F(EventBus, DeadOwnersListenersDoNotPileUpOnANameNeverRaised) {
    auto kept = std::make_shared<int>(1);
    Framework::addEventListener(kName, record("kept"), std::weak_ptr<const void>(kept));
    Framework::addEventListener(kName, record("plain"));
    for (int i = 0; i < 1000; ++i) {
        // The owner dies at the end of each pass, which leaves a thousand dead registrations if
        // none are swept.
        auto gone = std::make_shared<int>(i);
        Framework::addEventListener(kName, record("gone"), std::weak_ptr<const void>(gone));
    }
    // Two listeners are live. The limit of 40 allows some dead ones to wait for the next sweep,
    // but not a number that grows with the thousand owners. The dispatch then shows that sweeping
    // spared the living owner and the listener without one.
    EXPECT_LT(EventDispatcherFW::bus().registrations(kName), 40u);
    Framework::dispatchEventWith(kName);
    EXPECT_EQ(calls, (std::vector<std::string>{"kept", "plain"}));
}

TEST_F(EventBus, BothFacadesShareTheBus) {
    SocialNetwork::addEventListener(kName, record("social"));
    Framework::addEventListener(FwEventType::EXIT_APP, record("framework"));
    // Each facade raises an event that was registered through the other one.
    Framework::dispatchEventWith(kName);
    SocialNetwork::dispatchEventWith(FwEventType::EXIT_APP);
    EXPECT_EQ(calls, (std::vector<std::string>{"social", "framework"}));
    EXPECT_TRUE(Framework::hasEventListener(kName));
}

TEST_F(EventBus, SharedValuesReachListenersOfEitherConstant) {
    // These two constants hold the same string, so to the bus they are one name: a dispatch under
    // either reaches the listeners of both, in the order added.
    EXPECT_EQ(FwEventType::NEXTDAY_TIME_CHANGED, FwEventType::SERVER_TIME_CHANGED);
    EXPECT_EQ(FwEventType::ADD_MESSAGE_TO_CHAT, "FwEventType::SEND_CHAT_MESSAGE");
    EXPECT_EQ(FwEventType::APP_LOAD_AND_READY, "FwEventType::APP_LOAD_AND_READY");
    EXPECT_EQ(ApplicationEventType::WHEEL_RESPOND_RECIEVED, "ApplicationEventType::WHEEL_RESPOND_RECIEVED");
    Framework::addEventListener(FwEventType::NEXTDAY_TIME_CHANGED, record("nextday"));
    Framework::addEventListener(FwEventType::SERVER_TIME_CHANGED, record("server"));
    Framework::dispatchEventWith(FwEventType::SERVER_TIME_CHANGED);
    EXPECT_EQ(calls, (std::vector<std::string>{"nextday", "server"}));
}

TEST_F(EventBus, EventCloneAndText) {
    // The last two arguments are bubbles and cancelable. They are given different values so that a
    // clone which mixed them up would be noticed.
    FwEvent e("FwEventType::PROGRESS", rt::Value::object({{"p", 5}}), true, false);
    FwEvent c = e.clone();
    EXPECT_EQ(c.type, e.type);
    EXPECT_TRUE(c.data.strictEquals(e.data));
    EXPECT_TRUE(c.bubbles);
    EXPECT_FALSE(c.cancelable);
    std::string s = e.toString();
    for (const char* part :
         {"FwEvent", "type=\"FwEventType::PROGRESS\"", "bubbles=true", "cancelable=false", "eventPhase", "data="})
        EXPECT_NE(s.find(part), std::string::npos) << part << " in " << s;
}

TEST_F(EventBus, ReadyMadeEventsAreDelivered) {
    Framework::addEventListener("resize", [&](const FwEvent& e) { calls.push_back(e.type); });
    // Takes an event built by the caller instead of a name and payload; the listener sees its type
    // unchanged.
    EventDispatcherFW::dispatchEvent(FwEvent("resize"));
    EXPECT_EQ(calls, (std::vector<std::string>{"resize"}));
}

// The runtime is built in the constructor, so it exists before SetUp and lives through the whole
// test. NextFrameEvent is not handed a runtime, but needs one whose frames can carry its calls.
class NextFrame : public ::testing::Test {
protected:
    NextFrame() : run(testsupport::virtualClock()) {}
    void SetUp() override { resetCoreState(); }
    rt::Runtime run;
    std::vector<std::string> calls;
};

TEST_F(NextFrame, RunsOnTheNextFrameInOrderOfCreation) {
    NextFrameEvent([&] { calls.push_back("a"); });
    // Extra arguments are kept with the call and passed on when the frame comes.
    NextFrameEvent([&](const std::string& s, int n) { calls.push_back(s + std::to_string(n)); }, std::string("b"), 2);
    EXPECT_TRUE(calls.empty());
    run.advance(run.frameIntervalMs());
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b2"}));
    run.advance(run.frameIntervalMs() * 3);
    EXPECT_EQ(calls.size(), 2u);  // once only
}

TEST_F(NextFrame, ACallMadeFromANextFrameCallWaitsAFrame) {
    NextFrameEvent([&] {
        calls.push_back("outer");
        // Made while the frame is running its deferred calls. It must go to the following frame,
        // or a call that renews itself would keep a single frame busy forever.
        NextFrameEvent([&] { calls.push_back("inner"); });
    });
    run.advance(run.frameIntervalMs());
    EXPECT_EQ(calls, (std::vector<std::string>{"outer"}));
    run.advance(run.frameIntervalMs());
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(NextFrame, NullCallbackIsLoggedAndDropped) {
    NextFrameEvent(std::function<void()>{});
    // A null function pointer has to be caught just like an empty std::function; calling either on
    // the next frame would fail far from the place that made the mistake.
    void (*none)(int) = nullptr;
    NextFrameEvent(none, 1);
    run.advance(run.frameIntervalMs() * 2);
    std::string log = Debug::getAllLog();
    EXPECT_NE(log.find("[ERROR]"), std::string::npos);
    EXPECT_NE(log.find("NextFrameEvent::construct - can`t create next frame event for null function"),
              std::string::npos);
}

// A handler that is a listener and is also called with the record itself
// tells the two apart and reads the record from the event's data.
TEST_F(EventBus, IsEventTellsAnEventFromARecord) {
    std::vector<std::string> seen;
    auto handler = [&](const auto& arg) {
        // The choice is made at compile time. The branch not taken is not instantiated for that
        // argument type, so each branch may use members that only its own type has.
        if constexpr (EventDispatcherFW::isEventType<std::decay_t<decltype(arg)>>())
            seen.push_back("event " + arg.data.get("id").toString());
        else
            seen.push_back("record " + arg.get("id").toString());
    };
    // The wrapper fixes the argument type to FwEvent, so the generic handler takes its event
    // branch here and its record branch in the direct call.
    Framework::addEventListener(kName, [&](const FwEvent& e) { handler(e); });
    Framework::dispatchEventWith(kName, rt::Value::object({{"id", 7}}));
    handler(rt::Value::object({{"id", 8}}));
    EXPECT_EQ(seen, (std::vector<std::string>{"event 7", "record 8"}));

    const rt::Event display("tap");
    const FwEvent bus("bus");
    EXPECT_TRUE(EventDispatcherFW::isEvent(display));
    EXPECT_TRUE(EventDispatcherFW::isEvent(display, true));
    EXPECT_TRUE(EventDispatcherFW::isEvent(bus));
    // The second argument narrows the question to display events, so a bus event passes the plain
    // check and fails this one.
    EXPECT_FALSE(EventDispatcherFW::isEvent(bus, true));
    EXPECT_FALSE(EventDispatcherFW::isEvent(rt::Value::object()));
}
