#pragma once
// The test server's HTTP server: cpp-httplib's, with each request read
// within a time limit. The library gives each read of a connection its own
// time-out, so a client that sends a header line every two seconds would
// hold its worker for ever; here a request whose line, headers and body have
// not all come within `requestMs` loses its connection, and so does one
// still arriving when the server stops.

#include <httplib.h>

namespace testserver {

class BoundedServer : public httplib::Server {
public:
    explicit BoundedServer(int requestMs) : requestMs_(requestMs) {}

    // After a bind: room for many connections waiting to be accepted (the
    // library's own backlog of five drops the handshakes of the sixth client
    // coming at once, which then waits seconds for its retry).
    bool widenBacklog();

private:
    bool process_and_close_socket(socket_t sock) override;

    const int requestMs_;
};

}  // namespace testserver
