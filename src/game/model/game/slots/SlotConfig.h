#pragma once
// What the client itself knows about each machine: code and id, its pack, the
// near-win threshold of its line engine, its big-win threshold and the art files
// the machine loader fetches. One subclass with one instance per machine; this
// class is their base and the registry by code.

#include <string>
#include <string_view>
#include <vector>

#include "rt/core/Value.h"

class SlotConfig {
public:
    static constexpr int TYPE_ZIP = 1;
    static constexpr int TYPE_XML = 2;
    static constexpr int TYPE_IMAGE = 3;

    struct SlotFile {
        int type = 0;
        std::string path;
        std::string code;  // images only: the texture code
        bool operator==(const SlotFile&) const = default;
    };

    SlotConfig();
    virtual ~SlotConfig() = default;
    SlotConfig(const SlotConfig&) = delete;
    SlotConfig& operator=(const SlotConfig&) = delete;

    std::string code;
    int id = 0;
    int packVersion = 1;
    bool loadLocally = false;
    int intrigue = 100;
    double bigWin = 10;
    rt::Value classes;
    rt::Value settings;

    // The machine's non-image files: the shared big-win archive, its own
    // animation archive and its atlas descriptions.
    virtual std::vector<SlotFile> binariesArray() const;
    virtual std::vector<SlotFile> imagesArray() const;

    // Registers every machine's configuration under its codes.
    static void init();
    static const SlotConfig* getConfigByCode(std::string_view code);
    // The configuration whose id matches, as registered under its own code.
    static const SlotConfig* getConfigById(int id);
    // Empties the registry (tests).
    static void reset();

protected:
    std::string folder() const { return "Slot" + std::to_string(id) + "/"; }
    // The bonus wheel's atlas description and image, for the wheel machines.
    SlotFile bonusBinary() const;
    SlotFile bonusImage() const;
};
