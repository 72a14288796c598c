#pragma once
// A request's fields as the servers' handlers read them.

#include <string>
#include <vector>

namespace httplib {
struct Request;
}

namespace testserver {

// A query or form field; empty when the request has none.
std::string param(const httplib::Request& req, const char* name);
// The items of a comma-joined list, empty ones left out.
std::vector<std::string> splitComma(const std::string& text);

}  // namespace testserver
