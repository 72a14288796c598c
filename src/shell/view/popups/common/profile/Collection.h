#pragma once
// One hall's sticker album: its three episodes, the current one and the
// unlock and counting rules of the album. Records and entries belong to a
// hall when their code is the hall code, "_episode" and a number, so a hall
// whose code begins another's counts only its own.

#include <array>
#include <memory>
#include <string>

#include "view/popups/common/profile/Episode.h"

class User;

class Collection {
public:
    // collectionItemId: the sticker just received ("" when none); isUpdated
    // matters only with one.
    explicit Collection(std::string hallCode, std::string collectionItemId = "", bool isUpdated = true);

    // Stickers of the hall's enabled episodes (allowedNow: only those whose
    // minimum level the own player has reached).
    static int getCollectionsItemsCount(const std::string& hallCode, bool allowedNow = true);
    // Different stickers the player (null: the own player) holds in the hall's enabled entries.
    static int getOpenCollectionItemsCount(const std::string& hallCode, const std::shared_ptr<User>& user = nullptr);
    // The level from which episode `index` opens; Episode::NO_LEVEL without a record or a hall.
    static int minLevelEpisode(const std::string& hallCode, int index);
    // Whether the own player may open the episode now.
    static bool isEpisodeAllow(const std::string& hallCode, int index);
    // The episode number of a code of that hall ("_episode" and digits), else 0.
    static int episodeNumberOf(const std::string& hallCode, const std::string& code);

    const std::string& hallCode() const { return hallCode_; }
    const std::string& collectionItemId() const { return collectionItemId_; }
    // 1-based; 0 when no episode is opened.
    int currentEpisodeIndex() const { return currentEpisodeIndex_; }
    // Keeps the current one for an episode that is not opened.
    void setCurrentEpisodeIndex(int index);
    // Null when no episode is opened.
    Episode* currentEpisode() const;
    Episode* lastOpenedEpisode() const { return lastOpenedEpisode_; }
    const std::array<std::unique_ptr<Episode>, Episode::MAX_EPISODES>& episodes() const { return episodes_; }
    const std::shared_ptr<User>& viewed() const { return viewed_; }

private:
    std::string hallCode_;
    std::string collectionItemId_;
    std::shared_ptr<User> viewed_;
    std::array<std::unique_ptr<Episode>, Episode::MAX_EPISODES> episodes_;
    int currentEpisodeIndex_ = 0;
    Episode* lastOpenedEpisode_ = nullptr;
};
