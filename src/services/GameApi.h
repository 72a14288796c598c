/*
 * Offers static request methods and the action strings to pass to them; each method ends in the
 * one private call, so offline handling and field completion are alike for all. The class keeps no
 * data that changes, so callers need no instance. A prefix such as GAME__ or SETUP__ tells a
 * reader which method to use, but the code does not check it: the method alone decides the address
 * and whether the key is added.
 */
#pragma once
// The game's HTTP API: three endpoint families under the setup server's base
// address, each a POST of a form whose field "action" names the operation.
// Game and general calls carry the user's auth key "ak"; setup calls do not.

#include <string>

#include "engine/transport/HttpCallback.h"
#include "rt/core/Value.h"

// Callbacks can run before the request method returns: with no connection and a known auth key,
// callback gets an empty object at once and error is not called. Callers need their own state
// ready first and must expect replies with missing fields.
class GameApi {
public:
    // Sends a game action; params (an object, or nothing) is completed in place.
    static void callGame(const std::string& action, rt::Value params = {}, HttpCallback callback = {},
                         HttpCallback error = {});
    // A caller that must identify the user here puts "ak" into params itself, as SocialNetwork
    // does when it changes or leaves a network.
    static void callSetup(const std::string& action, rt::Value params = {}, HttpCallback callback = {},
                          HttpCallback error = {});
    // Differs from callGame only in the address. An "ak" already in params is kept, but an
    // "action" there is overwritten by the argument.
    static void callGeneral(const std::string& action, rt::Value params = {}, HttpCallback callback = {},
                            HttpCallback error = {});
    // The calls the framework core makes through this API: an exception
    // report and the version check.
    static void sendException(rt::Value params, HttpCallback answer, HttpCallback failure);
    // Takes no failure handler, so the caller hears only through answer, which offline may get an
    // empty object.
    static void getClientVersions(HttpCallback answer);

    // Action names: what travels as "action".
    static constexpr const char* GAME__GET_2HOURS_BONUS = "get_2hours_bonus";
    // The strings mix underscores and capitals and are passed on exactly as written. Restyling
    // one, say to collectBonus3Hours, would name a different action.
    static constexpr const char* GAME__COLLECT_BONUS_3_HOURS = "collect_bonus_3_hours";
    // Word order differs from the collect action above, so neither string can be derived from the
    // other by swapping the verb.
    static constexpr const char* GAME__GET_3HOURS_BONUS = "get_3hours_bonus";
    static constexpr const char* GAME__COLLECT_BONUS_DAILY = "collect_bonus_daily";
    static constexpr const char* GAME__GET_DAILY_BONUS = "get_daily_bonus";
    // The constants are plain char pointers: == between two of them compares addresses, so compare
    // their text through std::string.
    static constexpr const char* GAME__BUY_BOOSTER_BY_COINS = "buyBoosterByCoins";
    static constexpr const char* GAME__OPENED_HELP = "openedHelp";
    // The spelling belongs to the value that is sent, so changing it here alone would change the
    // request.
    static constexpr const char* GAME__NEWS_READED = "newsReaded";
    static constexpr const char* GAME__DECORATIONS_VIEWED = "decorationsViewed";
    static constexpr const char* GAME__MAP_OPENED = "mapOpened";
    static constexpr const char* GAME__QA_NOTIFICATED = "qaNotificated";
    static constexpr const char* GAME__QA_LIKE_CLICKED = "qaLikeClicked";
    static constexpr const char* GAME__QA_CHECK = "qaCheck";
    static constexpr const char* GAME__CHANGE_SOUND_LEVEL = "changeSoundLevel";
    static constexpr const char* GAME__SAVE_INVITES = "saveInvites";
    static constexpr const char* GAME__CHECK_INVITE = "checkInvite";
    static constexpr const char* GAME__GET_INVITED_IDS = "getInvitedIds";
    static constexpr const char* GAME__GET_SHARE_AWARD = "getShareAward";
    static constexpr const char* GAME__CHECK_DEPOSIT = "checkDeposit";
    static constexpr const char* GAME__GET_USER_PROFILE = "getUserProfile";
    static constexpr const char* GAME__GET_USERS_STATUS = "getUsersStatus";
    static constexpr const char* GAME__SET_PROFILE_STATE = "setProfileState";
    static constexpr const char* GAME__SEND_LIKE_TO_USER = "sendLikeToUser";
    static constexpr const char* GAME__PROCESS_LINK_AWARD = "processLinkAward";
    static constexpr const char* GAME__USER_CONNECTION_LOST_CHECK = "userConnectionLostCheck";
    // Building the value from the name would give saveLastGaArea; the capitals GA are part of what
    // is sent.
    static constexpr const char* GAME__SAVE_LAST_GA_AREA = "saveLastGAArea";
    static constexpr const char* GAME__GET_INVITATION_LINK = "getInvitationLink";
    static constexpr const char* GAME__GET_HAPPY_BIRTHDAY_PROMO_BONUS = "getHappyBirthdayPromoBonus";
    static constexpr const char* GAME__GET_BONUS_FOR_CONNECT_FB = "getBonusForConnectFB";
    static constexpr const char* GAME__GET_BONUS_FOR_RATE_US = "getBonusForRateUs";
    static constexpr const char* GAME__GET_ACTIVE_SCENARIO = "getActiveScenario";
    // Separate from GAME__EMAIL_CONFIRM, whose value is email_confirm; the two are not
    // interchangeable.
    static constexpr const char* GAME__CONFIRM_EMAIL = "confirmEmail";
    static constexpr const char* GAME__SURVEY_PROMO = "surveyPromo";
    static constexpr const char* GAME__REWARDS_FIRST_BUY = "rewards_first_buy";
    static constexpr const char* GAME__EPISODE_SHOWED = "episodeShowed";
    static constexpr const char* GAME__GET_USER_EMAIL = "getUserEmail";
    static constexpr const char* GAME__UPDATE_USER_EMAIL = "updateUserEmail";
    static constexpr const char* GAME__GET_NEW_ACHIEVEMENTS = "getNewAchievements";
    static constexpr const char* GAME__GET_ACHIEVEMENTS = "getAchievements";
    static constexpr const char* GAME__GET_AWARD_FOR_ACHIEVEMENTS = "getAwardForAchievements";
    // Through callGame with no key known yet, "ak" is still set, to an empty string, and the
    // request goes on to Http::Request even offline, since the offline answer needs a known key.
    static constexpr const char* GAME__AUTH = "auth";
    static constexpr const char* GAME__BUY_PRODUCT_BY_COINS = "buyProductByCoins";
    static constexpr const char* GAME__BUY_DAUBER_BY_COINS = "buyDauberByCoins";
    static constexpr const char* GAME__SAVE_DAUBER_SETTINGS = "saveDauberSettings";
    static constexpr const char* GAME__BUY_COLLECTION_ITEM_BY_COINS = "buyCollectionItemByCoins";
    static constexpr const char* GAME__COLLECT_CREDITS_FOR_YOU = "collect_credits_for_you";
    static constexpr const char* GAME__CONVERT_CREDITS_TO_COINS = "convertCreditsToCoins";
    static constexpr const char* GAME__SET_CHAT_FONT = "setChatFont";
    static constexpr const char* GAME__SET_CHAT_SKIN = "setChatSkin";
    static constexpr const char* GAME__SET_CHAT_VISIBILITY = "setChatVisibility";
    static constexpr const char* GAME__SAVE_TUTORIAL_STATE = "saveTutorialState";
    static constexpr const char* GAME__SET_PATTERNS_STATE = "setPatternsState";
    static constexpr const char* GAME__SET_ASSISTANT_ENABLED = "setAssistantEnabled";
    static constexpr const char* GAME__BROKER_STATE = "brokerState";
    static constexpr const char* GAME__EXCHANGE_COLLECTION = "exchangeCollection";
    static constexpr const char* GAME__UPDATE_USERS_BROKER = "updateUsersBroker";
    static constexpr const char* GAME__GET_MESSAGES = "get_messages";
    static constexpr const char* GAME__SEND_MESSAGE = "send_message";
    static constexpr const char* GAME__HANDLE_MESSAGE = "handle_message";
    // One letter longer than the action above and a different request; a mix-up between them still
    // compiles.
    static constexpr const char* GAME__HANDLE_MESSAGES = "handle_messages";
    static constexpr const char* GAME__IGNORE_MESSAGE = "ignore_message";
    static constexpr const char* GAME__READ_MESSAGE = "read_message";
    static constexpr const char* GAME__LOAD_PROMOS = "loadPromos";
    static constexpr const char* GAME__PROMO_FOR_USER_SHOWED = "promoForUserShowed";
    static constexpr const char* GAME__PROMO_FOR_USER_COMPLETED = "promoForUserCompleted";
    static constexpr const char* GAME__PROMO_DONT_SHOW_AGAIN = "promoDontShowAgain";
    static constexpr const char* GAME__GET_CURRENT_CIRCULATION = "getCurrentCirculation";
    static constexpr const char* GAME__BUY_CARDS = "buyCards";
    static constexpr const char* GAME__OPEN_CARD = "openCard";
    static constexpr const char* GAME__FORCE_OPEN_CARDS_SHOW_REWARDS = "forceOpenCardsShowRewards";
    static constexpr const char* GAME__GET_MOTIVATIONS = "getMotivations";
    static constexpr const char* GAME__GET_FRIENDS_INFO = "getFriendsInfo";
    static constexpr const char* GAME__DEPOSIT_DATA = "depositData";
    static constexpr const char* GAME__EMAIL_CONFIRM = "email_confirm";
    static constexpr const char* GAME__RUNTIME_UPDATE_BONUS = "runtime_update_bonus";
    // Close to SETUP__GET_USER_DATA, but the value has an extra s and the prefix points to the
    // game address.
    static constexpr const char* GAME__GET_USERS_DATA = "getUsersData";
    // Like the two below, this is a value for "action" and not the name of a form field.
    static constexpr const char* GAME__PID = "pid";
    static constexpr const char* GAME__TIME = "time";
    static constexpr const char* GAME__TL = "tl";
    static constexpr const char* GAME__UPDATE_USER_DATA = "updateUserData";
    static constexpr const char* GAME__SAVE_RECLAM_IDS = "saveReclamIds";
    static constexpr const char* GAME__NOTIFICATION_VIEWED = "notificationViewed";
    static constexpr const char* GAME__SEND_MAILER = "sendMailer";
    static constexpr const char* GAME__LOAD_QUESTS = "loadQuests";
    static constexpr const char* GAME__START_QUESTS = "startQuests";
    static constexpr const char* GAME__CHECK_EXPIRE_QUESTS = "checkExpireQuests";
    static constexpr const char* GAME__COLLECT_QUESTS_REWARD = "collectQuestsReward";
    static constexpr const char* GAME__SHOW_QUESTS = "showQuests";
    static constexpr const char* GAME__SAVE_USER_QUESTS = "saveUserQuests";
    static constexpr const char* GAME__SKIP_GROUP_QUESTS = "skipGroupQuests";
    static constexpr const char* GAME__PROCESS_SPIN_RESULT = "processSpinResult";
    static constexpr const char* GAME__UNSEAL_MONEYBOX = "unsealMoneybox";
    static constexpr const char* GAME__SPIN_WHEEL = "spinWheel";
    // The figure 1 stands only in the value, so searching for the constant's name will not lead
    // from the sent text.
    static constexpr const char* GAME__GET_HOUR_BONUS = "get_1hour_bonus";
    static constexpr const char* GAME__PROCESS_WHEEL_RESULT = "processWheelResult";
    static constexpr const char* GAME__PROCESS_HOURLY_BONUS = "processHourlyBonus";
    static constexpr const char* GAME__PROCESS_TOURNAMENT_RESULT = "processTournamentResult";
    static constexpr const char* GAME__TOURNAMENT_AVATARS = "tournament_avatars";
    static constexpr const char* GAME__LOAD_TOURNAMENTS = "loadTournaments";
    static constexpr const char* GAME__COLLECT_TOURNAMENTS_REWARD = "collectTournamentsReward";
    // Used by getClientVersions with an empty parameter object, so "action" is the only field that
    // call adds.
    static constexpr const char* SETUP__GET_CLIENT_VERSIONS = "getClientVersions";
    static constexpr const char* SETUP__GET_GAME_DATA = "getGameData";
    static constexpr const char* SETUP__GET_USER_DATA = "getUserData";
    static constexpr const char* SETUP__LOAD_USER_AUTH_DATA = "loadUserAuthData";
    // For this action and the two below, SocialNetwork takes a reply without "success" as a failed
    // change.
    static constexpr const char* SETUP__DISCONNECT = "disconnect";
    static constexpr const char* SETUP__SET_ACTIVE_BALANCE = "setActiveBalance";
    static constexpr const char* SETUP__CHANGE_NETWORK = "changeNetwork";
    static constexpr const char* GENERAL__GRAPH_PROXY = "graphproxy";
    // Sent by sendException through callGeneral, so a report gets the current auth key unless its
    // params already hold one.
    static constexpr const char* GENERAL__EXCEPTION = "exception";
    // Here the value shares nothing with the constant's name; search for both when tracing a
    // request.
    static constexpr const char* GENERAL__SUPPORT = "helpscout";
    static constexpr const char* GENERAL__LT = "lt";

private:
    // addAuthKey is true for the game and general addresses and false for setup. A params that is
    // no object is replaced by an empty one before fields are set.
    static void call(const std::string& address, bool addAuthKey, const std::string& action, rt::Value params,
                     HttpCallback callback, HttpCallback error);
};
