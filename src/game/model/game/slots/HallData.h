#pragma once
// The record of one bingo hall from a row of the halls table: its level gate,
// its tags and the room settings of its room type. The game model keeps a
// default record as its current hall.

#include <string>

#include "model/game/slots/RoomData.h"
#include "rt/core/Value.h"

class HallData {
public:
    static constexpr const char* TYPE_DEFAULT = "default";
    static constexpr const char* TYPE_SPECIAL = "special";
    static constexpr const char* SUBTYPE_DEFAULT = "default";
    static constexpr const char* SUBTYPE_FIRST_ROOM = "first_room";
    static constexpr const char* SUBTYPE_WINTERFUN = "winterfun";
    static constexpr const char* SUBTYPE_VALENTINE = "valentine";
    static constexpr const char* SUBTYPE_SPEED = "speed";
    static constexpr const char* SUBTYPE_JULY4 = "july4";
    static constexpr const char* SUBTYPE_HALLOWEEN = "halloween";
    static constexpr const char* SUBTYPE_EASTER = "easter";
    static constexpr const char* SUBTYPE_VAMPIRE = "vampire";
    static constexpr const char* SUBTYPE_GEMSTONE = "gemstone";
    static constexpr const char* SUBTYPE_CHRISTMAS = "christmas";
    static constexpr const char* SUBTYPE_PANDA = "panda";
    static constexpr const char* SUBTYPE_NO_BOOSTERS = "no_boosters";
    static constexpr const char* SUBTYPE_90B = "90b";

    explicit HallData(const rt::Value& row = rt::Value());

    // A null row is logged and changes nothing; keys are read only when present.
    void parse(const rt::Value& row);

    int id() const { return id_; }
    int order_id() const { return orderId_; }
    const std::string& code() const { return code_; }
    const std::string& type() const { return type_; }
    const std::string& subtype() const { return subtype_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool v) { enabled_ = v; }
    int allowed_level() const { return allowedLevel_; }
    double payoff_rate() const { return payoffRate_; }
    bool buyed() const { return buyed_; }
    void setBuyed(bool v) { buyed_ = v; }
    // The token id of the hall's name; null without one.
    const rt::Value& name() const { return name_; }
    int room_id() const { return roomId_; }
    void setRoom_id(int v) { roomId_ = v; }
    int broker_id() const { return brokerId_; }
    void setBroker_id(int v) { brokerId_ = v; }
    const rt::Value& settings() const { return settings_; }
    void setSettings(rt::Value v) { settings_ = std::move(v); }
    RoomData& room_settings() { return roomSettings_; }
    const RoomData& room_settings() const { return roomSettings_; }
    void setRoom_settings(RoomData v) { roomSettings_ = std::move(v); }

    // Open to every player above level 1 (the own player's level).
    bool openForAll() const;
    bool isNew() const;
    // "TAG_CLOSING_SOON" (unix seconds as text), or "".
    std::string closingSoon() const;
    bool unlimitedBoosters() const;
    // May a player of that level (0: the own player's) enter now.
    bool isAllowedNow(int level = 0) const;

    // The first rooms row of that type and rank, or null.
    static rt::Value roomByHallTypeAndRank(const std::string& type, const std::string& rank);

private:
    bool tag(const char* key) const;

    int id_ = -1;
    int orderId_ = 1;
    std::string code_;
    std::string type_ = TYPE_DEFAULT;
    std::string subtype_ = SUBTYPE_DEFAULT;
    bool enabled_ = true;
    int allowedLevel_ = 1;
    double payoffRate_ = 1;
    bool buyed_ = false;
    rt::Value name_ = "";
    int roomId_ = -1;
    int brokerId_ = -1;
    rt::Value settings_ = rt::Value::object();
    RoomData roomSettings_;
};
