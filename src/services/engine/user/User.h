#pragma once
// One player: the own player or anyone met in lists, gifts and boards. Typed
// properties over the player's value object, a few values derived from them,
// and "User::EVENT_VALUE_CHANGED" on the player itself for every write that
// changes a stored value. Properties are also reached by name (get/set), which
// is how server records and the saved copy see them.
//
// A player made with a FwUserVO is the own player's model: it parses records
// with the own player's rules and has the own player's fields as properties by
// name (the payer summary, the status it was first given, the capped last
// level). Saving it on the device belongs to the own player's class.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/events/EventDispatcher.h"
#include "engine/user/UserVO.h"
#include "rt/scene/Sprite.h"
#include "rt/vector/DisplayObject.h"

class FwUserItems;
class FwUserBingoBoosters;
class UserDataParser;
class UserSprite;

class User : public EventDispatcher {
public:
    // A plain player with a fresh value object.
    User();
    // frameworkUser: the own player (its value object is then a FwUserVO).
    explicit User(std::shared_ptr<UserVO> vo, bool frameworkUser = false);
    virtual ~User();

    virtual UserVO& vo() { return *vo_; }
    virtual UserDataParser& parser() { return *parser_; }

    // Properties by name, derived ones included. Reading a name that is no
    // property gives undefined.
    bool hasProperty(std::string_view name) const;
    // A property the records may write (stored, or fullName).
    bool isWritableProperty(std::string_view name) const;
    // The type of the field behind a stored property.
    const UserVOFieldDef* fieldDefinition(std::string_view name) const;
    virtual rt::Value get(std::string_view name);
    // Converts the value to the property's type and applies its write rule.
    virtual void set(std::string_view name, const rt::Value& value);

    // The write rule: unknown fields are logged, local fields that are not
    // updatable ignored, and only a real change is stored and announced.
    void setValue(std::string_view field, const rt::Value& value);
    void valueChanged(std::string_view field, const rt::Value& value, bool dispatch = true,
                      bool updateUserSprites = true);

    // Applies a server record to the player through its parser; consumed keys
    // are removed from the record.
    static void updateUser(const rt::Value& data, User& user);
    // Forgets the profile (names, photos, game profile); the guest identity
    // comes back from the device settings.
    void clearData();

    // The display objects bound to this player (refilled on every change).
    UserSprite& userSprite();
    void addUserSprite(const rt::vector::DisplayObjectPtr& object, bool removeFromListByName = false);
    void addUserSprite(const rt::DisplayObjectPtr& object, bool removeFromListByName = false);
    void removeUserSpriteByName(const std::string& name, bool part = false);
    static rt::SpritePtr createGpuPhotoHolder(double width, double height, bool socialNetworkHolder = true);

    bool hasValueChanged() const { return hasValueChanged_; }
    void clearValueChanged() { hasValueChanged_ = false; }
    bool isCollectionLoaded() const { return isCollectionLoaded_; }
    bool isFrameworkUser() const { return frameworkUser_; }

    // Derived values.
    std::string externalIDClean();
    std::string BaseFirstName() { return firstName(); }
    std::string fullName();
    void setFullName(const std::string& name);
    std::string photo();
    int powerUpsCount();
    FwUserItems& items();
    FwUserBingoBoosters& bingoBoosters();
    // The own player's fields by name (empty or 0 on a plain player).
    std::string authKey() { return readText("authKey"); }
    double moneyboxValue() { return readNumber("moneyboxValue"); }
    void setMoneyboxValue(double v) { set("moneyboxValue", rt::Value(v)); }
    rt::Value activeScenarios() { return readRecord("activeScenarios"); }

    // Stored properties of every player.
    std::string externalID() { return readText("externalID"); }
    void setExternalID(const std::string& v) { set("externalID", rt::Value(v)); }
    std::string network() { return readText("network"); }
    void setNetwork(const std::string& v) { set("network", rt::Value(v)); }
    int level() { return readInt("level"); }
    void setLevel(int v) { set("level", rt::Value(v)); }
    rt::Value rank() { return readRecord("rank"); }
    void setRank(const rt::Value& v) { set("rank", rt::Value(v)); }
    double rating() { return readNumber("rating"); }
    void setRating(double v) { set("rating", rt::Value(v)); }
    int ratingPosition() { return readInt("ratingPosition"); }
    void setRatingPosition(int v) { set("ratingPosition", rt::Value(v)); }
    int brokerId() { return readInt("brokerId"); }
    void setBrokerId(int v) { set("brokerId", rt::Value(v)); }
    std::string league() { return readText("league"); }
    void setLeague(const std::string& v) { set("league", rt::Value(v)); }
    double coins() { return readNumber("coins"); }
    void setCoins(double v) { set("coins", rt::Value(v)); }
    double credits() { return readNumber("credits"); }
    void setCredits(double v) { set("credits", rt::Value(v)); }
    double vipPoints() { return readNumber("vipPoints"); }
    void setVipPoints(double v) { set("vipPoints", rt::Value(v)); }
    int vipStatus() { return readInt("vipStatus"); }
    void setVipStatus(int v) { set("vipStatus", rt::Value(v)); }
    std::string age() { return readText("age"); }
    void setAge(const std::string& v) { set("age", rt::Value(v)); }
    std::string birthday() { return readText("birthday"); }
    void setBirthday(const std::string& v) { set("birthday", rt::Value(v)); }
    std::string firstName() { return readText("firstName"); }
    void setFirstName(const std::string& v) { set("firstName", rt::Value(v)); }
    std::string lastName() { return readText("lastName"); }
    void setLastName(const std::string& v) { set("lastName", rt::Value(v)); }
    std::string nickname() { return readText("nickname"); }
    void setNickname(const std::string& v) { set("nickname", rt::Value(v)); }
    int sex() { return readInt("sex"); }
    void setSex(int v) { set("sex", rt::Value(v)); }
    std::string link() { return readText("link"); }
    void setLink(const std::string& v) { set("link", rt::Value(v)); }
    std::string city() { return readText("city"); }
    void setCity(const std::string& v) { set("city", rt::Value(v)); }
    std::string country() { return readText("country"); }
    void setCountry(const std::string& v) { set("country", rt::Value(v)); }
    std::string email() { return readText("email"); }
    void setEmail(const std::string& v) { set("email", rt::Value(v)); }
    std::string photoRecTemp() { return readText("photoRecTemp"); }
    void setPhotoRecTemp(const std::string& v) { set("photoRecTemp", rt::Value(v)); }
    std::string photoSocial() { return readText("photoSocial"); }
    void setPhotoSocial(const std::string& v) { set("photoSocial", rt::Value(v)); }
    std::string photoTemp() { return readText("photoTemp"); }
    void setPhotoTemp(const std::string& v) { set("photoTemp", rt::Value(v)); }
    bool isApp() { return readFlag("isApp"); }
    void setIsApp(bool v) { set("isApp", rt::Value(v)); }
    int online() { return readInt("online"); }
    void setOnline(int v) { set("online", rt::Value(v)); }
    int gift() { return readInt("gift"); }
    void setGift(int v) { set("gift", rt::Value(v)); }
    int helpRequest() { return readInt("helpRequest"); }
    void setHelpRequest(int v) { set("helpRequest", rt::Value(v)); }
    bool helpRequestAllowed() { return readFlag("helpRequestAllowed"); }
    void setHelpRequestAllowed(bool v) { set("helpRequestAllowed", rt::Value(v)); }
    int publicProfile() { return readInt("publicProfile"); }
    void setPublicProfile(int v) { set("publicProfile", rt::Value(v)); }
    int currentDauber() { return readInt("currentDauber"); }
    void setCurrentDauber(int v) { set("currentDauber", rt::Value(v)); }
    int vip() { return readInt("vip"); }
    void setVip(int v) { set("vip", rt::Value(v)); }
    rt::Value likes() { return readRecord("likes"); }
    void setLikes(const rt::Value& v) { set("likes", rt::Value(v)); }
    int ticket() { return readInt("ticket"); }
    void setTicket(int v) { set("ticket", rt::Value(v)); }
    int hallId() { return readInt("hallId"); }
    void setHallId(int v) { set("hallId", rt::Value(v)); }
    rt::Value roomData() { return readRecord("roomData"); }
    void setRoomData(const rt::Value& v) { set("roomData", rt::Value(v)); }
    double buyedCardsCount() { return readNumber("buyedCardsCount"); }
    void setBuyedCardsCount(double v) { set("buyedCardsCount", rt::Value(v)); }
    rt::Value collections() { return readRecord("collections"); }
    void setCollections(const rt::Value& v) { set("collections", rt::Value(v)); }
    double bingoCount() { return readNumber("bingoCount"); }
    void setBingoCount(double v) { set("bingoCount", rt::Value(v)); }
    std::string gameAge() { return readText("gameAge"); }
    void setGameAge(const std::string& v) { set("gameAge", rt::Value(v)); }
    std::string gameAvatar() { return readText("gameAvatar"); }
    void setGameAvatar(const std::string& v) { set("gameAvatar", rt::Value(v)); }
    std::string gameBirthday() { return readText("gameBirthday"); }
    void setGameBirthday(const std::string& v) { set("gameBirthday", rt::Value(v)); }
    std::string gameCountry() { return readText("gameCountry"); }
    void setGameCountry(const std::string& v) { set("gameCountry", rt::Value(v)); }
    std::string gameCurrentLocation() { return readText("gameCurrentLocation"); }
    void setGameCurrentLocation(const std::string& v) { set("gameCurrentLocation", rt::Value(v)); }
    std::string gameNickname() { return readText("gameNickname"); }
    void setGameNickname(const std::string& v) { set("gameNickname", rt::Value(v)); }
    int gameSex() { return readInt("gameSex"); }
    void setGameSex(int v) { set("gameSex", rt::Value(v)); }
    std::string gameStatus() { return readText("gameStatus"); }
    void setGameStatus(const std::string& v) { set("gameStatus", rt::Value(v)); }
    int totalWin() { return readInt("totalWin"); }
    void setTotalWin(int v) { set("totalWin", rt::Value(v)); }
    int maxWin() { return readInt("maxWin"); }
    void setMaxWin(int v) { set("maxWin", rt::Value(v)); }
    rt::Value pulltabsResult() { return readRecord("pulltabsResult"); }
    void setPulltabsResult(const rt::Value& v) { set("pulltabsResult", rt::Value(v)); }

protected:
    // The own player takes its saved copy in place of the value object it has.
    void replaceVO(std::shared_ptr<UserVO> vo) { vo_ = std::move(vo); }

    int readInt(std::string_view name) { return get(name).toInt(); }
    uint32_t readUint(std::string_view name) { return get(name).toUint(); }
    double readNumber(std::string_view name);
    std::string readText(std::string_view name);
    bool readFlag(std::string_view name) { return get(name).toBool(); }
    rt::Value readRecord(std::string_view name) { return get(name); }
    rt::Value readList(std::string_view name) { return get(name); }

private:
    // The value as the property of that type keeps it.
    static rt::Value convert(FieldType type, const rt::Value& value);
    void storeDerived(std::string_view field, const rt::Value& value);
    std::string storedText(std::string_view field) const;

    std::shared_ptr<UserVO> vo_;
    std::unique_ptr<UserDataParser> parser_;
    std::unique_ptr<UserSprite> userSprite_;
    bool frameworkUser_ = false;
    bool hasValueChanged_ = false;
    bool isCollectionLoaded_ = false;
};
