/*
 * Reads request fields and comma-joined lists for the handlers, without keeping state.
 */
#include "testserver/RequestParams.h"

#include <httplib.h>

namespace testserver {

std::string param(const httplib::Request& req, const char* name) {
    return req.has_param(name) ? req.get_param_value(name) : std::string();
}

std::vector<std::string> splitComma(const std::string& text) {
    std::vector<std::string> out;
    size_t from = 0;
    while (from <= text.size()) {
        size_t comma = text.find(',', from);
        // The end of the text closes the last item: "a,,b" gives "a" and "b", skipping the empty
        // middle.
        if (comma == std::string::npos) comma = text.size();
        if (comma > from) out.push_back(text.substr(from, comma - from));
        from = comma + 1;
    }
    return out;
}

}  // namespace testserver
