#pragma once
// Reader of an Android device's build properties ("/system/build.prop": lines
// of name=value). On a desktop machine the file is usually absent; --build-prop
// or SLOTS_BUILD_PROP points at another one.

#include <map>
#include <optional>
#include <string>

namespace rt {

class BuildProperties {
public:
    static void setPath(const std::string& path);
    static const std::string& path();
    // Every property of the file; nullopt when it cannot be read. Lines that
    // hold "#" are skipped; the value is the text after the first "=".
    static std::optional<std::map<std::string, std::string>> read();
    static std::map<std::string, std::string> parse(const std::string& text);
    static void reset();
};

}  // namespace rt
