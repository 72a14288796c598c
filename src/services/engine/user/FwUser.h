#pragma once
// The own player: a player over the own player's value object, kept on the
// device as "user.vo" (AMF 3 under the class aliases of registerUserVOAliases)
// and saved at most once every 5 s after a change. Its identity (external id,
// auth key, network) is mirrored into the device settings, where the next
// start's set-up finds it. There is one for the process: `own()`, which
// `Framework::user()` gives too.
//
// A saved copy that exists but does not read back as a value object is kept
// aside as "<file>.corrupt" with an error line, and the player starts from the
// defaults. The auth key never reaches a log line or the support text.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/user/FwUserVO.h"
#include "engine/user/User.h"
#include "rt/core/Runtime.h"

class FwUser : public User {
public:
    static constexpr const char* EXTERNAL_USER_DATA_LOADED = "SocialNetworkEvents::EXTERNAL_USER_DATA_LOADED";
    static constexpr double FLUSH_MS = 5000;

    FwUser();
    ~FwUser() override;

    // The process's own player, made on first use; setOwn(nullptr) makes the
    // next use build a fresh one.
    static FwUser& own();
    static std::shared_ptr<FwUser> ownShared();
    static void setOwn(std::shared_ptr<FwUser> user);

    // Property writes with the own player's rules (device mirrors of the identity).
    void set(std::string_view name, const rt::Value& value) override;

    // Derived properties.
    bool inited() const { return inited_; }
    bool isAdmin() { return readInt("admin") == 1; }
    bool isTester() { return readInt("admin") == 3; }
    int location();
    int world();
    int lastLoc();
    int lastWorld();
    // "userCountryISO3Code" of ADDITIONAL_DATA, or none (null).
    rt::Value geoip();
    // Every readable property by name, derived ones included; the full user
    // data the setup server receives.
    rt::Value get(std::string_view name) override;
    static const std::vector<std::string>& stateNames();
    rt::Value getUserState();
    // The support form's text: "name - json||" per property, without the auth key.
    std::string getUserStateText();

    // The A/B group: "a" for every test (none when asked for none); the
    // first USER_AB_TESTS seen is kept with the saved copy.
    std::optional<std::string> getABGroup(const std::string& type, bool returnNullIfTestIsNotExists = false);
    // "changeSoundLevel" with `data` when given and not empty, else soundLevel.
    void saveSoundLevel(const rt::Value& data = rt::Value());

    void setFieldsLocal(const std::vector<std::string>& fields, bool local = true);
    void setFieldsUpdatable(const std::vector<std::string>& fields, bool updatable);
    // With no names: every local field.
    void changeFieldsUpdatable(const std::vector<std::string>& fields, bool updatable);

    static void registerUserVOAliases();

    // The saved copy: loads it (or starts from defaults) and starts the 5 s save.
    void initUserVO(std::optional<std::string> idExternal = std::nullopt);
    void reReadUserVO(std::optional<std::string> eid = std::nullopt);
    void forceFlushUserVO(std::optional<std::string> eid = std::nullopt);
    // Writes a change the 5 s save has not written yet, at once: the stop and
    // the background cannot wait for it. Nothing before initUserVO.
    void savePendingChange();
    // The same for the own player, when there is one (none is made for it).
    static void savePendingOwnChange();
    // The saved player of that file, or null; a file that is there but holds
    // no saved player is set aside as "<file>.corrupt" with an error line from
    // `who`, which ends with what happens instead.
    static std::shared_ptr<FwUserVO> loadSavedCopy(const std::string& fileId, const std::string& who,
                                                   const std::string& instead);
    void changeUserVO(std::optional<std::string> eid = std::nullopt);
    // {eid, network}: the saved copy of that player becomes the own player's.
    void onExternalUserIdReceived(const rt::Value& data);
    bool voLoaded() const { return voLoaded_; }

    std::vector<std::string> updatableFieldsAfterNetworkChanged;
    std::function<bool()> tutorialNeedToShow;
    std::function<void(const std::string&)> tutorialStatesCreate;

    // The value object as the file holds it, and back (null when the value is
    // no saved player).
    static rt::Value encodeVO(UserVO& vo);
    static std::shared_ptr<FwUserVO> decodeVO(const rt::Value& value);

    static void reset();

private:
    std::string fileIdOf(const std::optional<std::string>& eid);
    std::shared_ptr<FwUserVO> readSavedCopy(const std::string& fileId, const char* caller);
    void writeCopy(const std::string& fileId);
    void periodicSave(const std::string& fileId);
    void defaultTutorialStatesCreate(const std::string& text);
    rt::Value itemsState();

    bool inited_ = false;
    bool voLoaded_ = false;
    bool saving_ = false;  // the save chain runs (from initUserVO on)
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    rt::Runtime* timerRun_ = nullptr;
    rt::TimerId flushTimer_ = 0;
};
