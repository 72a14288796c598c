/*
 * Checks how Debug turns values into log lines and what happens on the way: the dump layout of
 * TracerExtended, the hiding of credentials, the hand-over to an ILogSink, and a key sequence that
 * fires a callback. Tests that compare timed lines first create a Runtime whose virtual clock
 * stands at local noon, so that the expected text can hold 12:00:00. Until a sink is set Debug
 * gathers the lines itself; afterwards getAllLog answers from the sink. This state is static,
 * hence the reset on both sides of a test.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "engine/debug/ILogSink.h"
#include "engine/debug/SecretFilter.h"
#include "rt/core/Runtime.h"
#include "support/CoreState.h"
#include "support/TempDir.h"
#include "support/VirtualRuntime.h"

namespace {

// Epoch milliseconds of today's local noon, so lines read "12:00:00" in any zone.
double localNoonMs() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    tm.tm_hour = 12;
    tm.tm_min = 0;
    tm.tm_sec = 0;
    // Lets mktime work out daylight saving for noon itself. With the flag copied from the current
    // time, a run at 01:00 on the day the clocks go forward would give 13:00 instead of 12:00.
    tm.tm_isdst = -1;
    return static_cast<double>(std::mktime(&tm)) * 1000;
}

class DebugTest : public ::testing::Test {
protected:
    void SetUp() override { resetCoreState(); }
    void TearDown() override { resetCoreState(); }
};

TEST_F(DebugTest, LineFormatAtAFixedClock) {
    // Created before the first log call, since the time in a line is taken from this clock.
    rt::Runtime run(testsupport::virtualClock(localNoonMs()));
    Debug::log(5);
    Debug::warn("careful");
    Debug::error(5);
    std::string all = Debug::getAllLog();
    EXPECT_EQ(all.substr(0, all.find('\n')), "[LOG] 12:00:00 >> 5");
    // The newlines on both sides show that the warning is a whole line of its own, between the log
    // line and the error dump.
    EXPECT_NE(all.find("\n[WARNING] 12:00:00 >> careful\n"), std::string::npos);
    // error dumps numbers: the type line names int, the body is one piece
    EXPECT_NE(all.find("[ERROR] 12:00:00 >> \n---BOTE---\nObject type is: [int]\nObject content is: \n5\n---EOTE---\n"),
              std::string::npos)
        << all;
}

TEST_F(DebugTest, SeveralValuesGiveSeveralLines) {
    rt::Runtime run(testsupport::virtualClock(localNoonMs()));
    Debug::log("a", "b", 3);
    // Comparing the whole log also fixes the default splitter, one newline between lines and none
    // at the end.
    EXPECT_EQ(Debug::getAllLog(), "[LOG] 12:00:00 >> a\n[LOG] 12:00:00 >> b\n[LOG] 12:00:00 >> 3");
}

// Cuts out the text between the content label and the last end mark. The dump must contain both,
// since a failed find is not handled. The result keeps the newline that follows the label, which
// is why the expected bodies start with one.
std::string body(const std::string& dump) {
    const std::string start = "Object content is: ";
    size_t from = dump.find(start) + start.size();
    return dump.substr(from, dump.rfind("\n---EOTE---") - from);
}

TEST_F(DebugTest, DumpShapes) {
    rt::Value shared = rt::Value::object({{"x", 1}});
    rt::Value selfArray = rt::Value::array();
    // The array now contains itself, because a Value refers to its array and does not copy it on
    // push.
    selfArray.push(selfArray);
    rt::Value nested = rt::Value::object({{"a", rt::Value::object({{"b", rt::Value::object({{"c", 1}})}})}});
    // The expected bodies fix some uneven rules. An empty array keeps its brackets, while an empty
    // object becomes [object Object]. The recursion mark means "seen before", not only "contains
    // itself": the object under p is written in full, and the same object under q gives just the
    // mark.
    struct Case {
        const char* what;
        rt::Value value;
        std::string body;
    } cases[] = {
        {"object", rt::Value::object({{"a", 1}, {"b", "x"}}), "\n{\n\ta: 1,\n\tb: \"x\"\n}"},
        {"null element", rt::Value::array({1, 2, rt::Value::null()}), "\n[\n\t/*0*/1,\n\t/*1*/2,\n\t/*2*/null\n]"},
        {"empty list member", rt::Value::object({{"list", rt::Value::array()}}), "\n{\n\tlist: [\n\t]\n}"},
        {"quotes escaped", rt::Value("say \"hi\""), "\n\"say \\\"hi\\\"\""},
        {"empty object is literal", rt::Value::object(), "\n[object Object]"},
        {"self-containing array", selfArray,
         "\n[\n\t/*0*/[\n\t\t/*!!!-Recursion - call to already traced object '[object Array]' !!!*/\n\t]\n]"},
        {"shared object twice", rt::Value::object({{"p", shared}, {"q", shared}}),
         "\n{\n\tp: {\n\t\tx: 1\n\t},\n\tq: {\n\t\t/*!!!-Recursion - call to already traced object '[object Object]' "
         "!!!*/\n\t}\n}"},
    };
    for (const auto& c : cases) EXPECT_EQ(body(TracerExtended::obj(c.value)), c.body) << c.what;

    // The outer object is level 1 and the one under a is level 2. The second still gets its
    // braces, but its member b is replaced by the notice.
    EXPECT_EQ(body(TracerExtended::lev(nested, 2)),
              "\n{\n\ta: {\n\t\t/*!!!-The maximum limit of 2 levels to trace has been reached-!!!*/\n\t}\n}");
    std::string titled = TracerExtended::obj(1, {"Title", "part"});
    // The first 29 characters are the start mark with its newlines (12), the joined title (12), a
    // newline and "Obje". So title parts are joined with " | " and stand before the type line.
    EXPECT_EQ(titled.substr(0, 29), "\n---BOTE---\nTitle | part\nObje");
    // __className replaces the plain type name, with the last dot of the package path written as
    // "::".
    EXPECT_NE(TracerExtended::obj(rt::Value::object({{"__className", "com.game.UserVO"}, {"id", 1}}))
                  .find("Object type is: [com.game::UserVO]"),
              std::string::npos);
    selfArray.resize(0);  // reference counting frees no cycle: the test breaks its own
}

TEST_F(DebugTest, SecretsNeverReachTheLog) {
    rt::Runtime run(testsupport::virtualClock(localNoonMs()));
    // Credentials sit at the top level, in a nested object, in an object inside a list and within
    // plain strings, so hiding only top-level keys would not pass.
    rt::Value request = rt::Value::object({
        {"action", "getUserData"},
        {"ak", "AKSECRET1"},
        {"data", rt::Value::object({{"sat", "SATSECRET2"}, {"CSID", "CSIDSECRET3"}})},
        {"list", rt::Value::array({rt::Value::object({{"access_token", "TOKSECRET4"}})})},
        {"empty", rt::Value::object({{"ak", ""}})},
        // texts inside a dumped value: a request address and a raw answer
        {"url", "http://h/api.game.php?action=spin&ak=AKSECRET1&r=1"},
        {"answer", "{\"sat\":\"SATSECRET2\",\"ok\":1}"},
    });
    Debug::log(request);
    Debug::error(request);
    Debug::warn("GET /broker/getUserData?CSID=CSIDSECRET3&r=17&ak=AKSECRET1");
    // Here the secrets are JSON text and no longer Values. One has a space before its colon and
    // one is a number without quotes, so a pattern for quoted values alone would miss 12345.
    Debug::log("{\"ak\":\"AKSECRET1\",\"access_token\" : \"TOKSECRET4\",\"sat\":12345}");
    Debug::superLog(request);
    // superLog has a text of its own, so both are searched.
    std::string all = Debug::getAllLog() + Debug::getSuperLog();
    for (const char* secret : {"AKSECRET1", "SATSECRET2", "CSIDSECRET3", "TOKSECRET4", "12345"})
        EXPECT_EQ(all.find(secret), std::string::npos) << secret << " leaked:\n" << all;
    // what remains says only whether each is set
    EXPECT_NE(all.find("ak: \"[hidden]\""), std::string::npos);
    EXPECT_NE(all.find("ak: \"\""), std::string::npos);
    // Only the values are replaced: parameter names, separators and the harmless r stay readable.
    EXPECT_NE(all.find("CSID=[hidden]&r=17&ak=[hidden]"), std::string::npos);
    EXPECT_NE(all.find("\"access_token\" : \"[hidden]\""), std::string::npos);
    EXPECT_NE(all.find("action: \"getUserData\""), std::string::npos);
}

TEST_F(DebugTest, WordsThatOnlyLookLikeSecretsStay) {
    // A name must match whole and be followed by a value: back and oak merely end in ak, sat is an
    // ordinary word here, and the quoted "ak" has no colon after it.
    for (const char* text : {"the cat sat down", "back=1", "oak=tree", "task: done", "\"ak\" is a name"})
        EXPECT_EQ(SecretFilter::redactText(text), text);
}

// Prefixes each line with a letter for the method that received it, so a test sees which level
// Debug called. Its getAllLog returns a fixed word plus the splitter, which shows both that the
// sink answered and that the splitter was passed on.
class RecordingSink : public ILogSink {
public:
    std::string lines;
    void log(const std::string& l) override { lines += "L:" + l + "\n"; }
    void warn(const std::string& l) override { lines += "W:" + l + "\n"; }
    void error(const std::string& l) override { lines += "E:" + l + "\n"; }
    void fatal(const std::string& l) override { lines += "F:" + l + "\n"; }
    std::string getAllLog(const std::string& splitter) override { return "sink" + splitter; }
    bool visible() const override { return shown; }
    void setVisible(bool on) override { shown = on; }
    bool shown = false;
};

TEST_F(DebugTest, EarlyLinesUntilTheSinkIsSet) {
    rt::Runtime run(testsupport::virtualClock(localNoonMs()));
    Debug::log("before");
    EXPECT_EQ(Debug::getAllLog(), "[LOG] 12:00:00 >> before");
    RecordingSink sink;
    Debug::setDebugger(&sink);
    Debug::fatal("after");
    EXPECT_EQ(Debug::getAllLog("\n"), "sink\n");
    EXPECT_EQ(sink.lines, "F:[FATAL] 12:00:00 >> after\n");  // early lines do not move into the sink
    Debug::setVisible(true);
    EXPECT_TRUE(Debug::visible());
}

TEST_F(DebugTest, HiddenKeySequence) {
    const int key = Debug::SECRET_KEY_CODE;
    struct Step {
        bool ctrl;
        int code;
    };
    // Four releases of the key with ctrl fire the callback once and start a new count, so eight
    // give two calls. A release without ctrl clears the count: after three, the 65 sets it back
    // and the last release is only the first of a new series. A different key with ctrl neither
    // counts nor clears.
    struct Case {
        const char* what;
        std::vector<Step> steps;
        int calls;
    } cases[] = {
        {"four releases with ctrl", {{true, key}, {true, key}, {true, key}, {true, key}}, 1},
        {"three then a key without ctrl", {{true, key}, {true, key}, {true, key}, {false, 65}, {true, key}}, 0},
        {"another key with ctrl changes nothing", {{true, key}, {true, 65}, {true, key}, {true, key}, {true, key}}, 1},
        {"eight releases", std::vector<Step>(8, Step{true, key}), 2},
    };
    for (const auto& c : cases) {
        int calls = 0;
        Debug::addSecretKeyEvent([&] { ++calls; });
        for (const auto& s : c.steps) Debug::onSecretKeyUp(s.ctrl, s.code);
        EXPECT_EQ(calls, c.calls) << c.what;
    }
}

}  // namespace
