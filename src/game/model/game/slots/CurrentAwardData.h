#pragma once
// The award record of one bingo round, which the end-of-round rewards read
// and write; the game model makes a fresh one on every reset.

#include <memory>
#include <string>
#include <vector>

class Achievement;

struct CurrentAwardData {
    double rewardsCredits = 0;
    double rewardsCoins = 0;
    // 1 to 4; picks the cards picture "cl_rewardsCard" + the count.
    int cardsCount = 1;
    double currentCredits = 0;
    double currentCoins = 0;
    int userBingos = 0;
    std::vector<int> places;
    // 0 when no level was reached.
    int levelReached = 0;
    double levelReachedCredits = 0;
    // The sticker found (its place in the episode, 1..24); 0 when none.
    int collectionItemId = 0;
    std::string collectionCode;
    std::string hallCode;
    bool completeCollection = false;
    std::vector<std::shared_ptr<Achievement>> achievements;
};
