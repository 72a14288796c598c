/*
 * Reads a name=value file into a map, taking the file's location from one function-local static. A
 * path set beforehand is used as it is; otherwise the first call of path() fixes it from the
 * environment or the default, and later changes of the environment go unnoticed until reset()
 * empties it.
 */
#include "rt/platform/BuildProperties.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "rt/core/StaticState.h"

namespace rt {
namespace {
// Build-property files are a few kilobytes; anything far larger is not one.
constexpr std::streamsize kMaxBytes = 1 << 20;

std::string& statePath() {
    static std::string p;
    return p;
}
}  // namespace

void BuildProperties::setPath(const std::string& path) { statePath() = path; }

const std::string& BuildProperties::path() {
    std::string& p = statePath();
    if (p.empty()) {
        const char* env = std::getenv("SLOTS_BUILD_PROP");
        p = env && *env ? env : "/system/build.prop";
    }
    return p;
}

void BuildProperties::reset() { statePath().clear(); }

std::map<std::string, std::string> BuildProperties::parse(const std::string& text) {
    std::map<std::string, std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A "#" anywhere drops the whole line, so "a=b#c" yields no property at all.
        if (line.find('#') != std::string::npos) continue;
        size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        // Only the first "=" splits: "a=b=c" gives "a" the value "b=c".
        out.emplace(line.substr(0, eq), line.substr(eq + 1));  // the first line naming it wins
    }
    return out;
}

std::optional<std::map<std::string, std::string>> BuildProperties::read() {
    std::ifstream in(path(), std::ios::binary);
    if (!in) return std::nullopt;
    std::string text(static_cast<size_t>(kMaxBytes), '\0');
    in.read(text.data(), kMaxBytes);
    // Cut back to the bytes really read, or the unused zero bytes would end up in the last value.
    text.resize(static_cast<size_t>(in.gcount()));
    return parse(text);
}

static const StaticState::Join joinReset{"rt::BuildProperties", &BuildProperties::reset};

}  // namespace rt
