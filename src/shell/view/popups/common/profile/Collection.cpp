/*
 * Works out which episodes of a hall's album count, which one is current and how many stickers
 * they hold. The static counters walk either the global records or a player's entries and use
 * episodeNumberOf to pick the hall's codes. An instance builds its episodes for the viewed player
 * and picks the current one in the constructor; later changes go through setCurrentEpisodeIndex.
 */
#include "view/popups/common/profile/Collection.h"

#include "Framework.h"
#include "engine/user/User.h"
#include "model/common/CommonVariables.h"

namespace {
const rt::Value& records() { return CommonVariables::Collections; }

bool recordEnabled(const rt::Value& record) { return record.isObject() && record.get("enabled").toNumber() == 1; }

// Counts keys, so several copies under one key count once; a value without an item container
// counts as zero.
size_t itemCount(const rt::Value& v) {
    const rt::Value items = v.isObject() ? v.get("items") : rt::Value();
    return items.isContainer() ? items.keys().size() : 0;
}
}  // namespace

// For hall "rome", "rome_episode2" gives 2, while "rome2_episode1" and a bare "rome_episode" give
// 0. An episode numbered 0 cannot be told from no match.
int Collection::episodeNumberOf(const std::string& hallCode, const std::string& code) {
    const std::string prefix = hallCode + "_episode";
    if (code.size() <= prefix.size() || code.compare(0, prefix.size(), prefix) != 0) return 0;
    const std::string digits = code.substr(prefix.size());
    // Six digits at most keep the number within 999999, so stoi cannot overflow.
    if (digits.size() > 6) return 0;
    for (char c : digits)
        if (c < '0' || c > '9') return 0;
    return std::stoi(digits);
}

int Collection::minLevelEpisode(const std::string& hallCode, int index) { return Episode::minLevelOf(hallCode, index); }

bool Collection::isEpisodeAllow(const std::string& hallCode, int index) { return Episode::isAllowed(hallCode, index); }

// With enabled episodes of 12 and 10 stickers opening at levels 5 and 20, a level 8 player gets
// 12, or 22 when allowedNow is false.
int Collection::getCollectionsItemsCount(const std::string& hallCode, bool allowedNow) {
    if (!records().isObject()) return 0;
    const int level = Framework::user().level();
    size_t total = 0;
    for (const std::string& code : records().keys()) {
        const int episode = episodeNumberOf(hallCode, code);
        const rt::Value record = records().get(code);
        if (episode == 0 || !recordEnabled(record)) continue;
        if (allowedNow && level < minLevelEpisode(hallCode, episode)) continue;
        total += itemCount(record);
    }
    return static_cast<int>(total);
}

int Collection::getOpenCollectionItemsCount(const std::string& hallCode, const std::shared_ptr<User>& user) {
    const rt::Value collections = user ? user->collections() : Framework::user().collections();
    if (!collections.isObject()) return 0;
    size_t total = 0;
    for (const std::string& code : collections.keys()) {
        const rt::Value entry = collections.get(code);
        if (episodeNumberOf(hallCode, code) == 0 || !entry.isObject() || !entry.get("enabled").toBool()) continue;
        total += itemCount(entry);
    }
    return static_cast<int>(total);
}

Collection::Collection(std::string hallCode, std::string collectionItemId, bool isUpdated)
    : hallCode_(std::move(hallCode)), collectionItemId_(std::move(collectionItemId)), viewed_(Episode::viewedPlayer()) {
    for (int n = 1; n <= Episode::MAX_EPISODES; ++n)
        episodes_[static_cast<size_t>(n - 1)] = std::make_unique<Episode>(hallCode_, n, viewed_);
    // Without a received sticker the search runs from the highest episode down and stops at the
    // first opened one. If none is opened, the index stays 0 and lastOpenedEpisode_ null.
    if (collectionItemId_.empty()) {
        for (int n = Episode::MAX_EPISODES; n >= 1; --n)
            if (episodes_[static_cast<size_t>(n - 1)]->isOpened()) {
                currentEpisodeIndex_ = n;
                lastOpenedEpisode_ = episodes_[static_cast<size_t>(n - 1)].get();
                break;
            }
        return;
    }
    const rt::Value collections = viewed_->collections();
    // With a received sticker the first episode missing from the player's collections decides. If
    // 1 is held and 2 is missing, the current one is 1, or 2 when isUpdated is false and episode 2
    // is allowed. If none is missing, the last episode stands.
    currentEpisodeIndex_ = Episode::MAX_EPISODES;
    for (int n = 1; n <= Episode::MAX_EPISODES; ++n) {
        const std::string code = Episode::codeOf(hallCode_, n);
        if (collections.isObject() && collections.has(code)) continue;
        currentEpisodeIndex_ = n == 1 ? 1 : (!isUpdated && isEpisodeAllow(hallCode_, n) ? n : n - 1);
        break;
    }
}

void Collection::setCurrentEpisodeIndex(int index) {
    // The range check must come before the array access below, since index is 1-based and comes
    // from the caller.
    if (index < 1 || index > Episode::MAX_EPISODES || index == currentEpisodeIndex_) return;
    if (!episodes_[static_cast<size_t>(index - 1)]->isOpened()) return;
    currentEpisodeIndex_ = index;
}

Episode* Collection::currentEpisode() const {
    if (currentEpisodeIndex_ < 1 || currentEpisodeIndex_ > Episode::MAX_EPISODES) return nullptr;
    return episodes_[static_cast<size_t>(currentEpisodeIndex_ - 1)].get();
}
