/*
 * Maps game events to viral types, tokens and share types, and hands them to ViralManager. Most
 * operations first ask storiesForFeed() and return early with a story; otherwise they build the
 * tokens of a wall post. post() and story() both attach the callback from awardOn(), so the award
 * request waits for the outcome. The daily bonus and bingo are posts whatever the setting says.
 */
#include "controller/viral/Virality.h"

#include <vector>

#include "SocialNetwork.h"
#include "controller/viral/ViralManager.h"
#include "engine/classes/Locale.h"
#include "engine/user/User.h"
#include "model/common/Project.h"
#include "model/common/Settings.h"
#include "model/common/TokensCommon.h"

namespace {
std::string userName() {
    // Before an own user is known the name is empty, and the post is still made.
    auto own = SocialNetwork::ownUser();
    return own ? own->firstName() : std::string();
}

// The award follows only a post or story that was made.
ViralManager::Callback awardOn(const std::string& shareType) {
    // An empty share type means no award, so the request is queued without a callback.
    if (shareType.empty()) return nullptr;
    return [shareType](const ViralResponse& r) {
        if (r.success()) ViralManager::getShareAward(shareType);
    };
}

void post(const std::vector<std::string>& type, const rt::Value& tokens, const std::string& dialog,
          const std::string& shareType) {
    ViralManager::feed(type, tokens, nullptr, dialog, "me", awardOn(shareType));
}

void story(const std::string& action, const std::string& type, const rt::Value& subtype, bool explicitShare,
           const std::string& dialog, const std::string& shareType) {
    ViralManager::publishStory(action, type, subtype, explicitShare, dialog, awardOn(shareType));
}

// The products whose level-up and new-room events are posts, never stories.
bool storiesAllowed() { return !Project::isA("tandrimo", "miravoss", "tolvik", "hesmark"); }

std::string commonItem(const std::string& key) { return TokensCommon::items.get(key).toString(); }
}  // namespace

bool Virality::storiesForFeed() {
    rt::Value v = Settings::getSetting("USE_STORIES_FOR_FEED");
    // The setting counts as on for the boolean true or the exact text "true"; a number such as 1
    // or the text "TRUE" leaves it off.
    return v.isBool() ? v.asBool() : v.isString() && v.asString() == "true";
}

void Virality::publishPlaceOnPedestal(int place, const std::string& dialog) {
    // The story carries the place as text in its subtype, while the post below carries it as a
    // number among its tokens. The false marks the story as not explicit, so ViralStory does not
    // ask for a missing permission and the story fails instead.
    if (storiesForFeed()) return story("take", "place_on_pedestal", std::to_string(place), false, dialog, "bingo");
    post({"take", "place_on_pedestal"},
         rt::Value::object({{"user_name", userName()}, {"place", static_cast<double>(place)}}), dialog, "bingo");
}

void Virality::publishCollectDailyBonus(const std::string& dialog) {
    post({"collect", "daily", "bonus"}, rt::Value::object({{"user_name", userName()}}), dialog, "");
}

void Virality::publishBingo(int count, const std::string& dialog) {
    std::vector<std::string> type{"get", "bingo"};
    // A count of 3 gives the type get, bingo, 3 and asks for the "bingo" award; counts of 2 or
    // less keep the plain type and ask for none.
    if (count > 2) type.push_back(std::to_string(count));
    post(type, rt::Value::object({{"user_name", userName()}}), dialog, count > 2 ? "bingo" : "");
}

void Virality::publishCompleteCollection(const std::string& collectionCode, const std::string& dialog) {
    // This story is explicit, so the player can be asked for the publishing permission when it is
    // missing.
    if (storiesForFeed()) return story("complete", "collection", collectionCode, true, dialog, "collection");
    post({"complete", "collection"},
         rt::Value::object({{"room_name", "t|" + commonItem(collectionCode)}, {"collection_code", collectionCode}}),
         dialog, "collection");
}

void Virality::publishCollectionItem(const std::string& collectionCode, const std::string& itemCode,
                                     const std::string& itemId, const std::string& dialog) {
    // The story joins both codes into one subtype: collection "c1" and item "i2" become "c1,i2".
    // The item id is used only by the post, where id "7" makes the lookup key "c1_7_title".
    if (storiesForFeed())
        return story("get", "collection_item", collectionCode + "," + itemCode, false, dialog, "collection_item");
    post({"get", "collection_item"},
         rt::Value::object({{"collection_item", "t|" + commonItem(collectionCode + "_" + itemId + "_title")},
                            {"room_name", "t|" + collectionCode},
                            {"collection_code", collectionCode},
                            {"collection_item_code", itemCode}}),
         dialog, "collection_item");
}

void Virality::publishLevelUp(int level, const std::string& dialog) {
    // Both conditions must hold: the products excluded by storiesAllowed() get the post even when
    // the setting is on.
    if (storiesForFeed() && storiesAllowed())
        return story("reach", "new_level", std::to_string(level), true, dialog, "level_up");
    post({"reach", "new_level_"}, rt::Value::object({{"level", static_cast<double>(level)}, {"user_name", userName()}}),
         dialog, "level_up");
}

void Virality::publishNewMinigame(const std::string& gameCode, const std::string& gameName, const std::string& dialog) {
    if (storiesForFeed()) return story("unlock", "new_mini_game", gameCode, true, dialog, "new_mini_game");
    post({"new", "mini_game"}, rt::Value::object({{"game_name", gameName}}), dialog, "new_mini_game");
}

void Virality::publishNewRoom(const std::string& hallCode, const std::string& hallName, const std::string& dialog) {
    if (storiesForFeed() && storiesAllowed()) return story("unlock", "room", hallCode, true, dialog, "new_room");
    // The hall code is the third part of the type as well as a token, so posts for different halls
    // have different types.
    post({"open", "new_room", hallCode},
         rt::Value::object({{"room_name", Locale::T(hallName)}, {"collection_code", hallCode}}), dialog, "new_room");
}
