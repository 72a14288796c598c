/*
 * Turns the winners record and the user list of the current game model into the ids and places the
 * panels draw. Nothing is cached: winners and players build their lists anew on each call, and
 * give an empty one when there is no model. Both pass ids through idOf, so the own player has the
 * same id in either list.
 */
#include "view/gui/game/slots/RoomRoster.h"

#include <algorithm>
#include <cmath>

#include "Framework.h"
#include "GameFacade.h"
#include "SocialNetwork.h"
#include "engine/social/SocialNetworkPool.h"
#include "engine/user/User.h"
#include "model/common/Settings.h"
#include "model/game/slots/GameModel.h"

std::string RoomRoster::idOf(const std::string& userId) {
    const rt::Value uid = Framework::user().get("uid");
    if (!uid.isNil() && !userId.empty() && uid.toString() == userId) return Framework::user().externalID();
    return userId;
}

std::vector<RoomRoster::Winner> RoomRoster::winners() {
    std::vector<Winner> out;
    GameModel* model = GameFacade::model();
    if (!model || !model->winners.isObject()) return out;
    for (const auto& key : model->winners.keys()) {
        const double n = rt::Value(key).toNumber();
        // Keys such as "0" or "2.5" are skipped, and the upper limit keeps the cast to int in
        // range.
        if (!std::isfinite(n) || n < 1 || n != std::floor(n) || n > 1e6) continue;
        const rt::Value record = model->winners.get(key);
        const rt::Value user = record.isObject() ? record.get("user") : rt::Value();
        out.push_back({static_cast<int>(n), key, idOf(user.isNil() ? std::string() : user.toString())});
    }
    // Compares numbers, so place 10 follows 9. WinnersPanelSmall relies on this order when it
    // takes the last element as the latest place.
    std::stable_sort(out.begin(), out.end(), [](const Winner& a, const Winner& b) { return a.place < b.place; });
    return out;
}

std::vector<std::string> RoomRoster::players() {
    std::vector<std::string> out;
    GameModel* model = GameFacade::model();
    if (!model) return out;
    // "42$abc" gives "42"; without a '$', find returns npos and the whole entry is the id.
    for (const auto& entry : model->userList) out.push_back(idOf(entry.substr(0, entry.find('$'))));
    return out;
}

void RoomRoster::bind(const rt::vector::DisplayObjectPtr& entry, const std::string& userId) {
    if (!entry || userId.empty()) return;
    SocialNetworkPool::addIDToPool(userId);
    if (auto user = SocialNetwork::getUser(userId, Settings::NETWORK())) user->addUserSprite(entry);
}
