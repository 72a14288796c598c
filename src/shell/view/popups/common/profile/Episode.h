#pragma once
// One episode of a hall's sticker album: its collection code (the hall code,
// "_episode" and its number 1..3) and its states, computed once when it is
// built. The unlock rules use the own player's level and collections, the
// completion the viewed player's.

#include <memory>
#include <string>

class User;

class Episode {
public:
    static constexpr int STICKERS_PER_EPISODE = 24;
    static constexpr int MAX_EPISODES = 3;
    static constexpr int COLUMNS = 6;
    static constexpr int ROWS = 4;
    static constexpr int NO_LEVEL = 2147483647;

    // viewed: the player whose album is shown (null: the profile's shown
    // player, else the own player).
    Episode(std::string hallCode, int index, std::shared_ptr<User> viewed = nullptr);

    // From a collection code: the hall code before "_episode", the number after it.
    static std::unique_ptr<Episode> getByCode(const std::string& code, std::shared_ptr<User> viewed = nullptr);
    // The code of episode `index` of a hall.
    static std::string codeOf(const std::string& hallCode, int index);

    const std::string& code() const { return code_; }
    const std::string& hallCode() const { return hallCode_; }
    int index() const { return index_; }
    bool isOpened() const { return isOpened_; }
    bool isLocked() const { return isLocked_; }
    bool isSoon() const { return isSoon_; }
    bool isComplete() const { return isComplete_; }
    // -1 for a missing or disabled record.
    int minLevel() const { return minLevel_; }

    // The profile's shown player, else the own player.
    static std::shared_ptr<User> viewedPlayer();

    // The unlock rules (Collection::minLevelEpisode and isEpisodeAllow):
    // the level from which episode `index` of the hall opens (NO_LEVEL without
    // a record or a hall), and whether the own player may open it now.
    static int minLevelOf(const std::string& hallCode, int index);
    static bool isAllowed(const std::string& hallCode, int index);

private:
    std::string code_;
    std::string hallCode_;
    int index_;
    bool isOpened_ = false;
    bool isLocked_ = false;
    bool isSoon_ = false;
    bool isComplete_ = false;
    int minLevel_ = -1;
};
