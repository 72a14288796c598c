/*
 * Exercises DeviceSettingsManager on real files in a temporary folder: the named settings in
 * settings.xml, the JSON data files and the AMF files with user data. The fixture clears the core
 * state and then sets the storage root and the app descriptor, from which the folder path is made.
 * init has to run before settings are stored; restart() stands for the next launch, when what was
 * saved must come back from disk. Many checks read the files directly, because order, escaping,
 * permissions and the copies kept of damaged files are part of what is promised.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "rt/core/Json.h"
#include "rt/core/Runtime.h"
#include "support/CoreState.h"
#include "support/TempDir.h"
#include "support/VirtualRuntime.h"

namespace {

class DeviceSettingsTest : public ::testing::Test {
protected:
    // The reset goes first, so that the root and descriptor set after it are the ones in force
    // when init runs. Tests call init themselves, since several need to prepare files beforehand.
    void SetUp() override {
        resetCoreState();
        dir.useAsStorageRoot();
        MobileUtils::setDescriptor({"air.test.slots", "Test Slots", "landscape"});
    }
    void TearDown() override { resetCoreState(); }

    // The Android layout, in which the descriptor's second field names the app's folder.
    std::string docs() const { return dir.path() + "/storage/Test Slots/documents/"; }
    std::string settingsText() const { return rt::Storage::readText(docs() + "settings.xml").value_or("<missing>"); }
    // Mirrors the exact layout the manager writes, one indented element per row. Values are not
    // escaped here, so rows must not contain XML special characters.
    static std::string xml(const std::vector<std::pair<std::string, std::string>>& rows) {
        std::string out = "<settings>";
        for (const auto& [n, v] : rows) out += "\n  <setting name=\"" + n + "\" value=\"" + v + "\"/>";
        return out + "\n</settings>";
    }
    // With the held settings dropped, whatever a test reads afterwards has come from the files.
    void restart() {
        DeviceSettingsManager::reset();  // the next run: this manager's state only, the same folders
        DeviceSettingsManager::init();
    }
    // Returns the permission bits alone, without the file type, or -1 if the file cannot be
    // examined, which equals no real mode.
    static int mode(const std::string& path) {
        // The struct keyword is required because a function has the same name.
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
    }

    TempDir dir;
};

TEST_F(DeviceSettingsTest, FreshAndroidDeviceGetsTheHotfixFile) {
    // The first init on an empty folder already writes the file, without any setting being stored.
    DeviceSettingsManager::init();
    EXPECT_EQ(settingsText(), xml({{"hotfix", "xmlfix"}}));
    EXPECT_NE(
        Debug::getAllLog().find("DeviceSettingsManager::setDirectoryType - Set to: \"" + dir.path() + "/storage\""),
        std::string::npos);
    EXPECT_EQ(mode(docs() + "settings.xml"), 0600);  // it will hold the auth key
}

TEST_F(DeviceSettingsTest, NewestSettingFirstAndChangesKeepTheirPlace) {
    DeviceSettingsManager::init();
    DeviceSettingsManager::setSetting("lang", "en");
    DeviceSettingsManager::setSetting("authKey", "k1");
    // A new name goes to the front, so the file lists the newest first; the change of "lang" below
    // leaves its row where it is.
    EXPECT_EQ(settingsText(), xml({{"authKey", "k1"}, {"lang", "en"}, {"hotfix", "xmlfix"}}));
    DeviceSettingsManager::setSetting("lang", "de");
    EXPECT_EQ(settingsText(), xml({{"authKey", "k1"}, {"lang", "de"}, {"hotfix", "xmlfix"}}));
    // an empty value counts as missing: the next write moves it to the front
    DeviceSettingsManager::setSetting("lang", "");
    DeviceSettingsManager::setSetting("lang", "ru");
    // "lang" was second before it was emptied and now stands ahead of "authKey".
    EXPECT_EQ(settingsText(), xml({{"lang", "ru"}, {"authKey", "k1"}, {"hotfix", "xmlfix"}}));
    // The order of the rows is the order of the object's keys, so it must survive the restart as
    // well.
    restart();
    EXPECT_EQ(DeviceSettingsManager::getSetting("authKey"), "k1");
    EXPECT_EQ(rt::json::stringify(DeviceSettingsManager::getAllSettings()),
              R"({"lang":"ru","authKey":"k1","hotfix":"xmlfix"})");
}

TEST_F(DeviceSettingsTest, CapitalisedOldNamesMoveOnFirstRead) {
    // Written by hand, with the old spelling "Lang" in second place, as an existing device might
    // have it.
    rt::Storage::writeFileAtomic(docs() + "settings.xml",
                                 "<settings>\n  <setting name=\"hotfix\" value=\"xmlfix\"/>"
                                 "<setting name=\"Lang\" value=\"ru\"/></settings>");
    DeviceSettingsManager::init();
    EXPECT_EQ(DeviceSettingsManager::getSetting("lang"), "ru");
    // Reading "lang" has renamed the old entry on disk, and like a new setting it moved to the
    // front.
    EXPECT_EQ(settingsText(), xml({{"lang", "ru"}, {"hotfix", "xmlfix"}}));
    std::string before = settingsText();
    // A name found in neither spelling gives an empty text, and the lookup must not write the
    // file.
    EXPECT_EQ(DeviceSettingsManager::getSetting("network"), "");
    EXPECT_EQ(settingsText(), before);
}

TEST_F(DeviceSettingsTest, ValuesAreEscapedAndReadBack) {
    DeviceSettingsManager::init();
    const std::string odd = "a \"quoted\" <b> & 'c'\nnext";
    DeviceSettingsManager::setSetting("firstName", odd);
    // The line break is written as a character reference because an XML parser turns a raw one
    // inside an attribute into a space. The single quotes can stay, as the value stands in double
    // quotes.
    EXPECT_NE(settingsText().find("value=\"a &quot;quoted&quot; &lt;b&gt; &amp; 'c'&#xA;next\"/>"), std::string::npos);
    restart();
    EXPECT_EQ(DeviceSettingsManager::getSetting("firstName"), odd);
}

// XML cannot carry a NUL byte: such a value (or name) is refused when set, so
// what the device holds is what it reads back at the next start.
TEST_F(DeviceSettingsTest, NulBytesAreRefusedWhenSet) {
    DeviceSettingsManager::init();
    DeviceSettingsManager::setSetting("nick", "before");
    // Clears the log so that the message found below belongs to the two refused calls.
    Debug::reset();
    // The length is given explicitly, because a string built from the literal alone would end at
    // the NUL.
    DeviceSettingsManager::setSetting("nick", std::string("ab\0cd", 5));
    DeviceSettingsManager::setSetting(std::string("k\0x", 3), "v");
    EXPECT_EQ(DeviceSettingsManager::getSetting("nick"), "before");
    EXPECT_NE(Debug::getAllLog().find("NUL"), std::string::npos) << Debug::getAllLog();
    // The whole object is compared before and after the restart, so a refused name that slipped
    // into memory would show as well.
    std::string held = DeviceSettingsManager::getAllSettings().dump();
    restart();
    EXPECT_EQ(DeviceSettingsManager::getAllSettings().dump(), held);
}

// Temporaries of saves killed before their rename (some whole copies of the
// settings with the auth key) and of downloads killed while they were written
// to the cache go at the next start; a young one may be another instance's.
TEST_F(DeviceSettingsTest, StartRemovesStaleTemporaries) {
    const std::string cache = dir.path() + "/cache/slots/7/a/";
    struct Case {
        std::string path;
        bool old;
    };
    // One leftover beside the settings and two in the cache. Both the ".tmp" suffix and the age
    // count, so the recent one has to survive.
    const Case cases[] = {
        {docs() + "settings.xml.tmp654321", true},
        {cache + "a7c0ffee.tmp31337", true},
        {cache + "a7beef.tmp42", false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(rt::Storage::writeFileAtomic(c.path, std::string("<settings/>")));
        // Sets access and modification time to 1000 seconds after the epoch, far older than any
        // limit on age.
        struct timespec times[2] = {{1000, 0}, {1000, 0}};
        if (c.old) {
            ASSERT_EQ(::utimensat(AT_FDCWD, c.path.c_str(), times, 0), 0);
        }
    }
    // The finished download whose old temporary is removed: it differs only by the missing suffix
    // and must stay.
    ASSERT_TRUE(rt::Storage::writeFileAtomic(cache + "a7c0ffee", std::string("kept")));
    DeviceSettingsManager::init();
    for (const Case& c : cases) EXPECT_EQ(rt::Storage::exists(c.path), !c.old) << c.path;
    EXPECT_TRUE(rt::Storage::exists(docs() + "settings.xml"));
    EXPECT_TRUE(rt::Storage::exists(cache + "a7c0ffee"));
    // The count covers the cache alone. The stale copy of the settings is not part of it, and the
    // young file was left in place.
    EXPECT_NE(Debug::getAllLog().find("removed 1 unfinished download(s) from the cache"), std::string::npos)
        << Debug::getAllLog();
}

TEST_F(DeviceSettingsTest, BrokenSettingsFileGivesDefaultsAndAWholeNewFile) {
    const char* broken[] = {
        "<settings>\n  <setting name=\"authKey\" value=\"k1\"/>\n  <setting name=\"la",  // truncated
        "",                                                                              // empty
        "\xEF\xBB\xBF garbage \x01\x02",                                                 // not XML
        "<other><setting name=\"lang\" value=\"en\"/></other>",                          // wrong root
    };
    for (const char* text : broken) {
        // Each text needs a fresh start, so the steps of SetUp are repeated; the folder itself is
        // the same, and its settings file is overwritten below.
        resetCoreState();
        dir.useAsStorageRoot();
        MobileUtils::setDescriptor({"air.test.slots", "Test Slots", "landscape"});
        rt::Storage::writeFileAtomic(docs() + "settings.xml", std::string(text));
        DeviceSettingsManager::init();
        EXPECT_NE(Debug::getAllLog().find("[ERROR]"), std::string::npos) << text;
        // In the truncated text the authKey row is complete, yet it is not salvaged: a file that
        // fails to parse counts as a whole.
        EXPECT_EQ(DeviceSettingsManager::getSetting("authKey"), "") << text;
        EXPECT_EQ(settingsText(), xml({{"hotfix", "xmlfix"}})) << text;
        // The damaged text is kept beside the new file, byte for byte, and each round replaces the
        // copy of the one before.
        EXPECT_EQ(rt::Storage::readText(docs() + "settings.xml.corrupt").value_or(""), text);
        // The manager must remain usable after the damage, so a normal write is tried as well.
        DeviceSettingsManager::setSetting("lang", "en");
        EXPECT_EQ(settingsText(), xml({{"lang", "en"}, {"hotfix", "xmlfix"}}));
    }
}

TEST_F(DeviceSettingsTest, UnreadableSettingsAreKeptAsideNotOverwritten) {
    // A folder where the file should be cannot be read as one.
    std::filesystem::create_directories(docs() + "settings.xml");
    // The entry inside proves that the folder was moved aside with its contents and not deleted or
    // created anew.
    rt::Storage::writeFileAtomic(docs() + "settings.xml/keep", std::string("x"));
    DeviceSettingsManager::init();
    EXPECT_NE(Debug::getAllLog().find("cannot be read"), std::string::npos);
    EXPECT_EQ(rt::Storage::readText(docs() + "settings.xml.unreadable/keep").value_or(""), "x");
    EXPECT_EQ(settingsText(), xml({{"hotfix", "xmlfix"}}));
}

TEST_F(DeviceSettingsTest, SettingsBeforeInitAreIgnored) {
    // The value is dropped, not held back until init, so the read below finds nothing.
    DeviceSettingsManager::setSetting("lang", "en");
    DeviceSettingsManager::init();
    EXPECT_EQ(DeviceSettingsManager::getSetting("lang"), "");
}

TEST_F(DeviceSettingsTest, JsonDataFiles) {
    DeviceSettingsManager::init();
    EXPECT_TRUE(DeviceSettingsManager::getGameConfig().isNull());  // missing file
    // A string is taken as finished JSON and written unchanged, spaces included, whereas an object
    // is serialized without spaces.
    DeviceSettingsManager::saveGameConfig(rt::Value("{ \"A\" : 1 }"));
    EXPECT_EQ(rt::Storage::readText(docs() + "game_config.json"), "{ \"A\" : 1 }");  // text kept as given
    DeviceSettingsManager::saveUserAuthData(rt::Value::object({{"idExternal", "7|gst"}, {"authKey", "k"}}));
    EXPECT_EQ(rt::Storage::readText(docs() + "user_auth_data.json"), R"({"idExternal":"7|gst","authKey":"k"})");
    // This file holds the auth key too, so only its owner may read or write it.
    EXPECT_EQ(mode(docs() + "user_auth_data.json"), 0600);
    EXPECT_EQ(DeviceSettingsManager::getUserAuthData().get("authKey").asString(), "k");
    DeviceSettingsManager::deleteCustomDataFile("user_auth_data.json");
    EXPECT_TRUE(DeviceSettingsManager::getUserAuthData().isNull());
}

TEST_F(DeviceSettingsTest, CorruptDataFileReadsNullAndTheNextSaveIsWhole) {
    DeviceSettingsManager::init();
    // The array and the object are never closed, so the text cannot be parsed.
    rt::Storage::writeFileAtomic(docs() + "game_data.json", std::string("{\"levels\": [1, 2"));
    EXPECT_TRUE(DeviceSettingsManager::getGameData().isNull());
    EXPECT_NE(Debug::getAllLog().find("[ERROR]"), std::string::npos);
    // Saving must not depend on the old contents, which are still broken at this point.
    DeviceSettingsManager::saveGameData(rt::Value::object({{"levels", rt::Value::array({1, 2})}}));
    EXPECT_EQ(rt::json::stringify(DeviceSettingsManager::getGameData()), R"({"levels":[1,2]})");
}

TEST_F(DeviceSettingsTest, AsyncSavesAreCoalescedSoTheLatestLands) {
    // Waiting saves are written when the runtime is pumped, so this test needs one of its own.
    rt::Runtime run(testsupport::virtualClock());
    DeviceSettingsManager::init();
    DeviceSettingsManager::saveGameData(rt::Value::object({{"v", 1}}), true);
    DeviceSettingsManager::saveGameData(rt::Value::object({{"v", 2}}), true);  // not dropped
    // Neither save has reached the disk yet; the second has replaced the first in the queue.
    EXPECT_FALSE(rt::Storage::exists(docs() + "game_data.json"));
    EXPECT_EQ(DeviceSettingsManager::getGameData().get("v").toInt(), 2);  // reads see the waiting save
    run.pump();
    EXPECT_EQ(rt::Storage::readText(docs() + "game_data.json"), R"({"v":2})");

    // a synchronous save wins over an older waiting one
    DeviceSettingsManager::saveGameData(rt::Value::object({{"v", 3}}), true);
    DeviceSettingsManager::saveGameData(rt::Value::object({{"v", 4}}));
    // Had the waiting save of 3 stayed queued, this pump would write it over the 4 already on
    // disk.
    run.pump();
    EXPECT_EQ(rt::Storage::readText(docs() + "game_data.json"), R"({"v":4})");
}

TEST_F(DeviceSettingsTest, ValueObjectFileNamesStayInTheFolder) {
    // Only the first "|" becomes "_"; a later one stays. Slashes, backslashes and "%" are
    // percent-encoded, so "../../etc|fb" gives "user...%2F..%2Fetc_fb.vo", a single name without
    // separators. Encoding "%" itself keeps an id that already contains "%2F" distinct from one
    // with a slash. An empty id has no part of its own in the name.
    struct Case {
        std::string id, file;
    } cases[] = {
        {"", "user.vo"},
        {"77|fb", "user.77_fb.vo"},
        {"55|fb|x", "user.55_fb|x.vo"},
        {"../../etc|fb", "user...%2F..%2Fetc_fb.vo"},
        {"..\\win|fb", "user...%5Cwin_fb.vo"},
        {"a/b", "user.a%2Fb.vo"},
        {"50%|gst", "user.50%25_gst.vo"},
    };
    DeviceSettingsManager::init();
    for (const auto& c : cases) {
        EXPECT_EQ(DeviceSettingsManager::userVoFileName(c.id), c.file) << c.id;
        std::string path = DeviceSettingsManager::pathOf(DeviceSettingsManager::userVoFileName(c.id));
        EXPECT_EQ(path, docs() + c.file) << c.id;
    }
    // names from callers are checked too
    EXPECT_EQ(DeviceSettingsManager::pathOf("../settings.xml"), "");
    DeviceSettingsManager::deleteCustomDataFile("../../../x");
    EXPECT_NE(Debug::getAllLog().find("refused file name"), std::string::npos);
}

TEST_F(DeviceSettingsTest, DocumentsFolderOffAndroid) {
    // The platform has to be set before init, which chooses the folder by it. Here the path has
    // neither the "storage" part nor the app's name.
    rt::Capabilities::info().manufacturer = "Apple";
    rt::Capabilities::info().os = "iPhone OS 9.0 iPhone8,1";
    DeviceSettingsManager::init();
    EXPECT_TRUE(rt::Storage::exists(dir.path() + "/documents/settings.xml"));
}

}  // namespace

namespace {

TEST_F(DeviceSettingsTest, AmfFilesRoundTripAndSurviveCorruption) {
    DeviceSettingsManager::init();
    // A fraction, a text and a nested array, so that the comparison covers several kinds of value.
    rt::Value vo = rt::Value::object({{"id", "77|fb"}, {"balance", 1500.5}, {"items", rt::Value::array({1, 2})}});
    DeviceSettingsManager::saveUserVO(vo, false, "77|fb");
    DeviceSettingsManager::saveDeposits(rt::Value::array({"pack_1", "pack_2"}));
    EXPECT_TRUE(DeviceSettingsManager::getUserVO("77|fb").deepEquals(vo));
    EXPECT_TRUE(DeviceSettingsManager::getDeposits().deepEquals(rt::Value::array({"pack_1", "pack_2"})));
    EXPECT_TRUE(rt::Storage::exists(docs() + "user.77_fb.vo"));

    // A truncated file reads as nothing, and the next save writes a whole one.
    auto bytes = *rt::Storage::readFile(docs() + "user.77_fb.vo");
    // Half of the bytes stand for a write that was cut off.
    bytes.resize(bytes.size() / 2);
    ASSERT_TRUE(rt::Storage::writeFileAtomic(docs() + "user.77_fb.vo", bytes));
    // Without the restart the value might be answered from memory and the damaged file never read.
    restart();
    EXPECT_TRUE(DeviceSettingsManager::getUserVO("77|fb").isNil());
    // The same id leads to the same file name, so this save has to replace the damaged file
    // completely.
    DeviceSettingsManager::saveUserVO(vo, false, "77|fb");
    EXPECT_TRUE(DeviceSettingsManager::getUserVO("77|fb").deepEquals(vo));
}

}  // namespace
