/*
 * Receives and sends one-line messages over a Unix-domain stream socket whose file stands for a
 * name. open() binds that file under a lock and registers poll() with the Runtime; poll() accepts
 * peers, gathers their bytes and hands complete lines to the handler until close() gives the file
 * up. send() needs no object: it connects to the same path, writes one line and hangs up. The
 * inode noted in open() lets close() tell its own socket file from a successor's.
 */
#include "rt/ipc/LocalChannel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "rt/codec/Md5.h"
#include "rt/core/Log.h"
#include "rt/io/Storage.h"

namespace rt {

namespace {

std::string channelDir() { return Storage::applicationStorageDir() + "/channels"; }

// A path of 107 bytes fits Linux's 108-byte sun_path with its closing zero. One of 108 is refused
// rather than cut, since a cut path would name another file.
bool fillAddress(const std::string& path, sockaddr_un& addr) {
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    if (path.size() >= sizeof addr.sun_path) return false;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// Asks the kernel who is at the other end, so the answer does not rest on what the peer sends. A
// failed query counts as another user.
bool sameUser(int fd) {
    ucred cred{};
    socklen_t len = sizeof cred;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
    return cred.uid == geteuid();
}

// Held while a name is taken or given up, so two instances never both decide
// that a name was left behind.
class NameLock {
public:
    // Waits until the other holder lets go. The lock file stays on disk afterwards: deleting it
    // would let two instances lock two different files under one name.
    explicit NameLock(const std::string& path) {
        fd_ = ::open((path + ".lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
        if (fd_ >= 0) flock(fd_, LOCK_EX);
    }
    ~NameLock() {
        if (fd_ >= 0) {
            flock(fd_, LOCK_UN);
            ::close(fd_);
        }
    }

private:
    int fd_ = -1;
};

unsigned long long inodeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<unsigned long long>(st.st_ino) : 0;
}

}  // namespace

// The hash has 32 hex digits whatever the name, so a long name or one with a slash still makes one
// short file name.
std::string LocalChannel::pathFor(const std::string& name) { return channelDir() + "/" + md5::hex(name) + ".sock"; }

LocalChannel::LocalChannel(Runtime& runtime, std::string name) : run_(runtime), name_(std::move(name)) {}

LocalChannel::~LocalChannel() { close(); }

LocalChannel::OpenResult LocalChannel::open() {
    if (isOpen()) return OpenResult::Opened;
    error_.clear();
    std::string dir = channelDir();
    if (!Storage::makeDirs(dir) || ::chmod(dir.c_str(), 0700) != 0) {
        error_ = "cannot prepare the channel folder " + dir;
        return OpenResult::Failed;
    }
    path_ = pathFor(name_);
    sockaddr_un addr;
    if (!fillAddress(path_, addr)) {
        error_ = "the channel path is too long: " + path_;
        return OpenResult::Failed;
    }
    // Held to the end of open(). Between bind and listen a socket refuses connections, so without
    // the lock another instance could probe it then, take it for a leftover and unlink it.
    NameLock lock(path_);
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error_ = std::string("socket: ") + std::strerror(errno);
        return OpenResult::Failed;
    }
    // Limits the rights of the file that bind creates. The umask belongs to the whole process, so
    // both ways out below put the old one back.
    mode_t old = ::umask(0077);
    int rc = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    if (rc != 0 && errno == EADDRINUSE) {
        int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        // A connect that succeeds or finds the queue full (EAGAIN) shows that somebody is
        // listening; a socket file whose owner died refuses it.
        bool alive =
            probe >= 0 && (::connect(probe, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 || errno == EAGAIN);
        if (probe >= 0) ::close(probe);
        if (alive) {
            ::umask(old);
            ::close(fd);
            return OpenResult::InUse;
        }
        // Left behind by an instance that is gone.
        ::unlink(path_.c_str());
        rc = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    }
    ::umask(old);
    if (rc != 0 || ::listen(fd, 8) != 0) {
        error_ = std::string("bind: ") + std::strerror(errno);
        ::close(fd);
        return OpenResult::Failed;
    }
    listenFd_ = fd;
    inode_ = inodeOf(path_);
    poller_ = run_.addPoller([this] { poll(); });
    return OpenResult::Opened;
}

// The poller goes first, so no poll() runs on sockets being closed. On a channel that is not open
// this ends at the listenFd_ test.
void LocalChannel::close() {
    poller_.cancel();
    while (!clients_.empty()) closeClient(clients_.size() - 1);
    if (listenFd_ < 0) return;
    {
        // Remove the file only while it is still ours: a newer holder may have replaced it.
        NameLock lock(path_);
        if (inode_ != 0 && inodeOf(path_) == inode_) ::unlink(path_.c_str());
    }
    ::close(listenFd_);
    listenFd_ = -1;
    inode_ = 0;
}

void LocalChannel::closeClient(size_t i) {
    ::close(clients_[i].fd);
    clients_.erase(clients_.begin() + static_cast<long>(i));
}

void LocalChannel::poll() {
    if (listenFd_ < 0) return;
    // A look before each accept: an accept with nobody waiting still costs
    // the kernel a socket file, and this runs on every pass of the loop.
    for (pollfd ready{listenFd_, POLLIN, 0}; ::poll(&ready, 1, 0) > 0 && (ready.revents & POLLIN);) {
        int c = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (c < 0) break;
        if (!sameUser(c)) {
            Log::warn("LocalChannel - refused a peer of another user on " + name_);
            ::close(c);
            continue;
        }
        clients_.push_back({c, run_.now(), {}});
    }
    // Lines are gathered here and delivered after the loop, since a handler that closes the
    // channel would empty clients_ under the index.
    std::vector<std::string> messages;
    for (size_t i = 0; i < clients_.size();) {
        Client& cl = clients_[i];
        bool done = false;
        char buf[256];
        for (;;) {
            ssize_t n = ::read(cl.fd, buf, sizeof buf);
            if (n > 0) {
                cl.buffer.append(buf, static_cast<size_t>(n));
                auto nl = cl.buffer.find('\n');
                // One message per connection: what follows the first newline is dropped with the
                // client.
                if (nl != std::string::npos) {
                    messages.push_back(cl.buffer.substr(0, nl));
                    done = true;
                    break;
                }
                if (cl.buffer.size() > MAX_MESSAGE) {
                    done = true;
                    break;
                }
                continue;
            }
            // End of stream or a real error ends the client, and text without a newline is lost;
            // otherwise it stays for the next pass.
            if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) done = true;
            break;
        }
        // closeClient moves the next client into slot i, so i advances only when this one stays.
        if (done || run_.now() - cl.since > CLIENT_TIMEOUT_MS)
            closeClient(i);
        else
            ++i;
    }
    // A handler may close this channel.
    auto fn = onMessage_;
    for (const auto& m : messages)
        if (fn) fn(m);
}

// True means the whole line was queued with the kernel, not that the handler has run. The message
// must hold no newline, as the receiver stops at the first.
bool LocalChannel::send(const std::string& name, const std::string& message) {
    sockaddr_un addr;
    if (!fillAddress(pathFor(name), addr)) return false;
    // Non-blocking: a holder that is alive but not accepting (stopped, busy)
    // fills its queue, and a blocking connect would then wait for it forever.
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && sameUser(fd);
    if (ok) {
        std::string line = message + "\n";
        ok = ::send(fd, line.data(), line.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(line.size());
    }
    ::close(fd);
    return ok;
}

}  // namespace rt
