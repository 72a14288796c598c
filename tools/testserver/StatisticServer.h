#pragma once
// The statistics server on a TestServer: each POST names its event method as
// the bare first query item and carries the payload in the form field "cmpd"
// (base64 of zlib-compressed JSON). The server decodes it, takes "sig" out,
// puts the method back in and recomputes the signature with the deployment's
// salt; every request is kept as a row, verified or not, for tests to read
// (the older half goes once there are more than KEPT_ROWS).

#include <mutex>
#include <string>
#include <vector>

#include "rt/core/Value.h"
#include "testserver/TestServer.h"

namespace testserver {

class StatisticServer {
public:
    static constexpr const char* PATH = "/stat_slot_orlimeth_gp/qveue.php";
    static constexpr size_t KEPT_ROWS = 8192;

    struct Row {
        std::string method;  // from the address
        rt::Value payload;   // as decoded, "sig" included; null when it did not decode
        std::string sig;
        bool verified = false;
        std::string error;  // why it was refused; empty when verified
        std::string e;      // the form field "e"
    };

    StatisticServer(TestServer& server, std::string salt, std::string path = PATH);
    // Waits for a request still being answered: the server outlives this object.
    ~StatisticServer();
    StatisticServer(const StatisticServer&) = delete;
    StatisticServer& operator=(const StatisticServer&) = delete;

    // The endpoint's full address.
    std::string url() const;
    std::vector<Row> rows() const;
    // Rows of one method, oldest first.
    std::vector<Row> rows(const std::string& method) const;

    // The signature as the server checks it: MD5 of the key=value texts of
    // the payload (method included, sig left out) in UTF-16 order, then the salt.
    static std::string sign(const rt::Value& payload, const std::string& salt);

private:
    Reply handle(const httplib::Request& req);
    void keep(const Row& row);

    TestServer& server_;
    std::string salt_, path_;
    mutable std::mutex mu_;
    std::vector<Row> rows_;
};

}  // namespace testserver
