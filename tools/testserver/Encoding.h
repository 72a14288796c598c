#pragma once
// The answer forms the game's servers use: base64 (standard or with "-"/"_"
// in place of "/"/"+"), zlib.

#include <string>

namespace testserver {

std::string base64(const std::string& bytes);
// The servers' variant: "/" sent as "-" and "+" as "_".
std::string base64Servers(const std::string& bytes);
std::string zlibCompress(const std::string& bytes);
std::string readFile(const std::string& path, bool* ok = nullptr);

}  // namespace testserver
