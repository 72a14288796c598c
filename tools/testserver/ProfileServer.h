#pragma once
// The game server's side of the profile on a GameApiServer, answered in
// AMF 3 like the game server:
//
//   getUserProfile   the record a test put under "eid" (likes, online state, hall, room as put);
//                    false for an id it does not know
//   sendLikeToUser   true for a known "externalID", whose record then counts one more like
//                    ("likes": {likesCount, updated}); false for an unknown one
//   setProfileState  the state it is sent (a number), kept per auth key
//   updateUserData   {} ; the records decoded from "p" (base64 of zlib JSON) are kept per auth key
//
// A transport failure is GameApiServer::fault; another answer GameApiServer::answer.

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "rt/core/Value.h"
#include "testserver/GameApiServer.h"

namespace testserver {

class ProfileServer {
public:
    static constexpr const char* GET_USER_PROFILE = "getUserProfile";
    static constexpr const char* SET_PROFILE_STATE = "setProfileState";
    static constexpr const char* UPDATE_USER_DATA = "updateUserData";
    static constexpr const char* SEND_LIKE_TO_USER = "sendLikeToUser";

    explicit ProfileServer(GameApiServer& api);

    // The record "getUserProfile" answers for an external id.
    void put(const std::string& eid, const rt::Value& record);
    // The ids liked, in order, for an auth key.
    std::vector<std::string> likes(const std::string& authKey) const;
    // The states set, in order, for an auth key.
    std::vector<int> states(const std::string& authKey) const;
    // The decoded "updateUserData" records (external id -> fields), in order; null for one that did not decode.
    std::vector<rt::Value> updates(const std::string& authKey) const;

private:
    std::string answer(const std::string& action, const httplib::Request& req);

    mutable std::mutex mu_;
    std::map<std::string, rt::Value> profiles_;
    std::map<std::string, std::vector<int>> states_;
    std::map<std::string, std::vector<std::string>> likes_;
    std::map<std::string, std::vector<rt::Value>> updates_;
};

}  // namespace testserver
