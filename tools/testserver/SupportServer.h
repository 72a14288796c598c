#pragma once
// The operators' support inbox on a GameApiServer's general endpoint:
//
//   helpscout   decodes "p" (standard Base64 of zlib data of a JSON text) and
//               keeps the last KEPT_REPORTS reports, newest last; answers
//               {result: true}, or as told: an object with "error", or the
//               empty text
//
// A report that does not decode is kept as a null value; one that would
// unpack past MAX_REPORT_BYTES is not unpacked further, kept as null and
// answered {error: {code: "413"}}.

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "rt/core/Value.h"
#include "testserver/GameApiServer.h"

namespace testserver {

class SupportServer {
public:
    enum class Answer { Success, Error, Empty };
    static constexpr size_t MAX_REPORT_BYTES = size_t{8} << 20;
    static constexpr size_t KEPT_REPORTS = 256;
    static constexpr const char* TOO_LARGE = "413";

    // Registers the handler; `api` must outlive this object's use by the server.
    explicit SupportServer(GameApiServer& api);

    std::vector<rt::Value> reports() const;
    // The raw "p" texts as they came.
    std::vector<std::string> rawReports() const;
    void answerWith(Answer a);

    static rt::Value decode(const std::string& p);
    // `tooLarge` tells a report that would unpack past MAX_REPORT_BYTES.
    static rt::Value decode(const std::string& p, bool& tooLarge);

private:
    mutable std::mutex mu_;
    std::deque<rt::Value> reports_;
    std::deque<std::string> raw_;
    Answer answer_ = Answer::Success;
};

}  // namespace testserver
