#pragma once
// The game data of a start: the built-in set (tables, tokens, texts, shop
// catalogue) installed once into Settings, with the device copy of the game
// data laid over it; and the merge of the setup server's game data, which
// keeps the device copy whole.

#include <functional>

#include "rt/core/Value.h"

class GameData {
public:
    static constexpr const char* VERSION_GAME_DATA_CLIENT = "gdv001";
    static constexpr const char* VERSION_TOKENS_CLIENT = "tv001";

    // Receives the built-in viral texts on the first init (the viral-post
    // manager's init, wired by the application). Unset: nobody takes them.
    static inline std::function<void(const rt::Value&)> initViralManager;

    // On the first call: the versions and the built-in objects into Settings,
    // the device copy of the game data over the built-in tables, and the shop
    // catalogue seeded on the device when it has none. Later calls do nothing.
    static void init();
    static bool initialized();

    // The game data of a setup answer: each non-null entry replaces the entry
    // of that name in GAME_DATA. With saveCopy (a live answer) the whole merged
    // GAME_DATA becomes the device copy, so a partial answer never leaves a
    // copy that lacks tables.
    static void mergeGameData(const rt::Value& received, bool saveCopy);

    // The built-in catalogue bytes decoded: zlib, then AMF 3; bytes that do not
    // decode come back as a byte array.
    static rt::Value decodeCatalogue(const rt::Bytes& bytes);

    static void reset();
};
