/*
 * Keeps device copies of live answers and plays them back through SetupApi's own handlers. A
 * replay is wrapped under the local-data key, which those handlers unpack and saveDataOnDevice
 * ignores, so data read from the device is not written back as news. Saving an authorisation or
 * user record also updates the own player and the registered flag.
 */
#include "engine/setup/SetupApiOfflineBehavior.h"

#include "Framework.h"
#include "engine/data/DeviceSettingsManager.h"
#include "engine/setup/SetupApi.h"
#include "engine/user/FwUser.h"
#include "model/common/GameData.h"
#include "model/common/Settings.h"

namespace {
rt::Value orEmpty(const rt::Value& v) { return v.isNil() ? rt::Value::object() : v; }
}  // namespace

void SetupApiOfflineBehavior::saveDataOnDevice(const rt::Value& answer) {
    if (!answer.isObject() || answer.has(SetupApi::KEY_LOCAL_DATA)) return;  // a replay is no news
    if (answer.has(SetupApi::KEY_GAME_CONFIG))
        DeviceSettingsManager::saveGameConfig(answer.get(SetupApi::KEY_GAME_CONFIG));
    // The copy is the whole set with the answer's tables laid over it: a
    // partial answer alone would leave an offline start without the rest.
    if (answer.has(SetupApi::KEY_GAME_DATA)) GameData::mergeGameData(answer.get(SetupApi::KEY_GAME_DATA), true);
    if (answer.has(SetupApi::KEY_USER_AUTH_DATA)) saveAuthData(answer.get(SetupApi::KEY_USER_AUTH_DATA));
    // An authorisation answer may be the record itself, with its fields at the top level; the
    // key's presence tells that shape apart.
    if (answer.has("authKey")) saveAuthData(answer);
}

void SetupApiOfflineBehavior::saveAuthData(const rt::Value& given) {
    if (!given.isObject()) return;
    // The initial settings are removed from a copy, because onUserAuthDataLoaded still reads them
    // from the answer after this call.
    rt::Value record = given.deepCopy();
    record.remove(SetupApi::KEY_INITIAL_SETTINGS);
    DeviceSettingsManager::saveUserAuthData(record);

    FwUser& user = FwUser::own();
    if (record.has("idExternal")) {
        user.set("externalID", record.get("idExternal"));
        Settings::setSetting("EXTERNAL_ID", user.externalID());
    }
    if (record.has("authKey")) user.set("authKey", record.get("authKey"));
    if (record.has("network")) {
        user.set("network", record.get("network"));
        Settings::setSetting("NETWORK", record.get("network"));
    }
    // The seed record of a first start has "lastVisitUT" but not this key, so it does not mark the
    // player as registered.
    if (record.has("lastVisit")) {
        // The server knows the player already.
        DeviceSettingsManager::setSetting("user_registered", "true");
        user.set("lastVisit", record.get("lastVisit"));
    }
    // Written out first, so that the re-read finds the values set above.
    user.forceFlushUserVO("");
    user.reReadUserVO("");
}

void SetupApiOfflineBehavior::loadOfflineSettings(bool loadUserAuthData) {
    rt::Value local = rt::Value::object({
        {SetupApi::KEY_GAME_CONFIG, orEmpty(DeviceSettingsManager::getGameConfig())},
        {SetupApi::KEY_GAME_DATA, orEmpty(DeviceSettingsManager::getGameData())},
    });
    if (loadUserAuthData) {
        rt::Value auth = DeviceSettingsManager::getUserAuthData();
        // With no stored record the key stays out, and onSettingsLoaded then skips the
        // authorisation handler and its event.
        if (auth.isObject()) local.set(SetupApi::KEY_USER_AUTH_DATA, auth);
    }
    SetupApi::onSettingsLoaded(rt::Value::object({{SetupApi::KEY_LOCAL_DATA, local}}));
}

void SetupApiOfflineBehavior::loadUserAuthData() {
    rt::Value stored = DeviceSettingsManager::getUserAuthData();
    if (!Settings::USER_AUTH_DATA.isObject()) Settings::USER_AUTH_DATA = rt::Value::object();
    // Fills gaps only: with authKey "A" in memory and authKey "B" plus a network on the device,
    // the result keeps "A" and gains the network.
    if (stored.isObject())
        for (const auto& key : stored.keys())
            if (!Settings::USER_AUTH_DATA.has(key)) Settings::USER_AUTH_DATA.set(key, stored.get(key));
    SetupApi::onUserAuthDataLoaded(rt::Value::object(
        {{SetupApi::KEY_LOCAL_DATA, rt::Value::object({{SetupApi::KEY_USER_AUTH_DATA, Settings::USER_AUTH_DATA}})}}));
}

void SetupApiOfflineBehavior::saveOfflineData(const rt::Value& record) {
    DeviceSettingsManager::setSetting("user_registered", "true");
    Framework::userRegistered = true;
    // Matters when loadUserData hands the answer straight here; on the way through
    // onUserDataLoaded the record is already set.
    if (Settings::USER_DATA.isNil() && !record.isNil()) Settings::USER_DATA = record;
    rt::Value account = Settings::USER_DATA.isObject() ? Settings::USER_DATA.get("account") : rt::Value();
    if (!account.isObject()) return;
    FwUser& user = FwUser::own();
    // Keys the account lacks leave the player's present values alone.
    for (const char* key : {"coins", "credits", "rating", "level", "authKey", "externalID"})
        if (account.has(key)) user.set(key, account.get(key));
}
