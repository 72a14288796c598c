#pragma once
// The layout files the program ships with: "<install>/layouts/<name>.json"
// of the installed application. A name is a plain file name (letters,
// digits, "_" and "-"); anything else, or a missing file, gives nothing and
// a log line, and the screen asking builds without it.

#include <optional>
#include <string>

class LayoutFiles {
public:
    static constexpr const char* FOLDER = "layouts";

    static std::optional<std::string> text(const std::string& name);
    static bool validName(const std::string& name);
};
