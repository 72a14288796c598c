/*
 * Builds the lists of files a machine needs, with paths made from its id. Machine 4 gets
 * "Slot4/slot_4.zip", "Slot4/Slot.xml" and "Slot4/Slot.png", while the big-win archive comes from
 * the common "SlotAnims/" folder. Both lists are built anew on each call from the current id and
 * bonusWheel.
 */
#include "model/game/slots/SlotConfig.h"

namespace {

// The slot entries of the application's asset table.
constexpr const char* kBigWinArchive = "big_win.zip";
// binariesArray puts the machine id in place of {0}; the marker must stay, as its position is used
// without a check.
constexpr const char* kSlotAnimArchive = "slot_{0}.zip";
constexpr const char* kSlotAtlas = "Slot.xml";
constexpr const char* kSymbolsAtlas = "Symbols.xml";
constexpr const char* kBonusAtlas = "Bonus.xml";
constexpr const char* kSlotImageCode = "Slot";
constexpr const char* kSlotImage = "Slot.png";
constexpr const char* kSymbolsImageCode = "Symbols";
constexpr const char* kSymbolsImage = "Symbols.png";
constexpr const char* kBonusImageCode = "Bonus";
constexpr const char* kBonusImage = "Bonus.png";

}  // namespace

// Starts both values as empty containers, so readers meet an array and an object even though no
// row fills them.
SlotConfig::SlotConfig() : classes(rt::Value::array()), settings(rt::Value::object()) {}

std::vector<SlotConfig::SlotFile> SlotConfig::binariesArray() const {
    std::string anim = kSlotAnimArchive;
    // The 3 is the length of "{0}".
    anim.replace(anim.find("{0}"), 3, std::to_string(id));
    std::vector<SlotFile> files = {
        {TYPE_ZIP, std::string("SlotAnims/") + kBigWinArchive, ""},
        {TYPE_ZIP, folder() + anim, ""},
        {TYPE_XML, folder() + kSlotAtlas, ""},
        {TYPE_XML, folder() + kSymbolsAtlas, ""},
    };
    if (bonusWheel) files.push_back({TYPE_XML, folder() + kBonusAtlas, ""});
    return files;
}

std::vector<SlotConfig::SlotFile> SlotConfig::imagesArray() const {
    std::vector<SlotFile> files = {
        {TYPE_IMAGE, folder() + kSlotImage, kSlotImageCode},
        {TYPE_IMAGE, folder() + kSymbolsImage, kSymbolsImageCode},
    };
    // Tied to the same flag as the atlas in binariesArray, so the image and its description are
    // listed together.
    if (bonusWheel) files.push_back({TYPE_IMAGE, folder() + kBonusImage, kBonusImageCode});
    return files;
}
