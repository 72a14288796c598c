#pragma once
// The player's settings on a GameApiServer's game endpoint:
//
//   changeSoundLevel     {result: true}; the "level" text is kept, newest last
//   setAssistantEnabled  {state: <the asked state>}, or {result: true} without
//                        "state" once told withoutState
//
// Answers are AMF 3, the form the game server answers in.

#include <mutex>
#include <string>
#include <vector>

#include "testserver/GameApiServer.h"

namespace testserver {

class SettingsServer {
public:
    // Registers the handlers; `api` must outlive this object's use by the server.
    explicit SettingsServer(GameApiServer& api);

    std::vector<std::string> soundLevels() const;
    std::vector<std::string> assistantStates() const;
    void withoutState(bool on);

private:
    mutable std::mutex mu_;
    std::vector<std::string> levels_, states_;
    bool withoutState_ = false;
};

}  // namespace testserver
