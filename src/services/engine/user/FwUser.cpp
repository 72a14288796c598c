/*
 * Keeps the local player: reads of its state by name, some of them computed, and the saved copy of
 * its fields on the device. Writes through set also go to the device settings for a few names.
 * encodeVO and decodeVO turn the fields into class-tagged records and back, and must agree on
 * every key and class name. initUserVO loads a copy and starts the periodicSave chain, which
 * writes only when a value has changed; until it has run, savePendingChange does nothing. One
 * shared slot holds the own player, made on first request.
 */
#include "engine/user/FwUser.h"

#include "GameApi.h"
#include "engine/data/DeviceSettingsManager.h"
#include "engine/debug/Debug.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/user/FwUserBingoBoosters.h"
#include "engine/user/FwUserItems.h"
#include "engine/user/LocationList.h"
#include "model/common/Settings.h"
#include "rt/codec/ClassAliases.h"
#include "rt/core/Json.h"
#include "rt/core/StaticState.h"
#include "rt/io/Storage.h"

namespace {
const rt::StaticState::Join joinReset{"FwUser", &FwUser::reset};

// The slot is a static inside the function, so it exists from the first call on, whatever order
// other static objects are built in. It may be empty: own fills it, while savePendingOwnChange
// only looks.
std::shared_ptr<FwUser>& ownSlot() {
    static std::shared_ptr<FwUser> own;
    return own;
}

// An empty record that carries its class name under the codec's key. classOf reads the same key
// back, and the names used here also appear in registerUserVOAliases.
rt::Value typed(const char* className) {
    return rt::Value::object({{std::string(rt::amf3::kClassNameKey), className}});
}

// Gives an empty string for a value that is no object, or whose class name is absent or not a
// string, so a caller can compare the result without checking first.
std::string classOf(const rt::Value& v) {
    if (!v.isObject()) return {};
    rt::Value c = v.get(rt::amf3::kClassNameKey);
    return c.isString() ? c.asString() : std::string();
}

// Shared by itemsState and encodeVO, so a key renamed here changes both the state handed out and
// the saved copy, whose list decodeVO passes to FwUserItems. An item without an expiry date gets
// an explicit null, so the key is present in every record. The class name is not set here;
// encodeVO adds it.
rt::Value itemRecord(const FwUserItem& item) {
    rt::Value r = rt::Value::object({
        {"id", item.id()},
        {"code", item.code()},
        {"subcode", item.subcode()},
        {"enabled", item.enabled()},
        {"amount", item.amount()},
        {"settings", item.settings()},
        {"dateBuy", item.dateBuy()},
        {"dateExpired", item.dateExpired() ? rt::Value(*item.dateExpired()) : rt::Value::null()},
        {"use_count", item.use_count()},
        {"free", item.free()},
        {"type", item.type()},
        {"allowed_from_level", item.allowed_from_level()},
    });
    return r;
}

// Lifts zero and negative numbers to 1 and leaves the rest: -1 and 0 give 1, 4 stays 4.
int atLeastOne(int v) { return v <= 0 ? 1 : v; }
}  // namespace

FwUser::FwUser() : User(std::make_shared<FwUserVO>(), true) {
    tutorialNeedToShow = [] { return false; };
    // The default captures this, so the function must not be called once this player is gone.
    tutorialStatesCreate = [this](const std::string& text) { defaultTutorialStatesCreate(text); };
    // Held weakly: the listener goes with the player, and a player outliving
    // the bus at exit never touches it.
    EventDispatcherFW::addEventListener(
        EXTERNAL_USER_DATA_LOADED,
        [this](const FwEvent& e) {
            e.removeCurrentListener();
            inited_ = true;
        },
        std::weak_ptr<const void>(life_));
    // Offline, voLoaded_ is not set here; initUserVO sets it once the copy, or a fresh set of
    // defaults, is in place. The aliases are registered now, ahead of that first read.
    if (Settings::OFFLINE_BEHAVIOR) {
        // The saved copy comes with initUserVO; until then reads see the defaults.
        registerUserVOAliases();
        return;
    }
    // In this mode the class names are needed too, but the player does not wait for a saved copy
    // and counts as loaded at once.
    if (Settings::INITIAL_DATA_CREATION_MODE) registerUserVOAliases();
    voLoaded_ = true;
}

// The timer's callback holds a bare this, so it must be cleared before the player goes. Nothing is
// written here: a change still pending has to go out through savePendingChange beforehand.
FwUser::~FwUser() { rt::Runtime::clearTimerOn(timerRun_, flushTimer_); }

// Makes the player on the first call, and again on the first call after reset or setOwn with null.
// The reference does not keep the player alive; code that must hold it across such a change should
// take ownShared.
FwUser& FwUser::own() {
    auto& slot = ownSlot();
    if (!slot) slot = std::make_shared<FwUser>();
    return *slot;
}

// Calls own first so that the slot is filled and the returned pointer is not null.
std::shared_ptr<FwUser> FwUser::ownShared() {
    own();
    return ownSlot();
}

void FwUser::setOwn(std::shared_ptr<FwUser> user) { ownSlot() = std::move(user); }

// Empties the slot only. Holders of ownShared keep the old player, while the next own makes a new
// one.
void FwUser::reset() { ownSlot().reset(); }

// Hands every name to User::set, but authKey, network and externalID are also copied to the device
// settings. The copy is made after User::set and reads the field back, so the device gets what the
// player then holds, not the raw argument.
void FwUser::set(std::string_view name, const rt::Value& value) {
    if (name == "authKey" || name == "network") {
        // Texts the device keeps too: written, and copied, only when they change.
        std::string text = value.isNil() ? std::string() : value.toString();
        // A nil value has become an empty text above, so clearing a field that already reads as
        // empty stops here as well.
        if (text == readText(name)) return;
        User::set(name, text);
        DeviceSettingsManager::setSetting(std::string(name), readText(name));
        return;
    }
    if (name == "externalID") {
        // Unlike the two texts above, the id is not compared with the old one, so the device
        // setting is written at each call.
        User::set(name, value);  // an id with its network writes network above
        DeviceSettingsManager::setSetting("externalID", externalID());
        return;
    }
    User::set(name, value);
}

// The place is looked up from the level at each call and not stored, so it follows a level change
// by itself. lastLoc and lastWorld do the same with the field lastLevel. All four give at least 1,
// even when the list answers 0 or less.
int FwUser::location() { return atLeastOne(LocationList::getInstance().getLocation(level())); }
int FwUser::world() { return atLeastOne(LocationList::getInstance().getWorld(level())); }
int FwUser::lastLoc() { return atLeastOne(LocationList::getInstance().getLocation(readInt("lastLevel"))); }
int FwUser::lastWorld() { return atLeastOne(LocationList::getInstance().getWorld(readInt("lastLevel"))); }

rt::Value FwUser::geoip() {
    rt::Value extra = Settings::ADDITIONAL_DATA();
    if (extra.isObject() && extra.has("userCountryISO3Code")) return extra.get("userCountryISO3Code");
    return rt::Value::null();
}

// Names computed by this class are answered first and the rest go to User::get. A stored field
// with one of these names is therefore not what a reader by name sees. getUserState and
// getUserStateText both read through here.
rt::Value FwUser::get(std::string_view name) {
    if (name == "inited") return inited_;
    if (name == "isAdmin") return isAdmin();
    if (name == "isTester") return isTester();
    if (name == "location") return location();
    if (name == "world") return world();
    if (name == "lastLoc") return lastLoc();
    if (name == "lastWorld") return lastWorld();
    if (name == "geoip") return geoip();
    if (name == "items") return itemsState();
    if (name == "bingoBoosters") return bingoBoosters().toObject();
    return User::get(name);
}

// Builds a new array at each call and skips empty entries, so an index here may differ from the
// index in items().list.
rt::Value FwUser::itemsState() {
    rt::Value list = rt::Value::array();
    for (const auto& item : items().list)
        if (item) list.push(itemRecord(*item));
    return list;
}

// The names that getUserState and getUserStateText report, in this order. A field missing here is
// left out of both, yet is still saved, since encodeVO walks the names of the VO instead.
const std::vector<std::string>& FwUser::stateNames() {
    static const std::vector<std::string> names{"achievements",
                                                "achievementsCounters",
                                                "activeScenarios",
                                                "admin",
                                                "age",
                                                "assistantEnabled",
                                                "authKey",
                                                "BaseFirstName",
                                                "bingoBoosters",
                                                "bingoCount",
                                                "birthday",
                                                "brokerId",
                                                "buyedCardsCount",
                                                "chatFont",
                                                "city",
                                                "coins",
                                                "collections",
                                                "countBooster",
                                                "country",
                                                "credits",
                                                "currency",
                                                "currencyCode",
                                                "currentDauber",
                                                "currentWorld",
                                                "dailyBonusCount",
                                                "email",
                                                "emailVerified",
                                                "emailVerifyDate",
                                                "episodesShowed",
                                                "externalID",
                                                "externalIDClean",
                                                "firstBonusChipsCount",
                                                "firstBonusCount",
                                                "firstName",
                                                "freeSpins",
                                                "fullName",
                                                "gameAge",
                                                "gameAvatar",
                                                "gameBirthday",
                                                "gameCountry",
                                                "gameCurrentLocation",
                                                "gameNickname",
                                                "gameSex",
                                                "gameStatus",
                                                "geoip",
                                                "gift",
                                                "groups",
                                                "hallId",
                                                "helpRequest",
                                                "helpRequestAllowed",
                                                "inited",
                                                "invitedFriends",
                                                "isActivePayer",
                                                "isAdmin",
                                                "isAnotherLvl",
                                                "isApp",
                                                "isCollectionLoaded",
                                                "isDetailedDebug",
                                                "isEligiblePromo",
                                                "isFrameworkUser",
                                                "isGuestMerged",
                                                "isLockedOnLocation",
                                                "isNewLoc",
                                                "isReceivedSpecialBonus",
                                                "isSocialNetworkConnected",
                                                "isTester",
                                                "items",
                                                "language",
                                                "last1HourBonusTime",
                                                "last2HoursBonusCount",
                                                "last2HoursBonusTime",
                                                "last3HoursBonusTime",
                                                "last4minBonusTime",
                                                "lastDailyBonusCountUpdate",
                                                "lastDailyBonusTime",
                                                "lastLevel",
                                                "lastLevelWasWon",
                                                "lastLoc",
                                                "lastName",
                                                "lastVisit",
                                                "lastWorld",
                                                "league",
                                                "level",
                                                "lifeTime",
                                                "likes",
                                                "link",
                                                "lives",
                                                "locale",
                                                "location",
                                                "lotteryTickets",
                                                "mapOpened",
                                                "maxWin",
                                                "moneyboxValue",
                                                "musicLevel",
                                                "needShowCheckDaily",
                                                "needShowPatterns",
                                                "network",
                                                "nickname",
                                                "noobRoundsCount",
                                                "online",
                                                "openedGamesLocations",
                                                "payerInfo",
                                                "payerStatus",
                                                "payerStatusBase",
                                                "paymentMobilePricepoints",
                                                "photo",
                                                "photoRecTemp",
                                                "photoSocial",
                                                "photoTemp",
                                                "playedRoundsCountPerDay",
                                                "powerUpsCount",
                                                "products",
                                                "promosHistory",
                                                "publicProfile",
                                                "pulltabsResult",
                                                "quests",
                                                "questsShowHistory",
                                                "rank",
                                                "rating",
                                                "ratingPosition",
                                                "raundCount",
                                                "registration",
                                                "roomData",
                                                "selectedGamesLocations",
                                                "sex",
                                                "sid",
                                                "skippedQuestGroups",
                                                "soundLevel",
                                                "specialBonus",
                                                "statistic",
                                                "ticket",
                                                "totalWin",
                                                "tutorialRunning",
                                                "tutorialSettings",
                                                "tutorialState",
                                                "tutorialStatesOrder",
                                                "uid",
                                                "usedBoostersCount",
                                                "userLevels",
                                                "userNotifications",
                                                "vip",
                                                "vipPoints",
                                                "vipStatus",
                                                "voiceLevel",
                                                "world"};
    return names;
}

rt::Value FwUser::getUserState() {
    rt::Value state = rt::Value::object();
    for (const auto& name : stateNames()) {
        rt::Value v = get(name);
        // An unknown or unset name becomes null, so the state has a key for every listed name.
        state.set(name, v.isUndefined() ? rt::Value::null() : v);
    }
    return state;
}

// One line of text with each value as JSON and "||" after every entry, the last included: a level
// of 7 adds "level - 7||". authKey is left out.
std::string FwUser::getUserStateText() {
    std::string text;
    for (const auto& name : stateNames()) {
        if (name == "authKey") continue;
        rt::Value v = get(name);
        text += name + " - " + rt::json::stringify(v.isUndefined() ? rt::Value::null() : v) + "||";
    }
    return text;
}

std::optional<std::string> FwUser::getABGroup(const std::string& type, bool returnNullIfTestIsNotExists) {
    (void)type;  // every test answers the standard group in this product
    UserVOField* stored = vo().field("ABGroups");
    rt::Value tests = Settings::USER_AB_TESTS();
    // Fills the stored tests only while they are still empty and the settings have some; once
    // filled they are not replaced here. This happens before the answer is chosen, so it takes
    // place whichever way the flag is set.
    if (stored && !stored->value.toBool() && !tests.isNil()) stored->value = tests;
    if (returnNullIfTestIsNotExists) return std::nullopt;
    return std::string("a");
}

// Sends the level to the game and does not change the field itself. A field marked local is not
// sent at all.
void FwUser::saveSoundLevel(const rt::Value& data) {
    const UserVOField* f = vo().field("soundLevel");
    if (f && f->local) return;
    // Only nil and the empty string count as no level, and then the current soundLevel is sent. A
    // 0 counts as given, so it goes out as 0 and is not replaced by the current level.
    bool given = !data.isNil() && !(data.isString() && data.asString().empty());
    GameApi::callGame(GameApi::GAME__CHANGE_SOUND_LEVEL,
                      rt::Value::object({{"level", given ? data : get("soundLevel")}}));
}

// Names the VO does not have are skipped silently, here and in setFieldsUpdatable. The local mark
// matters later: saveSoundLevel checks it, and changeFieldsUpdatable picks its fields by it when
// given no names.
void FwUser::setFieldsLocal(const std::vector<std::string>& fields, bool local) {
    for (const auto& name : fields)
        if (UserVOField* f = vo().field(name)) f->local = local;
}

void FwUser::setFieldsUpdatable(const std::vector<std::string>& fields, bool updatable) {
    for (const auto& name : fields)
        if (UserVOField* f = vo().field(name)) f->updatable = updatable;
}

// An empty list does not mean "nothing": it stands for every field marked local at that moment,
// and the others keep their flag. With names given, the local mark plays no part.
void FwUser::changeFieldsUpdatable(const std::vector<std::string>& fields, bool updatable) {
    if (!fields.empty()) {
        setFieldsUpdatable(fields, updatable);
        return;
    }
    for (const auto& name : vo().names())
        if (UserVOField* f = vo().field(name); f && f->local) f->updatable = updatable;
}

// These names have to match the ones encodeVO writes, and decodeVO accepts a copy only when its
// outer class reads "FwUserVO".
void FwUser::registerUserVOAliases() {
    auto& aliases = rt::amf3::ClassAliases::global();
    for (const char* name : {"UserVO", "FwUserVO", "UserVOField", "FwUserItem", "FwUserItems", "FwUserBingoBooster",
                             "FwUserBingoBoosters"})
        aliases.registerClassAlias(name, name);
}

// Each field becomes a UserVOField record with its value and both flags, set under the field's
// name in one FwUserVO record.
rt::Value FwUser::encodeVO(UserVO& vo) {
    rt::Value out = typed("FwUserVO");
    for (const auto& name : vo.names()) {
        const UserVOField* f = vo.field(name);
        const UserVOFieldDef* def = vo.definition(name);
        rt::Value value = f->value;
        // Items and boosters live in typed members of the field, not in its value, so their
        // records are built from there. A field with no list yet is written with an empty one, and
        // empty entries are dropped.
        if (def->type == FieldType::Items) {
            value = typed("FwUserItems");
            rt::Value list = rt::Value::array();
            if (f->items)
                for (const auto& item : f->items->list) {
                    if (!item) continue;
                    rt::Value r = itemRecord(*item);
                    r.set(rt::amf3::kClassNameKey, "FwUserItem");
                    list.push(r);
                }
            value.set("list", list);
        } else if (def->type == FieldType::Boosters) {
            value = typed("FwUserBingoBoosters");
            rt::Value list = rt::Value::array();
            if (f->boosters)
                for (const auto& b : f->boosters->list) {
                    if (!b) continue;
                    rt::Value r = b->toObject();
                    r.set(rt::amf3::kClassNameKey, "FwUserBingoBooster");
                    list.push(r);
                }
            value.set("list", list);
        }
        rt::Value field = typed("UserVOField");
        field.set("value", value);
        field.set("local", f->local);
        field.set("updatable", f->updatable);
        out.set(name, field);
    }
    return out;
}

// Starts from a new VO and walks its names, not those of the copy. A field the copy lacks keeps
// its default, and a name the VO does not know is ignored. Returns null when the outer class name
// does not match, which loadSavedCopy treats as an unreadable copy.
std::shared_ptr<FwUserVO> FwUser::decodeVO(const rt::Value& value) {
    if (classOf(value) != "FwUserVO") return nullptr;
    auto vo = std::make_shared<FwUserVO>();
    for (const auto& name : vo->names()) {
        rt::Value member = value.get(name);
        if (!member.isObject()) continue;  // the default stays
        UserVOField* f = vo->field(name);
        const UserVOFieldDef* def = vo->definition(name);
        rt::Value v = member.get("value");
        f->local = member.get("local").toBool();
        f->updatable = member.get("updatable").toBool();
        // The mirror of encodeVO: the list goes back into the typed member. When the value is no
        // object, the holder is built from an undefined value, so the member is set either way.
        if (def->type == FieldType::Items) {
            f->items = std::make_shared<FwUserItems>(v.isObject() ? v.get("list") : rt::Value());
        } else if (def->type == FieldType::Boosters) {
            // An undefined value leaves the default in place, though the flags above have already
            // been taken from the copy. A saved null is kept as null.
            f->boosters = std::make_shared<FwUserBingoBoosters>(v.isObject() ? v.get("list") : rt::Value());
        } else if (!v.isUndefined()) {
            f->value = v;
        }
    }
    return vo;
}

// Only a missing id falls back to externalID. An empty string counts as given and is passed on as
// it is.
std::string FwUser::fileIdOf(const std::optional<std::string>& eid) { return eid ? *eid : externalID(); }

// Returns null both when there is no file and when the file does not read back, but only the
// second moves it aside and reports an error. The texts who and instead serve that message alone.
std::shared_ptr<FwUserVO> FwUser::loadSavedCopy(const std::string& fileId, const std::string& who,
                                                const std::string& instead) {
    std::string file = DeviceSettingsManager::userVoFileName(fileId);
    std::string path = DeviceSettingsManager::pathOf(file);
    if (path.empty() || !rt::Storage::exists(path)) return nullptr;
    if (auto vo = decodeVO(DeviceSettingsManager::getUserVO(fileId))) return vo;
    // A copy that does not read back is kept for a look, never overwritten.
    std::string aside = DeviceSettingsManager::setAsideDataFile(file);
    Debug::error(who + " - \"" + file + "\" holds no saved player; " +
                 (aside.empty() ? std::string("it could not be moved aside") : "kept as \"" + aside + "\"") + ", " +
                 instead);
    return nullptr;
}

std::shared_ptr<FwUserVO> FwUser::readSavedCopy(const std::string& fileId, const char* caller) {
    return loadSavedCopy(fileId, std::string("FwUser::") + caller, "the player starts from the defaults");
}

void FwUser::writeCopy(const std::string& fileId) { DeviceSettingsManager::saveUserVO(encodeVO(vo()), false, fileId); }

// Loads the copy for the id, or the defaults, and starts the saving chain. The id chooses only the
// file to read; the chain writes under the empty id.
void FwUser::initUserVO(std::optional<std::string> idExternal) {
    std::string id = fileIdOf(idExternal);
    auto saved = readSavedCopy(id, "initUserVO");
    replaceVO(saved ? saved : std::make_shared<FwUserVO>());
    voLoaded_ = true;
    // From here savePendingChange may write. Before this point it returns early, so defaults held
    // by a player not yet loaded do not replace a saved copy.
    saving_ = true;
    // Loading is not a change by the player. With the mark cleared, the first turn of periodicSave
    // just below writes nothing and only sets the timer.
    clearValueChanged();
    periodicSave("");
}

// One turn of the chain: write if something changed, then set the timer for the next turn. The
// fileId applies to this turn alone, as later turns pass the empty id.
void FwUser::periodicSave(const std::string& fileId) {
    // Clearing the old timer first keeps a single chain when this is called while one is already
    // waiting; otherwise each extra call would add another.
    rt::Runtime::clearTimerOn(timerRun_, flushTimer_);
    if (hasValueChanged()) {
        // The mark goes before the write, so a change made while writing is marked again and goes
        // out with the next turn.
        clearValueChanged();
        writeCopy(fileId);
    }
    // The destructor clears the timer, so it never outlives the player.
    flushTimer_ = rt::Runtime::setTimeoutOnCurrent(timerRun_, FLUSH_MS, [this] { periodicSave(""); });
}

// Without a readable copy the values in memory stay. Nothing is written, and the saving chain is
// left as it was.
void FwUser::reReadUserVO(std::optional<std::string> eid) {
    if (auto saved = readSavedCopy(fileIdOf(eid), "reReadUserVO")) replaceVO(saved);
}

// Writes whether or not anything changed, and leaves the change mark alone, so the chain's next
// turn still writes a pending change to its own file.
void FwUser::forceFlushUserVO(std::optional<std::string> eid) { writeCopy(fileIdOf(eid)); }

void FwUser::savePendingChange() {
    // The chain's own file: its next turn would have written this change there.
    if (!saving_ || !hasValueChanged()) return;
    clearValueChanged();
    writeCopy("");
}

// Looks into the slot without calling own, so no player is created just to be saved.
void FwUser::savePendingOwnChange() {
    if (auto& own = ownSlot()) own->savePendingChange();
}

// Takes over the copy saved under the given id, if there is one, and writes the result under the
// empty id. Without a copy the present values are written there instead.
void FwUser::changeUserVO(std::optional<std::string> eid) {
    if (auto saved = readSavedCopy(fileIdOf(eid), "changeUserVO")) replaceVO(saved);
    writeCopy("");
}

void FwUser::onExternalUserIdReceived(const rt::Value& data) {
    // The file id joins both parts: an eid of 42 and a network of "net" give "42_net".
    changeUserVO(data.get("eid").toString() + "_" + data.get("network").toString());
    // This has to follow changeUserVO, because a loaded copy brings its own updatable flags and
    // would undo the change. If the list of names were empty, all local fields would be made
    // updatable.
    changeFieldsUpdatable(updatableFieldsAfterNetworkChanged, true);
}

// Pairs the names in tutorialStatesOrder with the characters of the text, by position, and stops
// at the shorter of the two. With the order ["a", "b", "c"] and the text "10" the state is {"a":
// "1", "b": "0"}, and "c" gets no key. The old state is replaced, not merged, so an order that is
// no array leaves it empty. Both fields must exist in the VO, as they are used unchecked.
void FwUser::defaultTutorialStatesCreate(const std::string& text) {
    rt::Value state = rt::Value::object();
    rt::Value order = vo().field("tutorialStatesOrder")->value;
    if (order.isArray())
        for (size_t i = 0; i < order.size() && i < text.size(); ++i)
            state.set(order.at(i).toString(), std::string(1, text[i]));
    vo().field("tutorialState")->value = state;
}
