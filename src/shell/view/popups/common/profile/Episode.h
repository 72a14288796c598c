#pragma once
// One episode of a hall's sticker album: its collection code (the hall code,
// "_episode" and its number 1..3) and its states, computed once when it is
// built. The unlock rules use the own player's level and collections, the
// completion the viewed player's. Its picture loads once, on the first
// request of the whole picture or of a part, and is cut into 6 x 4 parts.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEvent.h"
#include "rt/vector/Bitmap.h"
#include "rt/vector/Container.h"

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
    ~Episode();
    Episode(const Episode&) = delete;
    Episode& operator=(const Episode&) = delete;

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

    // The code the picture's arrival is announced with, and its path under the sources.
    std::string imageCode() const;
    std::string imagePath() const;
    // The whole picture into a container: at once when loaded, else when it
    // arrives (one waiting target, a later call replaces it) with the busy
    // indicator up meanwhile.
    void addImageTo(const std::shared_ptr<rt::vector::Container>& target);
    // Part 0..23 (row by row from the top left) into a container, likewise queued.
    void addImagePartTo(const std::shared_ptr<rt::vector::Container>& target, int partIndex);
    bool pictureLoaded() const { return picture_ != nullptr; }
    const rt::vector::BitmapPtr& picture() const { return picture_; }
    // Releases the pixels of the picture and its parts.
    void dispose();

private:
    void request();
    void onArrival(const FwEvent& e);
    // A load that failed: nobody waits any more and the busy indicator goes.
    void onFailure();
    void stopListening();
    static void place(const rt::vector::DisplayObjectPtr& image, const std::shared_ptr<rt::vector::Container>& target);

    std::string code_;
    std::string hallCode_;
    int index_;
    bool isOpened_ = false;
    bool isLocked_ = false;
    bool isSoon_ = false;
    bool isComplete_ = false;
    int minLevel_ = -1;

    rt::vector::BitmapPtr picture_;
    std::vector<rt::vector::BitmapPtr> parts_;
    std::weak_ptr<rt::vector::Container> waitingTarget_;
    std::vector<std::pair<std::weak_ptr<rt::vector::Container>, int>> waitingParts_;
    EventToken arrivalToken_{};
    bool busyShown_ = false;
    // Callbacks of the loader hold it weakly: the episode may go first.
    std::shared_ptr<Episode*> alive_ = std::make_shared<Episode*>(this);
};
