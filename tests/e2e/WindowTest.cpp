// The road in a real window: a virtual X server, the program drawing into its
// window, a synthetic click on the guest button, and the window's own pixels
// read back from the X server once the picture settles.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Road.h"
#include "rt/io/Storage.h"
#include "rt/render/PixelBuffer.h"
#include "support/ReferenceImage.h"

using namespace e2e;
using testsupport::SlotsProcess;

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
    p.waitExit(30000);
    return p.output();
}

// The share of pixels that are within `tolerance` of the other picture on every channel.
double alike(const rt::PixelBuffer& a, const rt::PixelBuffer& b, int tolerance) {
    if (a.width() != b.width() || a.height() != b.height() || a.empty()) return 0;
    size_t same = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            uint32_t p = a.pixel(x, y), q = b.pixel(x, y);
            bool near = true;
            for (int s : {0, 8, 16}) near = near && std::abs(int((p >> s) & 255) - int((q >> s) & 255)) <= tolerance;
            same += near;
        }
    return double(same) / (double(a.width()) * a.height());
}


}  // namespace

TEST(Window, UnderAVirtualXServerAClickOnTheGuestButtonOpensTheReadyLobby) {
    std::string xvfb = tool("Xvfb"), xdotool = tool("xdotool"), xwd = tool("xwd");
    if (xvfb.empty() || xdotool.empty() || xwd.empty()) GTEST_SKIP() << "needs Xvfb, xdotool and xwd (scripts/setup.sh)";
    // The X server's screen is the device's, so the full-screen window is the whole of it.
    SlotsProcess server(xvfb, {"-displayfd", "1", "-screen", "0", "1138x640x24", "-nolisten", "tcp"});
    ASSERT_TRUE(server.waitFor("\n", 20000)) << server.output();
    std::string display = ":" + server.output().substr(0, server.output().find('\n'));

    TempDir data;
    std::vector<std::string> args = {"--frames", "36000", "--data-dir", data.path()};
    args.insert(args.end(), SCREEN.begin(), SCREEN.end());
    // Under the sanitizers the system's GL driver leaks what LeakSanitizer cannot name.
    const char* asan = std::getenv("ASAN_OPTIONS");
    SlotsProcess slots(SLOTS_BINARY, args,
                       {{"DISPLAY", display}, {"ASAN_OPTIONS", std::string(asan ? asan : "") + ":detect_leaks=0"}});
    ASSERT_TRUE(slots.waitFor(CONNECT_OFFLINE, 60000)) << slots.output();
    EXPECT_EQ(slots.output().find("running headless"), std::string::npos) << slots.output();
    std::string window = runTool(xdotool, {"search", "--sync", "--pid", std::to_string(slots.pid())}, display);
    window = window.substr(0, window.find('\n'));
    ASSERT_FALSE(window.empty());

    runTool(xdotool, {"mousemove", "--window", window, std::to_string(GUEST_X), std::to_string(GUEST_Y), "click", "1"},
            display);
    ASSERT_TRUE(slots.waitFor(READY, 60000)) << slots.output();

    // The window's pixels from the X server, taken until two in a row agree.
    TempDir out;
    rt::PixelBuffer shot, previous;
    for (int i = 0; i < 100; ++i) {
        runTool(xwd, {"-id", window, "-silent", "-out", out.file("window.xwd")}, display);
        auto bytes = rt::Storage::readFile(out.file("window.xwd"));
        previous = std::move(shot);
        shot = bytes ? fromXwd(*bytes) : rt::PixelBuffer();
        if (!shot.empty() && alike(shot, previous, 0) == 1.0) break;
    }
    ASSERT_EQ(shot.width(), 1138);
    ASSERT_EQ(shot.height(), 640);
    std::filesystem::create_directories(referenceOutputDir());
    ASSERT_TRUE(shot.writePng(referenceOutputDir() + "/window_lobby.png"));
    // What the window shows is what the headless renderer draws of that screen, near enough
    // (the window's renderer blends and filters on its own).
    rt::PixelBuffer headless = readPng(referenceImagePath("road_lobby_ready"));
    EXPECT_GT(alike(shot, headless, 24), 0.9) << "see " << referenceOutputDir() << "/window_lobby.png";
    EXPECT_EQ(slots.stop(), 0) << slots.output();
    server.stop();
}
