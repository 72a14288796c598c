/*
 * Turns a layout name into the text of its JSON file. The name is checked before a path is built,
 * so dots and separators do not reach the lookup, and either failure ends in a log line and
 * nullopt.
 */
#include "engine/display/layoutbuilder/LayoutFiles.h"

#include <cctype>

#include "engine/debug/Debug.h"
#include "rt/io/Storage.h"

bool LayoutFiles::validName(const std::string& name) {
    if (name.empty() || name.size() > 128) return false;
    // The cast is needed because std::isalnum is undefined for negative char values.
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

std::optional<std::string> LayoutFiles::text(const std::string& name) {
    if (!validName(name)) {
        Debug::error("LayoutFiles - not a layout name: \"" + name + "\"");
        return std::nullopt;
    }
    auto path = rt::Storage::resolveInside(rt::Storage::installDir(), std::string(FOLDER) + "/" + name + ".json");
    auto t = path ? rt::Storage::readText(*path) : std::nullopt;
    if (!t) Debug::error("LayoutFiles - layout \"" + name + "\" not found in the installed application");
    return t;
}
