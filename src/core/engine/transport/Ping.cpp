/*
 * Measures how long a set of addresses take to answer and keeps statistics for each, with real
 * game requests recorded beside them under the zone "GAME". start() chooses the server and game
 * zones and begins a cycle, in which a timer probes one queued address a second. When the queue is
 * empty the fastest zone is chosen, the first cycle trims the table, and a 15 s server probe and a
 * 60 s wait for the next cycle begin. All of it shares the one State behind st(), whose runtime
 * start() must set before anything is probed.
 */
#include "engine/transport/Ping.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "model/common/DeploymentSettings.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/net/HttpClient.h"

namespace {

using Subzones = std::vector<std::pair<std::string, std::string>>;  // subzone, address
using Table = std::vector<std::pair<std::string, Subzones>>;        // zone, subzones

// The names are also the keys looked up in PING_HOSTS, so changing a spelling here loses that
// address. Vectors keep the order, which the probe table and the support report follow.
const std::vector<std::pair<std::string, std::vector<std::string>>>& zoneNames() {
    static const std::vector<std::pair<std::string, std::vector<std::string>>> names = {
        {"RU", {"Moscow", "Chelyabinsk", "Vladivostok"}},
        {"EU", {"Dusseldorf", "Oslo", "Madrid", "London"}},
        {"NA", {"NY", "Chickago", "Houston", "LA", "Edmonton", "Anchorage"}},
        {"SA", {"Mexico", "Bogota", "Brazilia", "Buenos Aires"}},
        {"Africa", {"Cape Town", "Cairo"}},
        {"Asia", {"Dubai", "Mumbai", "Bangkok", "Shanghai", "Tokyo"}},
        {"Australia", {"Sydney"}},
        {"OUR", {"usa", "usa_broker", "usa_stat", "ru", "ru_stat"}},
    };
    return names;
}

struct State {
    Table table;
    std::map<std::string, std::map<std::string, Ping::Entry>> stats;
    std::vector<std::string> statZones;  // zones of stats in order of first use
    std::string serverZone, serverSubzone, gameZone;
    std::string clientZone, clientSubzone;  // empty until the first pruning
    // Starts above any likely time so that the first success replaces it. It is kept between
    // cycles, so the client zone changes only when a time beats the best one so far.
    double bestTime = 1000000;
    std::vector<std::pair<std::string, std::string>> queue;
    rt::Runtime* runtime = nullptr;
    rt::TimerId queueTimer = 0, serverTimer = 0, cycleTimer = 0;
    int probeErrors = 0, requestErrors = 0;
    bool firstCycle = true, started = false;
    int generation = 0;  // probes of an earlier run are ignored
};

State& st() {
    static State s;
    return s;
}

const rt::StaticState::Join joinReset{"Ping", &Ping::reset};
const SeamList::Join joinSeam{"Ping", [] { return StaticSeamCheck()("isFacebook", Ping::isFacebook).names(); }};

Table buildTable() {
    rt::Value hosts = DeploymentSettings::get("PING_HOSTS");
    Table t;
    for (const auto& [zone, subs] : zoneNames()) {
        Subzones list;
        for (const auto& sub : subs) {
            // A subzone without a text address stays in the table with an empty one; probing it
            // reports CANNOT_START.
            rt::Value address = hosts.isObject() ? hosts[zone][sub] : rt::Value();
            list.emplace_back(sub, address.isString() ? address.asString() : std::string());
        }
        t.emplace_back(zone, std::move(list));
    }
    return t;
}

// The pointer leads into the table itself, so it must not be kept across an erase of zones.
Subzones* zoneOf(const std::string& zone) {
    for (auto& [z, subs] : st().table)
        if (z == zone) return &subs;
    return nullptr;
}

std::string addressOf(const std::string& zone, const std::string& subzone) {
    if (Subzones* subs = zoneOf(zone))
        for (const auto& [s, address] : *subs)
            if (s == subzone) return address;
    return {};
}

Ping::Entry& entryFor(const std::string& zone, const std::string& subzone) {
    State& s = st();
    // The test must come before stats[zone], which creates the zone and would hide that it is new.
    if (!s.stats.count(zone)) s.statZones.push_back(zone);
    return s.stats[zone][subzone];
}

std::string fixed2(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

void push10(std::deque<double>& list, double v) {
    list.push_back(v);
    if (list.size() > 10) list.pop_front();
}

void record(const std::string& zone, const std::string& subzone, double result) {
    Ping::Entry& e = entryFor(zone, subzone);
    e.count += 1;
    e.last = result;
    push10(e.last10all, result);
    // Tested before the general negative case so that probes that never started have their own
    // counter.
    if (result == Ping::CANNOT_START) {
        e.errorsUnknown += 1;
    } else if (result < 0) {
        // A security failure is a failed transfer, never a time.
        e.errorsIO += 1;
    } else {
        // A min of 0 counts as not set yet. Starting from zeroes, the times 120 and 80 leave min
        // 80, max 120, sum 200 and avg "100.00".
        if (e.min == 0 || e.min > result) e.min = result;
        if (e.max < result) e.max = result;
        e.sum += result;
        e.sumCount += 1;
        e.avg = fixed2(e.sum / e.sumCount);
        push10(e.last10success, result);
    }
}

// Adds up the last ten successes at most and sends an event at each step above 5000. Ten times of
// 600 ms send two, with the sums 5400 and 6000.
void checkSum(const Ping::Entry& e, const char* type) {
    double sum = 0;
    for (double t : e.last10success) {
        sum += t;
        if (sum > 5000)
            EventDispatcherFW::dispatchEventWith(FwEventType::PING_IS_BAD,
                                                 rt::Value::object({{"type", type}, {"sum", sum}}));
    }
}

void beginCycle();

void stopTimer(rt::TimerId& id) { rt::Runtime::clearTimerOn(st().runtime, id); }

// Loads the address; calls done with the time or a failure code.
void probe(const std::string& address, std::function<void(double)> done) {
    State& s = st();
    int gen = s.generation;
    if (address.empty() || address.find("://") == std::string::npos) {
        // The failure is posted and not reported directly, so done does not run inside the
        // caller's own call. The generation is compared when the post runs, because a reset may
        // come in between.
        s.runtime->post([gen, done] {
            if (gen == st().generation) done(Ping::CANNOT_START);
        });
        return;
    }
    double begin = s.runtime->now();
    rt::HttpRequestSpec spec;
    spec.url = address;
    // An answer from a cache would say nothing about how far away the server is.
    spec.noCache = true;
    rt::HttpHandlers h;
    auto finish = [gen, done](double result) {
        if (gen == st().generation) done(result);
    };
    h.onComplete = [finish, begin](rt::HttpResponse&) { finish(std::round(st().runtime->now() - begin)); };
    h.onFailure = [finish](const rt::HttpFailure& f) {
        // Every failure that is not a security one becomes NOT_FOUND, the code that makes
        // probeGameServer() begin a new cycle.
        finish(f.kind == rt::HttpFailureKind::Security ? Ping::SECURITY : Ping::NOT_FOUND);
    };
    rt::HttpClient::of(*s.runtime).send(std::move(spec), std::move(h));
}

void computeBest() {
    State& s = st();
    for (const auto& zone : s.statZones)
        for (const auto& [sub, e] : s.stats[zone])
            if (e.last > 0 && e.last < s.bestTime) {
                s.bestTime = e.last;
                s.clientZone = zone;
                s.clientSubzone = sub;
            }
}

// Narrows a zone to the subzones with the lowest and highest last result. With Moscow 40,
// Chelyabinsk 90 and Vladivostok 150, Chelyabinsk goes.
void pruneZoneByStats(const std::string& zone) {
    State& s = st();
    auto it = s.stats.find(zone);
    Subzones* subs = zoneOf(zone);
    if (it == s.stats.end() || !subs) return;
    std::string lowest, highest;
    double low = 100000, high = 0;
    for (const auto& [sub, e] : it->second) {
        if (e.last < low) low = e.last, lowest = sub;
        if (e.last > high) high = e.last, highest = sub;
    }
    // With no name to keep, the erase below would empty the zone.
    if (lowest.empty() && highest.empty()) return;
    std::erase_if(*subs, [&](const auto& p) { return p.first != lowest && p.first != highest; });
}

void pruneTable() {
    State& s = st();
    // The client zone is empty when no result has been a usable time; then whole zones stay and
    // only the game zone is narrowed.
    if (!s.clientZone.empty()) {
        std::erase_if(s.table, [&](const auto& z) {
            return z.first != s.serverZone && z.first != s.gameZone && z.first != s.clientZone;
        });
        if (Subzones* ours = zoneOf(s.serverZone)) {
            const std::string& g = s.serverSubzone;
            std::erase_if(*ours, [&](const auto& p) {
                // For the subzone "usa" this keeps "usa", "usa_stat" and "usa_broker".
                return p.first != g && p.first != g + "_stat" && p.first != g + "_broker";
            });
        }
    }
    // When the client zone is also the game zone, the second call uses the same statistics and
    // removes nothing more.
    pruneZoneByStats(s.gameZone);
    if (!s.clientZone.empty()) pruneZoneByStats(s.clientZone);
}

void probeGameServer() {
    State& s = st();
    probe(addressOf(s.serverZone, s.serverSubzone), [](double result) {
        State& s = st();
        record(s.serverZone, s.serverSubzone, result);
        if (result < 0) {
            s.probeErrors += 1;
            // Starting a cycle also stops the 15 s timer that led here; queueTick() sets it again
            // when the queue has run dry.
            if (result == Ping::NOT_FOUND) beginCycle();
        }
        // The eleventh failure sends the event with count 11 and the count starts over. Successes
        // in between do not lower it.
        if (s.probeErrors > 10) {
            EventDispatcherFW::dispatchEventWith(
                FwEventType::PING_IS_BAD,
                rt::Value::object({{"type", "ping_errors_more_then_10"}, {"count", s.probeErrors}}));
            s.probeErrors = 0;
        }
        checkSum(entryFor(s.serverZone, s.serverSubzone), "ping_sum_so_big");
    });
}

// Each tick starts one probe without waiting for the one before. The full table has 30 subzones,
// so the first cycle closes on the 31st tick, and an answer arriving after that is not part of its
// choice.
void queueTick() {
    State& s = st();
    if (!s.queue.empty()) {
        auto [zone, sub] = s.queue.back();
        // Taken off before probing, so a cycle begun meanwhile can queue the same subzone again.
        s.queue.pop_back();
        probe(addressOf(zone, sub), [zone = zone, sub = sub](double result) { record(zone, sub, result); });
        return;
    }
    stopTimer(s.queueTimer);
    computeBest();
    if (s.firstCycle) {
        pruneTable();
        s.firstCycle = false;
    }
    s.serverTimer = s.runtime->setInterval(15000, probeGameServer);
    // A cycle begun by a failed server probe can end while the earlier 60 s timer still runs;
    // stopping it keeps a single one pending.
    stopTimer(s.cycleTimer);
    s.cycleTimer = s.runtime->setTimeout(60000, [] {
        st().cycleTimer = 0;
        beginCycle();
    });
}

void beginCycle() {
    State& s = st();
    stopTimer(s.queueTimer);
    stopTimer(s.serverTimer);
    for (const auto& [zone, subs] : s.table)
        for (const auto& [sub, address] : subs) {
            std::pair<std::string, std::string> p{zone, sub};
            // A cycle can begin while the queue still holds entries, for example on a second
            // start(). The check keeps each subzone in it once.
            if (std::find(s.queue.begin(), s.queue.end(), p) == s.queue.end()) s.queue.push_back(p);
        }
    s.queueTimer = s.runtime->setInterval(1000, queueTick);
}

std::string join(const std::deque<double>& list) {
    std::string out;
    for (double v : list) {
        if (!out.empty()) out += ",";
        out += rt::Value(v).toString();
    }
    return out;
}

std::string entryText(const Ping::Entry& e) {
    auto num = [](double v) { return rt::Value(v).toString(); };
    return "count:" + std::to_string(e.count) + " | errorsIO:" + std::to_string(e.errorsIO) +
           " | errorsUnknown:" + std::to_string(e.errorsUnknown) + " | min:" + num(e.min) + " | max:" + num(e.max) +
           " | avg:" + e.avg + " | last:" + num(e.last) + " | last10all:" + join(e.last10all) +
           " | last10success:" + join(e.last10success);
}

// Appends a zone's lines; false when a subzone has no statistics (the report ends there).
bool appendZone(std::string& out, const std::string& zone, const std::vector<std::string>& subs) {
    out += "\n " + zone + ":";
    for (const auto& sub : subs) {
        const Ping::Entry* e = Ping::entry(zone, sub);
        if (!e) return false;
        out += "\n  " + sub + " - " + entryText(*e);
    }
    return true;
}

}  // namespace

void Ping::start() {
    State& s = st();
    s.runtime = &rt::Runtime::current();
    // A later start() without a reset() keeps the table, including what was trimmed from it.
    if (s.table.empty()) s.table = buildTable();
    if (isFacebook && isFacebook()) {
        s.serverZone = "OUR", s.serverSubzone = "usa", s.gameZone = "NA";
    } else {
        s.serverZone = "OUR", s.serverSubzone = "ru", s.gameZone = "RU";
    }
    // Comes after the runtime, table and zones are set, because the cycle uses the runtime and
    // table at once and the zones later.
    beginCycle();
    s.started = true;
}

void Ping::addGameRequestDelta(const std::string& url, double timeDelta) {
    // Only addresses with a scheme are recorded. This path needs no start(), since it touches the
    // statistics and not the timers.
    if (url.find("://") == std::string::npos) return;
    std::string rest = url;
    if (size_t p = rest.find("https://"); p != std::string::npos) rest.erase(p, 8);
    if (size_t p = rest.find("http://"); p != std::string::npos) rest.erase(p, 7);
    // The key is everything up to the first slash, any port included, or the whole rest when there
    // is no slash.
    std::string host = rest.substr(0, rest.find('/'));
    record("GAME", host, timeDelta);
    State& s = st();
    if (timeDelta < 0) {
        s.requestErrors += 1;
        if (s.requestErrors > 10) {
            EventDispatcherFW::dispatchEventWith(
                FwEventType::PING_IS_BAD,
                rt::Value::object({{"type", "respond_errors_more_then_10"}, {"count", s.requestErrors}}));
            s.requestErrors = 0;
        }
    }
    checkSum(entryFor("GAME", host), "respond_sum_so_big");
}

std::string Ping::getStatisticStringForSupport() {
    State& s = st();
    if (!s.started) return "";
    std::string out = "Game Server: " + s.serverSubzone + " | Game Server Zone: " + s.gameZone;
    // Until a first usable time has been found, the report is this one line.
    if (s.clientZone.empty()) return out;
    out += " | Client Best Zone: " + s.clientZone + "-" + s.clientSubzone;
    for (const auto& [zone, subs] : probeTable())
        if (!appendZone(out, zone, subs)) return out;
    if (auto it = s.stats.find("GAME"); it != s.stats.end()) {
        std::vector<std::string> hosts;
        for (const auto& [host, e] : it->second) hosts.push_back(host);
        appendZone(out, "GAME", hosts);
    }
    return out;
}

// Unlike entryFor(), a look-up here creates nothing. The pointer stays good while other entries
// are added, but not past reset().
const Ping::Entry* Ping::entry(const std::string& zone, const std::string& subzone) {
    auto z = st().stats.find(zone);
    if (z == st().stats.end()) return nullptr;
    auto e = z->second.find(subzone);
    return e == z->second.end() ? nullptr : &e->second;
}

std::vector<std::pair<std::string, std::vector<std::string>>> Ping::probeTable() {
    std::vector<std::pair<std::string, std::vector<std::string>>> out;
    for (const auto& [zone, subs] : st().table) {
        std::vector<std::string> names;
        for (const auto& [sub, address] : subs) names.push_back(sub);
        out.emplace_back(zone, std::move(names));
    }
    return out;
}

bool Ping::started() { return st().started; }

void Ping::reset() {
    State& s = st();
    // The new generation is carried over the State{} below, which would set it back to 0 and let
    // results of an earlier run match again.
    int gen = s.generation + 1;
    // The timers must be cleared first, because the assignment below wipes their ids and the
    // runtime they belong to.
    rt::Runtime::clearTimerOn(s.runtime, s.queueTimer);
    rt::Runtime::clearTimerOn(s.runtime, s.serverTimer);
    rt::Runtime::clearTimerOn(s.runtime, s.cycleTimer);
    s = State{};
    s.generation = gen;
}
