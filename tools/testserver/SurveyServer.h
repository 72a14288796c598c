#pragma once
// The purchase survey's inbox on a GameApiServer's game endpoint:
//
//   surveyPromo   decodes "p" (standard Base64 of zlib data of a JSON text)
//                 and keeps every report, newest last; answers true
//
// A report that does not decode is kept as a null value.

#include <mutex>
#include <vector>

#include "rt/core/Value.h"
#include "testserver/GameApiServer.h"

namespace testserver {

class SurveyServer {
public:
    // Registers the handler; `api` must outlive this object's use by the server.
    explicit SurveyServer(GameApiServer& api);

    std::vector<rt::Value> reports() const;

private:
    mutable std::mutex mu_;
    std::vector<rt::Value> reports_;
};

}  // namespace testserver
