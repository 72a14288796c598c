#pragma once
// The lobby on both scene roots with the demo content served by a loopback
// content server (every staged file answered by a handler that notes the
// request order), the product's resource configuration, the product's
// loading percentages, the preloader and the message box recorded.

#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "FrameworkGpu.h"
#include "FrameworkLinks.h"
#include "engine/data/DeviceSettingsManager.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "model/common/ApplicationAssetsConfig.h"
#include "model/common/LoadingProgress.h"
#include "model/common/ResourcesConfig.h"
#include "rt/io/Storage.h"
#include "support/ContentServerSettings.h"
#include "support/NetWait.h"
#include "support/PopupFixture.h"
#include "support/SourceTree.h"
#include "support/TempDir.h"
#include "testserver/TestServer.h"
#include "view/gui/lobby/Lobby.h"
#include "view/gui/lobby/LobbyLinks.h"

class LobbyFixture : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        Scene::WIDTH_169 = 1138;
        root.useAsStorageRoot();
        rt::Storage::setInstallDir(testsupport::contentDir());
        ASSERT_TRUE(server.start());
        testsupport::useContentServer(server.port(), "/alt/", "tandrimo");
        config = std::make_unique<ResourcesConfig>();
        LoadingProgress::installProductValues();
        FrameworkLinks::get().setPreloaderProgress = [this](int p) {
            progress.push_back(p);
            return true;
        };
        LobbyLinks::get().showMessage = [this](const std::string& text, const std::string& title,
                                               const std::string& button, std::function<void()> closed) {
            messages.push_back(title + "/" + text + "/" + button);
            answer = std::move(closed);
        };
        LobbyLinks::get().createLobbyView = [this] { ++viewsAsked; };
        EventDispatcherFW::addEventListener(FwEventType::DIALOGS_INITIALIZED,
                                            [this](const FwEvent&) { ++initialized; });
        for (const auto* row : ApplicationAssetsConfig::rows()) serveStaged(row->path());
    }
    void TearDown() override {
        server.stop();
        PopupFixture::TearDown();
    }

    static std::string fileOf(const std::string& relative) {
        std::ifstream in(testsupport::contentDir() + "/sources/" + relative, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Answers a staged file from the demo content, noting the order of the requests.
    void serveStaged(const std::string& relative) {
        std::string body = fileOf(relative);
        if (body.empty()) return;
        server.on("/content/sources/" + relative, [this, body, relative](const httplib::Request&) {
            std::lock_guard<std::mutex> lock(mu);
            requested.push_back(relative);
            return testserver::Reply{200, body, "application/octet-stream"};
        });
    }
    std::vector<std::string> requestOrder() {
        std::lock_guard<std::mutex> lock(mu);
        return requested;
    }
    void pumpFor(int ms) {
        pumpUntil(
            run, [] { return false; }, ms);
    }
    // Waits for the staging to end: the dialogs scheduled (the chooser's view asked for) or a message.
    bool staged(size_t messagesBefore = 0) {
        return pumpUntil(run, [this, messagesBefore] { return viewsAsked > 0 || messages.size() > messagesBefore; });
    }

    TempDir root;
    testserver::TestServer server;
    std::unique_ptr<ResourcesConfig> config;
    std::mutex mu;
    std::vector<std::string> requested;
    std::vector<int> progress;
    std::vector<std::string> messages;
    std::function<void()> answer;
    int initialized = 0;
    int viewsAsked = 0;
};
