/*
 * Checks an address and hands it to an opener: the replacement held in one static slot when there
 * is one, otherwise xdg-open started as a child process. open calls isOpenable first, so a
 * replacement sees just the addresses that pass too. reset empties the slot, which brings the
 * system opener back, and is joined to StaticState for that.
 */
#include "rt/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>

#include "rt/core/Log.h"
#include "rt/core/StaticState.h"

extern char** environ;

namespace rt {
namespace {

UrlOpener::Opener& opener() {
    static UrlOpener::Opener o;
    return o;
}

const StaticState::Join joinReset{"rt::UrlOpener", &UrlOpener::reset};

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// xdg-open with the address as its only argument. A detached thread reaps the
// child, so the loop never waits for it and no zombie is left behind.
bool spawnSystemOpener(const std::string& url) {
    std::string program = "xdg-open";
    std::string arg = url;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself rather than setting errno, so the text is made
    // from rc.
    if (rc != 0) {
        Log::error("UrlOpener: cannot start xdg-open: " + std::string(std::strerror(rc)));
        return false;
    }
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace

bool UrlOpener::isOpenable(const std::string& url) {
    std::string l = lower(url.substr(0, 8));
    size_t hostStart = 0;
    if (l.rfind("https://", 0) == 0)
        hostStart = 8;
    else if (l.rfind("http://", 0) == 0)
        hostStart = 7;
    else
        return false;
    if (url.size() <= hostStart || url[hostStart] == '/') return false;
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f || c == ' ') return false;
    return true;
}

bool UrlOpener::open(const std::string& url) {
    if (!isOpenable(url)) {
        Log::warn("UrlOpener: refused to open an address that is not http or https");
        return false;
    }
    return opener() ? opener()(url) : spawnSystemOpener(url);
}

void UrlOpener::setOpener(Opener o) { opener() = std::move(o); }
void UrlOpener::reset() { opener() = nullptr; }

}  // namespace rt
