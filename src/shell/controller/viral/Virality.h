#pragma once
// Game events published as a wall post, or as a story where the event has
// one and the setting USE_STORIES_FOR_FEED is on, through the virality
// queue; a post or story that is made asks the server for its share award.
// Each operation takes the calling dialog's qualified class name last.

#include <string>

class Virality {
public:
    static void publishPlaceOnPedestal(int place, const std::string& dialog = "");
    static void publishCollectDailyBonus(const std::string& dialog = "");
    static void publishBingo(int count, const std::string& dialog = "");
    static void publishCompleteCollection(const std::string& collectionCode, const std::string& dialog = "");
    static void publishCollectionItem(const std::string& collectionCode, const std::string& itemCode,
                                      const std::string& itemId, const std::string& dialog = "");
    static void publishLevelUp(int level, const std::string& dialog = "");
    static void publishNewMinigame(const std::string& gameCode, const std::string& gameName,
                                   const std::string& dialog = "");
    static void publishNewRoom(const std::string& hallCode, const std::string& hallName,
                               const std::string& dialog = "");

    // The setting USE_STORIES_FOR_FEED (absent: posts).
    static bool storiesForFeed();
};
