#pragma once
// The players' records of a test server kept in a folder, one JSON file a
// player under players/, each written whole through a temporary file and a
// rename. A record that does not read back is renamed aside (".unreadable")
// with a log line, so the player starts afresh and the bytes stay for a look.
//
// One server at a time keeps a folder: it holds a lock on server.lock and
// writes server.json (the deployment that names it, and its process id); a
// second server finds the lock taken and reads that file instead.

#include <functional>
#include <optional>
#include <string>

#include "rt/core/Value.h"

namespace testserver {

class PlayerRecords {
public:
    using Log = std::function<void(const std::string&)>;

    // `log` hears what is set aside; null: standard error.
    explicit PlayerRecords(std::string dir, Log log = nullptr);
    ~PlayerRecords();
    PlayerRecords(const PlayerRecords&) = delete;
    PlayerRecords& operator=(const PlayerRecords&) = delete;

    const std::string& dir() const { return dir_; }
    std::string pathOf(const std::string& player) const;

    // The record of a player as stored, when it parses as a JSON object and
    // `accept` takes it whole; otherwise nullopt, and a file that was there is
    // set aside. Without `setAside` nothing is moved (a look from outside).
    std::optional<rt::Value> load(const std::string& player,
                                  const std::function<bool(const rt::Value&, std::string& why)>& accept,
                                  bool setAside = true);
    bool save(const std::string& player, const rt::Value& record);

    // Takes the folder for this process; false when another process holds it.
    bool claim();
    bool claimed() const { return lockFd_ >= 0; }
    // Names the running server (server.json); taken back by release().
    bool announce(const std::string& deployment);
    // The running holder's server.json, waiting up to `waitMs` for it to be written.
    std::optional<rt::Value> holder(int waitMs = 0) const;
    void release();

private:
    std::string aside(const std::string& path) const;

    std::string dir_;
    Log log_;
    int lockFd_ = -1;
    bool announced_ = false;
};

}  // namespace testserver
