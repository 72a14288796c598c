#pragma once
// What the free-credits and daily-bonus dialogs need of parts that are not
// built yet: the purchase controller's offer wall and the virality's post of
// a collected daily bonus. Each defaults to a logged no-op; tests record
// through them.

#include <functional>
#include <string>
#include <vector>

#include "framework/SeamInstance.h"

class BonusDialogsLinks : public SeamInstance<BonusDialogsLinks> {
public:
    // The offer wall (the purchase controller's earnCredits).
    std::function<void()> earnCredits;
    // Publishes the collected daily bonus; source: the qualified name of the dialog that asks.
    std::function<void(const std::string& source)> publishCollectDailyBonus;

    // The members still holding their stand-in.
    static std::vector<std::string> unfilled();

private:
    friend class SeamInstance<BonusDialogsLinks>;
    BonusDialogsLinks();
};
