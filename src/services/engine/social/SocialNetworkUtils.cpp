/*
 * Moves profile fields between the player objects and the game server's store. Writing goes from
 * getUsersInfo, which builds the records, through updateStoredUserData, which packs them; reading
 * starts at getStoredUserData. Both send through callStore, whose answer is decoded, checked and
 * merged by updateUserDataFromStorage before the caller's onComplete runs. The merge finds or
 * creates the player, copies the permitted fields and registers the player under its id in the
 * facade's registry.
 */
#include "engine/social/SocialNetworkUtils.h"

#include <algorithm>

#include "engine/debug/Debug.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/social/SocialLinks.h"
#include "engine/social/SocialNetworkBase.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/user/User.h"
#include "engine/user/UserConsts.h"
#include "engine/utils/JsonUtil.h"
#include "engine/utils/StringUtils.h"
#include "model/common/Urls.h"
#include "rt/codec/Base64.h"
#include "rt/codec/Zlib.h"

namespace {
std::string ownId() {
    auto own = SocialNetworkBase::ownUser();
    return own ? own->externalID() : std::string();
}

// The store may send a missing value as the text "null"; the merge skips both forms, so they do
// not overwrite what the player already has.
bool isNullValue(const rt::Value& v) { return v.isNil() || (v.isString() && v.asString() == "null"); }

template <size_t N>
bool listed(const std::array<std::string_view, N>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// The player registered under an id; the own player is known by its id before it is registered.
std::shared_ptr<User> known(const std::string& id) {
    auto& users = SocialNetworkBase::Users();
    if (auto at = users.find(id); at != users.end() && at->second) return at->second;
    auto own = SocialNetworkBase::ownUser();
    if (own && own->externalID() == id) return own;
    return nullptr;
}

// A reply that came back (any object); anything else, and the server's error
// form, counts as no reply (an error object is no player record).
bool present(const rt::Value& reply) {
    if (!reply.isObject()) return false;
    if (reply.has("error")) {
        Debug::warn("SocialNetworkUtils: the profile store answered an error");
        return false;
    }
    return true;
}

// Both store requests merge what comes back and tell the caller which ids were asked and merged.
void callStore(const char* action, const rt::Value& params, const SocialNetworkUtils::Ids& ids,
               const SocialNetworkUtils::OnComplete& onComplete) {
    // The lambda holds its own copies of ids and onComplete, because the answer may come after the
    // caller's variables are gone. onComplete runs only after an object reply without an "error"
    // key.
    SocialLinks::get().callGame(action, params, HttpCallback([ids, onComplete](const rt::Value& answer) {
                                    rt::Value reply = SocialNetworkUtils::decodeReply(answer);
                                    if (!present(reply)) return;
                                    SocialNetworkUtils::Ids merged =
                                        SocialNetworkUtils::updateUserDataFromStorage(reply);
                                    if (onComplete) onComplete(ids, merged);
                                }),
                                {});
}
}  // namespace

rt::Value SocialNetworkUtils::decodeReply(const rt::Value& answer) { return JsonUtil::decodedOrText(answer); }

bool SocialNetworkUtils::isStoredProfileField(const std::string& property, bool ownPlayer) {
    // The merge handles "photo" before it asks here, so this refusal keeps the generic setter away
    // from it.
    if (property == "photo") return false;  // stored as photoSocial
    if (property == "level") return !ownPlayer;
    return listed(UserConsts::ALL_FIELDS, property) || listed(UserConsts::SOCIAL_FIELDS, property);
}

rt::Value SocialNetworkUtils::getUsersInfo(const Ids& ids, std::vector<std::string> fields) {
    if (fields.empty()) fields.assign(UserConsts::ALL_FIELDS.begin(), UserConsts::ALL_FIELDS.end());
    const std::string own = ownId();
    rt::Value records = rt::Value::object();
    for (const std::string& id : ids) {
        auto found = known(id);
        if (!found) continue;
        User& user = *found;
        rt::Value record = rt::Value::object();
        for (const std::string& field : fields) {
            // A temporary picture wins over the social one. On the way back the merge puts "photo"
            // into photoSocial, not into the temporary picture.
            if (field == "photo") {
                std::string temp = user.photoTemp();
                record.set("photo", temp.empty() ? user.photoSocial() : temp);
            } else if (user.hasProperty(field)) {
                record.set(field, user.get(field));
            }
        }
        record.set("user_type", id == own ? "me" : "friend");
        records.set(id, record);
    }
    return records;
}

void SocialNetworkUtils::updateStoredUserData(std::optional<Ids> userExternalIds, OnComplete onComplete,
                                              std::vector<std::string> fields) {
    // No value and an empty list differ: the first becomes the own id, the second ends the call on
    // the next line.
    Ids ids = userExternalIds ? *userExternalIds : Ids{ownId()};
    if (ids.empty()) return;
    rt::Value records = getUsersInfo(ids, std::move(fields));
    // None of the ids belongs to a known player, so there is nothing to send.
    if (records.keys().empty()) return;
    std::string json = JsonUtil::encode(records);
    rt::Value params = rt::Value::object();
    // The flag is left out only for the own id standing alone; a list of the own id and one friend
    // carries it.
    if (!(ids.size() == 1 && ids[0] == ownId())) params.set("friend", true);
    // Compressed JSON is binary, so base64 turns it back into text that can travel as a parameter.
    params.set("p", rt::base64::encode(rt::zlib::compress(rt::Bytes(json.begin(), json.end()))));
    callStore("updateUserData", params, ids, onComplete);
}

void SocialNetworkUtils::getStoredUserData(std::optional<Ids> userExternalIds, OnComplete onComplete) {
    Ids ids = userExternalIds ? *userExternalIds : Ids{ownId()};
    rt::Value params = rt::Value::object({{"users", StringUtils::join(ids, ",")}});
    callStore("getUsersData", params, ids, onComplete);
}

SocialNetworkUtils::Ids SocialNetworkUtils::updateUserDataFromStorage(const rt::Value& answer) {
    // callStore passes a decoded reply, but this method is public and also takes the raw JSON
    // text.
    rt::Value reply = decodeReply(answer);
    Ids merged;
    if (!reply.isObject()) return merged;
    auto own = SocialNetworkBase::ownUser();
    for (const std::string& key : reply.keys()) {
        rt::Value entry = reply.get(key);
        std::shared_ptr<User> user = known(key);
        if (!user) {
            user = std::make_shared<User>();
            user->setExternalID(key);
        }
        // Compares the objects, not the ids. Without an own player this is false, since user is
        // set by now.
        const bool isOwn = user == own;
        if (entry.isObject()) {
            for (const std::string& field : entry.keys()) {
                rt::Value value = entry.get(field);
                if (isNullValue(value)) continue;
                if (field == "photo") {
                    user->setPhotoSocial(value.toString());
                    continue;
                }
                // A stored "FirstName" is tried as "firstName" first and under its original
                // spelling if the player has no such property. The checks below then apply to the
                // name that was settled on.
                std::string property = StringUtils::lcfirst(field);
                if (!user->hasProperty(property)) property = field;
                if (!user->hasProperty(property) || !user->isWritableProperty(property)) continue;
                if (!isStoredProfileField(property, isOwn)) continue;
                user->set(property, value);
            }
        }
        if (key.find("velm") != std::string::npos) user->setIsApp(true);
        // Runs after the fields are merged, so a picture in this reply prevents the stub and a sex
        // in this reply chooses it. A player whose sex is not FEMALE, unset included, gets
        // stub_male.
        if (user->photoSocial().empty())
            user->setPhotoSocial(Urls::STATIC_SERVER_ETC + "dummy/" +
                                 (user->sex() == UserConsts::FEMALE ? "stub_female" : "stub_male") + ".png");
        // Reached even when the entry is no object, so such a key still counts as merged.
        SocialNetworkBase::registerUser(key, user);
        merged.push_back(key);
    }
    // One event covers the whole reply, after the last player is registered, so listeners see the
    // finished registry.
    if (!merged.empty()) EventDispatcherFW::dispatchEventWith(SocialNetworkEvents::EXTERNAL_USERS_DATA_LOADED);
    return merged;
}
