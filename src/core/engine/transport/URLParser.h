#pragma once
// The parts of one absolute address: scheme, host, port, path and, when the
// address has a query, its parameters (values are kept as they are, not decoded).

#include <string>

#include "rt/core/Value.h"

class URLParser {
public:
    // Throws std::invalid_argument for an address without "scheme://".
    explicit URLParser(const std::string& url);

    std::string protocol;
    std::string host;
    std::string port;
    std::string path;
    rt::Value parameters;  // undefined unless the address has a query
};
