#pragma once
// What the client itself knows about each machine: code and id, its pack, the
// near-win threshold of its line engine, its big-win threshold and the art files
// the machine loader fetches. One instance per machine, made from its row of
// SlotConfigRegistry, which also finds them by code and id.

#include <string>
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
    // The wheel machines: the bonus wheel's atlas description and image join the file lists.
    bool bonusWheel = false;

    // The machine's non-image files: the shared big-win archive, its own
    // animation archive and its atlas descriptions.
    std::vector<SlotFile> binariesArray() const;
    std::vector<SlotFile> imagesArray() const;

private:
    std::string folder() const { return "Slot" + std::to_string(id) + "/"; }
};
