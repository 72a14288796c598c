#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <future>
#include <thread>

#include "testserver/TestServer.h"

namespace {

using testserver::Reply;
using testserver::TestServer;

// A helper whose handler still runs when it is destroyed must not be touched
// afterwards: off() returns only once the running call has ended, and later
// requests of the path find no answer.
TEST(TestServerOff, WaitsForTheRunningCallAndThenAnswersNotFound) {
    TestServer server;
    ASSERT_TRUE(server.start());
    std::promise<void> entered, release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> offReturned{false}, offReturnedWhileRunning{false};
    server.on("/slow", [&](const httplib::Request&) {
        entered.set_value();
        released.wait();
        offReturnedWhileRunning = offReturned.load();
        return Reply{200, "late"};
    });

    std::thread client([&] {
        httplib::Client c("127.0.0.1", server.port());
        auto res = c.Get("/slow");
        EXPECT_TRUE(res && res->status == 200);
    });
    entered.get_future().wait();
    std::atomic<bool> calling{false};
    std::thread remover([&] {
        calling = true;
        server.off("/slow");
        offReturned = true;
    });
    while (!calling) std::this_thread::yield();
    release.set_value();
    remover.join();
    client.join();
    EXPECT_FALSE(offReturnedWhileRunning);

    httplib::Client c("127.0.0.1", server.port());
    auto res = c.Get("/slow");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 404);
    EXPECT_EQ(server.hits("/slow"), 2);
}

}  // namespace
