#pragma once
// The operators' support inbox on a GameApiServer's general endpoint:
//
//   helpscout   decodes "p" (standard Base64 of zlib data of a JSON text) and
//               keeps every report, newest last; answers {result: true}, or
//               as told: an object with "error", or the empty text
//
// A report that does not decode is kept as a null value.

#include <mutex>
#include <string>
#include <vector>

#include "rt/core/Value.h"
#include "testserver/GameApiServer.h"

namespace testserver {

class SupportServer {
public:
    enum class Answer { Success, Error, Empty };

    // Registers the handler; `api` must outlive this object's use by the server.
    explicit SupportServer(GameApiServer& api);

    std::vector<rt::Value> reports() const;
    // The raw "p" texts as they came.
    std::vector<std::string> rawReports() const;
    void answerWith(Answer a);

    static rt::Value decode(const std::string& p);

private:
    mutable std::mutex mu_;
    std::vector<rt::Value> reports_;
    std::vector<std::string> raw_;
    Answer answer_ = Answer::Success;
};

}  // namespace testserver
