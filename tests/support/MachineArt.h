#pragma once
// Placeholder symbol art and small three-reel machines for the tests and
// benchmarks of the reels (until the demo content brings the machines' art).

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "model/game/slots/HallModel.h"
#include "rt/render/PixelBuffer.h"
#include "rt/res/AssetManager.h"
#include "rt/res/Texture.h"
#include "slots/game/gamefield/symbol/SymbolModel.h"
#include "support/GameLinks.h"
#include "support/SlotFixtures.h"

namespace slotfx {

// A placeholder symbol: a rounded tile of the id's colour with a mark of
// its own (bars for the plain symbols, a ring, a cross or a diamond for the
// others). The foggy look is the same tile dimmed.
inline rt::PixelBuffer symbolArt(int id, bool foggy) {
    static const uint32_t palette[] = {0xe74c3c, 0xf39c12, 0xf1c40f, 0x2ecc71, 0x1abc9c,
                                       0x3498db, 0x9b59b6, 0xe84393, 0x95a5a6, 0xd35400};
    const int S = 100;
    uint32_t base = palette[static_cast<size_t>(id % 10)];
    if (id >= 100 && id < 997) base = 0xff8c1a;
    if (id == 997) base = 0x00d2d3;
    if (id == 998) base = 0xfd79a8;
    if (id == 999) base = 0xffffff;
    auto dim = [foggy](uint32_t rgb) {
        if (!foggy) return rgb;
        uint32_t r = (rgb >> 16 & 0xff) / 3, g = (rgb >> 8 & 0xff) / 3, b = (rgb & 0xff) / 3;
        return r << 16 | g << 8 | b;
    };
    rt::PixelBuffer px(S, S, 0);
    for (int y = 4; y < S - 4; ++y)
        for (int x = 4; x < S - 4; ++x) {
            int dx = std::min(x - 4, S - 5 - x), dy = std::min(y - 4, S - 5 - y);
            if (dx < 10 && dy < 10 && (10 - dx) * (10 - dx) + (10 - dy) * (10 - dy) > 100) continue;
            px.setPixel(x, y, 0xff000000 | dim(base));
        }
    auto mark = [&](int x, int y) { px.setPixel(x, y, 0xff000000 | dim(0x1b0933)); };
    if (id >= 1 && id <= 9) {
        // id bars
        int w = 60 / id;
        for (int i = 0; i < id; ++i)
            for (int y = 30; y < 70; ++y)
                for (int x = 20 + i * w; x < 20 + i * w + std::max(1, w - 3); ++x) mark(x, y);
    } else if (id == 997) {
        for (int y = 0; y < S; ++y)
            for (int x = 0; x < S; ++x) {
                int d = (x - 50) * (x - 50) + (y - 50) * (y - 50);
                if (d > 400 && d < 900) mark(x, y);
            }
    } else if (id == 999) {
        for (int i = 25; i < 75; ++i)
            for (int t = -4; t <= 4; ++t) mark(i, i + t), mark(i, 100 - i + t);
    } else {
        int r = 12 + (id % 13) * 2;
        for (int y = 0; y < S; ++y)
            for (int x = 0; x < S; ++x)
                if (std::abs(x - 50) + std::abs(y - 50) < r) mark(x, y);
    }
    return px;
}

inline void addSymbolArt(rt::AssetManager& assets) {
    for (int id : testStrip()) {
        std::string name = SymbolModel(id).getTextureName();
        assets.addTexture(name, rt::Texture::fromPixels(symbolArt(id, false)));
        assets.addTexture(name + "s", rt::Texture::fromPixels(symbolArt(id, true)));
    }
}

// A test machine whose hall opens from `allowedLevel`.
inline std::shared_ptr<HallModel> machine(const std::vector<Group>& groups, const std::string& lines,
                                          int allowedLevel = 1, int id = 1) {
    rt::Value settings = rt::Value::object({{"BETS", "50,100,500"}, {"LINES", lines}});
    rt::Value row = hallRow(id, settings);
    row.set("allowed_level", allowedLevel);
    testsupport::engines();
    auto hall = std::make_shared<HallModel>(row);
    hall->setReels(std::vector<std::vector<int>>(3, testStrip()));
    hall->setReelsChances(std::vector<std::vector<double>>(3, std::vector<double>(testStrip().size(), 1.0)));
    hall->setGroupsPaytable(groupsTable(groups));
    return hall;
}

inline constexpr const char* kThreeRows = "0,1,2|3,4,5|6,7,8";

}  // namespace slotfx
