#include "model/common/GameData.h"

#include "engine/data/DeviceSettingsManager.h"
#include "engine/debug/Debug.h"
#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "model/common/Settings.h"
#include "model/generated/BuiltinGameData.h"
#include "rt/codec/Amf3Reader.h"
#include "rt/codec/Zlib.h"
#include "rt/core/StaticState.h"

namespace {
bool done = false;

// Entries of `over` replace those of `into`; null and undefined entries are
// no news and leave the entry as it was.
void layer(const rt::Value& into, const rt::Value& over) {
    for (const auto& key : over.keys()) {
        rt::Value v = over[key];
        if (!v.isNil()) into.set(key, v);
    }
}
}  // namespace

bool GameData::initialized() { return done; }

void GameData::init() {
    if (done) return;
    done = true;

    if (initViralManager) initViralManager(BuiltinGameData::viralTexts());

    Settings::setSetting("VERSION_GAME_DATA_CLIENT", VERSION_GAME_DATA_CLIENT);
    Settings::setSetting("VERSION_TOKENS_CLIENT", VERSION_TOKENS_CLIENT);

    Settings::GAME_DATA = BuiltinGameData::gameData();
    Settings::GAME_TOKENS = BuiltinGameData::gameTokens();
    Settings::GAME_DESCRIBES_FOR_LOCALIZATION = BuiltinGameData::describes();
    Settings::COMMON_TOKENS = BuiltinGameData::commonTokens();
    Settings::COUNTRIES_TOKENS = BuiltinGameData::countries();

    // The device copy is what the server sent last. It is laid over the
    // built-in tables rather than put in their place, so a copy that lacks a
    // table (one written by an older build) still leaves every table present.
    rt::Value copy = DeviceSettingsManager::getGameData();
    if (copy.isObject()) {
        layer(Settings::GAME_DATA, copy);
    } else if (!copy.isNil()) {
        Debug::warn("GameData::init - the device copy of the game data is not an object; built-in tables kept");
    }

    if (DeviceSettingsManager::getDeposits().isNil())
        DeviceSettingsManager::saveDeposits(decodeCatalogue(BuiltinGameData::catalogueBytes()));
}

rt::Value GameData::decodeCatalogue(const rt::Bytes& bytes) {
    rt::Decoded inflated = rt::zlib::inflate(bytes);
    const rt::Bytes& amf = inflated ? inflated.bytes : bytes;
    auto r = rt::amf3::read(amf);
    // A catalogue is an object; anything else read from the bytes is no catalogue.
    if (r.ok && r.value.isContainer()) return r.value;
    Debug::warn("GameData::decodeCatalogue - the built-in catalogue does not decode (" +
                (r.ok ? std::string("no object") : r.error) + "); kept as bytes");
    return rt::Value::bytes(bytes);
}

void GameData::mergeGameData(const rt::Value& received, bool saveCopy) {
    if (!received.isObject()) return;
    if (!Settings::GAME_DATA.isObject()) Settings::GAME_DATA = rt::Value::object();
    layer(Settings::GAME_DATA, received);
    if (saveCopy) DeviceSettingsManager::saveGameData(Settings::GAME_DATA);
}

void GameData::reset() {
    done = false;
    initViralManager = nullptr;
}

static const rt::StaticState::Join joinReset{"GameData", &GameData::reset};
static const SeamList::Join joinSeam{
    "GameData", [] { return StaticSeamCheck()("initViralManager", GameData::initViralManager).names(); }};
