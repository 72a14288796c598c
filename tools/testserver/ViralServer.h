#pragma once
// The game server's viral actions on a GameApiServer. Answers are AMF 3.
//
//   pid            a tracking id for "messageCode": "pid-<messageCode>-<n>", n counting from 1
//   getShareAward  {result: true}; the "shareType" kept for a look
//   saveInvites    {result: true}; "eid" and the ids of "uids" (joined with ",") kept for a look
//
// A spoiled answer (fail, drop, delay) is GameApiServer::fault.

#include <mutex>
#include <string>
#include <vector>

#include "testserver/GameApiServer.h"

namespace testserver {

class ViralServer {
public:
    // Registers the handlers; `api` must outlive this object's use by the server.
    explicit ViralServer(GameApiServer& api);

    struct Invites {
        std::string eid;
        std::vector<std::string> uids;
    };
    std::vector<std::string> shareAwards() const;
    std::vector<Invites> invites() const;

private:
    mutable std::mutex mu_;
    int pids_ = 0;
    std::vector<std::string> awards_;
    std::vector<Invites> invites_;
};

}  // namespace testserver
