#pragma once
// Only one running instance may talk to the servers for a device. Each
// instance takes a named local channel ("PNAME" followed by "UDID"); the one
// that starts later tells the holder to block itself, then takes the channel.
// check() ends with "complete" on the checker, at once or after retries.

#include <memory>
#include <string>

#include "rt/core/Runtime.h"
#include "rt/event/EventDispatcher.h"

namespace rt {
class LocalChannel;
}

class DoubleSessionChecker : public rt::EventDispatcher {
public:
    static constexpr int MAX_ATTEMPTS = 30;
    static constexpr double RETRY_MS = 100;
    static constexpr const char* BLOCK_APP = "blockApp";

    DoubleSessionChecker();
    ~DoubleSessionChecker() override;

    // One attempt to take the channel.
    void check();
    // What another instance calls over the channel: stop talking to the servers.
    void blockApp();

    const std::string& receiverName() const { return _recieverName; }
    int attempts() const { return _recieverAttemptsCounter; }
    bool holdsChannel() const;

protected:
    void callBlockApp();
    void ready();

private:
    std::string _recieverName;
    std::unique_ptr<rt::LocalChannel> _reciever;
    int _recieverAttemptsCounter = 0;
    rt::Runtime* run_ = nullptr;
    // This checker's pending retry (one at a time).
    rt::TimerId _checkReceiverTimeout = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
