/*
 * Serves a player's properties by name over the value object. Reads go through get, which computes
 * or fills in some values and otherwise returns the stored one by its type. Writes go through set,
 * which converts and bounds the value, then through setValue, which drops writes that change
 * nothing, and valueChanged, which refreshes bound sprites and sends the event. Values filled in
 * during a read use storeDerived instead, so that reading announces nothing. Item and booster
 * lists stand apart: they merge records themselves.
 */
#include "engine/user/User.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/data/DeviceSettingsManager.h"
#include "engine/debug/Debug.h"
#include "engine/user/FwUserBingoBoosters.h"
#include "engine/user/FwUserDataParser.h"
#include "engine/user/FwUserItems.h"
#include "engine/user/FwUserVO.h"
#include "engine/user/GameAvatars.h"
#include "engine/user/LocationList.h"
#include "engine/user/UserConsts.h"
#include "engine/user/UserDataParser.h"
#include "engine/user/UserSprite.h"
#include "engine/utils/MathUtils.h"
#include "engine/utils/StringUtils.h"
#include "model/common/Settings.h"
#include "model/common/Urls.h"

namespace {
// Balances and counters that are never below 0.
bool nonNegative(std::string_view name) {
    return name == "coins" || name == "credits" || name == "vipPoints" || name == "vipStatus" ||
           name == "moneyboxValue" || name == "dailyBonusCount";
}

// Names of the properties that have no field of their own.
bool derivedProperty(std::string_view name) {
    return name == "externalIDClean" || name == "BaseFirstName" || name == "fullName" || name == "photo" ||
           name == "powerUpsCount" || name == "isFrameworkUser" || name == "isCollectionLoaded";
}

// Fields without a property of their own name.
bool hiddenField(std::string_view name) { return name == "ABGroups"; }
// The refusal sits in set alone; payerStatusBase is still filled through storeDerived when a first
// payerStatus arrives.
bool readOnlyField(std::string_view name) { return name == "ABGroups" || name == "payerStatusBase"; }

// Nil becomes an empty text, so the emptiness tests below treat an unset field and an empty one
// alike.
std::string asText(const rt::Value& v) {
    return v.isString() ? v.asString() : v.isNil() ? std::string() : v.toString();
}
}  // namespace

User::User() : User(std::make_shared<UserVO>(), false) {}

User::User(std::shared_ptr<UserVO> vo, bool frameworkUser) : vo_(std::move(vo)), frameworkUser_(frameworkUser) {
    // A missing value object is replaced by the kind that fits the flag, before the parser is
    // given this player.
    if (!vo_) vo_ = frameworkUser_ ? std::make_shared<FwUserVO>() : std::make_shared<UserVO>();
    if (frameworkUser_)
        parser_ = std::make_unique<FwUserDataParser>(*this);
    else
        parser_ = std::make_unique<UserDataParser>(*this);
}

// Defined here because the header only declares the parser and sprite classes, and unique_ptr
// needs them complete to delete them.
User::~User() = default;

UserSprite& User::userSprite() {
    // Made on first use; valueChanged tests the pointer, so a player with no bound views skips the
    // refresh.
    if (!userSprite_) userSprite_ = std::make_unique<UserSprite>(*this);
    return *userSprite_;
}
void User::addUserSprite(const rt::vector::DisplayObjectPtr& object, bool removeFromListByName) {
    userSprite().addUserSprite(object, removeFromListByName);
}
void User::addUserSprite(const rt::DisplayObjectPtr& object, bool removeFromListByName) {
    userSprite().addUserSprite(object, removeFromListByName);
}
void User::removeUserSpriteByName(const std::string& name, bool part) {
    userSprite().removeUserSpriteByName(name, part);
}
rt::SpritePtr User::createGpuPhotoHolder(double width, double height, bool socialNetworkHolder) {
    return UserSprite::createGpuPhotoHolder(width, height, socialNetworkHolder);
}

bool User::hasProperty(std::string_view name) const {
    return derivedProperty(name) || (vo_->hasField(name) && !hiddenField(name));
}

bool User::isWritableProperty(std::string_view name) const {
    return name == "fullName" || (vo_->hasField(name) && !readOnlyField(name));
}

const UserVOFieldDef* User::fieldDefinition(std::string_view name) const { return vo_->definition(name); }

// Reads the field as it is, past the rules of get. It uses vo_ directly, being const, so an
// override of vo() has to return that same object or the two would disagree.
std::string User::storedText(std::string_view field) const {
    const UserVOField* f = vo_->field(field);
    return f ? asText(f->value) : std::string();
}

// Stores without the write rule, the changed flag, sprite updates or an event, which lets get call
// it while a view is being refreshed.
void User::storeDerived(std::string_view field, const rt::Value& value) {
    if (UserVOField* f = vo().field(field)) f->value = value;
}

double User::readNumber(std::string_view name) {
    // NaN and infinities become 0, so callers can calculate with the result.
    double d = get(name).toNumber();
    return std::isfinite(d) ? d : 0;
}

std::string User::readText(std::string_view name) { return asText(get(name)); }

rt::Value User::get(std::string_view name) {
    // The network is always appended: id "42" on network "gst" reads as "42|gst", and two empty
    // fields read as "|". The stored id alone comes from externalIDClean.
    if (name == "externalID") return storedText("externalID") + "|" + storedText("network");
    if (name == "externalIDClean") return externalIDClean();
    // A game nickname hides the first name on reading only; writing firstName still changes the
    // field beneath it.
    if (name == "firstName" || name == "BaseFirstName") {
        std::string nick = storedText("gameNickname");
        return nick.empty() ? storedText("firstName") : nick;
    }
    if (name == "fullName") return fullName();
    if (name == "photo") return photo();
    if (name == "powerUpsCount") return powerUpsCount();
    if (name == "isFrameworkUser") return frameworkUser_;
    if (name == "isCollectionLoaded") return isCollectionLoaded_;
    if (name == "gameSex") {
        int own = get("sex").toInt();
        const UserVOField* f = vo().field("gameSex");
        int stored = f ? f->value.toInt() : 0;
        // 0 counts as not chosen, so the profile's sex answers in its place.
        return stored != 0 ? stored : own;
    }
    if (name == "age") {
        // The age is worked out on the first read and kept in the field, so later reads find it
        // there.
        if (storedText("age").empty()) storeDerived("age", MathUtils::getFullYearsOld(storedText("birthday")));
        return storedText("age");
    }
    if (name == "gameAge") {
        // The game birthday is tried first, with an all-zero date counting as none; if that leaves
        // the field empty, the ordinary age is taken.
        if (storedText("gameAge").empty() && storedText("gameBirthday") != "0000-00-00")
            storeDerived("gameAge", MathUtils::getFullYearsOld(storedText("gameBirthday")));
        if (storedText("gameAge").empty()) storeDerived("gameAge", get("age"));
        return storedText("gameAge");
    }
    if (name == "gameCurrentLocation") {
        if (storedText("gameCurrentLocation").empty()) {
            std::string city = storedText("city"), country = storedText("country");
            // "Rome" and "Italy" give "Rome, Italy"; with one of them empty the other stands alone
            // without a comma.
            storeDerived("gameCurrentLocation", city.empty()      ? country
                                                : country.empty() ? city
                                                                  : city + ", " + country);
        }
        return storedText("gameCurrentLocation");
    }
    const UserVOFieldDef* def = vo().definition(name);
    // Unknown and hidden names both read as undefined; past this check the field's definition is
    // known to exist.
    if (!def || hiddenField(name)) return rt::Value();
    const rt::Value& v = vo().field(name)->value;
    switch (def->type) {
        case FieldType::Int: return v.isNil() ? 0 : v.toInt();
        case FieldType::Uint: return v.isNil() ? 0u : v.toUint();
        case FieldType::Number: return v.isNil() ? 0.0 : v.toNumber();
        case FieldType::Flag: return v.toBool();
        // An unset text stays nil here; readText is what turns it into an empty string.
        case FieldType::Text: return v.isNil() || v.isString() ? v : rt::Value(v.toString());
        // These lists are not readable by name; items() and bingoBoosters() give access to them.
        case FieldType::Items:
        case FieldType::Boosters: return rt::Value();
        default: return v;
    }
}

rt::Value User::convert(FieldType type, const rt::Value& v) {
    switch (type) {
        case FieldType::Int: return v.toInt();
        case FieldType::Uint: return v.toUint();
        case FieldType::Number: return v.toNumber();
        case FieldType::Flag: return v.toBool();
        // Nil is kept as null rather than turned into a text.
        case FieldType::Text: return v.isNil() ? rt::Value::null() : rt::Value(asText(v));
        default: return v;
    }
}

void User::set(std::string_view name, const rt::Value& value) {
    if (name == "fullName") {
        setFullName(asText(value));
        return;
    }
    if (name == "externalID") {
        std::string text = asText(value);
        // The inverse of get: "42|gst" stores "42" as the id and "gst" as the network. Without a
        // bar the network is left alone. The id goes straight to setValue, as set would come back
        // to this branch.
        if (text.find('|') != std::string::npos) {
            std::vector<std::string> parts = StringUtils::split(text, '|');
            setValue("externalID", parts[0]);
            set("network", parts[1]);
        } else {
            setValue("externalID", text);
        }
        return;
    }
    const UserVOFieldDef* def = vo().definition(name);
    if (!def) {
        setValue(name, value);  // logs the unknown name
        return;
    }
    if (readOnlyField(name)) {
        Debug::warn("User::set - [" + std::string(name) + "] is read-only");
        return;
    }
    // Records are merged into the existing list rather than replacing it, and the return skips
    // setValue, so this path sends no change event.
    if (def->type == FieldType::Items) {
        items().parse(value);
        return;
    }
    if (def->type == FieldType::Boosters) {
        bingoBoosters().parse(value);
        return;
    }
    // Conversion comes before the comparison in setValue, which is strict: a record's "5" for an
    // Int field must become 5 to match a stored 5.
    rt::Value v = convert(def->type, value);
    // A balance of -5 is stored as 0, converted again so that it keeps the field's type.
    if (nonNegative(name) && v.toNumber() < 0) v = convert(def->type, 0);
    // Capped at the highest level the location list has read; while that list is unfilled the cap
    // is 0, so 12 is stored as 0.
    if (name == "lastLevel") v = std::min(v.toInt(), LocationList::getInstance().maxLevel());
    if (name == "payerInfo") {
        if (auto* own = dynamic_cast<FwUserDataParser*>(&parser())) v = own->parsePayerInfo(v);
    }
    setValue(name, v);
    // Set by the write itself, even if the collections equal those already stored.
    if (name == "collections") isCollectionLoaded_ = true;
    // Writing an age rewrites the game birthday to agree with it; an empty, zero or non-numeric
    // age gives 0 years and empties the birthday.
    if (name == "gameAge") {
        // The age written, not the stored one: a bound view reading an emptied
        // age meanwhile derives it again from the old birthday.
        int years = std::atoi(asText(v).c_str());
        set("gameBirthday", years > 0 ? MathUtils::getAssumedBirthday(years) : std::string());
    }
    if (name == "payerStatus") {
        // Only the first non-empty status becomes the base; later ones leave it. payerInfo is then
        // written again, so that the own player's parser handles it with the new status already
        // stored.
        if (storedText("payerStatusBase").empty()) storeDerived("payerStatusBase", storedText("payerStatus"));
        set("payerInfo", get("payerInfo"));
    }
}

void User::setValue(std::string_view field, const rt::Value& value) {
    UserVOField* f = vo().field(field);
    if (!f) {
        Debug::error("User::setValue", "Key [" + std::string(field) + "] does not exists in userVO!");
        return;
    }
    if (f->local && !f->updatable) return;
    if (f->value.strictEquals(value)) return;
    // The value is stored before it is announced, so a sprite or listener reading the property
    // gets the new one.
    f->value = value;
    valueChanged(field, value);
}

void User::valueChanged(std::string_view field, const rt::Value& value, bool dispatch, bool updateUserSprites) {
    hasValueChanged_ = true;
    // Sprites are refreshed before the event goes out, so listeners find bound views already
    // updated.
    if (updateUserSprites && userSprite_) {
        bool photos = std::find(UserConsts::updatePhotoFields.begin(), UserConsts::updatePhotoFields.end(), field) !=
                      UserConsts::updatePhotoFields.end();
        userSprite_->update(photos);
    }
    if (dispatch)
        dispatchEventWith(UserConsts::EVENT_VALUE_CHANGED,
                          rt::Value::object({{"field", std::string(field)}, {"value", value}}));
}

void User::updateUser(const rt::Value& data, User& user) { user.parser().parse(data); }

std::string User::externalIDClean() { return storedText("externalID"); }

std::string User::fullName() {
    std::string nick = storedText("gameNickname");
    if (!nick.empty()) return nick;
    return firstName() + " " + lastName();
}

void User::setFullName(const std::string& name) {
    // A double space, if present, is the separator, which keeps a two-word first name whole: "Mary
    // Ann  Lee" gives "Mary Ann" and "Lee". A single word leaves the last name as it was.
    std::vector<std::string> parts = StringUtils::split(name, name.find("  ") != std::string::npos ? "  " : " ");
    if (!parts.empty()) setFirstName(parts[0]);
    if (parts.size() >= 2) setLastName(parts[1]);
}

std::string User::photo() {
    std::string avatar = storedText("gameAvatar");
    // Another player's self-set field: anything but a game avatar shows the social photo.
    if (!GameAvatars::isKnown(avatar)) return storedText("photoSocial");
    // The version in the query changes the address with each new version, so a cached picture is
    // not reused across versions.
    return Urls::STATIC_SERVER_SRC + "sources/avatars/" + avatar + ".png?v=" + Settings::VERSION_SRC();
}

int User::powerUpsCount() { return items().count("powerup"); }

// The list belongs to the value object's field and is made on first use. After replaceVO the
// player has another value object, so the reference should be fetched anew rather than kept.
FwUserItems& User::items() {
    UserVOField* f = vo().field("items");
    if (!f->items) f->items = std::make_shared<FwUserItems>();
    return *f->items;
}

FwUserBingoBoosters& User::bingoBoosters() {
    UserVOField* f = vo().field("bingoBoosters");
    if (!f->boosters) f->boosters = std::make_shared<FwUserBingoBoosters>();
    return *f->boosters;
}

// Each setter goes through set, so every field that really changes is announced on its own, and
// views may read the player half cleared.
void User::clearData() {
    setFirstName("");
    setLastName("");
    setNickname("");
    setSex(0);
    setLink("");
    setBirthday("");
    setCity("");
    setCountry("");
    // City and country are emptied first, because reading an empty location fills it in again from
    // them.
    setGameCurrentLocation("");
    setEmail("");
    setPhotoSocial("");
    setPhotoTemp("");
    setGameAvatar("");
    setGameBirthday("");
    setGameStatus("");
    setGameSex(0);
    setGameCountry("");
    setGameCurrentLocation("");
    setGameNickname("");
    // The network is not among the cleared fields, so it can still tell a guest here.
    if (storedText("network") == "gst") {
        setFirstName(DeviceSettingsManager::getSetting("firstName"));
        setLastName(DeviceSettingsManager::getSetting("lastName"));
        setPhotoTemp(DeviceSettingsManager::getSetting("photoTemp"));
        setGameAvatar(DeviceSettingsManager::getSetting("gameAvatar"));
    }
}
