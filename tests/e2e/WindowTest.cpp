// The road in a real window: a virtual X server, the program drawing into its
// window, a synthetic click on the guest button, and the window's own pixels
// read back from the X server once the picture settles.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>

#include "Road.h"
#include "rt/core/Json.h"
#include "rt/io/Storage.h"
#include "rt/render/PixelBuffer.h"
#include "support/Poll.h"
#include "support/ReferenceImage.h"
#include "support/SourceTree.h"

using namespace e2e;
using testsupport::SlotsProcess;
using testsupport::waitUntil;

namespace {
// How long the program is given to get somewhere: generous, for a machine
// whose cores are all busy (a wait ends as soon as its condition holds).
constexpr int PROGRAM_MS = 180000;
// How long a click is given to show before it is taken as lost and made again.
constexpr int CLICK_MS = 10000;
}  // namespace

namespace {

std::string tool(const char* name) {
    for (const char* dir : {"/usr/bin/", "/usr/local/bin/", "/bin/"}) {
        std::string p = std::string(dir) + name;
        if (::access(p.c_str(), X_OK) == 0) return p;
    }
    return "";
}

uint32_t be32(const std::vector<uint8_t>& d, size_t at) {
    return uint32_t(d[at]) << 24 | uint32_t(d[at + 1]) << 16 | uint32_t(d[at + 2]) << 8 | d[at + 3];
}

// An X window dump (xwd, 24 or 32 bits a pixel in true colour) as pixels; empty when it is of another kind.
rt::PixelBuffer fromXwd(const std::vector<uint8_t>& d) {
    if (d.size() < 100) return {};
    uint32_t headerSize = be32(d, 0), format = be32(d, 8), width = be32(d, 16), height = be32(d, 20);
    uint32_t byteOrder = be32(d, 28), bitsPerPixel = be32(d, 44), bytesPerLine = be32(d, 48), colours = be32(d, 76);
    size_t at = size_t(headerSize) + size_t(colours) * 12;
    if (format != 2 || bitsPerPixel != 32 || width == 0 || height == 0 || width > 8192 || height > 8192 ||
        at + size_t(bytesPerLine) * height > d.size())
        return {};
    rt::PixelBuffer px(static_cast<int>(width), static_cast<int>(height));
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            const uint8_t* p = &d[at + size_t(y) * bytesPerLine + size_t(x) * 4];
            uint32_t v = byteOrder == 0 ? (uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0])
                                        : (uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]);
            px.setPixel(static_cast<int>(x), static_cast<int>(y), 0xff000000u | v);
        }
    return px;
}

// Runs a tool to its end; its output.
std::string runTool(const std::string& path, const std::vector<std::string>& args, const std::string& display) {
    SlotsProcess p(path, args, {{"DISPLAY", display}});
    p.waitExit(PROGRAM_MS);
    return p.output();
}

// A part of the screen: from (x0, y0) up to, not including, (x1, y1).
struct Box {
    int x0 = 0, y0 = 0, x1 = 1 << 30, y1 = 1 << 30;
};

// The share of pixels (of the box) that are within `tolerance` of the other picture on every channel.
double alike(const rt::PixelBuffer& a, const rt::PixelBuffer& b, int tolerance, Box box = {}) {
    if (a.width() != b.width() || a.height() != b.height() || a.empty()) return 0;
    box.x1 = std::min(box.x1, a.width());
    box.y1 = std::min(box.y1, a.height());
    if (box.x0 >= box.x1 || box.y0 >= box.y1) return 0;
    size_t same = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
            uint32_t p = a.pixel(x, y), q = b.pixel(x, y);
            bool near = true;
            for (int s : {0, 8, 16}) near = near && std::abs(int((p >> s) & 255) - int((q >> s) & 255)) <= tolerance;
            same += near;
        }
    return double(same) / (double(box.x1 - box.x0) * (box.y1 - box.y0));
}

// The share of the box's pixels whose colour (r, g, b) passes `is`.
double share(const rt::PixelBuffer& px, Box box, bool (*is)(int, int, int)) {
    box.x1 = std::min(box.x1, px.width());
    box.y1 = std::min(box.y1, px.height());
    if (px.empty() || box.x0 >= box.x1 || box.y0 >= box.y1) return 0;
    size_t hits = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
            const uint32_t p = px.pixel(x, y);
            hits += is(int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255));
        }
    return double(hits) / (double(box.x1 - box.x0) * (box.y1 - box.y0));
}
// The faces of the buttons: the green of buy, yes and OK, the red of close, the orange of claim.
bool green(int r, int g, int b) { return g > r + 50 && g > b + 20; }
bool red(int r, int g, int b) { return r > g + 60 && r > b + 60; }
bool orange(int r, int g, int b) { return r > 200 && r > g + 60 && g > b + 50; }
// A box of 2dx x 2dy about a point.
Box around(int x, int y, int dx = 20, int dy = 8) { return {x - dx, y - dy, x + dx, y + dy}; }

// The machine's spin button at 1138x640: in the lobby the collect button stands there.
constexpr Box SPIN_BUTTON{500, 525, 640, 640};

// A virtual X server whose screen is the device's, so the program's full-screen
// window is the whole of it, and the program drawing into its window.
struct XSession {
    std::string xvfb = tool("Xvfb"), xdotool = tool("xdotool"), xwd = tool("xwd");
    std::unique_ptr<SlotsProcess> server, slots;
    std::string display, window;
    TempDir out;

    bool available() const { return !xvfb.empty() && !xdotool.empty() && !xwd.empty(); }
    // A display of its own: numbers drawn from the process id (tests run side
    // by side), skipping any in use; a server counts once a client reaches it.
    bool start(const std::string& screen = "1138x640x24") {
        for (int attempt = 0; attempt < 8; ++attempt) {
            int n = 100 + static_cast<int>((::getpid() * 7 + attempt * 131) % 800);
            if (::access(("/tmp/.X" + std::to_string(n) + "-lock").c_str(), F_OK) == 0) continue;
            display = ":" + std::to_string(n);
            server = std::make_unique<SlotsProcess>(
                xvfb, std::vector<std::string>{display, "-screen", "0", screen, "-nolisten", "tcp"});
            if (waitUntil(
                    [&] { return runTool(xdotool, {"getmouselocation"}, display).find("x:") != std::string::npos; },
                    PROGRAM_MS / 3, 200))
                return true;
            server->stop();
        }
        return false;
    }
    void run(const std::vector<std::string>& args) {
        // Under the sanitizers the system's GL driver leaks what LeakSanitizer cannot name.
        const char* asan = std::getenv("ASAN_OPTIONS");
        slots = std::make_unique<SlotsProcess>(
            SLOTS_BINARY, args,
            std::vector<std::pair<std::string, std::string>>{
                {"DISPLAY", display}, {"ASAN_OPTIONS", std::string(asan ? asan : "") + ":detect_leaks=0"}});
    }
    // The program's visible window (the last one made, should it make a second).
    bool findWindow() {
        std::string found =
            runTool(xdotool, {"search", "--sync", "--onlyvisible", "--pid", std::to_string(slots->pid())}, display);
        std::istringstream lines(found);
        std::string line, last;
        while (std::getline(lines, line))
            if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0]))) last = line;
        if (!last.empty()) window = last;
        return !window.empty();
    }
    // Where the window stands and its size, as the X server has them.
    Box geometry() {
        std::string g = runTool(xdotool, {"getwindowgeometry", window}, display);
        Box b{-1, -1, -1, -1};
        if (size_t at = g.find("Position: "); at != std::string::npos)
            std::sscanf(g.c_str() + at, "Position: %d,%d", &b.x0, &b.y0);
        if (size_t at = g.find("Geometry: "); at != std::string::npos)
            std::sscanf(g.c_str() + at, "Geometry: %dx%d", &b.x1, &b.y1);
        return b;  // x1, y1: the width and height
    }
    void click(int x, int y) {
        runTool(xdotool, {"mousemove", "--window", window, std::to_string(x), std::to_string(y), "click", "1"},
                display);
    }
    void key(const char* name) { runTool(xdotool, {"key", "--window", window, name}, display); }
    // Clicks until the program has logged `text` `count` times (a click that
    // comes while the screen is still fading in, or before the window takes
    // input, is lost).
    bool clickUntil(int x, int y, const std::string& text, int tries = 20, size_t count = 1) {
        for (int i = 0; i < tries; ++i) {
            if (i > 0) findWindow();
            click(x, y);
            if (slots->waitForCount(text, count, CLICK_MS)) return true;
        }
        return false;
    }
    // A slow drag held still before the release, so it scrolls without a throw:
    // one gesture of xdotool, its pace part of it (a step each 30 ms, half a
    // second still).
    void drag(int x0, int x1, int y) {
        std::vector<std::string> gesture = {"mousemove",       "--window",  window, std::to_string(x0),
                                            std::to_string(y), "mousedown", "1"};
        for (int x = x0; x != x1; x += x1 > x0 ? 10 : -10)
            gesture.insert(gesture.end(),
                           {"mousemove", "--window", window, std::to_string(x), std::to_string(y), "sleep", "0.03"});
        gesture.insert(gesture.end(), {"mousemove", "--window", window, std::to_string(x1), std::to_string(y), "sleep",
                                       "0.5", "mouseup", "1"});
        runTool(xdotool, gesture, display);
    }
    // A press held a moment at (x, y), one gesture of xdotool.
    void press(int x, int y, const char* heldSeconds) {
        runTool(xdotool,
                {"mousemove", "--window", window, std::to_string(x), std::to_string(y), "mousedown", "1", "sleep",
                 heldSeconds, "mouseup", "1"},
                display);
    }
    // The window's pixels from the X server, taken until two in a row agree.
    rt::PixelBuffer shot() {
        rt::PixelBuffer px, previous;
        for (int i = 0; i < 100; ++i) {
            runTool(xwd, {"-id", window, "-silent", "-out", out.file("window.xwd")}, display);
            auto bytes = rt::Storage::readFile(out.file("window.xwd"));
            previous = std::move(px);
            px = bytes ? fromXwd(*bytes) : rt::PixelBuffer();
            if (!px.empty() && alike(px, previous, 0) == 1.0) break;
        }
        return px;
    }
    // Settled shots until one passes `done` or the bound passes; the last one.
    rt::PixelBuffer shotUntil(const std::function<bool(const rt::PixelBuffer&)>& done, int boundMs = PROGRAM_MS) {
        rt::PixelBuffer px;
        waitUntil([&] { return done(px = shot()); }, boundMs, 200);
        return px;
    }
    ~XSession() {
        if (slots) slots->stop();
        if (server) server->stop();
    }
};

// slots-testserver as its own process, as scripts/run.sh starts it: a free
// port, its records in a folder, the deployment file it writes.
struct ServerProcess {
    TempDir dir;
    std::string deployment = dir.file("deployment.json");
    SlotsProcess process;

    explicit ServerProcess(const std::vector<std::string>& extra = {})
        : process(testsupport::binaryDir() + "/tools/testserver/slots-testserver", arguments(extra)) {}
    std::vector<std::string> arguments(const std::vector<std::string>& extra) {
        std::vector<std::string> args = {"--port",  "0", "--data", dir.file("records"), "--write-deployment",
                                         deployment};
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    }

    bool ready() {
        return process.waitFor("slots-testserver: listening", PROGRAM_MS) && rt::Storage::exists(deployment);
    }
    // The player's record as the server keeps it (empty before the first change).
    rt::Value record() const {
        for (const auto& name : rt::Storage::list(dir.file("records") + "/players"))
            if (name.size() > 5 && name.substr(name.size() - 5) == ".json")
                if (auto text = rt::Storage::readText(dir.file("records") + "/players/" + name))
                    return rt::json::parse(*text).value;
        return rt::Value::object();
    }
};

// The connect screen's log line, online and offline.
inline const char* const CONNECT_SHOWN = "mobile_boot::showSNConnect - the connect screen is shown";

// A test of the program in a real window: an X server of its own (the road's
// screen unless the test starts another first) and a fresh data folder.
class Window : public ::testing::Test {
protected:
    void SetUp() override {
        if (!x.available()) GTEST_SKIP() << "needs Xvfb, xdotool and xwd (scripts/setup.sh)";
    }
    // The program with `flags` (the data folder and the device's screen added,
    // the road's unless told) up to its window showing the connect screen; the
    // desktop build, which has none, up to the ready lobby.
    ::testing::AssertionResult open(const std::vector<std::string>& flags,
                                    const std::vector<std::string>& screen = SCREEN) {
        if (!x.server && !x.start()) return ::testing::AssertionFailure() << "no X server";
        std::vector<std::string> args = {"--frames", "36000", "--data-dir", data.path()};
        args.insert(args.end(), flags.begin(), flags.end());
        args.insert(args.end(), screen.begin(), screen.end());
        x.run(args);
        desktop = std::find(flags.begin(), flags.end(), "--desktop") != flags.end();
        if (!x.slots->waitFor(desktop ? READY : CONNECT_SHOWN, PROGRAM_MS))
            return ::testing::AssertionFailure() << "no " << (desktop ? "ready lobby" : "connect screen") << "\n"
                                                 << x.slots->output();
        if (!x.findWindow()) return ::testing::AssertionFailure() << "no window\n" << x.slots->output();
        return ::testing::AssertionSuccess();
    }
    // The same, then clicks on the guest button until the start goes on, up to the ready lobby.
    ::testing::AssertionResult openAtLobby(const std::vector<std::string>& flags = {}) {
        if (auto opened = open(flags); !opened || desktop) return opened;
        if (!x.clickUntil(GUEST_X, GUEST_Y, STARTED))
            return ::testing::AssertionFailure() << "the guest button started nothing\n" << x.slots->output();
        if (!x.slots->waitFor(READY, PROGRAM_MS))
            return ::testing::AssertionFailure() << "no ready lobby\n" << x.slots->output();
        return ::testing::AssertionSuccess();
    }

    // Settled shots until `done` holds (the bound only stops a broken run), the
    // last one written to <name>.png in the test output and kept in `last`.
    ::testing::AssertionResult shows(const std::function<bool(const rt::PixelBuffer&)>& done, const std::string& name,
                                     rt::PixelBuffer* last = nullptr, int boundMs = PROGRAM_MS) {
        rt::PixelBuffer px = x.shotUntil(done, boundMs);
        std::filesystem::create_directories(referenceOutputDir());
        const std::string file = referenceOutputDir() + "/" + name + ".png";
        px.writePng(file);
        const bool held = done(px);
        if (last) *last = std::move(px);
        if (!held) return ::testing::AssertionFailure() << "not shown: see " << file << "\n" << x.slots->output();
        return ::testing::AssertionSuccess();
    }
    static bool lobbyShows(const rt::PixelBuffer& px) {
        static const rt::PixelBuffer lobby = readPng(referenceImagePath("road_lobby_ready"));
        return alike(px, lobby, 24) > 0.9;
    }

    XSession x;
    TempDir data;
    bool desktop = false;
};

}  // namespace

TEST_F(Window, UnderAVirtualXServerAClickOnTheGuestButtonOpensTheReadyLobby) {
    ASSERT_TRUE(openAtLobby());
    EXPECT_NE(x.slots->output().find(CONNECT_OFFLINE), std::string::npos) << x.slots->output();
    EXPECT_EQ(x.slots->output().find("running headless"), std::string::npos) << x.slots->output();
    // What the window shows is what the headless renderer draws of that screen, near enough
    // (the window's renderer blends and filters on its own). Under load the last
    // preloader frame can stand still a while after the ready event: shots until the lobby shows.
    rt::PixelBuffer headless = readPng(referenceImagePath("road_lobby_ready"));
    rt::PixelBuffer shot = x.shotUntil([&](const rt::PixelBuffer& px) { return alike(px, headless, 24) > 0.9; });
    ASSERT_EQ(shot.width(), 1138);
    ASSERT_EQ(shot.height(), 640);
    std::filesystem::create_directories(referenceOutputDir());
    ASSERT_TRUE(shot.writePng(referenceOutputDir() + "/window_lobby.png"));
    EXPECT_GT(alike(shot, headless, 24), 0.9) << "see " << referenceOutputDir() << "/window_lobby.png";
    EXPECT_EQ(x.slots->stop(), 0) << x.slots->output();
}

// Online against the test server: a drag scrolls the chooser, a click on a
// tile opens the machine, clicks on the spin button spin until one wins (the
// server's record says so), and the back key (Escape) returns to the lobby,
// whose chooser stands at the scroll position left.
TEST_F(Window, UnderAVirtualXServerATileOpensTheMachineASpinWinsAndTheBackKeyReturnsToTheSameScroll) {
    ServerProcess s;
    ASSERT_TRUE(s.ready()) << s.process.output();
    // Machine 1 wins about once in 160 draws: seed 6 draws a win within its first eight spins.
    ASSERT_TRUE(openAtLobby({"--deployment", s.deployment, "--seed", "6"}));

    // The chooser dragged 100 pixels to the left; the first column's top tile (machine 1) is then under x 40.
    // A drag that comes before the lobby takes input is lost: dragged again only when
    // the picture has not moved for long, so a slow program is not dragged twice.
    rt::PixelBuffer still = x.shotUntil(lobbyShows);
    bool moved = false;
    for (int i = 0; i < 3 && !moved; ++i) {
        x.drag(1000, 900, 200);
        moved = waitUntil([&] { return alike(x.shot(), still, 24) < 0.9; }, PROGRAM_MS / 3);
    }
    ASSERT_TRUE(moved) << "the drag did not move the chooser\n" << x.slots->output();
    x.shot();  // the chooser stands still again
    ASSERT_TRUE(x.clickUntil(40, TILE_Y + 110, MACHINE_ENTERED, 5)) << x.slots->output();
    auto lastNumberAfter = [](const std::string& text, const std::string& what) {
        size_t at = text.rfind(what);
        return at == std::string::npos ? std::string()
                                       : text.substr(at + what.size(), text.find('\n', at) - at - what.size());
    };
    const std::string left = lastNumberAfter(x.slots->output(), "left at scroll position ");
    ASSERT_FALSE(left.empty());
    EXPECT_NE(left, "0") << "the drag did not scroll the chooser";
    // The machine's screen builds and fades in: until its spin button shows,
    // a click there could still land on the lobby's collect button.
    rt::PixelBuffer machine = readPng(referenceImagePath("road_machine"));
    auto spinButtonShows = [&](const rt::PixelBuffer& px) { return alike(px, machine, 24, SPIN_BUTTON) > 0.9; };
    x.shotUntil(spinButtonShows);
    // The server's record: each confirmed spin adds its stake to the rating, and a win to the total won.
    auto won = [&] { return s.record().get("totalWin").toNumber() > 0; };
    // A spin is reported once its reels stop; a click before the machine takes
    // the next one is lost, so each spin is clicked for until it starts.
    for (size_t i = 0; i < 15 && !won(); ++i) {
        const double rating = s.record().get("rating").toNumber();
        ASSERT_TRUE(x.clickUntil(SPIN_X, SPIN_Y, SPIN_STARTED, 20, i + 1)) << x.slots->output();
        ASSERT_TRUE(waitUntil([&] { return s.record().get("rating").toNumber() != rating; }, PROGRAM_MS))
            << "spin " << i + 1 << " was not confirmed\n"
            << x.slots->output();
    }
    ASSERT_TRUE(won()) << "no spin won in fifteen\n" << x.slots->output();
    rt::PixelBuffer shot = x.shot();
    ASSERT_EQ(shot.width(), 1138);
    std::filesystem::create_directories(referenceOutputDir());
    ASSERT_TRUE(shot.writePng(referenceOutputDir() + "/window_win.png"));

    x.key("Escape");
    ASSERT_TRUE(x.slots->waitFor(BACK_IN_THE_LOBBY, PROGRAM_MS)) << x.slots->output();
    // The new chooser stands where the old one was left.
    ASSERT_TRUE(x.slots->waitForCount("LobbyChooseGameView - scroll position ", 2, PROGRAM_MS)) << x.slots->output();
    EXPECT_EQ(lastNumberAfter(x.slots->output(), "LobbyChooseGameView - scroll position "), left) << x.slots->output();
    EXPECT_EQ(x.slots->stop(), 0) << x.slots->output();
}

// The desktop build against slots-testserver: no connect screen, its own
// version's limits, its start packs downloaded from the server's content.
TEST_F(Window, UnderAVirtualXServerTheDesktopBuildReachesTheReadyLobbyAgainstTheTestServer) {
    ServerProcess s;
    ASSERT_TRUE(s.ready()) << s.process.output();
    ASSERT_TRUE(openAtLobby({"--desktop", "--deployment", s.deployment}));
    EXPECT_EQ(missingInOrder(x.slots->output(), {VERSION_CHECK, FRAMEWORK, USER_DATA, LOBBY, READY}), "")
        << x.slots->output();
    EXPECT_EQ(x.slots->output().find("An error occuring loading asset"), std::string::npos) << x.slots->output();
    EXPECT_EQ(x.slots->stop(), 0) << x.slots->output();
}

// The desktop build against slots-testserver with test payments allowed: the
// lobby bar's buy button opens the credit shop, a pack's buy button asks to
// confirm the test payment, Yes has the server credit it and shows the success
// dialog, and its OK reads the player again, so the bar shows the new balance.
TEST_F(Window, UnderAVirtualXServerATestPaymentFromTheShopEndsInTheSuccessDialogAndTheNewBalance) {
    ServerProcess s({"--allow-test-payments"});
    ASSERT_TRUE(s.ready()) << s.process.output();
    ASSERT_TRUE(openAtLobby({"--desktop", "--deployment", s.deployment}));
    rt::PixelBuffer before;
    ASSERT_TRUE(shows(lobbyShows, "window_purchase_lobby", &before));
    const double creditsBefore = s.record().get("credits").toNumber();

    // At 1138x640 (the kassa group of a new player holds three packs): the bar's buy button, the shop's first buy
    // button, the box's Yes and the success dialog's OK. Each window over the lobby once it covers the lobby's middle,
    // its button drawn where it is clicked.
    auto over = [&](int bx, int by) {
        return [&before, bx, by](const rt::PixelBuffer& px) {
            return alike(px, before, 24, Box{220, 130, 920, 510}) < 0.5 && share(px, around(bx, by), green) > 0.4;
        };
    };
    ASSERT_TRUE(x.clickUntil(760, 37, "ShopDialog - showing 3 packs")) << x.slots->output();
    ASSERT_TRUE(shows(over(892, 141), "window_purchase_shop"));
    ASSERT_TRUE(x.clickUntil(892, 141, "BillingServiceDebug - asking to confirm a test payment for ", 10))
        << x.slots->output();
    ASSERT_TRUE(shows(over(449, 457), "window_purchase_confirm"));
    ASSERT_TRUE(x.clickUntil(449, 457, "BuyDoneDialogSB - showing the purchase of ", 10)) << x.slots->output();
    const double credited = s.record().get("credits").toNumber();
    EXPECT_GT(credited, std::isfinite(creditsBefore) ? creditsBefore : 0) << "the server credits the test payment";
    // Settled: the count-up has ended.
    ASSERT_TRUE(shows(over(569, 583), "window_purchase_done"));

    ASSERT_TRUE(x.clickUntil(569, 583, "BuyDoneDialogSB - OK: the player is read again", 10)) << x.slots->output();
    const rt::PixelBuffer after =
        x.shotUntil([&](const rt::PixelBuffer& px) { return !sameBalanceBox(px, before); }, PROGRAM_MS);
    ASSERT_TRUE(after.writePng(referenceOutputDir() + "/window_purchase_balance.png"));
    EXPECT_FALSE(sameBalanceBox(after, before)) << "the bar shows the new balance";
    EXPECT_EQ(x.slots->stop(), 0) << x.slots->output();
}

// The play command's server (scripts/run.sh: promotions and test payments) on
// a new player's first start in the phone build: the login offer shows over
// the ready lobby; GIFTS opens the gift center, whose ACCEPT has the server
// credit the two gifts; a pack bought from the shop asks the store stand-in's
// sheet, whose Buy has the server credit the pack and the success dialog show.
TEST_F(Window, UnderAVirtualXServerThePlayCommandsServerOffersAtLoginGivesGiftsAndSellsThroughTheStoreSheet) {
    ServerProcess s({"--promos", "--allow-test-payments"});
    ASSERT_TRUE(s.ready()) << s.process.output();
    ASSERT_TRUE(openAtLobby({"--deployment", s.deployment}));
    const char* armed = "OfferPromo - FirstTimeBuyerSpecialPromo: its close button is armed";
    ASSERT_TRUE(x.slots->waitFor(armed, 60000)) << x.slots->output();
    // The offer's close button at the window's top right corner, at 1138x640.
    ASSERT_TRUE(x.clickUntil(924, 106, "OfferPromo - FirstTimeBuyerSpecialPromo closed", 5)) << x.slots->output();
    // The record is written at its first change; until then a new player holds 10000.
    const double kept = s.record().get("credits").toNumber(), start = std::isfinite(kept) ? kept : 10000;

    // GIFTS, then the row's ACCEPT: two gifts of 1000 credits.
    ASSERT_TRUE(x.clickUntil(190, 590, "GiftCenterDialog - the accept page shows 1 row")) << x.slots->output();
    std::filesystem::create_directories(referenceOutputDir());
    ASSERT_TRUE(x.shot().writePng(referenceOutputDir() + "/window_gift_center.png"));
    ASSERT_TRUE(x.clickUntil(895, 181, "GiftCenterDialog - collected 2000 credits", 10)) << x.slots->output();
    ASSERT_TRUE(waitUntil([&] { return s.record().get("credits").toNumber() == start + 2000; }, 30000))
        << "the server credits the gifts: " << s.record().get("credits").toNumber();
    ASSERT_TRUE(x.clickUntil(995, 55, "GiftCenterDialog - closed", 5)) << x.slots->output();

    // The bar's buy button, the shop's first pack, and Buy on the store's sheet.
    const double beforePurchase = s.record().get("credits").toNumber();
    ASSERT_TRUE(x.clickUntil(760, 37, "ShopDialog - showing 3 packs")) << x.slots->output();
    ASSERT_TRUE(x.clickUntil(892, 141, "BillingServiceNative - asking the store for ", 10)) << x.slots->output();
    // The sheet's blue Buy button, drawn by the runtime over the game.
    auto blue = [](int r, int g, int b) { return b > 200 && b > r + 100 && g > 90 && g < 140; };
    ASSERT_TRUE(shows([&](const rt::PixelBuffer& px) { return share(px, around(600, 450, 10, 4), blue) > 0.6; },
                      "window_store_sheet"));
    ASSERT_TRUE(x.clickUntil(713, 429, "BuyDoneDialogSB - showing the purchase of ", 10)) << x.slots->output();
    EXPECT_GT(s.record().get("credits").toNumber(), beforePurchase) << "the server credits the pack";
    EXPECT_EQ(x.slots->stop(), 0) << x.slots->output();
}

// Online with the first-time buyer's offer scheduled at "login": it shows over
// the ready lobby; a click on its close button within its first second leaves
// it open, one after the button is armed closes it.
TEST_F(Window, UnderAVirtualXServerTheFirstTimeBuyersOfferAtLoginClosesOnlyAfterItsFirstSecond) {
    OnlineServer online;
    rt::Value promos = testserver::PromoServer::fixtureList(testserver::GameApiServer::defaultFixturesDir());
    ASSERT_TRUE(promos.isObject());
    rt::Value offer = promos["first_time_buyer_special"].deepCopy();
    ASSERT_TRUE(offer.isObject());
    offer.set("place_to_show", "login,");
    online.set.promos.setPromos(rt::Value::object({{"first_time_buyer_special", offer}}));
    ASSERT_TRUE(openAtLobby({"--deployment", online.deployment}));
    const char* shown = "OfferPromo - FirstTimeBuyerSpecialPromo shown";
    const char* armed = "OfferPromo - FirstTimeBuyerSpecialPromo: its close button is armed";
    const char* closed = "OfferPromo - FirstTimeBuyerSpecialPromo closed";
    ASSERT_TRUE(x.slots->waitFor(shown, PROGRAM_MS)) << x.slots->output();
    EXPECT_LT(x.slots->output().find(READY), x.slots->output().find(shown)) << "over the ready lobby";
    // The close button at the window's top right corner, at 1138x640.
    constexpr int CLOSE_X = 924, CLOSE_Y = 106;
    x.findWindow();
    x.click(CLOSE_X, CLOSE_Y);
    // Only a click that the program heard before the button was armed says something.
    const bool early = x.slots->output().find(armed) == std::string::npos;
    ASSERT_TRUE(x.slots->waitFor(armed, PROGRAM_MS)) << x.slots->output();
    ASSERT_TRUE(shows([&](const rt::PixelBuffer& px) { return share(px, around(CLOSE_X, CLOSE_Y), red) > 0.4; },
                      "window_first_time_buyer"));
    if (early) {
        EXPECT_EQ(x.slots->output().find(closed), std::string::npos) << "a click in the first second closes nothing";
    } else {
        std::cerr << "note: the first click came after the close button was armed (a slow host)\n";
    }
    ASSERT_TRUE(x.clickUntil(CLOSE_X, CLOSE_Y, closed, 5)) << x.slots->output();
    EXPECT_EQ(x.slots->stop(), 0) << x.slots->output();
}

// Online with a server notification in the player's record: it shows in the
// message box once the lobby is built, and a click on its OK reports it viewed.
TEST_F(Window, UnderAVirtualXServerAClickOnANotificationsOkReportsItViewed) {
    OnlineServer online;
    online.spins.setUserNotifications(
        rt::Value::array({rt::Value::object({{"id", "501"}, {"code", 55}, {"params", "250|credits"}})}));
    ASSERT_TRUE(openAtLobby({"--deployment", online.deployment}));
    ASSERT_TRUE(x.slots->waitFor("Notifications - showing 501", PROGRAM_MS)) << x.slots->output();
    EXPECT_TRUE(online.set.mail.viewed().empty());
    // The box over the lobby with its OK at 1138x640; a click while the box still fades in may be lost.
    const rt::PixelBuffer lobby = readPng(referenceImagePath("road_lobby_ready"));
    ASSERT_TRUE(shows(
        [&](const rt::PixelBuffer& px) {
            return alike(px, lobby, 24, Box{0, 130, 1138, 510}) < 0.5 && share(px, around(569, 455), green) > 0.4;
        },
        "window_notification"));
    auto reported = [&] { return !online.set.mail.viewed().empty(); };
    for (int i = 0; i < 20 && !reported(); ++i) {
        x.findWindow();
        x.click(569, 455);
        waitUntil(reported, CLICK_MS);
    }
    ASSERT_TRUE(reported()) << x.slots->output();
    EXPECT_EQ(online.set.mail.viewed(), std::vector<std::string>{"501"});
    EXPECT_EQ(online.spins.userNotifications().size(), 0u);
    EXPECT_EQ(x.slots->stop(), 0) << x.slots->output();
}

// Online, in a machine: the bar's menu opens the paytable, and a click on the
// spin button takes the paytable away before the reels turn (the spin starts
// after it is hidden, and the picture is the machine's again).
TEST_F(Window, UnderAVirtualXServerASpinTakesThePaytableOfTheMenuAwayBeforeTheReelsTurn) {
    ServerProcess s;
    ASSERT_TRUE(s.ready()) << s.process.output();
    ASSERT_TRUE(openAtLobby({"--deployment", s.deployment}));
    x.shotUntil(lobbyShows);
    ASSERT_TRUE(x.clickUntil(TILE_X, TILE_Y, MACHINE_ENTERED, 5)) << x.slots->output();
    rt::PixelBuffer machine = readPng(referenceImagePath("road_machine"));
    x.shotUntil([&](const rt::PixelBuffer& px) { return alike(px, machine, 24, SPIN_BUTTON) > 0.9; });

    // The menu's button is the bar's round one at the top left; its paytable row at the top right of the menu.
    ASSERT_TRUE(x.clickUntil(60, 45, "MenuStatusBarDialog - the menu is shown")) << x.slots->output();
    ASSERT_TRUE(x.clickUntil(430, 165, "PaytableDialogSB - paytable1_json is shown")) << x.slots->output();
    // The right of the screen beside the reels: the paytable's frame covers it.
    constexpr Box BESIDE_THE_REELS{1010, 110, 1090, 500};
    rt::PixelBuffer open =
        x.shotUntil([&](const rt::PixelBuffer& px) { return alike(px, machine, 24, BESIDE_THE_REELS) < 0.5; });
    ASSERT_LT(alike(open, machine, 24, BESIDE_THE_REELS), 0.5) << "the paytable does not show";
    std::filesystem::create_directories(referenceOutputDir());
    ASSERT_TRUE(open.writePng(referenceOutputDir() + "/window_paytable.png"));

    // The spin button's lower half lies under the paytable's frame, which takes no touch there.
    ASSERT_TRUE(x.clickUntil(540, 615, SPIN_STARTED)) << x.slots->output();
    const std::string out = x.slots->output();
    const size_t hidden = out.find("PaytableDialogSB - paytable1_json is hidden");
    ASSERT_NE(hidden, std::string::npos) << out;
    EXPECT_LT(hidden, out.find(SPIN_STARTED)) << "the reels turned under the paytable";
    rt::PixelBuffer after =
        x.shotUntil([&](const rt::PixelBuffer& px) { return alike(px, machine, 24, BESIDE_THE_REELS) > 0.9; });
    ASSERT_TRUE(after.writePng(referenceOutputDir() + "/window_paytable_gone.png"));
    EXPECT_GT(alike(after, machine, 24, BESIDE_THE_REELS), 0.9) << "see " << referenceOutputDir();
    EXPECT_EQ(x.slots->stop(), 0) << x.slots->output();
}

// Online: a click on the lobby bar's menu button opens the status-bar menu,
// and a press on the left half of its sound row turns the sound effects off
// (the server hears the levels). The list takes a press held for a moment.
TEST_F(Window, UnderAVirtualXServerTheMenuButtonOpensTheMenuAndItsSoundRowTurnsEffectsOff) {
    OnlineServer online;
    ASSERT_TRUE(openAtLobby({"--deployment", online.deployment}));
    ASSERT_TRUE(shows(lobbyShows, "window_menu_lobby"));
    // The bar's menu button at the right end of the bar, at 1138x640.
    ASSERT_TRUE(x.clickUntil(1100, 38, "MenuStatusBarDialog - the menu is shown")) << x.slots->output();
    // The menu in place: the left of its red close button (the cross runs through the middle).
    ASSERT_TRUE(shows(
        [](const rt::PixelBuffer& px) {
            return share(px, Box{528, 30, 538, 40}, red) > 0.8;
        },
        "window_menu"));
    auto effectsOff = [&] {
        for (const auto& text : online.set.settings.soundLevels())
            if (rt::json::parse(text).value["sounds"].toString() == "0") return true;
        return false;
    };
    // The left half of the sound row, the menu's first row.
    for (int i = 0; i < 5 && !effectsOff(); ++i) {
        x.findWindow();
        x.press(150, 250, "0.15");
        waitUntil(effectsOff, CLICK_MS);
    }
    ASSERT_TRUE(effectsOff()) << x.slots->output();
    const rt::Value levels = rt::json::parse(online.set.settings.soundLevels().back()).value;
    EXPECT_EQ(levels["music"].toString(), "100") << "music stays on";
    EXPECT_EQ(x.slots->stop(), 0) << x.slots->output();
}

namespace {

// How a window of `w` x `h` shows the device's 1138x640 screen: scaled to fit, centred.
struct Fit {
    double scale = 1, x = 0, y = 0;
    Fit(int w, int h) : scale(std::min(w / 1138.0, h / 640.0)), x((w - 1138 * scale) / 2), y((h - 640 * scale) / 2) {}
    int wx(int deviceX) const { return static_cast<int>(x + deviceX * scale); }
    int wy(int deviceY) const { return static_cast<int>(y + deviceY * scale); }
};

// The device's picture as a window of `w` x `h` shows it (nearest pixels, black bars).
rt::PixelBuffer asShown(const rt::PixelBuffer& device, int w, int h) {
    Fit fit(w, h);
    rt::PixelBuffer out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int dx = static_cast<int>((x - fit.x) / fit.scale), dy = static_cast<int>((y - fit.y) / fit.scale);
            bool inside = x >= fit.x && y >= fit.y && dx < device.width() && dy < device.height();
            out.setPixel(x, y, inside ? device.pixel(dx, dy) : 0xff000000u);
        }
    return out;
}

}  // namespace

// A screen larger than the window: the system centres the 1138x640 window at
// (71, 40). The picture stands where the window is, and after the window is
// moved and resized it fills the new size (bars only where the shape differs),
// and taps land on what is drawn there: the guest button, a tile, the spin button.
TEST_F(Window, WhereverTheWindowStandsAndAtEverySizeThePictureAndTheTapsAgree) {
    ASSERT_TRUE(x.start("1280x720x24")) << x.server->output();
    ServerProcess s;
    ASSERT_TRUE(s.ready()) << s.process.output();
    ASSERT_TRUE(open({"--deployment", s.deployment}));
    Box placed = x.geometry();
    EXPECT_EQ(placed.x0, 71);
    EXPECT_EQ(placed.y0, 40);
    std::filesystem::create_directories(referenceOutputDir());
    rt::PixelBuffer connect = readPng(referenceImagePath("road_connect_screen"));
    rt::PixelBuffer shot = x.shotUntil([&](const rt::PixelBuffer& px) { return alike(px, connect, 24) > 0.9; });
    ASSERT_TRUE(shot.writePng(referenceOutputDir() + "/window_placed.png"));
    EXPECT_GT(alike(shot, connect, 24), 0.9) << "see " << referenceOutputDir() << "/window_placed.png";

    // Moved and made larger (the same shape): the picture fills it.
    runTool(x.xdotool, {"windowmove", x.window, "20", "10"}, x.display);
    runTool(x.xdotool, {"windowsize", x.window, "1250", "703"}, x.display);
    ASSERT_TRUE(waitUntil([&] { return x.geometry().x1 == 1250; }, PROGRAM_MS));
    rt::PixelBuffer large = asShown(connect, 1250, 703);
    shot = x.shotUntil([&](const rt::PixelBuffer& px) { return alike(px, large, 40) > 0.85; }, PROGRAM_MS);
    ASSERT_TRUE(shot.writePng(referenceOutputDir() + "/window_large.png"));
    EXPECT_GT(alike(shot, large, 40), 0.85) << "see " << referenceOutputDir() << "/window_large.png";
    Fit fit(1250, 703);
    ASSERT_TRUE(x.clickUntil(fit.wx(GUEST_X), fit.wy(GUEST_Y), STARTED)) << x.slots->output();
    ASSERT_TRUE(x.slots->waitFor(READY, PROGRAM_MS)) << x.slots->output();

    // Narrower than the screen's shape: bars above and below, the lobby scaled between them.
    runTool(x.xdotool, {"windowsize", x.window, "900", "640"}, x.display);
    ASSERT_TRUE(waitUntil([&] { return x.geometry().x1 == 900; }, PROGRAM_MS));
    rt::PixelBuffer lobby = asShown(readPng(referenceImagePath("road_lobby_ready")), 900, 640);
    shot = x.shotUntil([&](const rt::PixelBuffer& px) { return alike(px, lobby, 40) > 0.85; });
    ASSERT_TRUE(shot.writePng(referenceOutputDir() + "/window_narrow.png"));
    EXPECT_GT(alike(shot, lobby, 40), 0.85) << "see " << referenceOutputDir() << "/window_narrow.png";
    fit = Fit(900, 640);
    ASSERT_TRUE(x.clickUntil(fit.wx(TILE_X + 60), fit.wy(TILE_Y + 110), "LobbyChooseGameController - machine ", 5))
        << x.slots->output();
    rt::PixelBuffer machine = asShown(readPng(referenceImagePath("road_machine")), 900, 640);
    Box spinButton{fit.wx(SPIN_BUTTON.x0), fit.wy(SPIN_BUTTON.y0), fit.wx(SPIN_BUTTON.x1), fit.wy(SPIN_BUTTON.y1)};
    x.shotUntil([&](const rt::PixelBuffer& px) { return alike(px, machine, 40, spinButton) > 0.85; });
    const double rating = s.record().get("rating").toNumber();
    ASSERT_TRUE(x.clickUntil(fit.wx(SPIN_X), fit.wy(SPIN_Y), SPIN_STARTED)) << x.slots->output();
    EXPECT_TRUE(waitUntil([&] { return s.record().get("rating").toNumber() != rating; }, PROGRAM_MS))
        << "the spin was not confirmed\n"
        << x.slots->output();
    EXPECT_EQ(x.slots->stop(), 0) << x.slots->output();
}

// The desktop build on a display of 1600x900, with no screen size given, as
// the play command starts it: the stage keeps to the window's own size, so
// the window shows the whole status bar, from the balance to the menu button,
// and a click on the hourly bonus's COLLECT where the window shows it has the
// server pay the bonus, and the bar shows the new balance.
TEST_F(Window, OnA1600x900DisplayTheDesktopBuildShowsItsWholeStatusBarAndItsCollectCollects) {
    ASSERT_TRUE(x.start("1600x900x24")) << x.server->output();
    ServerProcess s;
    ASSERT_TRUE(s.ready()) << s.process.output();
    ASSERT_TRUE(open({"--desktop", "--deployment", s.deployment}, {}));
    const Box placed = x.geometry();
    ASSERT_GT(placed.x1, 0) << "no window geometry";
    EXPECT_LE(placed.x0 + placed.x1, 1600) << "the window runs off the display";
    EXPECT_LE(placed.y0 + placed.y1, 900) << "the window runs off the display";
    // The lobby as the window shows the design's screen; the bar is the top 75 of its 640 rows.
    const Fit fit(placed.x1, placed.y1);
    const rt::PixelBuffer lobby = asShown(readPng(referenceImagePath("road_lobby_ready")), placed.x1, placed.y1);
    const Box bar{0, fit.wy(0), placed.x1, fit.wy(75)};
    auto barShows = [&](const rt::PixelBuffer& px) {
        return px.width() == placed.x1 && px.height() == placed.y1 && alike(px, lobby, 40, bar) > 0.85;
    };
    rt::PixelBuffer before;
    ASSERT_TRUE(shows(barShows, "window_desktop_1600x900", &before));
    // Both ends of the bar: the balance's coin and the menu button.
    EXPECT_GT(alike(before, lobby, 40, Box{fit.wx(0), fit.wy(0), fit.wx(80), fit.wy(75)}), 0.85);
    EXPECT_GT(alike(before, lobby, 40, Box{fit.wx(1070), fit.wy(0), fit.wx(1138), fit.wy(75)}), 0.85);

    // The record is written at its first change; until then a new player holds 10000.
    const double kept = s.record().get("credits").toNumber(), start = std::isfinite(kept) ? kept : 10000;
    auto collected = [&] { return s.record().get("credits").toNumber() > start; };
    ASSERT_TRUE(share(before, around(fit.wx(600), fit.wy(590)), green) > 0.4) << "no COLLECT drawn";
    for (int i = 0; i < 10 && !collected(); ++i) {
        x.findWindow();
        x.click(fit.wx(600), fit.wy(590));
        waitUntil(collected, CLICK_MS);
    }
    ASSERT_TRUE(collected()) << "the hourly bonus was not paid\n" << x.slots->output();
    const Box balance{fit.wx(70), fit.wy(10), fit.wx(300), fit.wy(70)};
    const rt::PixelBuffer after =
        x.shotUntil([&](const rt::PixelBuffer& px) { return alike(px, before, 0, balance) < 0.99; });
    ASSERT_TRUE(after.writePng(referenceOutputDir() + "/window_desktop_1600x900_collected.png"));
    EXPECT_LT(alike(after, before, 0, balance), 0.99) << "the bar shows the old balance";
    EXPECT_EQ(x.slots->stop(), 0) << x.slots->output();
}

// Online with the daily wheel in the promo list as a banner only (never
// picked at a place): back from a machine the lobby's event center shows its
// banner; a click on it opens the wheel, a click on the wheel's middle spins
// it to the sector the server names, and a click on the claim collects and
// completes the promotion on the server.
TEST_F(Window, UnderAVirtualXServerTheWheelsBannerOpensTheWheelWhoseCollectCompletesThePromotion) {
    OnlineServer online;
    rt::Value promos = testserver::PromoServer::fixtureList(testserver::GameApiServer::defaultFixturesDir());
    ASSERT_TRUE(promos.isObject());
    online.set.promos.setPromos(rt::Value::object({{"wheel_daily_bonus", promos["wheel_daily_bonus"]}}));
    online.set.wheel.setNextSlot(7);
    ASSERT_TRUE(openAtLobby({"--deployment", online.deployment}));
    // Once the catalogue is announced, the login's promotions run: the banner comes at the ready lobby.
    ASSERT_TRUE(x.slots->waitFor("EventCenterBannersContainer - showing the banner of wheel_daily_bonus", PROGRAM_MS))
        << x.slots->output();
    // Drawn, not only a click area: the wheel banner's teal face fills the corner
    // (nothing else on the lobby is teal).
    rt::PixelBuffer bannerShot;
    ASSERT_TRUE(shows(
        [](const rt::PixelBuffer& px) {
            return share(px, Box{110, 90, 290, 170}, [](int r, int g, int) { return g > r + 40; }) > 0.5;
        },
        "window_wheel_banner", &bannerShot));
    // The wheel's banner stands at the event center's corner, (0, 70): its drawing comes with the
    // "Promos" library at its first show, inside the click area it started as.
    ASSERT_TRUE(x.clickUntil(50, 120, "WheelDailyBonusPromo::showPromo", 10)) << x.slots->output();
    EXPECT_TRUE(waitUntil([&] { return online.api.calls("game", "promoForUserShowed").size() == 1; }, PROGRAM_MS));
    ASSERT_TRUE(shows(
        [&](const rt::PixelBuffer& px) {
            return alike(px, bannerShot, 24, Box{369, 68, 769, 468}) < 0.5;
        },
        "window_wheel_open"));
    ASSERT_TRUE(x.clickUntil(569, 268, "WheelOfFortuneDialogSB - stopped on sector", 5)) << x.slots->output();
    EXPECT_EQ(online.set.wheel.spins(), 1);
    EXPECT_NE(x.slots->output().find("WheelOfFortuneDialogSB - stopped on sector 7\n"), std::string::npos)
        << x.slots->output();
    // The claim button's orange face, left of its word.
    ASSERT_TRUE(shows(
        [](const rt::PixelBuffer& px) {
            return share(px, Box{470, 538, 520, 552}, orange) > 0.8;
        },
        "window_wheel_claim"));
    auto completed = [&] { return !online.api.calls("game", "promoForUserCompleted").empty(); };
    for (int i = 0; i < 10 && !completed(); ++i) {
        x.findWindow();
        x.click(569, 543);
        waitUntil(completed, CLICK_MS);
    }
    ASSERT_TRUE(completed()) << x.slots->output();
    EXPECT_EQ(online.api.calls("game", "promoForUserCompleted")[0].param("promoCode"), "wheel_daily_bonus");
    EXPECT_EQ(x.slots->stop(), 0) << x.slots->output();
}

// Online with "ask_for_coins" in the promo list at the login: the friends
// picker's window comes over the ready lobby (a guest has nobody to list), and
// its close button, which takes no click during the window's first second,
// shuts it.
TEST_F(Window, UnderAVirtualXServerTheAskForCoinsWindowComesOverTheLobbyAndItsCloseButtonShutsIt) {
    OnlineServer online;
    rt::Value promos = testserver::PromoServer::fixtureList(testserver::GameApiServer::defaultFixturesDir());
    ASSERT_TRUE(promos.isObject());
    online.set.promos.setPromos(rt::Value::object({{"ask_for_coins", promos["ask_for_coins"]}}));
    ASSERT_TRUE(openAtLobby({"--deployment", online.deployment}));
    ASSERT_TRUE(x.slots->waitFor("AskForPromo - the window of ask_for_coins is shown", PROGRAM_MS))
        << x.slots->output();
    EXPECT_TRUE(waitUntil([&] { return online.api.calls("game", "promoForUserShowed").size() == 1; }, PROGRAM_MS));
    // The window's close button at 1138x640: red in the window's top right corner.
    constexpr int CLOSE_X = 1023, CLOSE_Y = 66;
    auto closeDrawn = [&](const rt::PixelBuffer& px) {
        if (px.width() != 1138 || px.height() != 640) return false;
        size_t red = 0;
        for (int y = CLOSE_Y - 10; y < CLOSE_Y + 10; ++y)
            for (int x0 = CLOSE_X - 10; x0 < CLOSE_X + 10; ++x0) {
                const uint32_t p = px.pixel(x0, y);
                red += int((p >> 16) & 255) > int((p >> 8) & 255) + 60;
            }
        return red > 100;
    };
    const rt::PixelBuffer open = x.shotUntil(closeDrawn, PROGRAM_MS);
    std::filesystem::create_directories(referenceOutputDir());
    ASSERT_TRUE(open.writePng(referenceOutputDir() + "/window_ask_for_coins.png"));
    ASSERT_TRUE(closeDrawn(open)) << "see " << referenceOutputDir() << "/window_ask_for_coins.png\n"
                                  << x.slots->output();
    // Clicks in the first second are lost on purpose; the next one closes.
    ASSERT_TRUE(x.clickUntil(CLOSE_X, CLOSE_Y, "AskForPromo - the window of ask_for_coins is closed", 10))
        << x.slots->output();
    const rt::PixelBuffer closed = x.shotUntil([&](const rt::PixelBuffer& px) { return !closeDrawn(px); }, PROGRAM_MS);
    ASSERT_TRUE(closed.writePng(referenceOutputDir() + "/window_ask_for_coins_closed.png"));
    EXPECT_FALSE(closeDrawn(closed));
    EXPECT_EQ(x.slots->stop(), 0) << x.slots->output();
}

// The rating prompt's grey stars in a shot: the centre of each run of columns
// holding the unlit star's colour, left to right, and the rows' middle.
struct StarRow {
    std::vector<int> xs;
    int y = 0;
};
StarRow greyStars(const rt::PixelBuffer& px) {
    StarRow row;
    if (px.empty()) return row;
    std::vector<int> count(px.width(), 0);
    long long rows = 0, hits = 0;
    for (int y = 0; y < int(px.height()); ++y)
        for (int x = 0; x < int(px.width()); ++x) {
            const uint32_t p = px.pixel(x, y);
            const int r = int((p >> 16) & 255), g = int((p >> 8) & 255), b = int(p & 255);
            if (std::abs(r - 0x6a) < 14 && std::abs(g - 0x6a) < 14 && std::abs(b - 0x7a) < 14) {
                ++count[x];
                rows += y;
                ++hits;
            }
        }
    int start = -1;
    for (int x = 0; x <= int(px.width()); ++x) {
        const bool on = x < int(px.width()) && count[x] >= 6;
        if (on && start < 0) start = x;
        if (!on && start >= 0) {
            if (x - start >= 20) row.xs.push_back((start + x) / 2);
            start = -1;
        }
    }
    row.y = hits ? int(rows / hits) : 0;
    return row;
}

// Online with the rating prompt scheduled at the login: it comes over the
// ready lobby; a click on its second star and one on its vote button close it,
// and the game server is asked for the rating bonus.
TEST_F(Window, UnderAVirtualXServerTheRatingPromptAtTheLoginTakesAVoteAndAsksForTheBonus) {
    OnlineServer online;
    online.set.promos.setPromos(rt::Value::object({{"rate_us", rt::Value::object({{"id", 611},
                                                                                  {"code", "rate_us"},
                                                                                  {"type", "simple"},
                                                                                  {"priority", 1},
                                                                                  {"place_to_show", "login,"},
                                                                                  {"audience", "all"}})}}));
    ASSERT_TRUE(openAtLobby({"--deployment", online.deployment}));
    ASSERT_TRUE(waitUntil([&] { return online.api.calls("game", "promoForUserShowed").size() == 1; }, PROGRAM_MS))
        << x.slots->output();
    EXPECT_EQ(online.api.calls("game", "promoForUserShowed")[0].param("promoCode"), "rate_us");
    // Five unlit stars once the window has come in.
    std::filesystem::create_directories(referenceOutputDir());
    rt::PixelBuffer shot =
        x.shotUntil([](const rt::PixelBuffer& px) { return greyStars(px).xs.size() == 5; }, PROGRAM_MS);
    ASSERT_TRUE(shot.writePng(referenceOutputDir() + "/window_rate_us.png"));
    const StarRow stars = greyStars(shot);
    ASSERT_EQ(stars.xs.size(), 5u) << "see " << referenceOutputDir() << "/window_rate_us.png";
    ASSERT_TRUE(x.clickUntil(stars.xs[1], stars.y, "RateUsPromo - rating 2", 10)) << x.slots->output();
    // The vote button stands under the middle star, 205 window units below the stars (150 apart).
    const double unit = (stars.xs[2] - stars.xs[1]) / 150.0;
    const int voteY = stars.y + int(205 * unit);
    ASSERT_TRUE(
        shows([](const rt::PixelBuffer& px) { return greyStars(px).xs.size() == 3; }, "window_rate_us_two_stars"));
    ASSERT_TRUE(x.clickUntil(stars.xs[2], voteY, "RateUsPromo::vote - 2 stars", 10)) << x.slots->output();
    EXPECT_TRUE(waitUntil([&] { return online.api.calls("game", "getBonusForRateUs").size() == 1; }, PROGRAM_MS))
        << x.slots->output();
    // The window has gone: no star of it is left on screen.
    shot = x.shotUntil([](const rt::PixelBuffer& px) { return greyStars(px).xs.size() < 2; }, PROGRAM_MS);
    EXPECT_LT(greyStars(shot).xs.size(), 2u);
    EXPECT_EQ(x.slots->stop(), 0) << x.slots->output();
}
