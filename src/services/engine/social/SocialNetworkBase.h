#pragma once
// The social facade's state and routing, below the top level: the registry of
// known players, the friend and black lists, the processor of each network
// code, the id lists and filters and the routed operations. `SocialNetwork`
// (top level) is this plus the bus operations and the network change flows;
// the social layer's own classes use this half.
//
// Routing: each operation goes to the processor of the player's current
// network (`getUserId` to the one named); while that processor is not ready
// the call is held there and runs once it is.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rt/core/Value.h"

class SNProcessor;
class User;

class SocialNetworkBase {
public:
    static constexpr const char* SNCODE_GUEST = "gst";
    static constexpr const char* SNCODE_FACEBOOK = "fb";
    static constexpr const char* PERMISSION_PUBLIC_PROFILE = "public_profile";
    static constexpr const char* PERMISSION_USER_PHOTOS = "user_photos";
    static constexpr const char* PERMISSION_USER_BIRTHDAY = "user_birthday";
    static constexpr const char* PERMISSION_PUBLISH_ACTIONS = "publish_actions";
    static constexpr const char* PERMISSION_USER_FRIENDS = "user_friends";
    static constexpr const char* PERMISSION_CREATE_EVENT = "create_event";
    static constexpr const char* PERMISSION_MANAGE_NOTIFICATIONS = "manage_notifications";
    static constexpr const char* PERMISSION_RSVP_EVENT = "rsvp_event";

    using UserMap = std::map<std::string, std::shared_ptr<User>>;
    // Known players by external id; one player may stand under several keys.
    static UserMap& Users();
    static std::vector<std::string>& FriendsIDs();
    static std::vector<std::string>& BlackList();
    static std::map<std::string, std::shared_ptr<SNProcessor>>& initializedNetworks();
    static inline std::string afterConnectFunction;
    static inline rt::Value afterConnectFunctionParameters;
    static inline std::string lastViralRequestType;

    // The own player (through the seam) and its registration under a key.
    static std::shared_ptr<User> ownUser();
    static void registerUser(const std::string& key, std::shared_ptr<User> user);

    static bool ready();
    static bool isGuest();
    static bool isFacebook();
    static std::shared_ptr<SNProcessor> getSNProcesor(const std::string& network = "");
    static std::shared_ptr<User> getUser(const std::string& eid, const std::string& network);
    // types "full", "app" or "notapp".
    static std::vector<std::string> getUsersIDs(const std::string& types = "full", bool sorted = true,
                                                bool friends = true);
    // A list gives a list, a comma text a comma text, anything else comes back unchanged.
    static rt::Value prepareUsersIds(const rt::Value& ids);
    static bool isPermissionsLoaded();
    static bool hasPermission(const std::string& permissions);
    static std::string getCorrectImageUrl(const rt::Value& image);

    // Routed operations.
    static void route(const std::string& funcName, const rt::Value& args, const std::string& network = "");
    static void relogin();
    static void getUserId(const std::string& network);
    static void loadInfo();
    static void loadFriendsList(bool force = false);
    static void loadExternalUsersData(const rt::Value& ids);
    // The viral operations return the number of their call, which their
    // answer events carry as the data's "callId" (SNProcessor).
    static unsigned invite(const rt::Value& userIds, const rt::Value& viralObject, const rt::Value& tokens = nullptr);
    static unsigned feed(const rt::Value& viralObject, const rt::Value& tokens = nullptr,
                         const rt::Value& actions = nullptr, const rt::Value& externalIDClean = "me");
    static unsigned appRequest(const rt::Value& userIds, const rt::Value& excludedUserIds, const rt::Value& viralObject,
                               const rt::Value& tokens = nullptr, const rt::Value& actions = nullptr);
    static unsigned publishStory(const rt::Value& action, const rt::Value& type, const rt::Value& subtype = nullptr,
                                 bool explicitShare = false);
    static void requestPermission(const std::string& permissions);
    static void getAlbumsList();
    static void createAlbum(const rt::Value& name);
    static void uploadPhotoToAlbum(const rt::Value& albumID, const rt::Value& data);
    static void share(const rt::Value& link);
    static void sendAppEvent(const rt::Value& eventName, const rt::Value& valueToSum = rt::Value(),
                             const rt::Value& parameters = nullptr);
    static void submitScore(const rt::Value& value);

    static void reset();

protected:
    SocialNetworkBase() = default;
};
