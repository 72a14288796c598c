#pragma once
// The social network's processor on the web and in standalone builds: the
// player's tokens, the login through the host page's social SDK (`FacebookJS`),
// permissions, the own id and profile, friends, other players, the incoming
// request check, and the viral and publishing operations, as Graph requests
// (`GraphApiCall`) or page dialogs. The phone processor extends it.
//
// The tokens travel only to the game's server and the Graph API: they are
// never logged or put into a report. The exchange of the short-lived token
// for a long-lived one is tried at most TOKEN_EXCHANGE_LIMIT times in one
// login; then the login fails with "SocialNetworkEvents::EXTERNAL_USER_ID_RECEIVING_FAILED"
// and "SocialNetworkEvents::LOGIN_FAILED".

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/social/SNProcessor.h"
#include "rt/core/Value.h"

class GraphApiCall;
class User;

class SNProcessorFB : public SNProcessor, public std::enable_shared_from_this<SNProcessorFB> {
protected:
    // Only getInstance makes one.
    struct Key {};

public:
    static constexpr std::array<std::string_view, 4> FB_PUBLISH_PERMISSIONS{"create_event", "manage_notifications",
                                                                            "publish_actions", "rsvp_event"};
    static constexpr int TOKEN_EXCHANGE_LIMIT = 3;
    // Pages of one friends or invitable-friends walk: the network's 5000
    // friends at 5 a page. A walk also ends at a next page it asked for before.
    static constexpr int FRIEND_PAGES_LIMIT = 1000;

    static std::shared_ptr<SNProcessorFB> getInstance();
    static void reset();
    explicit SNProcessorFB(Key);
    ~SNProcessorFB() override;

    static inline std::string SHORT_ACCESS_TOKEN;
    static inline std::string LONG_ACCESS_TOKEN;
    // The token every Graph request carries.
    virtual std::string ACCESS_TOKEN() const;
    static std::string GRAPH_API_URL();
    static bool USE_GRAPH_PROXY();

    // "7/4/1990" -> "1990-07-04"; fewer than three parts give "".
    static std::string convertDOB(const std::string& dob);
    // A `ViralResponse`: {status, receivers, requestId}.
    static rt::Value viralResponse(const std::string& status, const rt::Value& receivers = nullptr,
                                   const rt::Value& requestId = "");

    void relogin() override;
    void getUserId() override;
    void getUserIdHandler(const rt::Value& reply) override;
    void loadInfo() override;
    void loadFriendsList(bool force = false) override;
    void loadExternalUsersData(const rt::Value& ids) override;
    void requestPermission(const rt::Value& permission) override;
    void checkInvitor();

    // Publishing.
    void invite(const rt::Value& userIds, const rt::Value& viralObject, const rt::Value& tokens,
                unsigned callId) override;
    void feed(const rt::Value& viralObject, const rt::Value& tokens, const rt::Value& actions,
              const rt::Value& externalIDClean, unsigned callId) override;
    void onFeed(const rt::Value& reply, unsigned callId = 0);
    void onFeed2(const rt::Value& data, const rt::Value& reply, unsigned callId = 0);
    void appRequest(const rt::Value& userIds, const rt::Value& excludedUserIds, const rt::Value& viralObject,
                    const rt::Value& tokens, const rt::Value& actions, unsigned callId) override;
    void publishStory(const rt::Value& action, const rt::Value& type, const rt::Value& subtype,
                      const rt::Value& explicitShare, unsigned callId) override;
    void share(const rt::Value& link) override;
    void sendAppEvent(const rt::Value& eventName, const rt::Value& valueToSum, const rt::Value& parameters) override;
    void sendAppEvent(const rt::Value& eventName, const rt::Value& valueToSum, const rt::Value& parameters,
                      std::function<void(const rt::Value&, const rt::Value&)> callback);
    void submitScore(const rt::Value& value) override;
    void getAlbumsList() override;
    void createAlbum(const rt::Value& albumName) override;
    // data: {bitmap: {width, height, pixels (RGBA bytes)}, message}.
    void uploadPhotoToAlbum(const rt::Value& albumID, const rt::Value& data) override;
    void uploadErrorHandler(const rt::Value& failure);
    // The page callback "exportScreenshot": the blurred picture of both layers as base64 JPEG.
    static std::string exportScreenshot();

    // The exchange attempts of the current login (tests).
    int tokenExchanges() const { return tokenExchanges_; }

protected:
    // The ids of a list, or of a comma-separated text (empty parts kept); none for anything else.
    static std::vector<std::string> idList(const rt::Value& ids);

    // The one processor of kind T, made and initialized at the first call.
    template <class T>
    static std::shared_ptr<T> instanceOf() {
        auto& p = slotOf<T>();
        if (!p) {
            p = std::make_shared<T>(Key{});
            static_cast<SNProcessorFB&>(*p).initialize();
        }
        return p;
    }
    template <class T>
    static std::shared_ptr<T>& slotOf() {
        static std::shared_ptr<T> p;
        return p;
    }

    virtual void initialize();
    virtual void getLongAccessToken();
    virtual void loadPermissions();
    virtual void onPermissionsLoaded(const rt::Value& response, const rt::Value& params = nullptr);
    virtual void loadInfoHandler(const rt::Value& reply);
    void proxyConnectErrorHandler(const rt::Value& failure = nullptr);
    void processAfterConnectFunction();

    void getLoginStatus();
    void onLoginStatus(const rt::Value& data, const rt::Value& answer);
    void onLongAccessToken(const rt::Value& answer);
    // A feed answer: success with the post's id, else a failure reported as from `from`.
    void feedAnswered(const rt::Value& reply, const char* from, unsigned callId);
    // A Graph call with the token and the proxy choice set; callbacks hold this processor weakly.
    std::shared_ptr<GraphApiCall> graph(const std::string& path, const rt::Value& params, const std::string& debugName,
                                        std::function<void(SNProcessorFB&, const rt::Value&)> onReply);
    void loadPhoto(const std::string& uid);
    void loadUserPaymentMobilePricepoints();
    void loadUserPromo();
    // One walk through the pages of a list: the parameters of every page asked for.
    struct PageWalk {
        std::set<std::string> cursors;
        int pages = 0;
    };
    // Whether a walk asks for the page of these parameters; a page asked for
    // before or one past FRIEND_PAGES_LIMIT ends it, with a log line.
    static bool followPage(PageWalk& walk, const rt::Value& params, const char* list);
    void loadFriendsPage(const rt::Value& params);
    void onInAppFriendsLoaded(const rt::Value& reply);
    void loadInvitableFriends(const rt::Value& params);
    void onInvitableFriendsLoaded(const rt::Value& reply);
    void loadExternalUsersDataHandle(const std::shared_ptr<User>& user, const rt::Value& reply);
    // The profile fields of a reply on a player (own profile and other players).
    void applyProfile(User& user, const rt::Value& reply);

    bool mobile_ = false;
    int tokenExchanges_ = 0;
    EventToken reloginToken_;
    PageWalk friendsWalk_, invitableWalk_;
};
