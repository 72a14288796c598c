#pragma once
// A multipart/form-data body: text fields first, then files, then the closing
// boundary, each part ended by CR LF.

#include <string>
#include <string_view>

#include "rt/core/Value.h"

namespace rt {

class Multipart {
public:
    explicit Multipart(std::string boundary) : boundary_(std::move(boundary)) {}

    const std::string& boundary() const { return boundary_; }
    std::string contentType() const { return "multipart/form-data; boundary=" + boundary_; }

    void addField(std::string_view name, std::string_view value);
    void addFile(std::string_view name, std::string_view fileName, std::string_view mimeType, const Bytes& data);
    // The whole body with the closing boundary; the builder can be used no further.
    Bytes finish();

private:
    void append(std::string_view s) { body_.insert(body_.end(), s.begin(), s.end()); }
    std::string boundary_;
    Bytes body_;
};

}  // namespace rt
