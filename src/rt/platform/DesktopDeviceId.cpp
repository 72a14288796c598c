/*
 * Gives the storage folder a lasting device id. The first request reads it from the file, or makes
 * and stores a new one, and later requests answer from memory.
 */
#include "rt/platform/DesktopDeviceId.h"

#include <random>

#include "rt/codec/Md5.h"
#include "rt/core/Log.h"
#include "rt/io/Storage.h"
#include "rt/platform/NativeJournal.h"

namespace rt {

namespace {
// Accepts exactly 32 lowercase hex digits, the form freshId() produces; uppercase digits or
// another length make a stored id count as damaged.
bool wellFormed(const std::string& id) {
    if (id.size() != 32) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string freshId() {
    std::random_device rd;
    std::string seed;
    // The ":" keeps the numbers apart: 1 and 23 would otherwise give the same seed text as 12 and
    // 3.
    for (int i = 0; i < 8; ++i) seed += std::to_string(rd()) + ":";
    return md5::hex(seed);
}
}  // namespace

std::string DesktopDeviceId::idFile() { return Storage::resolveInside(Storage::root(), "device/id").value_or(""); }

bool DesktopDeviceId::isSupported() { return NativeJournal::answer("device.isSupported", supported_); }

void DesktopDeviceId::setDisplayMode(const std::string& mode) {
    NativeJournal::note("device.setDisplayMode " + mode);
    displayMode_ = mode;
}

std::optional<std::string> DesktopDeviceId::deviceUniqueId(const std::string& kind, bool) {
    NativeJournal::note(kind.empty() ? "device.deviceUniqueId" : "device.deviceUniqueId " + kind);
    // Tested before the remembered id, so switching either flag off silences a device whose id is
    // already known. The kind affects the journal note, not the id.
    if (!supported_ || !answering_) return std::nullopt;
    if (id_) return id_;
    std::string path = idFile();
    if (auto text = Storage::readText(path)) {
        std::string id = *text;
        while (!id.empty() && (id.back() == '\n' || id.back() == '\r')) id.pop_back();
        if (wellFormed(id)) return id_ = id;
        Log::error("DesktopDeviceId: \"" + path + "\" holds no device id; a new one replaces it");
    }
    std::string id = freshId();
    // The folder must exist before the file can be written into it.
    Storage::makeDirs(Storage::root() + "/device");
    // Kept for this run even when it cannot be stored; the next run then makes another.
    if (!Storage::writeFileAtomic(path, id + "\n", true))
        Log::error("DesktopDeviceId: cannot store the device id in \"" + path + "\"");
    return id_ = id;
}

}  // namespace rt
