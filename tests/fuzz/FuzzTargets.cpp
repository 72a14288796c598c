#include "fuzz/FuzzTargets.h"

#include <httplib.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "Framework.h"
#include "GameApi.h"
#include "controller/messages/MessageCenter.h"
#include "controller/mobile/MobileEvents.h"
#include "engine/billing/BillingProcessor.h"
#include "engine/billing/DepositsList.h"
#include "engine/data/DeviceSettingsManager.h"
#include "engine/debug/Debug.h"
#include "engine/managers/AssetsPacksManager.h"
#include "engine/managers/assetsloader/handlers/PackSourceHandler.h"
#include "engine/setup/MobileSetup.h"
#include "engine/setup/SetupApi.h"
#include "engine/social/GraphApiCall.h"
#include "engine/social/SNProcessorFB.h"
#include "engine/social/SocialNetworkBase.h"
#include "engine/transport/HttpLogger.h"
#include "engine/transport/HttpRequest.h"
#include "engine/transport/URLParser.h"
#include "engine/user/FwUser.h"
#include "engine/user/User.h"
#include "engine/utils/BooleanExpression.h"
#include "engine/utils/JsonUtil.h"
#include "engine/utils/Time.h"
#include "model/common/CommonVariables.h"
#include "model/common/Settings.h"
#include "model/common/SettingsMobile.h"
#include "model/common/TimeBonus3Hours.h"
#include "model/common/TimeBonusDaily.h"
#include "model/game/slots/Game.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/HallManager.h"
#include "model/game/slots/SlotConfigRegistry.h"
#include "model/game/slots/model/DataContainerType.h"
#include "model/game/slots/model/DataResolver.h"
#include "model/generated/MobileSettingsData.h"
#include "model/promos/PromoData.h"
#include "network/HourlyBonus.h"
#include "network/WheelDailyBonus.h"
#include "rt/codec/Amf3Reader.h"
#include "rt/codec/Base64.h"
#include "rt/codec/Lzma.h"
#include "rt/codec/Zlib.h"
#include "rt/core/Json.h"
#include "rt/core/Log.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/io/Storage.h"
#include "rt/layout/LayoutBuilder.h"
#include "rt/library/ArtworkLibrary.h"
#include "rt/net/HttpClient.h"
#include "rt/net/UrlEncoding.h"
#include "rt/platform/DesktopStoreBilling.h"
#include "rt/platform/NativeApplication.h"
#include "rt/platform/NativeServices.h"
#include "rt/render/PixelBuffer.h"
#include "rt/res/Texture.h"
#include "rt/res/TextureAtlas.h"
#include "rt/skeletal/Skeleton.h"
#include "rt/skeletal/SkeletonJson.h"
#include "rt/text/BitmapFont.h"
#include "slots/core/ICombinationEngine.h"
#include "slots/core/tasks/TaskUserUpdate.h"
#include "support/GameLinks.h"
#include "support/ServicesLinks.h"
#include "support/VirtualRuntime.h"
#include "testserver/Encoding.h"
#include "testserver/GameApiServer.h"
#include "testserver/TestServer.h"
#include "view/popups/common/GiftCenterDialog.h"
#include "view/popups/common/leaderboard/LeaderboardsController.h"
#include "view/popups/common/profile/Collection.h"
#include "view/popups/common/profile/Episode.h"

namespace fuzz {
namespace {

// The scratch storage root of the run (setUp makes it).
std::filesystem::path& scratch() {
    static std::filesystem::path dir;
    return dir;
}

std::string text(const uint8_t* d, size_t n) { return std::string(reinterpret_cast<const char*>(d), n); }
rt::Bytes bytes(const uint8_t* d, size_t n) { return rt::Bytes(d, d + n); }

// Fuzzing spends its time on the parsers, not on spelling out huge texts.
constexpr size_t kTextBound = 1 << 20;

// What every consumer of a decoded tree does with it: walk, copy, compare, write.
void walk(const rt::Value& v) {
    (void)v.dump(kTextBound);
    (void)rt::json::stringify(v, 0, kTextBound);
    rt::Value c = v.deepCopy();
    (void)c.deepEquals(v);
    (void)HttpLogger::withoutSecrets(v);
}

void json(const uint8_t* d, size_t n) {
    auto r = rt::json::parse(text(d, n));
    if (r.ok) {
        walk(r.value);
        auto again = rt::json::parse(rt::json::stringify(r.value));
        if (!again.ok) std::abort();  // what we write must read back
    }
}

void jsonLenient(const uint8_t* d, size_t n) {
    try {
        walk(JsonUtil::decode(text(d, n)));
    } catch (const JsonUtil::ParseError&) {
    }
}

void amf3(const uint8_t* d, size_t n) {
    auto r = rt::amf3::read(std::span<const uint8_t>(d, n));
    if (r.ok) walk(r.value);
}

// A server answer as the transport decodes it, logs it and applies a player update from it.
void answer(const uint8_t* d, size_t n) {
    rt::Value v = HttpRequest::decode(bytes(d, n), true);
    (void)HttpLogger::withoutSecrets(v);
    (void)v.dump(kTextBound);
    if (v.isObject()) {
        auto task = std::make_shared<TaskUserUpdate>(v);
        task->start();
    }
}

void codecs(const uint8_t* d, size_t n) {
    std::string_view t(reinterpret_cast<const char*>(d), n);
    if (auto b = rt::base64::decode(t)) (void)b->size();
    (void)rt::zlib::inflate(std::span<const uint8_t>(d, n), 16u << 20);
    (void)rt::lzma::decompress(std::span<const uint8_t>(d, n), 16u << 20);
}

void image(const uint8_t* d, size_t n) {
    rt::PixelBuffer px;
    std::string error;
    if (rt::PixelBuffer::decode(d, n, px, error)) (void)px.encodePng().size();
}

rt::TexturePtr page() { return rt::Texture::fromColor(64, 64, 0xffffffff); }

void atlas(const uint8_t* d, size_t n) {
    rt::TextureAtlas a(page(), text(d, n), "fuzz");
    for (const auto& name : a.getNames(""))
        if (auto t = a.getTexture(name)) (void)t->copyPixels();
}

void font(const uint8_t* d, size_t n) {
    std::string error;
    if (auto f = rt::BitmapFont::parse(text(d, n), page(), error)) (void)f->glyphCount();
}

void artwork(const uint8_t* d, size_t n) {
    auto lib = rt::library::ArtworkLibrary::load(bytes(d, n), "Fuzz");
    if (!lib || !lib->ok()) return;
    for (const auto& name : lib->symbolNames()) (void)lib->create(name);
}

// Answers every texture name with one small page, so the builder gets past textures.
struct FuzzAssets : rt::layout::AssetMediator {
    rt::TexturePtr getTexture(const std::string& name) override { return name.empty() ? nullptr : page(); }
    void getTextures(const std::string& prefix, std::vector<rt::TexturePtr>& into) override {
        if (!prefix.empty()) into.push_back(page());
    }
};

void layout(const uint8_t* d, size_t n) {
    rt::json::ParseResult parsed = rt::json::parse(text(d, n));
    if (!parsed.ok) return;
    FuzzAssets assets;
    rt::layout::LayoutBuilder builder(assets);
    (void)builder.load(parsed.value, true, "fuzz.json");
}

void pack(const uint8_t* d, size_t n) {
    PackSourceHandler handler("http://127.0.0.1/packs/Fuzz_v001.pack", "", "Fuzz", 1);
    (void)handler.parseBites(std::make_shared<rt::Bytes>(bytes(d, n)));
}

void roomPack(const uint8_t* d, size_t n) { (void)AssetsPacksManager::getBitmapDataFromByteArray(bytes(d, n)); }

void skeleton(const uint8_t* d, size_t n) {
    std::string xml =
        R"(<TextureAtlas imagePath="a.png"><SubTexture name="a" x="0" y="0" width="8" height="8"/></TextureAtlas>)";
    rt::skeletal::SkeletonJson reader(std::make_shared<rt::TextureAtlas>(page(), xml, "fuzz"));
    auto data = reader.readSkeletonData(text(d, n));
    if (!data) return;
    rt::skeletal::Skeleton pose(data);
    pose.updateWorldTransform();
}

void settings(const uint8_t* d, size_t n) {
    DeviceSettingsManager::reset();
    DeviceSettingsManager::init();
    std::string path = DeviceSettingsManager::pathOf(DeviceSettingsManager::SETTINGS_FILE);
    rt::Storage::writeFileAtomic(path, d, n);
    DeviceSettingsManager::reset();
    DeviceSettingsManager::init();
    rt::Value all = DeviceSettingsManager::getAllSettings();
    DeviceSettingsManager::setSetting("fuzz", all.dump(4096));
}

// Game data as the setup server sends it: the hall registry and, per machine,
// a few spins through its line engine.
void gameData(const uint8_t* d, size_t n) {
    auto r = rt::json::parse(text(d, n));
    if (!r.ok || !r.value.isObject()) return;
    rt::Value data = r.value.has("gameData") ? r.value["gameData"] : r.value;
    Settings::GAME_DATA = data;
    Settings::VIP_ALLOWED = true;
    CommonVariables::initializeVariables();
    testsupport::engines();
    HallManager halls;
    for (const auto& [id, hall] : halls.halls()) {
        if (!hall || hall->reels().empty()) continue;
        GameModel model;
        model.random().seed(7);
        model.setCurrentGameId(hall->id());
        model.setupModel(hall);
        model.setCurrentLines(static_cast<int>(hall->lines().size()));
        for (int spin = 0; spin < 3; ++spin) {
            model.nextSpinResult(false);
            const auto& grid = model.spinResultSymbolsIds();
            for (int line = 0; line < model.currentLines(); ++line)
                (void)hall->combinationEngine().checkLine(line, grid, model);
        }
    }
    CommonVariables::reset();
}

// Addresses and flag expressions: the first line is an address, the rest an expression.
void urlAndFlags(const uint8_t* d, size_t n) {
    std::string all = text(d, n);
    size_t nl = all.find('\n');
    std::string url = all.substr(0, nl);
    try {
        URLParser p(url);
        (void)p.parameters.dump();
    } catch (const std::invalid_argument&) {
    }
    (void)rt::decodeQuery(url);
    std::string expr = nl == std::string::npos ? all : all.substr(nl + 1);
    rt::Value flags = rt::Value::object({{"a", true}, {"b", false}, {"vip", 1}, {"new", ""}});
    (void)BooleanExpression::exec(expr, flags);
}

// ---- Inputs of a start and of the servers' answers: each on a fresh run ----

// A run of its own for one input, as a test fixture makes it: fresh static
// state, a loop on the virtual clock whose timers go with it, and the storage
// in the target's own folder (emptied first when `empty`). Afterwards the
// state the other targets expect is back.
class FreshRun {
public:
    FreshRun(const char* name, bool empty) {
        rt::StaticState::resetAll();
        Debug::setEcho(false);
        const std::filesystem::path dir = scratch() / name;
        std::error_code ec;
        if (empty) std::filesystem::remove_all(dir, ec);
        std::filesystem::create_directories(dir, ec);
        rt::Storage::setRoot(dir.string());
        DeviceSettingsManager::init();
    }
    ~FreshRun() {
        rt::StaticState::resetAll();
        Debug::setEcho(false);
        rt::Storage::setRoot(scratch().string());
        SlotConfigRegistry::init();
    }
    FreshRun(const FreshRun&) = delete;
    FreshRun& operator=(const FreshRun&) = delete;

    // Runs the loop until no request is on its way and `virtualMs` have passed
    // since the last one (retries and delayed steps fall within it).
    void drain(double virtualMs) {
        auto& client = rt::HttpClient::of(run_);
        run_.pump();
        double quiet = 0;
        for (int step = 0; step < 100000; ++step) {
            if (client.pending() > 0) {
                client.wait(5);
                run_.pump();
                quiet = 0;
                continue;
            }
            if (quiet >= virtualMs) break;
            run_.advance(100);
            quiet += 100;
        }
    }

private:
    rt::Runtime run_{testsupport::virtualClock()};
};

// A server on loopback whose every answer, to any address, is the current input.
class AnswerServer {
public:
    static AnswerServer& get() {
        static AnswerServer server;
        return server;
    }
    void answer(std::string body) {
        std::lock_guard<std::mutex> lock(mu_);
        body_ = std::move(body);
    }
    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

    ~AnswerServer() {
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    AnswerServer(const AnswerServer&) = delete;
    AnswerServer& operator=(const AnswerServer&) = delete;

private:
    AnswerServer() {
        auto reply = [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mu_);
            res.set_content(body_, "application/json");
        };
        // Answers in one segment each: no wait on the peer's delayed acknowledgement.
        server_.set_tcp_nodelay(true);
        server_.Get(".*", reply);
        server_.Post(".*", reply);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mu_;
    std::string body_;
};

// The game's links and API, with the own player's key, at a server.
void playAgainst(const std::string& baseUrl) {
    testsupport::frameworkLinks();
    testsupport::gameApiLinks();
    Settings::setSetting("SERVER_FOR_INITIAL_DATA", baseUrl);
    Framework::user().set("authKey", "ak-fuzz");
}

// Every server address at the answer server, which answers `body` to everything.
AnswerServer& answeringEverything(const std::string& body) {
    AnswerServer& server = AnswerServer::get();
    server.answer(body);
    playAgainst(server.baseUrl() + "/");
    return server;
}

// The test server with its fixtures' answers, but for the billing endpoint,
// whose every answer is the current input.
class FixtureServer {
public:
    static FixtureServer& get() {
        static FixtureServer server;
        return server;
    }
    testserver::GameApiServer& api() { return *api_; }
    void answerBilling(std::string body) {
        std::lock_guard<std::mutex> lock(mu_);
        billing_ = std::move(body);
    }
    void install() { playAgainst(api_->baseUrl()); }

    ~FixtureServer() {
        server_.stop();
        api_.reset();
    }
    FixtureServer(const FixtureServer&) = delete;
    FixtureServer& operator=(const FixtureServer&) = delete;

private:
    FixtureServer() {
        if (!server_.start()) std::abort();
        api_ = std::make_unique<testserver::GameApiServer>(server_);
        server_.on("/api.billing.php", [this](const httplib::Request&) {
            std::lock_guard<std::mutex> lock(mu_);
            return testserver::Reply{200, billing_, "application/json"};
        });
    }
    testserver::TestServer server_;
    std::unique_ptr<testserver::GameApiServer> api_;
    std::mutex mu_;
    std::string billing_;
};

// A server answer as the transport hands it over and the client reads it: a
// JSON text parsed; nothing when the text is no JSON, which the client refuses.
std::optional<rt::Value> answerOf(const uint8_t* d, size_t n) {
    rt::Value answer = HttpRequest::decode(bytes(d, n), true);
    if (!answer.isString()) return answer;
    try {
        return JsonUtil::parse(answer.asString());
    } catch (const JsonUtil::ParseError&) {
        return std::nullopt;
    }
}

// A setup answer as the transport hands it over, through the offline build's
// handlers, which keep copies in device files, then the offline start that
// replays those copies through the same handlers.
void setupAnswers(const uint8_t* d, size_t n) {
    FreshRun fresh("setup", true);
    Settings::OFFLINE_BEHAVIOR = true;
    const std::optional<rt::Value> answer = answerOf(d, n);
    if (!answer) return;
    SetupApi::onSettingsLoaded(*answer);
    SetupApi::onUserAuthDataLoaded(*answer);
    SetupApi::behavior()->saveOfflineData(*answer);
    DeviceSettingsManager::flushPending();
    SetupApi::behavior()->loadOfflineSettings(true);
    SetupApi::behavior()->loadUserAuthData();
    fresh.drain(0);
}

// The own player's file as the phone start finds it, read, and written back.
void userVo(const uint8_t* d, size_t n) {
    FreshRun fresh("user_vo", false);
    Settings::OFFLINE_BEHAVIOR = true;
    const std::filesystem::path file = DeviceSettingsManager::pathOf(DeviceSettingsManager::userVoFileName(""));
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(file.parent_path(), ec))
        if (e.path().filename().string().rfind(file.filename().string(), 0) == 0) std::filesystem::remove(e.path(), ec);
    rt::Storage::writeFileAtomic(file.string(), d, n);
    MobileSetup::checkInitialData();
    fresh.drain(0);
    FwUser& user = FwUser::own();
    (void)user.getUserStateText();
    user.forceFlushUserVO("");
    DeviceSettingsManager::flushPending();
}

// An invocation link as the device hands it to the running program.
void invocation(const uint8_t* d, size_t n) {
    const std::string link = text(d, n);
    if (auto kept = MobileEvents::parseInvocation(link)) (void)rt::json::stringify(*kept);
    MobileEvents::getInstance();
    rt::NativeApplication::get().invoke({rt::Value(link)});
}

// The game server's answer to the hourly, 3-hour and daily bonus collections,
// through the transport.
void bonusAnswers(const uint8_t* d, size_t n) {
    FreshRun fresh("bonus", false);
    answeringEverything(text(d, n));
    User& player = Framework::user();
    for (const char* field : {HourlyBonus::FIELD, "last3HoursBonusTime", "lastDailyBonusTime"}) player.set(field, 0);
    HourlyBonus hourly;
    hourly.collectBonus([] {});
    TimeBonus3Hours::getInstance().update();
    TimeBonus3Hours::getInstance().collect();
    TimeBonusDaily::getInstance().update();
    TimeBonusDaily::getInstance().collect();
    // The answers, and the promotion that follows a collected hourly bonus.
    fresh.drain((HourlyBonus::ANIMATION_PLAY_TIME + 1) * 1000.0);
    (void)TimeBonusDaily::getInstance().collectionBonus();
}

// The web processor with its login skipped: the Graph requests it makes next.
class GraphWalker : public SNProcessorFB {
public:
    GraphWalker() : SNProcessorFB(Key{}) {}
    void walk() {
        loadPermissions();
        grantedPermissions_ = {SocialNetworkBase::PERMISSION_USER_FRIENDS};
        loadFriendsList();
        loadInfo();
        getUserId();
        auto other = std::make_shared<User>();
        other->setNetwork(SocialNetworkBase::SNCODE_FACEBOOK);
        other->setExternalID("7");
        other->setIsApp(true);
        SocialNetworkBase::registerUser(other->externalID(), other);
        loadExternalUsersData(rt::Value::array({"7"}));
    }
};

// The social graph's answers (permissions, friends pages, profiles, photos):
// every Graph request answered with the input.
void graphAnswers(const uint8_t* d, size_t n) {
    FreshRun fresh("graph", false);
    AnswerServer& server = answeringEverything(text(d, n));
    Settings::setSetting("GRAPH_API_URL", server.baseUrl() + "/graph");
    Settings::setSetting("USE_GRAPH_PROXY", false);
    Settings::setSetting("NETWORK", SocialNetworkBase::SNCODE_FACEBOOK);
    Framework::user().setExternalID("42");
    Framework::user().setNetwork(SocialNetworkBase::SNCODE_FACEBOOK);
    auto walker = std::make_shared<GraphWalker>();
    walker->walk();
    // Graph retries come 500 ms apart.
    fresh.drain(GraphApiCall::RETRY_DELAY_MS * 2);
}

// A decoded JSON object of the input, or nothing.
std::optional<rt::Value> objectOf(const uint8_t* d, size_t n) {
    auto r = rt::json::parse(text(d, n));
    if (!r.ok || !r.value.isObject()) return std::nullopt;
    return r.value;
}

// The catalogue as the game server sends it: parsed, sorted into its groups,
// each product's suffix and setting read.
void catalogueAnswers(const uint8_t* d, size_t n) {
    FreshRun fresh("catalogue", false);
    answeringEverything(text(d, n));
    Framework::user().setLevel(7);
    DepositsList::init();
    fresh.drain(0);
    for (const auto& [code, product] : DepositsList::list()) (void)DepositsList::getProductByCode(code);
    (void)DepositsList::getSetting("VERSION_DEPOSIT");
    (void)DepositsList::offerSuffix();
}

// A promotion record and a history as the server keeps them: the first line
// (or the whole input) a record, each of its codes' history entries from the
// record's "history" member.
void promoRecords(const uint8_t* d, size_t n) {
    FreshRun fresh("promo", false);
    auto v = objectOf(d, n);
    if (!v) return;
    std::vector<rt::Value> records;
    if (v->has("code"))
        records.push_back(*v);
    else
        for (const auto& key : v->keys())
            if ((*v)[key].isObject()) records.push_back((*v)[key]);
    Time::updateTimes(*v);
    Framework::user().set("promosHistory", v->get("history").isObject() ? v->get("history") : *v);
    for (const rt::Value& record : records) {
        PromoData promo(record);
        (void)promo.getShowConditions("lobby");
        (void)promo.checkPeriodCondition();
        (void)promo.checkWeekdaysCondition();
        (void)promo.getNextSkin();
        promo.update(record);
    }
}

// A mail box page: merged into the box, counted, listed; then a second page
// merged over it.
void mailPages(const uint8_t* d, size_t n) {
    FreshRun fresh("mail", false);
    const std::optional<rt::Value> answer = answerOf(d, n);
    if (!answer) return;
    const rt::Value& page = *answer;
    MessageCenter::init();
    for (int round = 0; round < 2; ++round) {
        (void)MessageCenter::merge(page);
        (void)MessageCenter::entries().dump(kTextBound);
        for (const char* type : {"gift", "message"}) {
            (void)MessageCenter::getCounter(type);
            (void)MessageCenter::getUnreadedCounter(type);
        }
        for (const auto& m : MessageCenter::list()) (void)m->getObject();
    }
}

// The daily wheel's answer through the transport, then the reward it gives at
// every sector and a streak from the answer.
void wheelAnswers(const uint8_t* d, size_t n) {
    FreshRun fresh("wheel", false);
    answeringEverything(text(d, n));
    if (auto v = objectOf(d, n)) Framework::user().set("dailyBonusCount", v->get("dailyBonusCount"));
    WheelDailyBonus wheel;
    wheel.getSpinResult();
    fresh.drain(0);
    for (int pos = 0; pos < 12; ++pos) wheel.getReward(pos);
    wheel.updateDailyBonusCount();
    fresh.drain(0);
}

// The album's records as the game data brings them: each hall's episodes,
// their levels, counts and whether they open.
void albumRecords(const uint8_t* d, size_t n) {
    FreshRun fresh("album", false);
    auto v = objectOf(d, n);
    if (!v) return;
    rt::Value data = v->has("gameData") ? (*v)["gameData"] : *v;
    CommonVariables::Collections = data.has("collections") ? data["collections"] : data;
    if (data.has("halls")) CommonVariables::Halls = data["halls"];
    Game::initHalls();
    Framework::user().setLevel(30);
    Framework::user().setCollections(data.get("own").isObject() ? data.get("own") : CommonVariables::Collections);
    if (!CommonVariables::Collections.isObject()) return;
    for (const auto& code : CommonVariables::Collections.keys()) {
        auto episode = Episode::getByCode(code, nullptr);
        const size_t at = code.find("_episode");
        const std::string hall = code.substr(0, at);
        (void)Collection::getCollectionsItemsCount(hall);
        (void)Collection::getOpenCollectionItemsCount(hall);
        for (int index = 1; index <= 3; ++index) {
            (void)Collection::minLevelEpisode(hall, index);
            (void)Collection::isEpisodeAllow(hall, index);
        }
        (void)Collection::episodeNumberOf(hall, code);
    }
}

// The billing endpoint's answer to the validation of a purchase made now and
// of one the store kept from an earlier run, on the phones' service with the
// desktop store stand-in; the catalogue is the fixtures'.
void purchaseReplies(const uint8_t* d, size_t n) {
    FreshRun fresh("purchase", true);
    FixtureServer& server = FixtureServer::get();
    server.answerBilling(text(d, n));
    server.install();
    Settings::MOBILE = true;
    Settings::STANDALONE = false;
    SettingsMobile::initSettings(MobileSettingsData::mobileSettings(), MobileSettingsData::developerSettings());
    rt::StoreBillingService::Purchase kept;
    kept.productId = "credits_1";
    kept.transactionId = "t-kept";
    const rt::Value record =
        rt::Value::object({{"productId", kept.productId},
                           {"transactionId", kept.transactionId},
                           {"quantity", 1},
                           {"signature", rt::DesktopStoreBilling::sign(kept, SettingsMobile::PUBLIC_KEY())}});
    rt::Storage::writeFileAtomic(rt::Storage::root() + "/" + rt::DesktopStoreBilling::FILE_NAME,
                                 rt::json::stringify(rt::Value::array({record})), true);
    rt::NativeServices::desktopStoreBilling()->script({rt::DesktopStoreBilling::Outcome::Approve});
    DepositsList::init();
    BillingProcessor::updateBillingService();
    fresh.drain(1000);
    if (ProductPtr product = DepositsList::getProductByCode("credits_2")) BillingProcessor::requestBuy(product);
    fresh.drain(1000);
    BillingProcessor::reset();
    rt::NativeServices::reset();
}

// A mail box page as the gift center shows it: merged, sorted into its rows,
// and each row collected with the server confirming every message.
void giftPages(const uint8_t* d, size_t n) {
    FreshRun fresh("gift", false);
    FixtureServer& server = FixtureServer::get();
    server.install();
    const std::optional<rt::Value> page = answerOf(d, n);
    if (!page) return;
    MessageCenter::init();
    (void)MessageCenter::merge(*page);
    rt::Value confirmed = rt::Value::object();
    for (const auto& m : MessageCenter::list())
        if (m) confirmed.set(std::to_string(m->id()), true);
    server.api().answer("game", GameApi::GAME__HANDLE_MESSAGES, testserver::amf(confirmed));
    auto center = GiftCenterDialog::getInstance();
    for (const rt::Value& row : GiftCenterDialog::sortMessages()) {
        std::string ids;
        if (const auto* list = row.get("messageIds").items())
            for (const auto& id : *list) ids += (ids.empty() ? "" : ",") + id.toString();
        else
            ids = row.get("id").toString();
        center->onCollect(ids);
    }
    fresh.drain(1000);
    (void)Framework::user().credits();
}

}  // namespace

// A broker answer for every request type, as text and decoded; the same
// text as a leaderboard reply, twice, so the place changes run on it.
void brokerAnswers(const uint8_t* d, size_t n) {
    const std::string t = text(d, n);
    rt::Value decoded;
    try {
        decoded = JsonUtil::decode(t);
    } catch (const JsonUtil::ParseError&) {
        // not JSON: only the text form is tried
    }
    const DataResolver resolver;
    for (int id = 0; id < static_cast<int>(DataContainerType::size()); ++id) {
        (void)resolver.attemptToParseData(id, rt::Value(t), [](const std::string&, const std::string&) {});
        if (!decoded.isUndefined()) (void)resolver.attemptToParseData(id, decoded);
    }
    LeaderboardsController board(
        {}, [](const rt::Value& rows) { (void)rows.dump(kTextBound); }, "fuzz");
    board.onReply(rt::Value(t));
    board.onReply(rt::Value(t));
    LeaderboardsController::reset();
}

const std::vector<Target>& targets() {
    static const std::vector<Target> all = {
        {"json", json},
        {"json_lenient", jsonLenient},
        {"amf3", amf3},
        {"answer", answer},
        {"codecs", codecs},
        {"image", image},
        {"atlas", atlas},
        {"font", font},
        {"artwork", artwork},
        {"settings", settings},
        {"game_data", gameData},
        {"url_flags", urlAndFlags},
        {"layout", layout},
        {"pack", pack},
        {"skeleton", skeleton},
        {"setup", setupAnswers},
        {"user_vo", userVo},
        {"invocation", invocation},
        {"bonus", bonusAnswers},
        {"graph", graphAnswers},
        {"room_pack", roomPack},
        {"broker_answer", brokerAnswers},
        {"catalogue", catalogueAnswers},
        {"promo", promoRecords},
        {"mail", mailPages},
        {"wheel", wheelAnswers},
        {"album", albumRecords},
        {"purchase", purchaseReplies},
        {"gift", giftPages},
    };
    return all;
}

const Target* find(std::string_view name) {
    for (const auto& t : targets())
        if (name == t.name) return &t;
    return nullptr;
}

void afterEach() {
    Debug::reset();
    Debug::setEcho(false);
    HttpLogger::reset();
}

void setUp() {
    static bool done = false;
    if (done) return;
    done = true;
    static rt::Runtime run{testsupport::virtualClock()};
    Debug::setEcho(false);
    rt::Log::setSink([](rt::Log::Level, const std::string&) {});
    // In memory where there is such a folder: the settings target saves (and
    // flushes) on every input.
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                           : std::filesystem::temp_directory_path();
    scratch() = base / ("slots-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(scratch());
    rt::Storage::setRoot(scratch().string());
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(scratch(), ec);
    });
    SlotConfigRegistry::init();
}

}  // namespace fuzz
