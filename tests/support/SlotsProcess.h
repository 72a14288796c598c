#pragma once
// The built slots program run as a child process, its output read through a
// pipe; every wait is bounded, so a broken build fails instead of hanging.

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// A slots process with its standard error read through a pipe. Every wait is
// bounded, so a broken build fails instead of hanging.
class SlotsProcess {
public:
    // `env` is set in the child after DISPLAY, WAYLAND_DISPLAY and SLOTS_INSTALL_DIR are cleared.
    SlotsProcess(const std::string& binary, const std::vector<std::string>& args,
                 const std::vector<std::pair<std::string, std::string>>& env = {}) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(fds[1], STDERR_FILENO);
            ::dup2(fds[1], STDOUT_FILENO);
            ::close(fds[0]);
            ::close(fds[1]);
            std::vector<char*> argv;
            std::string bin = binary;
            argv.push_back(bin.data());
            std::vector<std::string> copy = args;
            for (auto& a : copy) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::unsetenv("DISPLAY");
            ::unsetenv("SLOTS_INSTALL_DIR");
            ::unsetenv("WAYLAND_DISPLAY");
            for (const auto& [name, value] : env) ::setenv(name.c_str(), value.c_str(), 1);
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

    // Reads what the program writes for about ms milliseconds: a wait that
    // does not read leaves the pipe full, and the program stops at its next line.
    void drain(int ms) {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!eof_ && std::chrono::steady_clock::now() < until) readSome(10);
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
    // Reads output until the text stands in it `count` times or the bound passes.
    bool waitForCount(const std::string& text, size_t count, int boundMs = 30000) {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
        size_t seen = 0, from = 0;
        for (;;) {
            // Only what came since the last look is searched.
            for (size_t at; (at = output_.find(text, from)) != std::string::npos; from = at + text.size()) ++seen;
            if (output_.size() >= text.size()) from = std::max(from, output_.size() - text.size() + 1);
            if (seen >= count) return true;
            if (eof_ || std::chrono::steady_clock::now() > until) return false;
            readSome(100);
        }
    }
    // Waits for the exit (reading the rest of the output); -1 when the bound passes.
    // Once reaped, the same status again at once (the pid is no longer ours to wait on).
    int waitExit(int boundMs = 30000) {
        if (exited_) return exitCode_;
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
        while (!eof_ && std::chrono::steady_clock::now() < until) readSome(100);
        while (std::chrono::steady_clock::now() < until) {
            int status = 0;
            pid_t r = ::waitpid(pid_, &status, WNOHANG);
            if (r == pid_) {
                exited_ = true;
                exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                return exitCode_;
            }
            ::usleep(10000);
        }
        return -1;
    }
    const std::string& output() const { return output_; }
    pid_t pid() const { return pid_; }
    // Stops it with a signal and waits (bounded) for the exit.
    int stop(int sig = SIGTERM, int boundMs = 30000) {
        if (pid_ > 0 && !exited_) ::kill(pid_, sig);
        return waitExit(boundMs);
    }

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
    int exitCode_ = -1;
    std::string output_;
};

}  // namespace testsupport
