#pragma once
// The phone boot on the desktop: a phone start (MobileFixture) with the
// screens' art of the demo content, a 1280 x 720 device screen as the
// window's stage and the vector display list, and the usage events recorded.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Framework.h"
#include "engine/display/scene/Scene.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/mobile/Statistic.h"
#include "engine/transport/HttpChecker.h"
#include "model/generated/MobileSettingsData.h"
#include "rt/engine/RuntimeStage.h"
#include "rt/library/ArtworkLibrary.h"
#include "rt/library/ClassRegistry.h"
#include "rt/net/HttpClient.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/Stage.h"
#include "support/MobileFixture.h"
#include "support/ServicesLinks.h"
#include "support/SourceTree.h"

class BootFixture : public MobileFixture {
protected:
    static constexpr int kScreenW = 1280, kScreenH = 720;

    void SetUp() override {
        MobileFixture::SetUp();
        prepare();
    }
    void TearDown() override {
        HttpChecker::reset();
        MobileFixture::TearDown();
    }

    // The window, the display list, the art and the usage-event record (again after a restart).
    void prepare() {
        auto art = rt::library::ArtworkLibrary::loadFile(testsupport::contentDir() + "/artwork/MobileDialogs.art",
                                                         "MobileDialogs");
        ASSERT_TRUE(art->ok()) << art->error();
        library = art;
        rt::library::ClassRegistry::registerLibrary(art);
        window = std::make_shared<rt::RuntimeStage>(kScreenW, kScreenH, kScreenW, kScreenH);
        testsupport::frameworkLinks();  // the framework's hooks, as the program wires them
        Framework::setStage(window);
        list = std::make_shared<rt::vector::Stage>(kScreenW, kScreenH);
        Scene::setStage(list);
        usage.clear();
        EventDispatcherFW::addEventListener(Statistic::FLURRY_LOG_EVENT,
                                            [this](const FwEvent& e) { usage.push_back(e.data["type"].toString()); });
    }

    // The setup servers the boot talks to (the release one also answers the
    // connectivity check). The device set-up reloads the build's tables, so
    // they are pointed here again once it is done, before the boot reads them.
    void setupServers(const std::string& release, const std::string& beta) {
        pointSetupServers(release, beta);
        EventDispatcherFW::addEventListener(FwEventType::INITIAL_DATA_READY,
                                            [release, beta](const FwEvent&) { pointSetupServers(release, beta); });
    }
    static void pointSetupServers(const std::string& release, const std::string& beta) {
        rt::Value table = MobileSettingsData::mobileSettings();
        for (const auto& vendor : table.keys())
            for (const auto& mode : table.get(vendor).keys()) {
                rt::Value row = table.get(vendor).get(mode);
                row.set("INITIAL_SERVER_RELEASE", release);
                row.set("INITIAL_SERVER_BETA", beta);
            }
        SettingsMobile::initSettings(table, MobileSettingsData::developerSettings());
    }

    // Frames of the virtual clock until done; while a request is on its way
    // (and waitForNetwork) the clock waits for it instead.
    bool stepUntil(const std::function<bool()>& done, double virtualMs = 20000, bool waitForNetwork = true) {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        auto& client = rt::HttpClient::current();
        double spent = 0;
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            if (waitForNetwork && client.pending() > 0) {
                client.wait(5);
                run->pump();
                continue;
            }
            if (spent >= virtualMs) return false;
            run->advance(17);
            spent += 17;
        }
        return true;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) run->advance(17);
    }

    // A press (down and up) at a point of the screen.
    void press(double x, double y) {
        rt::PointerEvent e;
        e.x = x;
        e.y = y;
        e.type = rt::PointerEvent::Type::Move;
        list->pointer(e);
        e.type = rt::PointerEvent::Type::Down;
        list->pointer(e);
        e.type = rt::PointerEvent::Type::Up;
        list->pointer(e);
    }
    // Where a point of the preloader's 1138 x 640 design lands on the screen.
    static double screenX(double designX) {
        double s = kScreenH / 640.0;
        return designX * s + (kScreenW - 1138 * s) / 2;
    }
    static double screenY(double designY) { return designY * (kScreenH / 640.0); }

    std::shared_ptr<rt::library::ArtworkLibrary> library;
    std::shared_ptr<rt::RuntimeStage> window;
    std::shared_ptr<rt::vector::Stage> list;
    std::vector<std::string> usage;
};
