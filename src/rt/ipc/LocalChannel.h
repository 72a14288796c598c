#pragma once
// A named channel between running instances of this application on one
// machine: a Unix-domain socket in the storage folder (a folder only the owner
// may enter). One instance holds a name and receives one-line messages; any
// instance sends to whoever holds it. Only peers running as the same user are
// heard or spoken to, so no other local process can reach a holder.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/core/Runtime.h"

namespace rt {

class LocalChannel {
public:
    enum class OpenResult { Opened, InUse, Failed };
    static constexpr size_t MAX_MESSAGE = 1024;
    static constexpr double CLIENT_TIMEOUT_MS = 2000;

    LocalChannel(Runtime& runtime, std::string name);
    ~LocalChannel();
    LocalChannel(const LocalChannel&) = delete;
    LocalChannel& operator=(const LocalChannel&) = delete;

    // Takes the name: Opened, InUse when a live instance holds it (a name left
    // behind by a dead one is taken over), Failed on any other error.
    OpenResult open();
    void close();
    bool isOpen() const { return listenFd_ >= 0; }
    const std::string& name() const { return name_; }
    const std::string& lastError() const { return error_; }

    // Called on the loop with each message received.
    void onMessage(std::function<void(const std::string&)> fn) { onMessage_ = std::move(fn); }

    // Sends one line to the holder of the name; false when nobody (of this user) holds it.
    static bool send(const std::string& name, const std::string& message);
    // The socket file of a name.
    static std::string pathFor(const std::string& name);

private:
    struct Client {
        int fd;
        double since;
        std::string buffer;
    };
    void poll();
    void closeClient(size_t i);

    Runtime& run_;
    std::string name_;
    std::string path_;
    std::string error_;
    int listenFd_ = -1;
    unsigned long long inode_ = 0;
    std::vector<Client> clients_;
    Subscription poller_;
    std::function<void(const std::string&)> onMessage_;
};

}  // namespace rt
