/*
 * Wires the separate test servers onto one listening server and one game API, and keeps the
 * players' records and the devices' keys behind them. A request names its player by auth key or
 * device id; guestOf turns a device id into a key, and the player book in spins holds the account
 * for that key. With records, the book calls load to fetch an account and save after a change, and
 * recordOf and readRecord translate between an account and its stored JSON. The device map has its
 * own mutex, and record writes are serialised per key.
 */
#include "testserver/ServerSet.h"

#include <httplib.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "rt/core/Json.h"
#include "testserver/RequestParams.h"

namespace testserver {

namespace {
const char* const kBonusActions[] = {BonusServer::HOURLY, BonusServer::THREE_HOURS, BonusServer::DAILY};

// The type is checked first and NaN and infinity are refused, so a stored text such as "5" does
// not pass as a number here.
bool finiteAtLeast(const rt::Value& v, double least) {
    return v.isNumber() && std::isfinite(v.toNumber()) && v.toNumber() >= least;
}

// Takes numbers written as texts too. A text that std::stod cannot read gives NaN, which the
// callers drop with isfinite; one that merely starts with a number, such as "12x", counts as 12.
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
            // The range and whole-number tests come before the cast to int, which would be
            // undefined for a value that int cannot hold.
            if (std::isfinite(n) && std::isfinite(limit) && n >= 2 && n <= 1e6 && n == std::floor(n))
                lower[static_cast<int>(n)] = limit;
        }
    std::vector<double> out;
    // The result is positional: index 0 is level 2. Rows for 2, 3 and 5 give two limits, because 4
    // is missing and 5 would otherwise land in the place of 4. The map also makes the row order in
    // the table irrelevant.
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
            // Unlike the level table, this one accepts row 1, so index 0 of the result is status
            // 1; a status 0 row is dropped.
            if (std::isfinite(n) && std::isfinite(limit) && n >= 1 && n <= 1e6 && n == std::floor(n))
                lower[static_cast<int>(n)] = limit;
        }
    std::vector<double> out;
    for (int n = 1; lower.count(n); ++n) out.push_back(lower[n]);
    return out;
}
}  // namespace

// Members are built in the order the class declares them, whatever this list says. The parts take
// references to server, api and spins, so those three must stay declared ahead of the others.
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
    // The tables are read once, here, so the limits spins works with stay those of the game data
    // at construction.
    const rt::Value gameData = setup.gameDataAnswer(false, false)["gameData"];
    spins.setLevels(levelLimits(gameData["levels"]));
    spins.setVipStatuses(vipLimits(gameData["vips"]));
    // The game data names the broker above, and the configuration this set's
    // content server (its port is known once the set listens).
    api.handleAction("setup", "getGameData", [this](const httplib::Request& req) {
        const bool withAuth = param(req, "loadUserAuthData") == "true";
        // A request that asks for the authorisation is known by its device, and an "ak" sent with
        // it is ignored. Any other request keeps its "ak", and falls back to the device's guest
        // when that is empty.
        const std::string key = withAuth || param(req, "ak").empty() ? guestOf(param(req, "eid")) : param(req, "ak");
        rt::Value answer = setup.gameDataAnswer(withAuth, req.has_param("ak"), key);
        // The fixture's authorisation carries one key for everybody; putting the guest's key over
        // it is what makes this device's later requests reach its own record.
        if (withAuth) answer["userAuthData"].set("authKey", key);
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
    // A device gets the same key here as from "getGameData", since both ask guestOf, whichever
    // request comes first.
    api.handleAction("setup", "loadUserAuthData", [this](const httplib::Request& req) {
        const std::string eid = param(req, "eid");
        return rt::json::stringify(setup.authAnswer(eid, param(req, "vendor"), guestOf(eid)));
    });
    api.handleAction("game", "getUsersData", [this](const httplib::Request& req) {
        return rt::json::stringify(usersData(param(req, "users")));
    });
    api.handleAction("game", "saveTutorialState", [this](const httplib::Request& req) {
        const std::string text = param(req, "tutorialState");
        // Only a record is kept: anything else would corrupt the stored state.
        const rt::json::ParseResult state = rt::json::parse(text);
        if (!state.ok || !state.value.isObject()) return std::string(R"({"error":"bad tutorialState"})");
        spins.book().update(param(req, "ak"), [&text](PlayerBook::Account& a) {
            // The return value tells the book whether the account changed, so saving the same text
            // again reports no change.
            if (a.tutorialState == text) return false;
            a.tutorialState = text;
            return true;
        });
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
        spins.book().setLoader([this](const std::string& key) { return load(key); });
        spins.book().setOnChange([this](const std::string& key) { save(key); });
    }
    // Comes after the loader and the limits are in place: the own player's record is read back
    // through load, which needs both the loader and the VIP table that spins ranks by.
    spins.book().setOwnKey(playerKey());
}

ServerSet::~ServerSet() { stop(); }

std::string ServerSet::tutorialState(const std::string& key) const { return spins.book().read(key).tutorialState; }

bool ServerSet::start(int port) { return server.start(port); }

void ServerSet::stop() { server.stop(); }

// The addresses carry the listening port, so call this after start; with port 0 the number is not
// known earlier.
std::string ServerSet::deployment() const {
    return rt::json::stringify(rt::Value::object({{"SETUP_SERVER", api.baseUrl()},
                                                  {"STATISTIC_SERVER", server.baseUrl()},
                                                  {"STATISTIC_SALT", salt_},
                                                  {"CHAT_URL", chat.url()}}));
}

void ServerSet::welcomeWithMail(std::vector<rt::Value> messages) {
    for (const auto& m : messages) mail.put(playerKey(), m);
    // The list replaces any earlier one. It shares the guests' mutex because guestOf reads it
    // while adding a device.
    std::lock_guard<std::mutex> lock(guests_mu_);
    welcomeMail_ = std::move(messages);
}

// The fallback keeps the key non-empty when the authorisation record has none, since save skips an
// empty key.
std::string ServerSet::playerKey() const {
    std::string key = setup.authRecord().get("authKey").toString();
    return key.empty() ? std::string("player") : key;
}

// The names written here are the ones readRecord looks for, so a field added or renamed must
// change in both, and a new field should be optional on reading to keep older records loadable.
rt::Value ServerSet::recordOf(const PlayerBook::Account& account) {
    const PlayerBook::Player& p = account.player;
    rt::Value last = rt::Value::object();
    for (const char* action : kBonusActions) {
        auto it = account.lastBonus.find(action);
        // A bonus never collected is written as 0, so after a reload lastBonus holds 0 for it
        // instead of having no entry.
        last.set(action, it == account.lastBonus.end() ? 0.0 : it->second);
    }
    rt::Value transactions = rt::Value::array();
    for (const auto& id : account.transactions) transactions.push(id);
    rt::Value sent = rt::Value::array();
    for (const auto& m : account.sent) {
        rt::Value to = rt::Value::array();
        for (const auto& r : m.to) to.push(r);
        // Copied deeply so the record does not share the message with the account.
        sent.push(rt::Value::object({{"to", to}, {"message", m.message.deepCopy()}}));
    }
    rt::Value viewed = rt::Value::array();
    for (const auto& id : account.viewed) viewed.push(id);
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
                              {"bonuses", last},
                              {"transactions", transactions},
                              {"sent", sent},
                              {"viewed", viewed},
                              {"tutorialState", account.tutorialState}});
}

// Everything is read into a local account that is copied to out after the last check, so a failure
// leaves out as it was, with the first problem found in why.
bool ServerSet::readRecord(const rt::Value& record, PlayerBook::Account& out, std::string& why) {
    PlayerBook::Account account;
    PlayerBook::Player& p = account.player;
    // These two are whole numbers in the player but pass through doubles here, so that the table
    // below can write through one pointer type and fractions can be noticed before the cast.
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
    // These eight fields are required: a missing one fails the whole record. The lowest level
    // accepted is 1, while the others may be 0.
    for (const Field& f : fields) {
        rt::Value v = record.get(f.name);
        if (!finiteAtLeast(v, f.least)) {
            why = std::string("\"") + f.name + "\" is missing or out of range";
            return false;
        }
        *f.to = v.toNumber();
    }
    // A level of 2.5 would be cut to 2 by the cast below, and a huge one would not fit an int, so
    // both are refused; 1000000 is the largest value that passes.
    for (double whole : {level, vipStatus})
        if (whole != std::floor(whole) || whole > 1e6) {
            why = "the level or VIP status is not a whole number in range";
            return false;
        }
    // Records written before coins and boosters were kept have neither.
    for (auto [name, to] : {std::pair<const char*, double*>{"coins", &p.coins}, {"boosters", &p.boosters}}) {
        rt::Value v = record.get(name);
        // A missing field leaves the value a new account starts with, but one that is present and
        // negative or not a number still fails the record.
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
    for (const char* action : kBonusActions) {
        // An action without a stored time gets no entry in lastBonus, and names outside
        // kBonusActions are ignored.
        if (!last.isObject() || !last.has(action)) continue;
        if (!finiteAtLeast(last.get(action), 0)) {
            why = std::string("the last collection of ") + action + " is not a time";
            return false;
        }
        account.lastBonus[action] = last.get(action).toNumber();
    }
    // Records written before the store transactions were kept have none.
    rt::Value transactions = record.get("transactions");
    if (!transactions.isNil()) {
        const auto* ids = transactions.items();
        if (!ids) {
            why = "\"transactions\" is not a list";
            return false;
        }
        for (const auto& id : *ids) {
            if (!id.isString() || id.asString().empty()) {
                why = "a store transaction is not a text";
                return false;
            }
            account.transactions.insert(id.asString());
        }
    }
    // Records written before the mail and the tutorial were kept have none of them.
    if (!readMailAndTutorial(record, account, why)) return false;
    out = account;
    return true;
}

// May leave account partly filled when it returns false; readRecord passes its local account,
// which is then thrown away.
bool ServerSet::readMailAndTutorial(const rt::Value& record, PlayerBook::Account& account, std::string& why) {
    // Fails when the value is not a list or holds anything but texts; an empty list is fine.
    const auto texts = [](const rt::Value& list, std::vector<std::string>& into) {
        const auto* items = list.items();
        if (!items) return false;
        for (const auto& t : *items) {
            if (!t.isString()) return false;
            into.push_back(t.asString());
        }
        return true;
    };
    if (rt::Value sent = record.get("sent"); !sent.isNil()) {
        const auto* items = sent.items();
        if (!items) {
            why = "\"sent\" is not a list";
            return false;
        }
        for (const auto& m : *items) {
            PlayerBook::Sent s;
            // A message with no "to" is refused, but one with an empty list of receivers is kept.
            if (!m.isObject() || !texts(m.get("to"), s.to)) {
                why = "a sent message has no list of receivers";
                return false;
            }
            // The message body is taken as it is, whatever its type, since nothing here reads into
            // it.
            s.message = m.get("message").deepCopy();
            account.sent.push_back(std::move(s));
        }
    }
    if (rt::Value viewed = record.get("viewed"); !viewed.isNil() && !texts(viewed, account.viewed)) {
        why = "\"viewed\" is not a list of texts";
        return false;
    }
    if (rt::Value tutorial = record.get("tutorialState"); !tutorial.isNil()) {
        if (!tutorial.isString()) {
            why = "\"tutorialState\" is not a text";
            return false;
        }
        account.tutorialState = tutorial.asString();
    }
    return true;
}

std::string ServerSet::avatarPath(int n) { return "sources/tournament_avatars/avatar_" + std::to_string(n) + ".png"; }

// Depends on the device id alone, so a device gets the same key in another run unless a collision
// steps in. The low 24 bits are printed as six hex digits: a hash of 0x811c9dc5 gives "ak-1c9dc5".
// With "ak-" and the closing zero that is ten characters, within the buffer. So few bits can
// collide, which guestOf has to settle.
std::string ServerSet::guestKey(const std::string& eid) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : eid) h = (h ^ c) * 16777619u;
    char key[16];
    std::snprintf(key, sizeof key, "ak-%06x", h & 0xffffffu);
    return key;
}

void ServerSet::loadGuests() {
    if (guestsLoaded_) return;
    // Set before the read, so a guests file that cannot be loaded is not tried again at the next
    // request.
    guestsLoaded_ = true;
    if (!records_) return;
    if (auto kept = records_->load(
            "guests", [](const rt::Value& r, std::string&) { return r.isObject(); }, false))
        for (const auto& [device, k] : *kept->members())
            if (k.isString() && !k.asString().empty()) guests_[device] = k.asString();
}

// Starts from the own key and moves on only if another device has it. The first device "A"
// therefore gets the own key; "B" finds it taken and tries guestKey("B"), then guestKey("B#1") if
// that is taken too. The result is remembered, so later calls return it from the map.
std::string ServerSet::guestOf(const std::string& eid) {
    const std::string own = playerKey();
    if (eid.empty()) return own;
    // Held to the end, so two new devices arriving together cannot both find the same key free.
    // Methods that take this mutex, such as guests and welcomeWithMail, must not be called from
    // below here.
    std::lock_guard<std::mutex> lock(guests_mu_);
    loadGuests();
    if (auto it = guests_.find(eid); it != guests_.end()) return it->second;
    const auto taken = [this](const std::string& key) {
        for (const auto& [device, k] : guests_)
            if (k == key) return true;
        return false;
    };
    std::string key = own;
    // Two devices never share a key, even when their ids hash alike.
    for (int n = 0; taken(key); ++n) key = guestKey(n == 0 ? eid : eid + "#" + std::to_string(n));
    // Entered before the mail and the file are written, so the map saved below already includes
    // the new device.
    guests_[eid] = key;
    // A new device's guest finds the welcome mail the own player had.
    if (key != own)
        for (const auto& m : welcomeMail_) mail.put(key, m);
    if (records_) {
        rt::Value kept = rt::Value::object();
        // The whole map is written again for each new device. If that fails, the guest still works
        // for this run, and the failure goes to stderr.
        for (const auto& [device, k] : guests_) kept.set(device, k);
        if (!records_->save("guests", kept))
            std::fprintf(stderr, "slots-testserver: the guests %s could not be written\n",
                         records_->pathOf("guests").c_str());
    }
    return key;
}

std::map<std::string, std::string> ServerSet::guests() {
    std::lock_guard<std::mutex> lock(guests_mu_);
    // Loads first, so devices from an earlier run are listed even before one of them has come
    // back.
    loadGuests();
    return guests_;
}

// The ids are not looked up: whoever is asked for gets the level of the player that spins.player()
// returns and, with a content server, the first avatar. Empty items are skipped, so "7,,9" gives
// entries for 7 and 9, and an empty text gives an empty object.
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

// Returns nothing when there is no usable record. Otherwise the VIP status is ranked again before
// the account is handed out, so it follows the current table and not the one in use when the
// record was written.
std::optional<PlayerBook::Account> ServerSet::load(const std::string& key) {
    PlayerBook::Account account;
    auto record =
        records_->load(key, [&account](const rt::Value& r, std::string& why) { return readRecord(r, account, why); });
    if (!record) return std::nullopt;
    spins.rankVipStatus(account.player);
    return account;
}

void ServerSet::save(const std::string& key) {
    // Without a key there is no player to write a record for.
    if (key.empty()) return;
    std::shared_ptr<std::mutex> mine;
    {
        // This mutex covers only the lookup in the map. The write itself waits on the key's own
        // mutex, so a slow write for one player does not hold up another's.
        std::lock_guard<std::mutex> lock(saving_);
        auto& m = savingByKey_[key];
        if (!m) m = std::make_shared<std::mutex>();
        mine = m;
    }
    // The record is read under its lock, so each write holds at least what the one before it held.
    std::lock_guard<std::mutex> lock(*mine);
    // Reading the book before taking the lock could let an older copy be written last: with
    // credits going 100, 90, 80, the copy with 90 might overwrite the one with 80.
    if (!records_->save(key, recordOf(spins.book().read(key))))
        std::fprintf(stderr, "slots-testserver: the record %s could not be written\n", records_->pathOf(key).c_str());
}

}  // namespace testserver
