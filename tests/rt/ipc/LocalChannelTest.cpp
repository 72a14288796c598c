/*
 * Drives LocalChannel, a named one-holder message channel over Unix sockets, both through its own
 * send and through raw sockets that play foreign, dead or silent peers. A channel is opened on the
 * fixture's runtime and hands over messages only while the test pumps that runtime, so checks on
 * received messages follow a pump. The clock is virtual, which lets a timeout pass without
 * waiting. The socket files lie under a temporary storage root, so a name used in one test is free
 * in the next.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <future>

#include "rt/io/Storage.h"
#include "rt/ipc/LocalChannel.h"
#include "support/TempDir.h"
#include "support/VirtualRuntime.h"

namespace {

class LocalChannelTest : public ::testing::Test {
protected:
    void SetUp() override { dir.useAsStorageRoot(); }
    // The order matters: members are destroyed in reverse, so the runtime goes before the folder
    // is removed. Channels are locals of the test bodies and go before both.
    TempDir dir;
    rt::Runtime run{testsupport::virtualClock()};
};

// Connects and writes without any check of the peer, as a foreign process would.
bool rawSend(const std::string& path, const std::string& line) {
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // At most one byte less than the field is copied into a zeroed struct, so the path stays
    // terminated; a longer path would be cut and name another socket.
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
              ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    ::close(fd);
    // True means the bytes entered the socket, not that the holder has accepted the connection or
    // read them.
    return ok;
}

TEST_F(LocalChannelTest, OneHolderPerNameReceivesWhatOthersSend) {
    rt::LocalChannel first(run, "tandrimodevice-1");
    rt::LocalChannel second(run, "tandrimodevice-1");
    rt::LocalChannel otherDevice(run, "tandrimodevice-2");
    std::vector<std::string> got;
    first.onMessage([&](const std::string& m) { got.push_back(m); });
    ASSERT_EQ(first.open(), rt::LocalChannel::OpenResult::Opened);
    // Refused although both channels live in one process: the name belongs to the channel object
    // that opened it, not to the process.
    EXPECT_EQ(second.open(), rt::LocalChannel::OpenResult::InUse);
    EXPECT_EQ(otherDevice.open(), rt::LocalChannel::OpenResult::Opened);
    // Succeeds before the holder's loop has run; the message is handed over in the pump that
    // follows.
    EXPECT_TRUE(rt::LocalChannel::send("tandrimodevice-1", "blockApp"));
    run.pump();
    EXPECT_EQ(got, std::vector<std::string>{"blockApp"});
    first.close();
    EXPECT_FALSE(rt::LocalChannel::send("tandrimodevice-1", "blockApp"));
    // The same object that was refused earlier can open once the holder has closed.
    EXPECT_EQ(second.open(), rt::LocalChannel::OpenResult::Opened);
}

TEST_F(LocalChannelTest, ANameLeftBehindByADeadInstanceIsTakenOver) {
    std::string path = rt::LocalChannel::pathFor("left-behind");
    // bind() creates the socket file but not the folders above it.
    ASSERT_TRUE(rt::Storage::makeDirs(path.substr(0, path.rfind('/'))));
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::close(fd);  // the file stays, nobody listens
    rt::LocalChannel channel(run, "left-behind");
    EXPECT_EQ(channel.open(), rt::LocalChannel::OpenResult::Opened);
}

TEST_F(LocalChannelTest, APeerOfAnotherUserIsNotHeard) {
    // The child below has to change its user id, which takes root; the skip also ends the test
    // here.
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to run a peer as another user";
    rt::LocalChannel channel(run, "guarded");
    std::vector<std::string> got;
    channel.onMessage([&](const std::string& m) { got.push_back(m); });
    ASSERT_EQ(channel.open(), rt::LocalChannel::OpenResult::Opened);
    std::string path = rt::LocalChannel::pathFor("guarded");
    // Open the folder and the socket to everyone, so only the credential check stands.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
    // Connecting needs search permission on every folder of the path and write permission on the
    // socket, so each level is opened.
    ASSERT_EQ(::chmod(rt::Storage::applicationStorageDir().c_str(), 0777), 0);
    ASSERT_EQ(::chmod(path.substr(0, path.rfind('/')).c_str(), 0777), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0777), 0);
    pid_t child = ::fork();
    if (child == 0) {
        // The group goes first, because after giving up root the process may no longer change it.
        // _exit ends the child without running the parent's destructors, which would remove the
        // shared folder. Code 2 means the ids could not be changed, 1 that the send failed.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
        ::_exit(rawSend(path, "blockApp\n") ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the foreign peer could not even connect";
    // Two rounds, where the send further down needs one, so a delivery that came a turn late would
    // still be seen.
    run.pump();
    run.pump();
    EXPECT_TRUE(got.empty());
    // The same user is still heard.
    EXPECT_TRUE(rawSend(path, "blockApp\n"));
    run.pump();
    EXPECT_EQ(got, std::vector<std::string>{"blockApp"});
}

TEST_F(LocalChannelTest, APeerThatSendsNoLineIsDroppedInTime) {
    rt::LocalChannel channel(run, "quiet");
    int messages = 0;
    channel.onMessage([&](const std::string&) { ++messages; });
    ASSERT_EQ(channel.open(), rt::LocalChannel::OpenResult::Opened);
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::string path = rt::LocalChannel::pathFor("quiet");
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    // No newline follows, so the holder has the start of a message but never a whole line.
    ASSERT_EQ(::write(fd, "block", 5), 5);
    // Lets the holder take the connection before the clock moves, so that the timeout is running
    // when time jumps past it.
    run.pump();
    run.advance(rt::LocalChannel::CLIENT_TIMEOUT_MS + 1);
    char c;
    // Zero is end of stream. The socket is blocking, so without the holder's close this read would
    // wait.
    EXPECT_EQ(::read(fd, &c, 1), 0);  // closed by the holder
    ::close(fd);
    EXPECT_EQ(messages, 0);
}

TEST_F(LocalChannelTest, SendingToAHolderThatDoesNotAcceptNeverHangs) {
    // A holder that is alive but stopped (its loop never runs) stops accepting;
    // its queue of connections fills up and a sender must not wait for it.
    rt::LocalChannel holder(run, "stopped");
    ASSERT_EQ(holder.open(), rt::LocalChannel::OpenResult::Opened);
    auto sends = std::async(std::launch::async, [] {
        for (int i = 0; i < 40; ++i) rt::LocalChannel::send("stopped", "blockApp");
    });
    // Real seconds, unlike the virtual clock of the runtime: the sender runs on a thread of its
    // own and nobody pumps the holder.
    bool finished = sends.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    holder.close();  // frees a sender that is stuck, so the test itself ends
    sends.wait();
    EXPECT_TRUE(finished) << "send() waited for a holder that never accepts";
    // The name is free again although senders had connected to the earlier holder and were never
    // served.
    rt::LocalChannel later(run, "stopped");
    EXPECT_EQ(later.open(), rt::LocalChannel::OpenResult::Opened);
}

}  // namespace
