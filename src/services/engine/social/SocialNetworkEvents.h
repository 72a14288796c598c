/*
 * Names the social layer's events as compile-time constants, so senders and listeners share one
 * spelling instead of repeating literals. A sender hands a constant to the event dispatcher, as
 * SocialNetworkPool and SocialNetworkUtils do with EXTERNAL_USERS_DATA_LOADED. The class holds no
 * state and has no methods; ALL gathers the same constants for code that must walk through them. A
 * new event therefore needs two edits here, its constant and its entry in ALL.
 */
#pragma once
// The social events of the global bus: each name is "SocialNetworkEvents::"
// and the constant's name.

#include <array>
#include <string_view>

// The views point at string literals, which live as long as the program, so a view may be stored
// without copying its text. Static constexpr members are implicitly inline, so no source file has
// to define them. The class prefix inside the texts keeps short names such as SHARED from
// colliding with another class's event on the same bus.
class SocialNetworkEvents {
public:
    static constexpr std::string_view EXTERNAL_USER_ID_RECEIVED = "SocialNetworkEvents::EXTERNAL_USER_ID_RECEIVED";
    static constexpr std::string_view EXTERNAL_USER_ID_RECEIVING_FAILED =
        "SocialNetworkEvents::EXTERNAL_USER_ID_RECEIVING_FAILED";
    // One letter apart from EXTERNAL_USERS_DATA_LOADED below. Both compile wherever an event name
    // is expected, so the compiler does not catch a mix-up.
    static constexpr std::string_view EXTERNAL_USER_DATA_LOADED = "SocialNetworkEvents::EXTERNAL_USER_DATA_LOADED";
    static constexpr std::string_view EXTERNAL_FRIENDS_DATA_LOADED =
        "SocialNetworkEvents::EXTERNAL_FRIENDS_DATA_LOADED";
    static constexpr std::string_view EXTERNAL_FRIENDS_DATA_LOAD_FAILED =
        "SocialNetworkEvents::EXTERNAL_FRIENDS_DATA_LOAD_FAILED";
    static constexpr std::string_view EXTERNAL_FRIENDS_DATA_READY = "SocialNetworkEvents::EXTERNAL_FRIENDS_DATA_READY";
    // Differs from the event above in its first word alone, yet is a separate name: a listener
    // that wants both has to subscribe to both.
    static constexpr std::string_view INTERNAL_FRIENDS_DATA_READY = "SocialNetworkEvents::INTERNAL_FRIENDS_DATA_READY";
    // Stands for a batch, not a single player. SocialNetworkUtils sends it after merging a reply
    // with at least one player, SocialNetworkPool when a batch has nothing left to fetch. One
    // batch can raise it twice, so listeners must tolerate repeats.
    static constexpr std::string_view EXTERNAL_USERS_DATA_LOADED = "SocialNetworkEvents::EXTERNAL_USERS_DATA_LOADED";
    static constexpr std::string_view EXTERNAL_BALANCE_LOADED = "SocialNetworkEvents::EXTERNAL_BALANCE_LOADED";
    static constexpr std::string_view APP_REQUESTS_SUCCESS = "SocialNetworkEvents::APP_REQUESTS_SUCCESS";
    static constexpr std::string_view APP_REQUESTS_FAIL = "SocialNetworkEvents::APP_REQUESTS_FAIL";
    static constexpr std::string_view PUBLISH_STORY_SUCCESS = "SocialNetworkEvents::PUBLISH_STORY_SUCCESS";
    static constexpr std::string_view PUBLISH_STORY_FAIL = "SocialNetworkEvents::PUBLISH_STORY_FAIL";
    static constexpr std::string_view FEED_SUCCESS = "SocialNetworkEvents::FEED_SUCCESS";
    static constexpr std::string_view FEED_FAIL = "SocialNetworkEvents::FEED_FAIL";
    static constexpr std::string_view FRIENDS_INVITE_DONE = "SocialNetworkEvents::FRIENDS_INVITE_DONE";
    static constexpr std::string_view FORCE_LOGIN = "SocialNetworkEvents::FORCE_LOGIN";
    static constexpr std::string_view DISCONNECTED = "SocialNetworkEvents::DISCONNECTED";
    static constexpr std::string_view LOGGED_OUT = "SocialNetworkEvents::LOGGED_OUT";
    static constexpr std::string_view LOGIN_FAILED = "SocialNetworkEvents::LOGIN_FAILED";
    static constexpr std::string_view SOCIAL_NETWORK_CHANGED = "SocialNetworkEvents::SOCIAL_NETWORK_CHANGED";
    static constexpr std::string_view SOCIAL_NETWORK_NOT_CHANGED = "SocialNetworkEvents::SOCIAL_NETWORK_NOT_CHANGED";
    static constexpr std::string_view SOCIAL_NETWORK_CHOOSE_BALANCE =
        "SocialNetworkEvents::SOCIAL_NETWORK_CHOOSE_BALANCE";
    static constexpr std::string_view UPLOAD_PHOTO_TO_ALBUM_SUCCESS =
        "SocialNetworkEvents::UPLOAD_PHOTO_TO_ALBUM_SUCCESS";
    static constexpr std::string_view UPLOAD_PHOTO_TO_ALBUM_FAIL = "SocialNetworkEvents::UPLOAD_PHOTO_TO_ALBUM_FAIL";
    static constexpr std::string_view GET_ALBUMS_LIST_SUCCESS = "SocialNetworkEvents::GET_ALBUMS_LIST_SUCCESS";
    static constexpr std::string_view GET_ALBUMS_LIST_FAIL = "SocialNetworkEvents::GET_ALBUMS_LIST_FAIL";
    static constexpr std::string_view ALBUM_CREATE_SUCCESS = "SocialNetworkEvents::ALBUM_CREATE_SUCCESS";
    static constexpr std::string_view ALBUM_CREATE_FAIL = "SocialNetworkEvents::ALBUM_CREATE_FAIL";
    static constexpr std::string_view UPDATE_STATUS_ONLINE = "SocialNetworkEvents::UPDATE_STATUS_ONLINE";
    static constexpr std::string_view CLOSE_MAIL_BLOCK = "SocialNetworkEvents::CLOSE_MAIL_BLOCK";
    static constexpr std::string_view SHARED = "SocialNetworkEvents::SHARED";
    static constexpr std::string_view NEED_TO_SHOW_UPGRADE_CONNECT_TO_SOCIAL_NETWORK =
        "SocialNetworkEvents::NEED_TO_SHOW_UPGRADE_CONNECT_TO_SOCIAL_NETWORK";
    static constexpr std::string_view NEED_TO_SHOW_CONNECT_TO_SOCIAL_NETWORK =
        "SocialNetworkEvents::NEED_TO_SHOW_CONNECT_TO_SOCIAL_NETWORK";
    static constexpr std::string_view ON_CONNECT_TO_FACEBOOK_CLICKED =
        "SocialNetworkEvents::ON_CONNECT_TO_FACEBOOK_CLICKED";
    static constexpr std::string_view FACEBOOK_IS_ELIGIBLE_PROMO_LOADED =
        "SocialNetworkEvents::FACEBOOK_IS_ELIGIBLE_PROMO_LOADED";
    static constexpr std::string_view NEED_TO_RELOGIN = "SocialNetworkEvents::NEED_TO_RELOGIN";
    static constexpr std::string_view PERMISSIONS_UPDATED = "SocialNetworkEvents::PERMISSIONS_UPDATED";

    // The size is written out and must follow the list. One constant more than 38 does not
    // compile, while one fewer compiles and leaves an empty view at the end, which a loop over ALL
    // would take for an event name. The entries keep the order of the declarations above, which
    // makes a missing one easier to spot.
    static constexpr std::array<std::string_view, 38> ALL{
        EXTERNAL_USER_ID_RECEIVED,
        EXTERNAL_USER_ID_RECEIVING_FAILED,
        EXTERNAL_USER_DATA_LOADED,
        EXTERNAL_FRIENDS_DATA_LOADED,
        EXTERNAL_FRIENDS_DATA_LOAD_FAILED,
        EXTERNAL_FRIENDS_DATA_READY,
        INTERNAL_FRIENDS_DATA_READY,
        EXTERNAL_USERS_DATA_LOADED,
        EXTERNAL_BALANCE_LOADED,
        APP_REQUESTS_SUCCESS,
        APP_REQUESTS_FAIL,
        PUBLISH_STORY_SUCCESS,
        PUBLISH_STORY_FAIL,
        FEED_SUCCESS,
        FEED_FAIL,
        FRIENDS_INVITE_DONE,
        FORCE_LOGIN,
        DISCONNECTED,
        LOGGED_OUT,
        LOGIN_FAILED,
        SOCIAL_NETWORK_CHANGED,
        SOCIAL_NETWORK_NOT_CHANGED,
        SOCIAL_NETWORK_CHOOSE_BALANCE,
        UPLOAD_PHOTO_TO_ALBUM_SUCCESS,
        UPLOAD_PHOTO_TO_ALBUM_FAIL,
        GET_ALBUMS_LIST_SUCCESS,
        GET_ALBUMS_LIST_FAIL,
        ALBUM_CREATE_SUCCESS,
        ALBUM_CREATE_FAIL,
        UPDATE_STATUS_ONLINE,
        CLOSE_MAIL_BLOCK,
        SHARED,
        NEED_TO_SHOW_UPGRADE_CONNECT_TO_SOCIAL_NETWORK,
        NEED_TO_SHOW_CONNECT_TO_SOCIAL_NETWORK,
        ON_CONNECT_TO_FACEBOOK_CLICKED,
        FACEBOOK_IS_ELIGIBLE_PROMO_LOADED,
        NEED_TO_RELOGIN,
        PERMISSIONS_UPDATED,
    };
};
