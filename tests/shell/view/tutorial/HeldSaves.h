#pragma once
// A game endpoint that answers the tutorial's saves only when the test lets
// it, and keeps a save's state as it answers it, as the server keeps the last
// it applied: saves answered in another order leave another state kept.

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "rt/core/Runtime.h"
#include "rt/net/HttpClient.h"
#include "support/NetWait.h"
#include "testserver/GameApiServer.h"
#include "view/tutorial/TutorialSaver.h"

class HeldSaves {
public:
    explicit HeldSaves(testserver::GameApiServer& api) {
        // The endpoint may outlive this object: what it reads is shared.
        api.handleAction("game", "saveTutorialState", [s = s_](const httplib::Request& req) {
            std::unique_lock<std::mutex> lock(s->mu);
            const size_t at = s->arrived.size();
            s->arrived.push_back(req.get_param_value("tutorialState"));
            s->answered.push_back(false);
            // The bound only keeps a broken test from hanging.
            s->cv.wait_for(lock, std::chrono::seconds(10), [&] { return s->open || s->released == at + 1; });
            s->answered[at] = true;
            s->kept = s->arrived[at];
            s->released = 0;
            s->cv.notify_all();
            return std::string("{}");
        });
    }
    ~HeldSaves() { openAll(); }
    // Saves that arrived and wait for an answer.
    size_t held() const {
        std::lock_guard<std::mutex> lock(s_->mu);
        size_t n = 0;
        for (bool a : s_->answered) n += a ? 0 : 1;
        return n;
    }
    // Answers the newest save still held, and waits until it is kept.
    void answerNewest() {
        std::unique_lock<std::mutex> lock(s_->mu);
        for (size_t i = s_->answered.size(); i-- > 0;)
            if (!s_->answered[i]) {
                s_->released = i + 1;
                s_->cv.notify_all();
                s_->cv.wait_for(lock, std::chrono::seconds(10), [&] { return bool(s_->answered[i]); });
                return;
            }
    }
    // From now on every save is answered at once.
    void openAll() {
        std::lock_guard<std::mutex> lock(s_->mu);
        s_->open = true;
        s_->cv.notify_all();
    }
    std::string kept() const {
        std::lock_guard<std::mutex> lock(s_->mu);
        return s_->kept;
    }
    std::vector<std::string> arrived() const {
        std::lock_guard<std::mutex> lock(s_->mu);
        return s_->arrived;
    }

private:
    struct Shared {
        std::mutex mu;
        std::condition_variable cv;
        std::vector<std::string> arrived;
        std::vector<bool> answered;
        size_t released = 0;
        bool open = false;
        std::string kept;
    };
    std::shared_ptr<Shared> s_ = std::make_shared<Shared>();
};

// Answers the newest held save once every request under way has reached the
// server, until no save is held or under way: saves sent side by side would
// be answered in the reverse order.
inline void answerNewestFirst(HeldSaves& server, rt::Runtime& run) {
    auto& client = rt::HttpClient::current();
    while (TutorialSaver::busy() || server.held()) {
        const bool arrived = pumpUntil(run, [&] {
            const size_t held = server.held();
            return held ? client.pending() <= held : !TutorialSaver::busy();
        });
        ASSERT_TRUE(arrived);
        if (server.held()) server.answerNewest();
    }
}
