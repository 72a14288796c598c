#pragma once
// A promotion that shows nothing and still counts as shown; its record's
// custom settings name a reward ("credits", "boosters" or "coins").

#include <string>

#include "view/popups/promos/EmptyPromo.h"

class VideoSpotsPromo : public EmptyPromo {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::VideoSpotsPromo";
    static constexpr const char* CODE = "video_spots";

    explicit VideoSpotsPromo(bool flag) : EmptyPromo(flag, QUALIFIED_NAME) {}
    template <class T = VideoSpotsPromo>
    static std::shared_ptr<T> getInstance() {
        return UIContainer::getInstance<T>();
    }

    std::string code() const override { return CODE; }
    bool isConditionsFulfilled(const std::string&) override { return true; }

    // The first of "credits", "boosters", "coins" the record's custom settings hold, or "".
    std::string getItemsCode() const;
    // That setting's leading digits as a number (0 without digits or without the setting).
    int getItemsCount() const;
};
