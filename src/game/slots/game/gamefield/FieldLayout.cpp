/*
 * Builds a complete field from plain quads, sized by the model's reel count and line table. The
 * build method adds the parts back to front: background, reel backs, symbol strips, light, glass,
 * then the win-line overlay. Backs, strips and line drawings take their x from reelX(), which
 * keeps them aligned. The lines come back visible, and FieldView hides them afterwards.
 */
#include "slots/game/gamefield/FieldLayout.h"

#include <cmath>

#include "model/game/slots/GameModel.h"
#include "rt/scene/Quad.h"

namespace {
constexpr uint32_t kLineColors[] = {0xffd23c, 0xff4f6d, 0x3cd2ff, 0x7dff5a, 0xff9a2e,
                                    0xc76bff, 0xffffff, 0x2effc4, 0xff6bd8};

rt::SpritePtr named(const std::string& name) {
    auto s = rt::make<rt::Sprite>();
    s->setName(name);
    return s;
}

rt::DisplayObjectPtr quad(const std::string& name, double x, double y, double w, double h, uint32_t color,
                          double alpha = 1) {
    auto q = rt::make<rt::Quad>(w, h, color);
    q->setName(name);
    q->setPosition(x, y);
    q->setAlpha(alpha);
    return q;
}

double reelX(int reel) { return reel * (FieldLayout::SYMBOL_SIZE + FieldLayout::REEL_GAP); }

// A thick segment between two points, as a rotated quad.
void segment(rt::Sprite& into, double x0, double y0, double x1, double y1, uint32_t color) {
    constexpr double thick = 6;
    double len = std::hypot(x1 - x0, y1 - y0);
    // The quad reaches half a thickness past both points, so segments that meet at a bend overlap
    // without a notch. From (50, 50) to (160, 50) it is 116 long and covers x 47 to 163.
    auto q = rt::make<rt::Quad>(len + thick, thick, color);
    q->setPivotX(thick / 2);
    q->setPivotY(thick / 2);
    q->setPosition(x0, y0);
    q->setRotation(std::atan2(y1 - y0, x1 - x0));
    into.addChild(q);
}
}  // namespace

// reelX(reels) includes a gap after the last reel, which is taken off again: 5 reels give 80 + 550
// - 10 = 620.
double FieldLayout::rootWidth(int reels) { return 2 * FIELD_X + reelX(reels) - REEL_GAP; }
double FieldLayout::rootHeight() { return 2 * FIELD_Y + 3 * SYMBOL_SIZE; }

rt::SpritePtr FieldLayout::build(const std::string& layoutName, const GameModel& model) {
    const int reels = model.reelsCount();
    const double S = SYMBOL_SIZE;
    const double windowW = reelX(reels) - REEL_GAP, windowH = 3 * S;
    auto root = named(layoutName);
    root->addChild(quad("mainBackground", 0, 0, rootWidth(reels), rootHeight(), 0x2a0a4a));

    auto field = named("GameField");
    field->setPosition(FIELD_X, FIELD_Y);
    auto reelsContainer = named("ReelsContainer");
    field->addChild(reelsContainer);
    for (int c = 0; c < reels; ++c) {
        auto bg = named("reel" + std::to_string(c + 1));
        bg->setX(reelX(c));
        bg->addChild(quad("back", 0, 0, S, windowH, 0x15052b));
        reelsContainer->addChild(bg);
    }
    for (int c = 0; c < reels; ++c) {
        auto strip = named("reel" + std::to_string(c + 1));
        strip->setX(reelX(c));
        // Places 0 and 1 lie above the window, 2 to 4 inside it and 5 below, at y -200 to 300. The
        // reel controller reads these positions and then removes the quads.
        for (int k = 0; k < 6; ++k)
            strip->addChild(quad("slotContainer_" + std::to_string(k), 0, (k - 2) * S, S, S, 0));
        field->addChild(strip);
    }
    root->addChild(field);
    auto light = quad("light", FIELD_X, FIELD_Y, windowW, windowH / 2, 0x6a4a9a, 0.25);
    root->addChild(light);
    root->addChild(quad("glass", FIELD_X, FIELD_Y + windowH - 6, windowW, 6, 0xffffff, 0.3));

    auto winLines = named("WinLines");
    winLines->setPosition(FIELD_X, FIELD_Y);
    auto container = named("winLinesContainer");
    winLines->addChild(container);
    const auto& lines = model.lines();
    for (size_t n = 0; n < lines.size(); ++n) {
        auto line = named("winLine" + std::to_string(n + 1));
        // With nine colours the tenth line (n = 9) starts again at the first.
        uint32_t color = kLineColors[n % std::size(kLineColors)];
        double px = 0, py = 0;
        for (size_t i = 0; i < lines[n].size(); ++i) {
            int cell = lines[n][i];
            // Cells count from 0, row by row: with 5 reels, cell 7 is row 1, reel 2, centred at
            // (270, 150). The max() avoids dividing by zero when there are no reels.
            int row = cell / std::max(reels, 1), reel = cell % std::max(reels, 1);
            double x = reelX(reel) + S / 2, y = row * S + S / 2;
            if (i == 0)
                segment(*line, 0, y, x, y, color);
            else
                segment(*line, px, py, x, y, color);
            if (i + 1 == lines[n].size()) segment(*line, x, y, windowW, y, color);
            px = x, py = y;
        }
        container->addChild(line);
    }
    root->addChild(winLines);
    return root;
}
