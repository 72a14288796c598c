/*
 * Builds the body in one byte buffer, each part being a boundary line, its headers, an empty line
 * and the data; finish() adds the closing boundary and moves the buffer out.
 */
#include "rt/net/Multipart.h"

namespace rt {

namespace {
// A quote or line break in a name would end the header early.
std::string headerSafe(std::string_view s) {
    std::string out;
    for (char c : s) {
        if (c == '"' || c == '\r' || c == '\n') continue;
        out += c;
    }
    return out;
}
}  // namespace

void Multipart::addField(std::string_view name, std::string_view value) {
    append("--" + boundary_ + "\r\n");
    append("Content-Disposition: form-data; name=\"" + headerSafe(name) + "\"\r\n\r\n");
    // Values and file data go in unchanged, so the boundary has to be a text that occurs in none
    // of them.
    append(value);
    append("\r\n");
}

void Multipart::addFile(std::string_view name, std::string_view fileName, std::string_view mimeType,
                        const Bytes& data) {
    append("--" + boundary_ + "\r\n");
    append("Content-Disposition: form-data; name=\"" + headerSafe(name) + "\"; filename=\"" + headerSafe(fileName) +
           "\"\r\n");
    append("Content-Type: " + headerSafe(mimeType) + "\r\n\r\n");
    body_.insert(body_.end(), data.begin(), data.end());
    append("\r\n");
}

Bytes Multipart::finish() {
    append("--" + boundary_ + "--\r\n");
    return std::move(body_);
}

}  // namespace rt
