#pragma once
// The client of the game server's store of profile fields: reads stored
// fields of any players ("getUsersData"), writes the own player's and
// friends' ("updateUserData"), and merges replies into the facade's registry.
// A merge writes only profile fields (the store's field lists, the photo and,
// for other players, the level): a reply naming anything else (the auth key,
// balances, flags) changes nothing.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "rt/core/Value.h"

class SocialNetworkUtils {
public:
    using Ids = std::vector<std::string>;
    // (ids asked for, ids merged)
    using OnComplete = std::function<void(const Ids& asked, const Ids& merged)>;

    // No ids: the own player alone. An empty list sends nothing.
    static void updateStoredUserData(std::optional<Ids> userExternalIds = std::nullopt, OnComplete onComplete = {},
                                     std::vector<std::string> fields = {});
    static void getStoredUserData(std::optional<Ids> userExternalIds = std::nullopt, OnComplete onComplete = {});
    // The merge shared by both; the external ids merged.
    static Ids updateUserDataFromStorage(const rt::Value& reply);
    // The "updateUserData" records: external id -> record; fields empty means every profile field.
    static rt::Value getUsersInfo(const Ids& ids, std::vector<std::string> fields = {});
    // A game API answer as a value: answers come decoded or as the JSON text
    // the server sent; a text that is no JSON stays as it is.
    static rt::Value decodeReply(const rt::Value& answer);
    // Whether a merge may write this property of that player.
    static bool isStoredProfileField(const std::string& property, bool ownPlayer);
};
