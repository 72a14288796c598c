/*
 * Runs each accepted connection through a stream that measures reads against one deadline for the
 * whole request, not one per read. `process_and_close_socket` sets a new deadline for each request
 * with `nextRequest`, hands the stream to the library's request handling and closes the socket at
 * the end. The stream also watches the listening socket, so a stopped server ends waits that are
 * under way.
 */
#include "testserver/BoundedServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace testserver {

namespace {

using Clock = std::chrono::steady_clock;

// One connection's bytes, read through a buffer against the deadline of the
// request being read; writes wait up to the write time-out.
class DeadlineStream : public httplib::Stream {
public:
    DeadlineStream(socket_t sock, const std::atomic<socket_t>& listening, int writeMs)
        : sock_(sock), listening_(listening), writeMs_(writeMs) {}

    // Waits up to `ms` for the first byte of the next request, then gives it `requestMs` to come whole.
    bool nextRequest(int idleMs, int requestMs) {
        deadline_ = Clock::now() + std::chrono::milliseconds(idleMs);
        // Bytes of the next request may already be in the buffer, read along with the last one;
        // polling the socket for them could wait in vain.
        if (pos_ == len_ && !waitUntilDeadline()) return false;
        deadline_ = Clock::now() + std::chrono::milliseconds(requestMs);
        return true;
    }
    // A read of the request ran into its deadline (or the server's stop).
    bool late() const { return late_; }

    bool is_readable() const override { return pos_ < len_ || waitUntilDeadline(); }
    bool is_writable() const override { return waitFor(POLLOUT, writeMs_); }

    ssize_t read(char* ptr, size_t size) override {
        // The socket is read only once the buffer is used up, so a call may return fewer bytes
        // than asked for. A result of 0 (the peer closed) or below is passed on with the buffer
        // still empty.
        if (pos_ == len_) {
            if (!waitUntilDeadline()) return -1;
            ssize_t n;
            do n = ::recv(sock_, buf_, sizeof buf_, 0);
            while (n < 0 && errno == EINTR);
            if (n <= 0) return n;
            pos_ = 0;
            len_ = static_cast<size_t>(n);
        }
        const size_t n = std::min(size, len_ - pos_);
        std::memcpy(ptr, buf_ + pos_, n);
        pos_ += n;
        return static_cast<ssize_t>(n);
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (!is_writable()) return -1;
        ssize_t n;
        // `MSG_NOSIGNAL` turns a write to a closed peer into an error return; without it the
        // signal could end the process. The count returned can be less than `size`.
        do n = ::send(sock_, ptr, size, MSG_NOSIGNAL);
        while (n < 0 && errno == EINTR);
        return n;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { address(::getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { address(::getsockname, ip, port); }
    socket_t socket() const override { return sock_; }

private:
    // Polls in short slices, so a stopping server is noticed soon.
    bool waitUntilDeadline() const {
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now()).count();
            // Checked before each poll, so a client that keeps trickling bytes is cut off too:
            // past the deadline the wait fails even if data is ready.
            if (listening_ == INVALID_SOCKET || left <= 0) {
                late_ = true;
                return false;
            }
            // With 250 ms left the polls last up to 100, 100 and 50 ms, so a stop is noticed after
            // about 100 ms at most.
            if (waitFor(POLLIN, static_cast<int>(std::min<long long>(left, 100)))) return true;
        }
    }
    bool waitFor(short events, int ms) const {
        pollfd p{sock_, events, 0};
        int n;
        do n = ::poll(&p, 1, ms);
        while (n < 0 && errno == EINTR);
        // Also true when poll reports a hang-up or an error; the `recv` or `send` that follows
        // then returns it.
        return n > 0;
    }
    template <class Get>
    void address(Get get, std::string& ip, int& port) const {
        sockaddr_storage addr{};
        socklen_t len = sizeof addr;
        ip.clear();
        port = 0;
        // Only IPv4 addresses are reported; for anything else the text stays empty and the port 0.
        if (get(sock_, reinterpret_cast<sockaddr*>(&addr), &len) != 0 || addr.ss_family != AF_INET) return;
        const auto* in = reinterpret_cast<const sockaddr_in*>(&addr);
        char text[INET_ADDRSTRLEN] = {};
        if (::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) ip = text;
        port = ntohs(in->sin_port);
    }

    socket_t sock_;
    const std::atomic<socket_t>& listening_;
    int writeMs_;
    Clock::time_point deadline_ = Clock::now();
    mutable bool late_ = false;
    char buf_[4096];
    size_t pos_ = 0, len_ = 0;
};

}  // namespace

// Calls `listen` a second time on the bound socket to replace the backlog; without a socket it
// returns false.
bool BoundedServer::widenBacklog() { return svr_sock_ != INVALID_SOCKET && ::listen(svr_sock_, SOMAXCONN) == 0; }

bool BoundedServer::process_and_close_socket(socket_t sock) {
    // The library keeps seconds and microseconds apart: 5 s and 250000 us become 5250 ms.
    DeadlineStream stream(sock, svr_sock_, static_cast<int>(write_timeout_sec_ * 1000 + write_timeout_usec_ / 1000));
    const int idleMs = static_cast<int>(keep_alive_timeout_sec_ * 1000);
    bool ok = false;
    for (size_t left = keep_alive_max_count_; left > 0 && svr_sock_ != INVALID_SOCKET; --left) {
        if (!stream.nextRequest(idleMs, requestMs_)) break;
        bool closed = false;
        // On the last request allowed, the second argument tells the library to close the
        // connection after the answer.
        ok = process_request(stream, left == 1, closed, nullptr);
        // A request that did not come in time ends its connection, whatever was answered.
        if (!ok || closed || stream.late()) break;
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return ok;
}

}  // namespace testserver
