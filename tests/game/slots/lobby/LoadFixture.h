/*
 * Lets a test start machines through the real controller and loader and watch what they ask of the
 * rest of the application. A request goes out as an event, waitFor() then turns the loop until the
 * start has ended, and the hooks set in SetUp leave their traces in the lists and counters at the
 * end of the class. The hooks also move the game state back to the lobby, which the waiting
 * helpers read.
 */
#pragma once
// The chooser with the content stack: the demo content as the installed
// application and on a content server on loopback, a fresh device cache, the
// chooser controller with the lobby's view layer, and the message box, busy
// indicator, lobby and game container recorded (the game container tears
// down at once, announcing both destruction events).

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ChooserFixture.h"
#include "content/PackWriter.h"
#include "engine/data/DeviceSettingsManager.h"
#include "engine/display/scene/SceneGpu.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "model/common/Settings.h"
#include "model/game/slots/GameState.h"
#include "rt/io/Storage.h"
#include "rt/net/HttpClient.h"
#include "slots/animation/skeletal/utils/SkeletalParser.h"
#include "slots/lobby/LobbyChooseGameController.h"
#include "support/ContentServerSettings.h"
#include "testserver/ContentServer.h"
#include "testserver/TestServer.h"

class LoadFixture : public ChooserFixture {
protected:
    void SetUp() override {
        ChooserFixture::SetUp();
        rt::Storage::setInstallDir(testsupport::contentDir());
        // The port is known only once the server runs, so the start comes before the content
        // settings that use it. If it fails, SetUp ends here and the test body is skipped.
        ASSERT_TRUE(server.start());
        content = std::make_unique<testserver::ContentServer>(server, testsupport::contentDir());
        testsupport::useContentServer(server.port(), "/content/", "slots");

        auto& s = SlotOpenServices::get();
        // Hands the token back as the text, so recorded messages are compared by token and not by
        // translation.
        s.text = [](const std::string& t) { return t; };
        s.showMessage = [this](const SlotOpenServices::Ok& box) {
            messages.push_back(box.message + "|" + box.title + "|" + box.buttonToken);
            lastBox = box;
        };
        // Shows and hides share one list, marked "+" and "-", so a test sees their order and
        // whether each show has its hide.
        s.showBusy = [this](const std::string& a) { busy.push_back("+" + a); };
        s.hideBusy = [this](const std::string& a) { busy.push_back("-" + a); };

        auto& l = ChooserLinks::get();
        l.lobbyLayer = [this] { return rt::SpritePtr(layer); };
        l.lobbyShow = [this] {
            ++lobbyShown;
            GameFacade::model()->setState(GameState::LOBBY);
        };
        l.lobbyHide = [this] { ++lobbyHidden; };
        l.startDownloadSlots = [this] { ++downloadsStarted; };
        l.setupGame = [this](const std::shared_ptr<rt::AssetManager>&, GameModel& m) {
            games.push_back(m.currentGameId());
        };
        l.showGame = [] {};
        l.stopAndDestroyGame = [this] {
            ++destroyed;
            Framework::dispatchEventWith(ApplicationEventType::BEFORE_GAME_DESTROYED);
            Framework::dispatchEventWith(ApplicationEventType::GAME_DESTROYED);
        };
        // The hooks are all in place and the state is the lobby's before the controller builds its
        // view.
        GameFacade::model()->setState(GameState::LOBBY);
        controller().createLobbyView();
    }
    void TearDown() override {
        // The content server works on top of the test server, so it goes first, while that one is
        // still running.
        content.reset();
        server.stop();
        ChooserFixture::TearDown();
    }

    static LobbyChooseGameController& controller() { return LobbyChooseGameController::getInstance(); }
    static void request(int id) {
        Framework::dispatchEventWith(ApplicationEventType::START_GAME_REQUESTED, rt::Value::object({{"gameId", id}}));
    }
    // Runs the loop frame by frame (sockets, decoders, frames) until pred holds.
    bool waitFor(const std::function<bool()>& pred, int boundMs = 20000) {
        // The limit is in real time, because sockets and decoder threads do not follow the virtual
        // clock. Each turn still moves the virtual clock by a frame of 16.7 ms, so virtual time
        // can run far ahead of real time. A condition that holds at once returns without moving
        // the clock.
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > until) return false;
            auto& client = rt::HttpClient::current();
            // With a request pending the turn waits on the sockets for up to 2 ms; otherwise it
            // sleeps 1 ms to give other threads time to work.
            if (client.pending() > 0)
                client.wait(2);
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            run.advance(1000.0 / 60);
        }
        return true;
    }
    bool idle() const { return !controller().gameStartRequested() && !controller().slotLoader().loading(); }
    bool inGame() const {
        return GameFacade::model()->state() == std::optional<std::string>(GameState::GAME) && idle();
    }
    // Opens a machine from the lobby and waits until it is entered.
    bool open(int id) {
        request(id);
        // The id is compared as well, because inGame() can already hold for the machine that was
        // open before.
        return waitFor([&] { return inGame() && GameFacade::model()->currentGameId() == id; });
    }
    static bool hasAtlas(const std::string& name) {
        return FrameworkGpu::assetManager->getTextureAtlas(name) != nullptr;
    }
    int count(const std::vector<std::string>& v, const std::string& what) const {
        return static_cast<int>(std::count(v.begin(), v.end(), what));
    }
    // A machine's pack without one of its files.
    std::string packWithout(int id, const std::string& file) {
        std::vector<::content::Entry> entries;
        const std::string folder = "sources/Slot" + std::to_string(id) + "/";
        for (const char* name : {"Slot.xml", "Slot.png", "Symbols.xml", "Symbols.png", "Bonus.xml", "Bonus.png"}) {
            // A file the machine does not have reads as empty and is left out below, so the pack
            // holds only what exists. For machine 4 without "Bonus.png" the entries run from
            // "sources/Slot4/Slot.xml" to "sources/Slot4/slot_4.zip".
            if (file == name) continue;
            std::string bytes = readFile(testsupport::contentDir() + "/" + folder + name);
            if (!bytes.empty()) entries.emplace_back(folder + name, rt::Bytes(bytes.begin(), bytes.end()));
        }
        std::string anim = "slot_" + std::to_string(id) + ".zip";
        std::string bytes = readFile(testsupport::contentDir() + "/" + folder + anim);
        entries.emplace_back(folder + anim, rt::Bytes(bytes.begin(), bytes.end()));
        auto pack = ::content::writePack(entries, 0);
        return std::string(pack.begin(), pack.end());
    }

    // Declared before content, so it is also destroyed after it.
    testserver::TestServer server;
    std::unique_ptr<testserver::ContentServer> content;
    std::vector<std::string> messages, busy;
    SlotOpenServices::Ok lastBox;
    std::vector<int> games;
    int lobbyShown = 0, lobbyHidden = 0, downloadsStarted = 0, destroyed = 0;
};
