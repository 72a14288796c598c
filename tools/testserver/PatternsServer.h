#pragma once
// The player's patterns preference on a GameApiServer's game endpoint:
//
//   setPatternsState  {state: <the asked state as a number>}, or an answer
//                     told with answerWith (one without "state", a text "1")
//
// Answers are AMF 3, the form the game server answers in.

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "rt/core/Value.h"
#include "testserver/GameApiServer.h"

namespace testserver {

class PatternsServer {
public:
    // Registers the handler; `api` must outlive this object's use by the server.
    explicit PatternsServer(GameApiServer& api);

    // The "state" of each request, oldest first.
    std::vector<std::string> states() const;
    // The next answers are this record instead of the echo (none: echo again).
    void answerWith(std::optional<rt::Value> answer);

private:
    mutable std::mutex mu_;
    std::vector<std::string> states_;
    std::optional<rt::Value> answer_;
};

}  // namespace testserver
