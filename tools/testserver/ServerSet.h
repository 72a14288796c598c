#pragma once
// Every server of the player's road on one loopback port: the setup and game
// API, the game server's records of the players (spins), one broker, the time
// bonuses, the promotions, the daily wheel, statistics, the social network's
// Graph API, the mail box, the player's settings, the support inbox, the
// viral actions, the profile, the achievements, the leaderboards' prizes, the room chat and the static content.
// The end-to-end tests run it in process; `slots-testserver` runs it alone.
//
// The setup server's game configuration names this set's content server, so a
// build that downloads its start packs (the desktop) finds them here.
//
// Each device ("eid" of "loadUserAuthData") plays as its own guest, with a
// record of its own under its auth key (SpinResultServer's book): the first
// device the record the set started with, every other one a fresh record.
// With a PlayerRecords each player's record (balance, level, VIP values,
// money box, the bonuses' last collections, the store transactions credited,
// the mail sent, the notifications viewed, the tutorial state)
// is read back when the player first comes (the own one at start) and written
// after each change, and the devices' keys are kept in players/guests.json;
// without, they live in memory.

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "rt/core/Value.h"
#include "testserver/AchievementsServer.h"
#include "testserver/AlbumServer.h"
#include "testserver/BillingServer.h"
#include "testserver/BonusServer.h"
#include "testserver/BrokerServer.h"
#include "testserver/ChatServer.h"
#include "testserver/ContentServer.h"
#include "testserver/GameApiServer.h"
#include "testserver/GraphServer.h"
#include "testserver/LeaderboardServer.h"
#include "testserver/MailServer.h"
#include "testserver/PatternsServer.h"
#include "testserver/PlayerRecords.h"
#include "testserver/ProfileServer.h"
#include "testserver/PromoServer.h"
#include "testserver/SettingsServer.h"
#include "testserver/SetupServer.h"
#include "testserver/SpinResultServer.h"
#include "testserver/StatisticServer.h"
#include "testserver/SupportServer.h"
#include "testserver/SurveyServer.h"
#include "testserver/TestServer.h"
#include "testserver/ViralServer.h"
#include "testserver/WheelServer.h"

namespace testserver {

class ServerSet {
public:
    static constexpr const char* DEFAULT_SALT = "slots-testserver";
    static constexpr const char* CONTENT_PREFIX = "/content";

    struct Options {
        std::string fixturesDir = GameApiServer::defaultFixturesDir();
        std::string contentDir;            // served at /content/; empty: no content server
        std::string salt = DEFAULT_SALT;   // the statistics' signatures
        PlayerRecords* records = nullptr;  // must outlive the set; null: records in memory
    };

    explicit ServerSet(Options options);
    ServerSet() : ServerSet(Options{}) {}
    // Stops the server before its parts go, so no answer runs into a part destroyed.
    ~ServerSet();
    ServerSet(const ServerSet&) = delete;
    ServerSet& operator=(const ServerSet&) = delete;

    // Listens on 127.0.0.1 (port 0: a free one).
    bool start(int port = 0);
    void stop();
    // The deployment file's JSON that points the program at this set.
    std::string deployment() const;

    // The key the own player's record is kept under (the authorisation's auth key).
    std::string playerKey() const;
    // The auth key of the device `eid`'s guest (the own key for the first device and for none).
    std::string guestOf(const std::string& eid);
    // The devices met and their guests' keys (device id -> auth key).
    std::map<std::string, std::string> guests();
    static rt::Value recordOf(const PlayerBook::Account& account);
    // A stored record taken whole, or not at all (`why` says what is wrong).
    static bool readRecord(const rt::Value& record, PlayerBook::Account& account, std::string& why);

    TestServer server;
    GameApiServer api;
    SpinResultServer spins;
    BillingServer billing;
    SetupServer setup;
    BrokerServer broker;
    BonusServer bonuses;
    PromoServer promos;
    WheelServer wheel;
    StatisticServer statistics;
    GraphServer graph;
    MailServer mail;
    SettingsServer settings;
    PatternsServer patterns;
    SupportServer support;
    ViralServer viral;
    ProfileServer profile;
    AlbumServer album;
    AchievementsServer achievements;
    LeaderboardServer leaderboards;
    SurveyServer survey;
    ChatServer chat;
    std::unique_ptr<ContentServer> content;

    // Messages every player finds in the mail box: the current one now, and
    // each new device's guest when it first comes.
    void welcomeWithMail(std::vector<rt::Value> messages);

    // The tutorial state "saveTutorialState" last kept for a player (its JSON
    // text; empty before any; `key` empty: the own player).
    std::string tutorialState(const std::string& key = "") const;

    // The tournament panel's avatars: the content server's own pictures.
    static constexpr int AVATARS = 4;
    static std::string avatarPath(int n);

private:
    std::optional<PlayerBook::Account> load(const std::string& key);
    void save(const std::string& key);
    // The authorisation key of a new device's guest.
    static std::string guestKey(const std::string& eid);
    // Reads players/guests.json once; under guests_mu_.
    void loadGuests();
    static bool readMailAndTutorial(const rt::Value& record, PlayerBook::Account& account, std::string& why);
    // The players that "getUsersData" asks for, one entry each.
    rt::Value usersData(const std::string& ids) const;

    std::string salt_;
    PlayerRecords* records_;
    std::mutex saving_;
    // One write at a time per record, so each holds at least what the one before it held.
    std::map<std::string, std::shared_ptr<std::mutex>> savingByKey_;
    std::mutex guests_mu_;
    bool guestsLoaded_ = false;
    std::map<std::string, std::string> guests_;  // device id -> auth key
    std::vector<rt::Value> welcomeMail_;
};

}  // namespace testserver
