#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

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

// A client socket on loopback, -1 when it cannot connect.
int connectTo(int port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) return fd;
    if (fd >= 0) ::close(fd);
    return -1;
}

bool sendAll(int fd, const std::string& bytes) {
    size_t at = 0;
    while (at < bytes.size()) {
        ssize_t n = ::send(fd, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
        if (n <= 0) return false;
        at += static_cast<size_t>(n);
    }
    return true;
}

// Slow clients, each sending a header line every two seconds and never the
// end of its headers, hold only their own connections: a client that comes
// after them is answered, and each slow one loses its connection at the
// request's time limit.
TEST(TestServerLimits, SlowClientsLoseTheirOwnConnectionsAndNobodyElseWaits) {
    constexpr int SLOW = 32;
    TestServer server;
    server.on("/ok", [](const httplib::Request&) { return Reply{200, "ok"}; });
    ASSERT_TRUE(server.start());
    std::vector<int> slow;
    for (int i = 0; i < SLOW; ++i) {
        int fd = connectTo(server.port());
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(sendAll(fd, "GET /ok HTTP/1.1\r\nHost: 127.0.0.1\r\n"));
        slow.push_back(fd);
    }
    std::atomic<bool> answered{false};
    std::thread other([&] {
        httplib::Client c("127.0.0.1", server.port());
        c.set_read_timeout(std::chrono::seconds(120));
        auto res = c.Get("/ok");
        answered = res && res->status == 200 && res->body == "ok";
    });
    // Each slow client sends its next line every two seconds until the
    // server closes its connection (a bounded number of lines).
    std::vector<bool> open(SLOW, true);
    int stillOpen = SLOW;
    for (int line = 0; line < 60 && stillOpen > 0; ++line) {
        std::vector<pollfd> fds;
        for (int i = 0; i < SLOW; ++i)
            if (open[i]) fds.push_back({slow[i], POLLIN, 0});
        ::poll(fds.data(), fds.size(), 2000);
        for (int i = 0; i < SLOW; ++i) {
            if (!open[i]) continue;
            // What the server answers is read and let go; only its end counts.
            char buf[512];
            ssize_t n;
            while ((n = ::recv(slow[i], buf, sizeof buf, MSG_DONTWAIT)) > 0) {
            }
            const bool ended = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK) ||
                               !sendAll(slow[i], "X-Slow-" + std::to_string(line) + ": 1\r\n");
            if (ended) {
                open[i] = false;
                --stillOpen;
            }
        }
    }
    other.join();
    EXPECT_TRUE(answered) << "the client after the slow ones was not answered";
    EXPECT_EQ(stillOpen, 0) << "slow connections were never closed";
    for (int fd : slow) ::close(fd);
    EXPECT_EQ(server.hits("/ok"), 1) << "no slow request reached its handler";
}

// A body past the limit is answered 413 without being kept, and the server
// goes on serving.
TEST(TestServerLimits, ABodyPastTheLimitIsAnswered413AndTheServerGoesOn) {
    TestServer server;
    server.on("/post", [](const httplib::Request& req) { return Reply{200, std::to_string(req.body.size())}; });
    ASSERT_TRUE(server.start());
    const size_t length = TestServer::MAX_BODY + (size_t{1} << 20);
    int fd = connectTo(server.port());
    ASSERT_GE(fd, 0);
    std::thread sender([fd, length] {
        sendAll(fd,
                "POST /post HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/octet-stream\r\n"
                "Content-Length: " +
                    std::to_string(length) + "\r\n\r\n");
        const std::string chunk(size_t{1} << 16, 'x');
        for (size_t sent = 0; sent < length; sent += chunk.size())
            if (!sendAll(fd, chunk.substr(0, std::min(chunk.size(), length - sent)))) break;
    });
    std::string answer;
    char buf[4096];
    for (ssize_t n; answer.find("\r\n\r\n") == std::string::npos && (n = ::recv(fd, buf, sizeof buf, 0)) > 0;)
        answer.append(buf, static_cast<size_t>(n));
    sender.join();
    ::close(fd);
    EXPECT_EQ(answer.rfind("HTTP/1.1 413", 0), 0u) << answer;
    EXPECT_LT(server.keptBytes(), size_t{1} << 20) << "the body was kept";

    httplib::Client c("127.0.0.1", server.port());
    auto small = c.Post("/post", std::string(1000, 'y'), "application/octet-stream");
    ASSERT_TRUE(small);
    EXPECT_EQ(small->status, 200);
    EXPECT_EQ(small->body, "1000");
}

// Only a recent window of requests is kept for a look, by count and by
// bytes; the count of a path's requests goes on.
TEST(TestServerLimits, OnlyARecentWindowOfRequestsIsKept) {
    TestServer server;
    server.on("/n", [](const httplib::Request&) { return Reply{200, "ok"}; });
    ASSERT_TRUE(server.start());
    httplib::Client c("127.0.0.1", server.port());
    const int sent = static_cast<int>(TestServer::KEPT_REQUESTS) + 10;
    for (int n = 1; n <= sent; ++n) ASSERT_TRUE(c.Get("/n?n=" + std::to_string(n)));
    EXPECT_EQ(server.hits("/n"), sent);
    const auto kept = server.received("/n");
    ASSERT_EQ(kept.size(), TestServer::KEPT_REQUESTS);
    EXPECT_EQ(kept.front().param("n"), std::to_string(sent - static_cast<int>(TestServer::KEPT_REQUESTS) + 1));
    EXPECT_EQ(kept.back().param("n"), std::to_string(sent));

    const std::string big(TestServer::MAX_BODY - 1024, 'b');
    const int bigOnes = static_cast<int>(TestServer::KEPT_BYTES / big.size()) + 2;
    for (int n = 0; n < bigOnes; ++n) ASSERT_TRUE(c.Post("/n", big, "application/octet-stream"));
    EXPECT_LE(server.keptBytes(), TestServer::KEPT_BYTES);
    EXPECT_EQ(server.lastBody("/n"), big);
    EXPECT_EQ(server.hits("/n"), sent + bigOnes);
}

}  // namespace
