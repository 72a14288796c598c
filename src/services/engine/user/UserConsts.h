/*
 * Gathers the profile's shared texts and codes as constexpr statics, so they can be read without
 * an instance and without any start-up order. The field lists differ by use: SOCIAL_FIELDS is
 * ALL_FIELDS without the game names but with geoip, and SOCIAL_FIELDS_FB drops the three photo
 * names from that. The one function, isPhotoField, searches updatePhotoFields.
 */
#pragma once
// The player's constants: event names, sex codes, the profile field names and
// the field lists the profile store and the social processors exchange.

#include <array>
#include <string_view>

class UserConsts {
public:
    static constexpr const char* EVENT_VALUE_CHANGED = "User::EVENT_VALUE_CHANGED";
    // UserSprite dispatches its own constants with the same texts as this one and the next, so a
    // listener registered with these matches only while both copies stay equal.
    static constexpr const char* EVENT_SPRITE_UPDATED = "User::EVENT_SPRITE_UPDATED";
    static constexpr const char* EVENT_USER_PHOTO_CLICKED = "User::EVENT_USER_PHOTO_CLICKED";

    // The sex field of a new player starts at 0, which is neither code. The texture photo holders
    // test for 1 and give any other value the male picture.
    static constexpr int FEMALE = 1;
    static constexpr int MALE = 2;

    // The country a new player's game country starts at: the country table's
    // default (Countries::defaultCountry), a three-letter code like every flag's.
    static constexpr const char* DEFAULT_COUNTRY = "usa";

    static constexpr const char* FIRST_NAME = "firstName";
    static constexpr const char* LAST_NAME = "lastName";
    static constexpr const char* NICKNAME = "nickname";
    static constexpr const char* SEX = "sex";
    static constexpr const char* LINK = "link";
    static constexpr const char* LOCALE = "locale";
    static constexpr const char* BIRTHDAY = "birthday";
    static constexpr const char* CITY = "city";
    static constexpr const char* COUNTRY = "country";
    static constexpr const char* CURRENT_LOCATION = "currentLocation";
    static constexpr const char* EMAIL = "email";
    static constexpr const char* PHOTO = "photo";
    static constexpr const char* PHOTO_SAD = "photoSad";
    static constexpr const char* PHOTO_HAPPY = "photoHappy";
    static constexpr const char* GEOIP = "geoip";
    static constexpr const char* GAME_AVATAR = "gameAvatar";
    static constexpr const char* GAME_BIRTHDAY = "gameBirthday";
    static constexpr const char* GAME_STATUS = "gameStatus";
    static constexpr const char* GAME_COUNTRY = "gameCountry";
    static constexpr const char* GAME_CURRENT_LOCATION = "gameCurrentLocation";
    static constexpr const char* GAME_NICKNAME = "gameNickname";
    static constexpr const char* GAME_SEX = "gameSex";

    // The size is part of the type: a 22nd name does not compile until the count is raised, and a
    // raised count without a name leaves an empty view at the end.
    static constexpr std::array<std::string_view, 21> ALL_FIELDS{
        "birthday",     "city",       "country",      "currentLocation", "email",
        "firstName",    "gameAvatar", "gameBirthday", "gameCountry",     "gameCurrentLocation",
        "gameNickname", "gameSex",    "gameStatus",   "lastName",        "link",
        "locale",       "nickname",   "photo",        "photoHappy",      "photoSad",
        "sex"};
    static constexpr std::array<std::string_view, 15> SOCIAL_FIELDS{
        "birthday", "city",     "country", "currentLocation", "email",    "firstName", "lastName", "link",
        "locale",   "nickname", "photo",   "photoHappy",      "photoSad", "sex",       "geoip"};
    static constexpr std::array<std::string_view, 12> SOCIAL_FIELDS_FB{
        "birthday", "city", "country", "currentLocation", "email", "firstName",
        "lastName", "link", "locale",  "nickname",        "sex",   "geoip"};
    // A change of one of these makes bound views reload the photo.
    static constexpr std::array<std::string_view, 3> updatePhotoFields{"photoSocial", "photoTemp", "gameAvatar"};

    // Compares whole names, case included: "photoTemp" answers true, while "photo" answers false
    // because it is not in updatePhotoFields.
    static bool isPhotoField(std::string_view field);
};
