#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "support/SourceTree.h"

namespace {

// A slots process with its standard error read through a pipe. Every wait is
// bounded, so a broken build fails instead of hanging.
class SlotsProcess {
public:
    explicit SlotsProcess(const std::vector<std::string>& args) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(fds[1], STDERR_FILENO);
            ::dup2(fds[1], STDOUT_FILENO);
            ::close(fds[0]);
            ::close(fds[1]);
            std::vector<char*> argv;
            std::string bin = SLOTS_BINARY;
            argv.push_back(bin.data());
            std::vector<std::string> copy = args;
            for (auto& a : copy) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::unsetenv("DISPLAY");
            ::unsetenv("SLOTS_INSTALL_DIR");
            ::unsetenv("WAYLAND_DISPLAY");
            ::execv(bin.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        out_ = fds[0];
    }
    ~SlotsProcess() {
        if (pid_ > 0 && !exited_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) ::close(out_);
    }

    // Reads output until it holds the text or the bound passes.
    bool waitFor(const std::string& text, int boundMs = 30000) {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
        while (output_.find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > until || !readSome(100)) {
                if (std::chrono::steady_clock::now() > until) return false;
            }
            if (eof_ && output_.find(text) == std::string::npos) return false;
        }
        return true;
    }
    // Waits for the exit (reading the rest of the output); -1 when the bound passes.
    int waitExit(int boundMs = 30000) {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
        while (!eof_ && std::chrono::steady_clock::now() < until) readSome(100);
        while (std::chrono::steady_clock::now() < until) {
            int status = 0;
            pid_t r = ::waitpid(pid_, &status, WNOHANG);
            if (r == pid_) {
                exited_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            ::usleep(10000);
        }
        return -1;
    }
    const std::string& output() const { return output_; }

private:
    bool readSome(int ms) {
        pollfd p{out_, POLLIN, 0};
        if (::poll(&p, 1, ms) <= 0) return false;
        char buf[4096];
        ssize_t n = ::read(out_, buf, sizeof buf);
        if (n <= 0) {
            eof_ = true;
            return false;
        }
        output_.append(buf, static_cast<size_t>(n));
        return true;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    bool eof_ = false;
    bool exited_ = false;
    std::string output_;
};

const std::string INITIALIZED = "slots - framework initialized";
const std::string BLOCKED = "slots - blocked: another instance of the game has started on this device";

TEST(SlotsProcess, AFreshDataFolderOnAPhoneWaitsOnTheConnectScreen) {
    TempDir data;
    SlotsProcess slots({"--headless", "--frames", "120", "--data-dir", data.path()});
    EXPECT_EQ(slots.waitExit(), 0) << slots.output();
    // A phone's first start waits on the connect screen for the player's choice.
    EXPECT_NE(slots.output().find("the connect screen is shown"), std::string::npos) << slots.output();
    EXPECT_NE(slots.output().find("stopped after 120 frames"), std::string::npos) << slots.output();
}

TEST(SlotsProcess, TheDesktopBuildGoesStraightToTheApplicationAndExitsCleanly) {
    TempDir data;
    SlotsProcess slots({"--headless", "--desktop", "--frames", "240", "--data-dir", data.path()});
    EXPECT_EQ(slots.waitExit(), 0) << slots.output();
    // No connect screen to answer: the guest start reaches the application's settings and services.
    EXPECT_NE(slots.output().find(INITIALIZED), std::string::npos) << slots.output();
    EXPECT_NE(slots.output().find("SetupApi::onSettingsLoaded"), std::string::npos) << slots.output();
    EXPECT_NE(slots.output().find("HallManager::initialize"), std::string::npos) << slots.output();
}

TEST(SlotsProcess, FromTheBuildTreeTheInstalledContentIsTheBuildsContentSet) {
    TempDir data, other;
    SlotsProcess plain({"--headless", "--frames", "1", "--data-dir", data.path()});
    EXPECT_EQ(plain.waitExit(), 0) << plain.output();
    EXPECT_NE(plain.output().find("slots - installed content in " + testsupport::contentDir()), std::string::npos)
        << plain.output();
    SlotsProcess chosen({"--headless", "--frames", "1", "--data-dir", data.path(), "--install-dir", other.path()});
    EXPECT_EQ(chosen.waitExit(), 0) << chosen.output();
    EXPECT_NE(chosen.output().find("slots - installed content in " + other.path()), std::string::npos)
        << chosen.output();
}

TEST(SlotsProcess, TheLaterOfTwoInstancesOnOneDeviceBlocksTheEarlierOne) {
    TempDir data;
    // The desktop build reaches the framework without a press on the connect screen.
    SlotsProcess earlier({"--headless", "--desktop", "--frames", "36000", "--data-dir", data.path()});
    ASSERT_TRUE(earlier.waitFor(INITIALIZED)) << earlier.output();
    SlotsProcess later({"--headless", "--desktop", "--frames", "120", "--data-dir", data.path()});
    EXPECT_EQ(later.waitExit(), 0) << later.output();
    EXPECT_NE(later.output().find(INITIALIZED), std::string::npos) << later.output();
    EXPECT_EQ(later.output().find(BLOCKED), std::string::npos) << later.output();
    EXPECT_TRUE(earlier.waitFor(BLOCKED)) << earlier.output();
}

}  // namespace
