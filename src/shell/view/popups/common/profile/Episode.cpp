#include "view/popups/common/profile/Episode.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Framework.h"
#include "engine/user/FwUser.h"
#include "engine/user/User.h"
#include "model/common/CommonVariables.h"
#include "model/game/slots/Game.h"
#include "model/game/slots/HallData.h"
#include "view/popups/common/profile/Profile.h"

namespace {
// Framework::user() is the process's own player, which lives for the run.
std::shared_ptr<User> ownPlayer() {
    return std::shared_ptr<User>(&Framework::user(), [](User*) {});
}

bool recordEnabled(const rt::Value& record) { return record.isObject() && record.get("enabled").toNumber() == 1; }

rt::Value recordOf(const std::string& code) {
    return CommonVariables::Collections.isObject() ? CommonVariables::Collections.get(code) : rt::Value();
}

size_t itemCount(const rt::Value& v) {
    const rt::Value items = v.isObject() ? v.get("items") : rt::Value();
    return items.isContainer() ? items.keys().size() : 0;
}

// An integer as a number or as text; nothing else.
bool integerOf(const rt::Value& v, long long& out) {
    if (v.isNumber()) {
        const double d = v.asNumber();
        if (!std::isfinite(d)) return false;
        out = static_cast<long long>(std::trunc(d));
        return true;
    }
    if (!v.isString() || v.asString().empty()) return false;
    const std::string& s = v.asString();
    char* end = nullptr;
    const long long n = std::strtoll(s.c_str(), &end, 10);
    if (end == s.c_str()) return false;
    out = n;
    return true;
}
}  // namespace

std::shared_ptr<User> Episode::viewedPlayer() { return Profile::currentUser ? Profile::currentUser : ownPlayer(); }

std::string Episode::codeOf(const std::string& hallCode, int index) {
    return hallCode + "_episode" + std::to_string(index);
}

Episode::Episode(std::string hallCode, int index, std::shared_ptr<User> viewed)
    : code_(codeOf(hallCode, index)), hallCode_(std::move(hallCode)), index_(index) {
    if (!viewed) viewed = viewedPlayer();
    const rt::Value record = recordOf(code_);
    if (!recordEnabled(record)) {
        isLocked_ = isSoon_ = true;
        return;
    }
    minLevel_ = minLevelOf(hallCode_, index_);
    if (index_ == 1 || isAllowed(hallCode_, index_))
        isOpened_ = true;
    else
        isLocked_ = true;
    const rt::Value collections = viewed->collections();
    const rt::Value entry = collections.isObject() ? collections.get(code_) : rt::Value();
    isComplete_ = isOpened_ && entry.isObject() && entry.get("items").isContainer() &&
                  entry.get("items").keys().size() == static_cast<size_t>(STICKERS_PER_EPISODE);
}

std::unique_ptr<Episode> Episode::getByCode(const std::string& code, std::shared_ptr<User> viewed) {
    const size_t at = code.find("_episode");
    if (at == std::string::npos) return std::make_unique<Episode>(code, 0, std::move(viewed));
    const int index = rt::Value(code.substr(at + 8)).toInt();
    return std::make_unique<Episode>(code.substr(0, at), index, std::move(viewed));
}

int Episode::minLevelOf(const std::string& hallCode, int index) {
    const Game::HallPtr hall = Game::getHallByCode(hallCode);
    const rt::Value record = recordOf(codeOf(hallCode, index));
    if (!hall || !record.isObject()) return NO_LEVEL;
    if (hall->openForAll() && index == 1) return 1;
    long long offset = 0;
    if (!integerOf(record.get("openLevelOffset"), offset)) return 0;
    const long long level = static_cast<long long>(hall->allowed_level()) + offset;
    return static_cast<int>(std::clamp<long long>(level, -2147483647LL - 1, NO_LEVEL));
}

bool Episode::isAllowed(const std::string& hallCode, int index) {
    const Game::HallPtr hall = Game::getHallByCode(hallCode);
    if (!hall || !hall->enabled()) return false;
    if (!recordEnabled(recordOf(codeOf(hallCode, index)))) return false;
    User& own = Framework::user();
    if (minLevelOf(hallCode, index) > own.level()) return false;
    if (index > 1) {
        const rt::Value collections = own.collections();
        const rt::Value previous = collections.isObject() ? collections.get(codeOf(hallCode, index - 1)) : rt::Value();
        if (!previous.isObject() || itemCount(previous) < static_cast<size_t>(STICKERS_PER_EPISODE)) return false;
    }
    return true;
}
