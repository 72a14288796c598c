#pragma once
// The leaderboard popups against the test server: the profile popup's world
// (game API on loopback, the own player "100|fb", players by id) with the
// demo content's "LeaderBoard" library, the prize information of the test
// server and a scripted leaderboard server under "/lb/" that answers each read
// request with what `answer` gives for its fields (the signing key comes from
// a deployment file, as in the program).

#include <httplib.h>

#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/classes/Countries.h"
#include "engine/user/FwUser.h"
#include "engine/utils/JsonUtil.h"
#include "model/common/DeploymentSettings.h"
#include "model/common/Urls.h"
#include "model/generated/BuiltinGameData.h"
#include "support/TempDir.h"
#include "testserver/LeaderboardServer.h"
#include "view/popups/common/ChooseCountry.h"
#include "view/popups/common/CongratulationDialog.h"
#include "view/popups/common/leaderboard/LeaderBoard.h"
#include "view/popups/common/leaderboard/LeaderboardInfoDialog.h"
#include "view/popups/common/leaderboard/LeaderboardsController.h"
#include "view/popups/common/leaderboard/LeaguesInfoDialog.h"
#include "view/popups/common/leaderboard/TopBingos.h"
#include "view/popups/common/leaderboard/TopNations.h"
#include "view/popups/profile/ProfileFixture.h"
#include "view/popups/system/SetupFlagConfirmDialog.h"

class LeaderboardFixture : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        auto lib = rt::library::ArtworkLibrary::loadFile(testsupport::contentDir() + "/artwork/LeaderBoard.art",
                                                         "LeaderBoard");
        ASSERT_TRUE(lib->ok()) << lib->error();
        for (const auto& symbol : lib->symbolNames()) {
            auto cls = lib->getDefinition(symbol);
            rt::library::ClassRegistry::add(symbol, cls);
            Framework::libraryClasses().push(
                LibraryClass::define(symbol, [cls]() -> std::shared_ptr<void> { return cls->create().object; }));
        }
        libraries.push_back(lib);
        Settings::COUNTRIES_TOKENS = BuiltinGameData::countries();  // as the game data bring them
        Countries::addTokensCountries();
        prizes = std::make_unique<testserver::LeaderboardServer>(*api);
        const std::string path = dir.file("deployment.json");
        std::ofstream(path) << "{\"SECRET_TOP_KEY\": \"test-key\"}";
        DeploymentSettings::setPath(path);
        Urls::BROKER_LEADERBOARD_URL = server.baseUrl() + "/lb/";
        for (const char* action : {"getData", "getFriendsData"})
            server.on(std::string("/lb/") + action, [this, action](const httplib::Request& req) {
                std::string line =
                    std::string(action) + " " + req.get_param_value("type") + " " + req.get_param_value("subtype");
                for (const char* f : {"level", "country"})
                    if (req.has_param(f)) line += std::string(" ") + f + "=" + req.get_param_value(f);
                {
                    std::lock_guard<std::mutex> lock(logMu);
                    log.push_back(line);
                }
                testserver::Reply r;
                r.body = answer ? answer(req) : "[]";
                return r;
            });
        Framework::user().setGameCountry("deu");
        PopupManager::addPopup<LeaderBoard>();
        PopupManager::addPopup<TopBingos>();
        PopupManager::addPopup<TopNations>();
        PopupManager::addPopup<SetupFlagConfirmDialog>();
        PopupManager::addPopup<LeaguesInfoDialog>();
        PopupManager::addPopup<FriendsInfoDialog>();
        PopupManager::addPopup<CountryInfoDialog>();
        PopupManager::addPopup<WorldInfoDialog>();
        PopupManager::addPopup<NationsInfoDialog>();
        PopupManager::addPopup<CongratulationDialog>();
        PopupManager::addPopup<ChooseCountry>();
    }
    void TearDown() override {
        ProfileFixture::TearDown();
        DeploymentSettings::reset();
    }

    void becomeAdmin() {
        FwUser::own().set("admin", 1);
        Framework::dispatchEventWith(FwUser::EXTERNAL_USER_DATA_LOADED);
        ASSERT_TRUE(LeaderboardsController::simulation());
    }
    // A press and release in the middle of a part of a dialog's look.
    template <class T>
    void tapOn(const std::shared_ptr<T>& dialog, const std::string& path) {
        tap(dialog->part(path));
    }
    // Runs until the leaderboard server has `count` read requests and their replies landed.
    void readRequests(size_t count) {
        ASSERT_TRUE(pumpUntil(run, [&] { return readLog().size() >= count; })) << readLog().size();
        // Until the replies are in (bounded: a start may leave other requests waiting).
        pumpUntil(
            run, [] { return rt::HttpClient::current().pending() == 0; }, 3000);
        settle();
    }
    size_t reads() const {
        return server.received("/lb/getData").size() + server.received("/lb/getFriendsData").size();
    }
    // The read requests in order of arrival: "action type subtype [level=..|country=..]".
    std::vector<std::string> readLog() {
        std::lock_guard<std::mutex> lock(logMu);
        return log;
    }
    static std::string json(const rt::Value& v) { return JsonUtil::encode(v); }

    TempDir dir;
    std::unique_ptr<testserver::LeaderboardServer> prizes;
    std::function<std::string(const httplib::Request&)> answer;
    std::mutex logMu;
    std::vector<std::string> log;
};
