#pragma once
// The slot chooser on a headless engine of 1138 x 640 on the virtual clock:
// the game facade over the server's game data (machines 1, 2, 4, 5, 6;
// machine 2 disabled), the demo content's lobby atlas in the shared GPU
// texture store, the online gate open, and every start request recorded.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Framework.h"
#include "FrameworkGpu.h"
#include "GameFacade.h"
#include "engine/classes/Locale.h"
#include "engine/data/SharedObjectManager.h"
#include "engine/display/scene/SceneElementGpu.h"
#include "engine/display/scene/SceneFixture.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/user/User.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/HallManager.h"
#include "model/game/slots/SlotOpenServices.h"
#include "rt/render/PixelBuffer.h"
#include "rt/res/AssetManager.h"
#include "slots/lobby/ChooserLinks.h"
#include "slots/lobby/LobbyChooseGameView.h"
#include "support/GameDataFixtures.h"
#include "support/GameLinks.h"
#include "support/SourceTree.h"
#include "support/TempDir.h"

class ChooserFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        dir.useAsStorageRoot();
        SharedObjectManager::init("air.test.slots");
        gamedatafx::useGameData(gamedatafx::serverGameData());
        Locale::setGameTokens(gamedatafx::fixture("setup/getGameData.json")["gameTokens"]);
        testsupport::engines();
        GameFacade::initialize();
        stageOf(1138, 640);
        // The lobby's layer, placed like the lobby container (centred design band).
        layer = SceneElementGpu::create("lobbyLayer", "PRIMARY", 0);
        SceneGpu::showChild("lobbyLayer");
        addLobbyAtlas();
        SlotOpenServices::get().connectionAvailable = [] { return true; };
        Framework::addEventListener(ApplicationEventType::START_GAME_REQUESTED, [this](const FwEvent& e) {
            started.push_back(static_cast<int>(e.data["gameId"].asNumber()));
        });
        Framework::user().setLevel(9);
    }

    static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The lobby atlas of the demo content: tiles, overlays and the background.
    static void addLobbyAtlas() {
        const std::string base = testsupport::contentDir() + "/sources/Lobby/Lobby";
        std::string png = readFile(base + ".png");
        FrameworkGpu::assetManager->addTextureAtlas("Lobby", rt::Bytes(png.begin(), png.end()),
                                                    readFile(base + ".xml"));
    }

    // A view on the stage, its tiles' overlays set.
    LobbyChooseGameViewPtr showView() {
        auto v = rt::make<LobbyChooseGameView>();
        v->update();
        layer->addChild(v);
        return v;
    }
    // The first tile of a machine.
    static LobbyChooseGameItemPtr tileOf(const LobbyChooseGameView& v, int hallId) {
        for (const auto& r : v.rooms())
            if (r->hall() && r->hall()->id() == hallId) return r;
        return nullptr;
    }
    // A press at the tile's centre that moves by (dx, dy) in steps and ends there.
    void drag(const LobbyChooseGameItem& tile, double dx, double dy = 0) {
        rt::Rect b = tile.getBounds(&engine->stage());
        double x = b.x + b.width / 2, y = b.y + b.height / 2;
        auto& t = engine->touches();
        t.begin(1, x, y);
        const int steps = 5;
        for (int i = 1; i <= steps; ++i) t.move(1, x + dx * i / steps, y + dy * i / steps);
        t.end(1, x + dx, y + dy);
    }
    std::vector<std::string> visibleOverlays(const LobbyChooseGameItem& tile) const {
        std::vector<std::string> out;
        for (const char* name : {"lock", "download", "vip", "comingSoon"})
            if (auto o = tile.overlay(name); o && o->visible()) out.push_back(name);
        return out;
    }

    TempDir dir;
    SceneElementGpuPtr layer;
    std::vector<int> started;
};
