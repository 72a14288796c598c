#include "testserver/ServerSet.h"

#include <httplib.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "rt/core/Json.h"

namespace testserver {

namespace {
const char* const kBonusActions[] = {BonusServer::HOURLY, BonusServer::THREE_HOURS, BonusServer::DAILY};

std::string param(const httplib::Request& req, const char* name) {
    return req.has_param(name) ? req.get_param_value(name) : std::string();
}

bool finiteAtLeast(const rt::Value& v, double least) {
    return v.isNumber() && std::isfinite(v.toNumber()) && v.toNumber() >= least;
}

double numberIn(const rt::Value& v) {
    if (v.isNumber()) return v.toNumber();
    try {
        return std::stod(v.toString());
    } catch (const std::exception&) {
        return NAN;
    }
}

// The lower rating limits of levels 2, 3, ... of the game data's level table,
// so the record's level rises with the rating as the game counts it; the
// table stops at its first gap.
std::vector<double> levelLimits(const rt::Value& levels) {
    std::map<int, double> lower;
    if (const auto* rows = levels.members())
        for (const auto& member : *rows) {
            const rt::Value& row = member.second;
            double n = numberIn(row["idLevels"]), limit = numberIn(row["ratingLowerLimit"]);
            if (std::isfinite(n) && std::isfinite(limit) && n >= 2 && n <= 1e6 && n == std::floor(n))
                lower[static_cast<int>(n)] = limit;
        }
    std::vector<double> out;
    for (int n = 2; lower.count(n); ++n) out.push_back(lower[n]);
    return out;
}

// The lower point limits of the VIP table's statuses 1, 2, ..., so the record's
// status is the one the table gives for its points; the table stops at its first gap.
std::vector<double> vipLimits(const rt::Value& vips) {
    std::map<int, double> lower;
    if (const auto* rows = vips.members())
        for (const auto& member : *rows) {
            const rt::Value& row = member.second;
            double n = numberIn(row["id"]), limit = numberIn(row["pointLowerLimit"]);
            if (std::isfinite(n) && std::isfinite(limit) && n >= 1 && n <= 1e6 && n == std::floor(n))
                lower[static_cast<int>(n)] = limit;
        }
    std::vector<double> out;
    for (int n = 1; lower.count(n); ++n) out.push_back(lower[n]);
    return out;
}
}  // namespace

ServerSet::ServerSet(Options options)
    : api(server, options.fixturesDir),
      spins(api),
      billing(server, spins, options.fixturesDir),
      setup(api, &spins, options.fixturesDir),
      broker(server, api, &spins),
      bonuses(api, spins),
      promos(api),
      wheel(api, spins),
      statistics(server, options.salt),
      graph(server, api),
      mail(api, spins),
      settings(api),
      patterns(api),
      support(api),
      viral(api),
      profile(api),
      album(api),
      achievements(api),
      leaderboards(api),
      survey(api),
      chat(server),
      salt_(options.salt),
      records_(options.records) {
    if (!options.contentDir.empty())
        content = std::make_unique<ContentServer>(server, options.contentDir, CONTENT_PREFIX);
    billing.serveGameActions(api);
    broker.addBroker(1, "/broker1/");
    const rt::Value gameData = setup.gameDataAnswer(false, false)["gameData"];
    spins.setLevels(levelLimits(gameData["levels"]));
    spins.setVipStatuses(vipLimits(gameData["vips"]));
    // The game data names the broker above, and the configuration this set's
    // content server (its port is known once the set listens).
    api.handleAction("setup", "getGameData", [this](const httplib::Request& req) {
        rt::Value answer = setup.gameDataAnswer(param(req, "loadUserAuthData") == "true", req.has_param("ak"));
        answer["gameData"].set("brokers", broker.brokersTable());
        // The promo list at the start is the one "loadPromos" answers later.
        if (rt::Value list = promos.promos(); list.isObject() && !list.keys().empty())
            answer["gameData"].set("promos", list);
        if (content) {
            rt::Value config = answer["gameConfig"];
            const std::string host = "127.0.0.1:" + std::to_string(server.port());
            const std::string path = std::string(CONTENT_PREFIX) + "/";
            config.set("STATIC_SERVER_SRC", host);
            config.set("STATIC_SERVER_SRC_PATH", path);
            config.set("STATIC_SERVER_SRC_ALT", host);
            config.set("STATIC_SERVER_SRC_PATH_ALT", path);
        }
        return rt::json::stringify(answer);
    });
    api.handleAction("setup", "loadUserAuthData", [this](const httplib::Request& req) {
        const std::string eid = param(req, "eid");
        switchGuest(eid);
        return rt::json::stringify(setup.authAnswer(eid, param(req, "vendor")));
    });
    api.handleAction("game", "getUsersData", [this](const httplib::Request& req) {
        return rt::json::stringify(usersData(param(req, "users")));
    });
    api.handleAction("game", "saveTutorialState", [this](const httplib::Request& req) {
        const std::string text = param(req, "tutorialState");
        // Only a record is kept: anything else would corrupt the stored state.
        const rt::json::ParseResult state = rt::json::parse(text);
        if (!state.ok || !state.value.isObject()) return std::string(R"({"error":"bad tutorialState"})");
        std::lock_guard<std::mutex> lock(tutorialMutex_);
        tutorialState_ = text;
        return std::string(R"({"result":true})");
    });
    if (content) {
        api.handleAction("game", "tournament_avatars", [this](const httplib::Request&) {
            rt::Value list = rt::Value::array();
            for (int n = 1; n <= AVATARS; ++n) list.push(server.baseUrl() + CONTENT_PREFIX + "/" + avatarPath(n));
            return rt::json::stringify(rt::Value::object({{"avatars", list}}));
        });
    }
    if (records_) {
        restore();
        spins.setOnChange([this] { save(); });
        bonuses.setOnChange([this] { save(); });
    }
}

ServerSet::~ServerSet() { stop(); }

std::string ServerSet::tutorialState() const {
    std::lock_guard<std::mutex> lock(tutorialMutex_);
    return tutorialState_;
}

bool ServerSet::start(int port) { return server.start(port); }

void ServerSet::stop() { server.stop(); }

std::string ServerSet::deployment() const {
    return rt::json::stringify(rt::Value::object({{"SETUP_SERVER", api.baseUrl()},
                                                  {"STATISTIC_SERVER", server.baseUrl()},
                                                  {"STATISTIC_SALT", salt_},
                                                  {"CHAT_URL", chat.url()}}));
}

std::string ServerSet::playerKey() const {
    std::string key = setup.authRecord().get("authKey").toString();
    return key.empty() ? std::string("player") : key;
}

rt::Value ServerSet::recordOf(const SpinResultServer::Player& p, const BonusServer& bonuses) {
    rt::Value last = rt::Value::object();
    for (const char* action : kBonusActions) last.set(action, bonuses.lastTime(action));
    return rt::Value::object({{"credits", p.credits},
                              {"rating", p.rating},
                              {"level", p.level},
                              {"vipPoints", p.vipPoints},
                              {"vipStatus", p.vipStatus},
                              {"moneyboxValue", p.moneyboxValue},
                              {"totalWin", p.totalWin},
                              {"maxWin", p.maxWin},
                              {"coins", p.coins},
                              {"boosters", p.boosters},
                              {"bonuses", last}});
}

bool ServerSet::readRecord(const rt::Value& record, SpinResultServer::Player& out, std::string& why) {
    SpinResultServer::Player p;
    double level = 0, vipStatus = 0;
    struct Field {
        const char* name;
        double* to;
        double least;
    };
    const Field fields[] = {{"credits", &p.credits, 0},   {"rating", &p.rating, 0},
                            {"level", &level, 1},         {"vipPoints", &p.vipPoints, 0},
                            {"vipStatus", &vipStatus, 0}, {"moneyboxValue", &p.moneyboxValue, 0},
                            {"totalWin", &p.totalWin, 0}, {"maxWin", &p.maxWin, 0}};
    for (const Field& f : fields) {
        rt::Value v = record.get(f.name);
        if (!finiteAtLeast(v, f.least)) {
            why = std::string("\"") + f.name + "\" is missing or out of range";
            return false;
        }
        *f.to = v.toNumber();
    }
    for (double whole : {level, vipStatus})
        if (whole != std::floor(whole) || whole > 1e6) {
            why = "the level or VIP status is not a whole number in range";
            return false;
        }
    // Records written before coins and boosters were kept have neither.
    for (auto [name, to] : {std::pair<const char*, double*>{"coins", &p.coins}, {"boosters", &p.boosters}}) {
        rt::Value v = record.get(name);
        if (v.isNil()) continue;
        if (!finiteAtLeast(v, 0)) {
            why = std::string("\"") + name + "\" is out of range";
            return false;
        }
        *to = v.toNumber();
    }
    p.level = static_cast<int>(level);
    p.vipStatus = static_cast<int>(vipStatus);
    rt::Value last = record.get("bonuses");
    if (!last.isNil() && !last.isObject()) {
        why = "\"bonuses\" is not an object";
        return false;
    }
    for (const char* action : kBonusActions)
        if (last.isObject() && last.has(action) && !finiteAtLeast(last.get(action), 0)) {
            why = std::string("the last collection of ") + action + " is not a time";
            return false;
        }
    out = p;
    return true;
}

std::string ServerSet::avatarPath(int n) { return "sources/tournament_avatars/avatar_" + std::to_string(n) + ".png"; }

std::string ServerSet::guestKey(const std::string& eid) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : eid) h = (h ^ c) * 16777619u;
    char key[16];
    std::snprintf(key, sizeof key, "ak-%06x", h & 0xffffffu);
    return key;
}

void ServerSet::switchGuest(const std::string& eid) {
    if (eid.empty()) return;
    const std::string current = playerKey();
    std::string key;
    {
        std::lock_guard<std::mutex> lock(guests_mu_);
        if (guests_.empty() && records_)
            if (auto kept = records_->load(
                    "guests", [](const rt::Value& r, std::string&) { return r.isObject(); }, false))
                for (const auto& [device, k] : *kept->members()) guests_[device] = k.toString();
        if (auto it = guests_.find(eid); it != guests_.end()) {
            key = it->second;
        } else {
            bool taken = false;
            for (const auto& [device, k] : guests_) taken = taken || k == current;
            key = taken ? guestKey(eid) : current;
            guests_[eid] = key;
            if (records_) {
                rt::Value kept = rt::Value::object();
                for (const auto& [device, k] : guests_) kept.set(device, k);
                records_->save("guests", kept);
            }
        }
    }
    if (key == current) return;
    if (!records_) inMemory_[current] = recordOf(spins.player(), bonuses);
    // Nothing is written while the record changes hands: each step would
    // write a mix of the two players.
    switching_ = true;
    rt::Value auth = setup.authRecord();
    auth.set("authKey", key);
    setup.setAuthRecord(auth);
    spins.setPlayer(SpinResultServer::Player{});
    for (const char* action : kBonusActions) bonuses.setLastTime(action, 0);
    if (records_) {
        restore();
    } else if (auto it = inMemory_.find(key); it != inMemory_.end()) {
        SpinResultServer::Player p;
        std::string why;
        if (readRecord(it->second, p, why)) spins.setPlayer(p);
        rt::Value last = it->second.get("bonuses");
        for (const char* action : kBonusActions)
            if (last.isObject() && last.has(action)) bonuses.setLastTime(action, last.get(action).toNumber());
    }
    switching_ = false;
}

rt::Value ServerSet::usersData(const std::string& ids) const {
    rt::Value out = rt::Value::object();
    const SpinResultServer::Player p = spins.player();
    size_t at = 0;
    while (at <= ids.size()) {
        size_t end = ids.find(',', at);
        std::string id = ids.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (!id.empty()) {
            rt::Value entry = rt::Value::object({{"level", p.level}});
            if (content) entry.set("photo", server.baseUrl() + CONTENT_PREFIX + "/" + avatarPath(1));
            out.set(id, entry);
        }
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return out;
}

void ServerSet::restore() {
    SpinResultServer::Player p;
    auto record =
        records_->load(playerKey(), [&p](const rt::Value& r, std::string& why) { return readRecord(r, p, why); });
    if (!record) return;
    spins.setPlayer(p);
    rt::Value last = record->get("bonuses");
    for (const char* action : kBonusActions)
        if (last.isObject() && last.has(action)) bonuses.setLastTime(action, last.get(action).toNumber());
}

void ServerSet::save() {
    if (switching_) return;
    // The record is read under the lock, so each write holds at least what the one before it held.
    std::lock_guard<std::mutex> lock(saving_);
    const std::string key = playerKey();
    if (!records_->save(key, recordOf(spins.player(), bonuses)))
        std::fprintf(stderr, "slots-testserver: the record %s could not be written\n", records_->pathOf(key).c_str());
}

}  // namespace testserver
