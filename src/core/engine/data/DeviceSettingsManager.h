#pragma once
// The application's storage folder on the device: the name/value file
// "settings.xml" and the data files holding whole objects (JSON copies of the
// server's configuration, game data and user records; AMF 3 for the shop
// catalogue and the own player's value object). Every file is written through
// a temporary file and a rename, readable by the owner only (they hold the
// auth key). An asynchronous save runs on the next loop turn; a second save of
// the same file before then replaces the first, so the latest content lands.

#include <string>
#include <utility>
#include <vector>

#include "rt/core/Value.h"

class DeviceSettingsManager {
public:
    static constexpr const char* SETTINGS_FILE = "settings.xml";

    static void init();
    static bool initialized();

    static std::string getSetting(const std::string& name);
    // A name or value with a NUL byte is refused (logged): the file cannot hold one.
    static void setSetting(const std::string& name, const std::string& value);
    static void deleteSetting(const std::string& name);
    static rt::Value getAllSettings();
    static void clearAllSettings();

    static void setDirectoryType(const std::string& folder);
    static void setSettingsFilePath(const std::string& prefix);
    static const std::string& getSettingsFilePath();
    static void setDefaultSettings(const std::vector<std::pair<std::string, std::string>>& settings);
    // Where a file of that name lies ("" when the name would leave the folder).
    static std::string pathOf(const std::string& fileName);

    // Data files: a save takes an object or a ready text; a read gives the
    // object, or null when the file is missing or unreadable (logged).
    static void saveGameConfig(const rt::Value& data, bool async = false);
    static rt::Value getGameConfig();
    static void saveGameData(const rt::Value& data, bool async = false);
    static rt::Value getGameData();
    static void saveLevels(const rt::Value& data, bool async = false);
    static rt::Value getLevels();
    static void saveDeposits(const rt::Value& data, bool async = false);
    static rt::Value getDeposits();
    static void saveUserData(const rt::Value& data, bool async = false);
    static rt::Value getUserData();
    static void saveUserAuthData(const rt::Value& data, bool async = false);
    static rt::Value getUserAuthData();
    static void saveUserVO(const rt::Value& data, bool async = false, const std::string& externalId = "");
    static rt::Value getUserVO(const std::string& externalId = "");
    static void saveOfflineGiftManagerVO(const rt::Value& data, bool async = false);
    static rt::Value getOfflineGiftManagerVO();
    static void deleteCustomDataFile(const std::string& fileName);
    // Moves a data file that cannot be used out of the way, as "<name>.corrupt"
    // (replacing an earlier one); returns that name, "" when nothing moved.
    static std::string setAsideDataFile(const std::string& fileName);

    // "user.vo", or "user." + the id with its first "|" made "_" + ".vo"; bytes
    // that could leave the folder ("/", "\", "%", control bytes) become %XX.
    static std::string userVoFileName(const std::string& externalId);

    // Writes the asynchronous saves still waiting (shutdown, tests).
    static void flushPending();
    static void reset();

private:
    static void save(const std::string& fileName, const rt::Value& data, bool amf, bool async);
    static rt::Value read(const std::string& fileName, bool amf);
    static void writeSettingsFile();
    static void loadSettingsFile();
};
