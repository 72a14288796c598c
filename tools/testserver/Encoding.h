#pragma once
// The answer forms the game's servers use: AMF 3, base64 (standard or with
// "-"/"_" in place of "/"/"+"), zlib.

#include <string>

#include "rt/core/Value.h"

namespace testserver {

// A value as the game server sends it (AMF 3).
std::string amf(const rt::Value& v);
std::string base64(const std::string& bytes);
// The servers' variant: "/" sent as "-" and "+" as "_".
std::string base64Servers(const std::string& bytes);
std::string zlibCompress(const std::string& bytes);
std::string readFile(const std::string& path, bool* ok = nullptr);

}  // namespace testserver
