#include "engine/transport/URLParser.h"

#include <cctype>
#include <stdexcept>

URLParser::URLParser(const std::string& url) {
    // The scheme is the first run of ASCII letters followed by "://".
    size_t start = std::string::npos, schemeEnd = std::string::npos;
    for (size_t i = 0; i < url.size(); ++i) {
        if (!std::isalpha(static_cast<unsigned char>(url[i]))) continue;
        size_t j = i;
        while (j < url.size() && std::isalpha(static_cast<unsigned char>(url[j]))) ++j;
        if (url.compare(j, 3, "://") == 0) {
            start = i;
            schemeEnd = j;
            break;
        }
        i = j;
    }
    if (start == std::string::npos) throw std::invalid_argument("URLParser - not an absolute address: " + url);
    protocol = url.substr(start, schemeEnd - start);
    size_t p = schemeEnd + 3;
    // The host runs to the first ":" or "/"; a query right after it stays in the host.
    size_t hostStop = url.find_first_of(":/", p);
    if (hostStop == std::string::npos) hostStop = url.size();
    host = url.substr(p, hostStop - p);
    p = hostStop;
    if (p < url.size() && url[p] == ':') {
        size_t q = p + 1;
        while (q < url.size() && std::isdigit(static_cast<unsigned char>(url[q]))) ++q;
        port = url.substr(p + 1, q - p - 1);
        p = q;
    }
    size_t pathEnd = url.find('?', p);
    if (pathEnd == std::string::npos) pathEnd = url.size();
    path = url.substr(p, pathEnd - p);
    std::string rest = url.substr(pathEnd);
    // Without a "?" the parameters stay undefined; a bare "?" at the end goes on and creates the
    // object.
    if (rest.empty()) return;
    if (rest[0] == '?') rest.erase(0, 1);
    parameters = rt::Value::object();
    size_t pos = 0;
    for (;;) {
        size_t amp = rest.find('&', pos);
        std::string piece = rest.substr(pos, amp == std::string::npos ? std::string::npos : amp - pos);
        size_t eq = piece.find('=');
        // A name without "=" is stored with an undefined value. Otherwise the value ends before a
        // second "=", so "a=b=c" stores "b" under "a"; without a second one, substr clamps the
        // huge length to the end.
        if (eq == std::string::npos)
            parameters.set(piece, rt::Value());
        else
            parameters.set(piece.substr(0, eq), piece.substr(eq + 1, piece.find('=', eq + 1) - eq - 1));
        if (amp == std::string::npos) break;
        pos = amp + 1;
    }
}
