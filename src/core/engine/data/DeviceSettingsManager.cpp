/*
 * Keeps a list of named settings in an XML file and whole data objects in separate JSON or AMF
 * files, all below one device folder. init picks the folder and prefix and loads the list; from
 * then on a change to the list rewrites the whole XML file at once. Data files go through save and
 * read, which the named pairs near the end wrap with a file name and a format. An async save waits
 * in a map until the loop runs flushPending, and read looks in that map first. The shared state
 * has no lock, so calls belong on one thread.
 */
#include "engine/data/DeviceSettingsManager.h"

#include <cstdio>
#include <cstring>
#include <map>

#include "engine/data/AmfFileCodec.h"
#include "engine/debug/Debug.h"
#include "engine/utils/CapabilitiesFW.h"
#include "engine/utils/JsonUtil.h"
#include "engine/utils/MobileUtils.h"
#include "rt/core/Json.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/core/Xml.h"
#include "rt/io/Storage.h"
#include "rt/net/UrlEncoding.h"

namespace {
using Entries = std::vector<std::pair<std::string, std::string>>;

// The starting list, to which both init and clearAllSettings go back.
const Entries kDefault = {{"hotfix", "xmlfix"}};

// Everything that changes at run time sits here, so that reset can be a single assignment.
struct State {
    bool initialized = false;
    std::string folder;
    std::string prefix;
    // A list rather than a map: it keeps the order of the file, and the first entry of a name is
    // the one that counts.
    Entries settings;
    Entries defaults = kDefault;
    std::map<std::string, rt::Bytes> pending;  // path -> latest content of an async save
    // True while a flushPending is queued on the loop, so a burst of async saves posts only one.
    bool flushPosted = false;
};
State& st() {
    static State s;
    return s;
}

// One safe folder name from the application name.
std::string folderName(std::string name) {
    // A separator would split the name into nested folders. The cast matters where char is signed:
    // bytes of UTF-8 letters would be negative there, and without it they would be replaced like
    // control characters.
    for (char& c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) c = '_';
    // "." and ".." would point at the folder itself or its parent, and an empty name would leave
    // no folder level at all.
    if (name.empty() || name == "." || name == "..") name = "app";
    return name;
}

// Names and values are escaped because a quote or an ampersand in one would break the document for
// the next load. An empty list still gives a valid root element, which loads as no settings rather
// than bringing the defaults back.
std::string serialize(const Entries& entries) {
    if (entries.empty()) return "<settings/>";
    std::string out = "<settings>";
    for (const auto& [name, value] : entries)
        out += "\n  <setting name=\"" + rt::xml::escapeAttribute(name) + "\" value=\"" +
               rt::xml::escapeAttribute(value) + "\"/>";
    out += "\n</settings>";
    return out;
}

Entries::iterator findSetting(Entries& e, const std::string& name) {
    for (auto it = e.begin(); it != e.end(); ++it)
        if (it->first == name) return it;
    return e.end();
}

// A failed write is logged and reported, but the callers here go on: the settings list in memory
// stays as changed, and its next change writes the whole file again.
bool writeBytes(const std::string& path, const rt::Bytes& bytes) {
    if (rt::Storage::writeFileAtomic(path, bytes, true)) return true;
    Debug::error("DeviceSettingsManager::save - cannot write \"" + path +
                 "\": " + std::strerror(rt::Storage::lastWriteError()));
    return false;
}

void logFolder(const std::string& folder) {
    Debug::log("DeviceSettingsManager::setDirectoryType - Set to: \"" + folder + "\"");
}
}  // namespace

void DeviceSettingsManager::init() {
    State& s = st();
    // A second call does nothing until reset, so the prefix is not extended twice.
    if (s.initialized) return;
    s.initialized = true;
    bool android = CapabilitiesFW::isAndroid() || CapabilitiesFW::isAmazon();
    s.folder = android ? rt::Storage::applicationStorageDir() : rt::Storage::documentsDir();
    logFolder(s.folder);
    s.defaults = kDefault;
    if (android || CapabilitiesFW::isStandalone()) {
        std::string app = folderName(MobileUtils::getInstance().APP_NAME());
        rt::Storage::makeDirs(s.folder + "/" + app + "/documents");
        // A prefix set earlier stays as the tail: with the app name "Game" and the prefix "a_",
        // files begin with "Game/documents/a_".
        s.prefix = app + "/documents/" + s.prefix;
    } else {
        rt::Storage::makeDirs(s.folder);
    }
    // Saves killed before their rename left temporaries (some whole copies of
    // the settings with the auth key).
    if (size_t n = rt::Storage::removeStaleTemporaries(s.folder))
        Debug::log("DeviceSettingsManager::init - removed " + std::to_string(n) + " unfinished save(s)");
    // Downloads killed while they were written left theirs in the cache.
    if (size_t n = rt::Storage::removeStaleTemporaries(rt::Storage::cacheDir()))
        Debug::log("DeviceSettingsManager::init - removed " + std::to_string(n) +
                   " unfinished download(s) from the cache");
    // Must come after the folder and the prefix are final, since pathOf builds the path of the
    // settings file from both.
    loadSettingsFile();
}

// Replaces the list with the content of the file. A missing, unreadable or malformed file gives
// the defaults, which are written out at once so that the next start finds a good document.
void DeviceSettingsManager::loadSettingsFile() {
    State& s = st();
    std::string path = pathOf(SETTINGS_FILE);
    auto text = rt::Storage::readText(path);
    if (!text) {
        if (rt::Storage::exists(path)) {
            // There but unreadable: keep it aside rather than overwrite what it holds.
            Debug::error("DeviceSettingsManager::init - \"" + path + "\" cannot be read; using the defaults");
            std::rename(path.c_str(), (path + ".unreadable").c_str());
        }
        s.settings = s.defaults;
        writeSettingsFile();
        return;
    }
    rt::xml::ParseResult doc = rt::xml::parse(*text);
    if (!doc.ok || doc.root.name != "settings") {
        // Keep the broken file for a look later and start from the defaults.
        Debug::error("DeviceSettingsManager::init - \"" + path + "\" is not a settings document (" +
                     (doc.ok ? std::string("wrong root element") : doc.error) + "); using the defaults");
        // The rename has to come before writeSettingsFile, which would otherwise replace the
        // broken content under the same path.
        std::rename(path.c_str(), (path + ".corrupt").c_str());
        s.settings = s.defaults;
        writeSettingsFile();
        return;
    }
    s.settings.clear();
    for (const rt::xml::Element* n : doc.root.childrenNamed("setting")) {
        const std::string* name = n->attribute("name");
        // An entry without a name could never be looked up, so it is dropped; one without a value
        // is kept as an empty text.
        if (!name) continue;
        const std::string* value = n->attribute("value");
        s.settings.emplace_back(*name, value ? *value : std::string());
    }
}

void DeviceSettingsManager::writeSettingsFile() {
    State& s = st();
    std::string text = serialize(s.settings);
    writeBytes(pathOf(SETTINGS_FILE), rt::Bytes(text.begin(), text.end()));
}

bool DeviceSettingsManager::initialized() { return st().initialized; }

// An unknown name and an empty value both give "". This getter can also write: with only
// "Language" = "fr" stored, asking for "language" returns "fr", removes the old entry and saves
// the new one.
std::string DeviceSettingsManager::getSetting(const std::string& name) {
    State& s = st();
    auto it = findSetting(s.settings, name);
    std::string value = it == s.settings.end() ? "" : it->second;
    if (value.empty() && !name.empty()) {
        // Older files wrote capitalised names; move them to the current name.
        std::string old = name;
        old[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(old[0])));
        auto o = findSetting(s.settings, old);
        // A name that already starts with a capital or a digit equals its own old form, so there
        // is nothing to move.
        if (old != name && o != s.settings.end() && !o->second.empty()) {
            value = o->second;
            deleteSetting(old);
            setSetting(name, value);
        }
    }
    return value;
}

// Does nothing before init, when the file has not been loaded yet and a write would replace it
// with an incomplete list.
void DeviceSettingsManager::setSetting(const std::string& name, const std::string& value) {
    State& s = st();
    if (!s.initialized) return;
    // XML has no way to hold a NUL byte: the file would read back cut short.
    if (name.find('\0') != std::string::npos || value.find('\0') != std::string::npos) {
        Debug::error("DeviceSettingsManager::setSetting - refused \"" + std::string(name.c_str()) +
                     "\": a NUL byte cannot be stored");
        return;
    }
    auto it = findSetting(s.settings, name);
    // A new name goes to the front of the list, and so does one whose value was empty; a name with
    // a value keeps its place. Since findSetting stops at the first match, the entry put in front
    // is the one read back.
    if (it == s.settings.end() || it->second.empty()) {
        if (it != s.settings.end()) s.settings.erase(it);
        s.settings.insert(s.settings.begin(), {name, value});
    } else {
        it->second = value;
    }
    writeSettingsFile();
}

// Removes the first entry of that name; an unknown name causes no write.
void DeviceSettingsManager::deleteSetting(const std::string& name) {
    State& s = st();
    auto it = findSetting(s.settings, name);
    if (it == s.settings.end()) return;
    s.settings.erase(it);
    if (s.initialized) writeSettingsFile();
}

rt::Value DeviceSettingsManager::getAllSettings() {
    rt::Value all = rt::Value::object();
    for (const auto& [name, value] : st().settings) all.set(name, value);
    return all;
}

void DeviceSettingsManager::clearAllSettings() {
    State& s = st();
    // Goes back to the built-in list, not to one given through setDefaultSettings.
    s.settings = kDefault;
    if (s.initialized) writeSettingsFile();
}

// Affects only paths built from now on: files already written stay in the old folder, and waiting
// saves keep the full path they were queued with.
void DeviceSettingsManager::setDirectoryType(const std::string& folder) {
    st().folder = folder;
    logFolder(folder);
}
void DeviceSettingsManager::setSettingsFilePath(const std::string& prefix) { st().prefix = prefix; }
const std::string& DeviceSettingsManager::getSettingsFilePath() { return st().prefix; }
void DeviceSettingsManager::setDefaultSettings(const Entries& settings) { st().defaults = settings; }

// Gives "" when resolveInside refuses the name, so callers that take outside names must test for
// an empty path before touching the disk.
std::string DeviceSettingsManager::pathOf(const std::string& fileName) {
    State& s = st();
    std::string folder = s.folder.empty() ? rt::Storage::applicationStorageDir() : s.folder;
    return rt::Storage::resolveInside(folder, s.prefix + fileName).value_or("");
}

// One file per player. The first "|" becomes "_", then separators, control characters and "%" are
// percent-encoded: "a|b/c" gives "user.a_b%2Fc.vo". Encoding "%" itself keeps an id that already
// contains "%2F" apart from one with a real slash.
std::string DeviceSettingsManager::userVoFileName(const std::string& externalId) {
    if (externalId.empty()) return "user.vo";
    std::string id = externalId;
    if (auto bar = id.find('|'); bar != std::string::npos) id[bar] = '_';
    std::string safe = rt::percentEncode(
        id, [](unsigned char c) { return !(c == '/' || c == '\\' || c == '%' || c < 0x20 || c == 0x7F); });
    return "user." + safe + ".vo";
}

// The data is encoded during the call, even for an async save, so later changes to the value do
// not reach the file. When encoding fails, both the file and an older waiting save stay as they
// were.
void DeviceSettingsManager::save(const std::string& fileName, const rt::Value& data, bool amf, bool async) {
    State& s = st();
    std::string path = pathOf(fileName);
    if (path.empty()) {
        Debug::error("DeviceSettingsManager::save - refused file name \"" + fileName + "\"");
        return;
    }
    rt::Bytes bytes;
    if (amf) {
        std::string error;
        auto encoded = AmfFileCodec::encode(data, error);
        if (!encoded) {
            Debug::error("DeviceSettingsManager::save - " + fileName + ": " + error);
            return;
        }
        bytes = std::move(*encoded);
    } else {
        // A string is taken as finished JSON text and written without quoting; read will parse it
        // as JSON.
        auto text = data.isString() ? std::optional<std::string>(data.asString()) : rt::json::stringifyWhole(data);
        if (!text) {
            Debug::error("DeviceSettingsManager::save - " + fileName + " would be longer than it can be read back");
            return;
        }
        bytes.assign(text->begin(), text->end());
    }
    // Without a running loop nothing would ever flush the map, so an async save is then written
    // directly.
    if (!async || !rt::Runtime::hasCurrent()) {
        s.pending.erase(path);  // this newer content wins over a waiting one
        writeBytes(path, bytes);
        return;
    }
    // Several async saves of one path before the flush leave only the last content, written once.
    s.pending[path] = std::move(bytes);
    if (!s.flushPosted) {
        s.flushPosted = true;
        rt::Runtime::current().post([] { flushPending(); });
    }
}

void DeviceSettingsManager::flushPending() {
    State& s = st();
    // Cleared before writing, so that a save queued from here on posts a flush of its own.
    s.flushPosted = false;
    auto pending = std::move(s.pending);
    // A moved-from map has no guaranteed content; clearing makes it surely empty.
    s.pending.clear();
    for (const auto& [path, bytes] : pending) writeBytes(path, bytes);
}

// Null stands for a refused name, a missing file and content that cannot be read or decoded; only
// the log tells them apart. The amf flag must match the one used in save, as the file does not
// record its format here.
rt::Value DeviceSettingsManager::read(const std::string& fileName, bool amf) {
    State& s = st();
    std::string path = pathOf(fileName);
    if (path.empty()) return rt::Value::null();
    std::optional<rt::Bytes> bytes;
    if (auto it = s.pending.find(path); it != s.pending.end())
        bytes = it->second;  // a save still waiting is the newest content
    else if (rt::Storage::exists(path))
        bytes = rt::Storage::readFile(path);
    else
        return rt::Value::null();
    if (!bytes) {
        Debug::error("DeviceSettingsManager::read - cannot read \"" + path + "\"");
        return rt::Value::null();
    }
    if (amf) {
        std::string error;
        auto value = AmfFileCodec::decode(*bytes, error);
        if (!value) {
            Debug::error("DeviceSettingsManager::read - " + fileName + ": " + error);
            return rt::Value::null();
        }
        return *value;
    }
    try {
        return JsonUtil::decode(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    } catch (const JsonUtil::ParseError& e) {
        Debug::error("DeviceSettingsManager::read - " + fileName + " is not JSON: " + e.what() + " at " +
                     std::to_string(e.index));
        return rt::Value::null();
    }
}

// The async flag is ignored: the game config is on its way to disk before the call returns.
void DeviceSettingsManager::saveGameConfig(const rt::Value& d, bool) { save("game_config.json", d, false, false); }
rt::Value DeviceSettingsManager::getGameConfig() { return read("game_config.json", false); }
void DeviceSettingsManager::saveGameData(const rt::Value& d, bool async) { save("game_data.json", d, false, async); }
rt::Value DeviceSettingsManager::getGameData() { return read("game_data.json", false); }
void DeviceSettingsManager::saveLevels(const rt::Value& d, bool async) { save("levels.json", d, false, async); }
rt::Value DeviceSettingsManager::getLevels() { return read("levels.json", false); }
void DeviceSettingsManager::saveDeposits(const rt::Value& d, bool async) { save("deposits.amf", d, true, async); }
rt::Value DeviceSettingsManager::getDeposits() { return read("deposits.amf", true); }
void DeviceSettingsManager::saveUserData(const rt::Value& d, bool async) { save("user_data.json", d, false, async); }
rt::Value DeviceSettingsManager::getUserData() { return read("user_data.json", false); }
void DeviceSettingsManager::saveUserAuthData(const rt::Value& d, bool async) {
    save("user_auth_data.json", d, false, async);
}
rt::Value DeviceSettingsManager::getUserAuthData() { return read("user_auth_data.json", false); }
// The external id selects the file, so getUserVO finds this object only with the same id; an empty
// id means the shared "user.vo".
void DeviceSettingsManager::saveUserVO(const rt::Value& d, bool async, const std::string& externalId) {
    save(userVoFileName(externalId), d, true, async);
}
rt::Value DeviceSettingsManager::getUserVO(const std::string& externalId) {
    return read(userVoFileName(externalId), true);
}
void DeviceSettingsManager::saveOfflineGiftManagerVO(const rt::Value& d, bool async) {
    save("ofgm.vo", d, true, async);
}
rt::Value DeviceSettingsManager::getOfflineGiftManagerVO() { return read("ofgm.vo", true); }

void DeviceSettingsManager::deleteCustomDataFile(const std::string& fileName) {
    std::string path = pathOf(fileName);
    if (path.empty()) {
        Debug::error("DeviceSettingsManager::deleteCustomDataFile - refused file name \"" + fileName + "\"");
        return;
    }
    // Without this a waiting save would create the file again at the next flush.
    st().pending.erase(path);
    if (rt::Storage::exists(path)) rt::Storage::remove(path);
}

// Moves a data file out of the way and returns its new name, relative like the one given:
// "levels.json" becomes "levels.json.corrupt". The result is "" when nothing is on disk, even if a
// save is waiting, or when the move fails.
std::string DeviceSettingsManager::setAsideDataFile(const std::string& fileName) {
    std::string path = pathOf(fileName);
    if (path.empty() || !rt::Storage::exists(path)) return "";
    // A later flush would otherwise put content back under the name just vacated.
    st().pending.erase(path);
    std::string aside = fileName + ".corrupt";
    if (std::rename(path.c_str(), pathOf(aside).c_str()) != 0) {
        Debug::error("DeviceSettingsManager::setAsideDataFile - cannot move \"" + path + "\"");
        return "";
    }
    return aside;
}

// Waiting saves are dropped unwritten, so flushPending has to run first if they matter. A flush
// already posted then finds an empty map, and init can run again.
void DeviceSettingsManager::reset() { st() = State{}; }

static const rt::StaticState::Join joinReset{"DeviceSettingsManager", &DeviceSettingsManager::reset};
