/*
 * Claims a local channel whose name is shared by the instances of one device, so that a later
 * instance finds it in use and can displace the holder. While the name is taken, check() arms a
 * retry and sends BLOCK_APP; the holder's blockApp() then closes its channel and blocks Http.
 * Every other path of check() ends in ready(), possibly within the call itself, so a listener for
 * COMPLETE has to be added beforehand.
 */
#include "engine/transport/DoubleSessionChecker.h"

#include "engine/debug/Debug.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/transport/Http.h"
#include "model/common/Settings.h"
#include "rt/ipc/LocalChannel.h"

DoubleSessionChecker::DoubleSessionChecker()
    : _recieverName(Settings::PNAME() + Settings::UDID()), run_(&rt::Runtime::current()) {
    _reciever = std::make_unique<rt::LocalChannel>(*run_, _recieverName);
    _reciever->onMessage([this](const std::string& message) {
        if (message == BLOCK_APP) blockApp();
    });
}

DoubleSessionChecker::~DoubleSessionChecker() {
    *alive_ = false;
    if (_checkReceiverTimeout) run_->clearTimer(_checkReceiverTimeout);
    _checkReceiverTimeout = 0;
}

bool DoubleSessionChecker::holdsChannel() const { return _reciever && _reciever->isOpen(); }

void DoubleSessionChecker::check() {
    ++_recieverAttemptsCounter;
    if (_checkReceiverTimeout) run_->clearTimer(_checkReceiverTimeout);
    _checkReceiverTimeout = 0;
    // The counter is not reset between retries: 30 attempts may open the channel, and the 31st
    // call, about 3 seconds after the first at 100 ms each, gives up and lets the start go on.
    if (_recieverAttemptsCounter > MAX_ATTEMPTS) {
        Debug::error("Framework::checkDoubleWindow - Can't connect... 30 attempts...");
        ready();
        return;
    }
    if (!_reciever) {  // blocked meanwhile: this instance gave its channel up
        ready();
        return;
    }
    switch (_reciever->open()) {
        case rt::LocalChannel::OpenResult::Opened: ready(); return;
        case rt::LocalChannel::OpenResult::Failed:
            // Without a channel there is nothing to guard with; the start goes on.
            Debug::error("DoubleSessionChecker::check - the local channel cannot be opened: " + _reciever->lastError());
            ready();
            return;
        case rt::LocalChannel::OpenResult::InUse: break;
    }
    Debug::log("DoubleSessionChecker::check - connection name is already in use by another instance");
    std::weak_ptr<bool> alive = alive_;
    _checkReceiverTimeout = run_->setTimeout(RETRY_MS, [this, alive] {
        if (alive.expired()) return;
        _checkReceiverTimeout = 0;
        check();
    });
    callBlockApp();
}

void DoubleSessionChecker::callBlockApp() { rt::LocalChannel::send(_recieverName, BLOCK_APP); }

void DoubleSessionChecker::blockApp() {
    if (_reciever) {
        // Freed after the channel's own callback has returned.
        std::shared_ptr<rt::LocalChannel> old(std::move(_reciever));
        // Closing at once gives up the name, so a later retry of the other instance can open it.
        old->close();
        run_->post([old] {});
    }
    // Set before the event goes out, so its listeners already find Http blocked.
    Http::BLOCK = true;
    EventDispatcherFW::dispatchEventWith(FwEventType::FRAMEWORK_DOUBLE_WINDOW);
}

void DoubleSessionChecker::ready() { dispatchEventWith(rt::Event::COMPLETE); }
