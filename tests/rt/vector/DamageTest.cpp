// The vector layer composes again only where its picture changed, and the
// picture it keeps so is the one a whole composition draws.

#include <gtest/gtest.h>

#include <functional>

#include "rt/render/SoftwareRenderer.h"
#include "rt/vector/BlurFilter.h"
#include "rt/vector/Shape.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/Stage.h"
#include "rt/vector/TextField.h"

using rt::PixelBuffer;
using namespace rt::vector;

namespace {
ShapePtr rect(uint32_t rgb, double x, double y, double w, double h, double alpha = 1) {
    auto s = make<Shape>();
    s->graphics().beginFill(rgb, alpha);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

// The stage drawn as the engine draws it (its kept texture) and read back.
PixelBuffer shown(Stage& stage) {
    rt::SoftwareRenderer out(stage.stageWidth(), stage.stageHeight());
    out.begin(0);
    stage.render(out);
    out.end();
    PixelBuffer px;
    out.readPixels(px);
    return px;
}

bool same(const PixelBuffer& a, const PixelBuffer& b) {
    if (a.width() != b.width() || a.height() != b.height()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

bool inside(const IntRect& r, const IntRect& within) {
    return r.x0 >= within.x0 && r.y0 >= within.y0 && r.x1 <= within.x1 && r.y1 <= within.y1;
}

// A scene of overlapping parts: a backdrop, half-clear panels, a filtered
// group, a text, and a badge in the bottom right corner.
struct Scene {
    StagePtr stage = make<Stage>(200, 120);
    ShapePtr backdrop = rect(0x203040, 0, 0, 200, 120);
    ShapePtr panel = rect(0xff8000, 20, 20, 80, 60, 0.5);
    std::shared_ptr<Sprite> glowing = make<Sprite>();
    ShapePtr badge = rect(0x00ff00, 0, 0, 12, 12);
    std::shared_ptr<TextField> label = make<TextField>();
    Scene() {
        stage->addChild(backdrop);
        stage->addChild(panel);
        glowing->addChild(rect(0xffffff, 120, 10, 30, 30));
        glowing->setFilters({std::make_shared<BlurFilter>(4, 4)});
        stage->addChild(glowing);
        label->setText("12,345");
        label->setPosition(30, 90);
        stage->addChild(label);
        badge->setPosition(180, 100);
        stage->addChild(badge);
    }
};
}  // namespace

TEST(VectorDamage, AChangeInOneCornerComposesOnlyThatCorner) {
    Scene s;
    shown(*s.stage);
    ASSERT_EQ(s.stage->lastComposed().size(), 1u);  // the first picture is composed whole
    const IntRect corner{170, 90, 200, 120};
    // Moving, recolouring, fading and hiding the badge each touch the corner alone.
    const std::vector<std::function<void()>> changes = {
        [&] { s.badge->setX(184); },
        [&] {
            s.badge->graphics().clear();
            s.badge->graphics().beginFill(0xff0000);
            s.badge->graphics().drawRect(0, 0, 12, 12);
            s.badge->graphics().endFill();
        },
        [&] { s.badge->setAlpha(0.3); },
        [&] { s.badge->setVisible(false); },
        [&] { s.badge->setVisible(true); },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        uint64_t before = s.stage->compositions();
        changes[i]();
        PixelBuffer px = shown(*s.stage);
        EXPECT_EQ(s.stage->compositions(), before + 1) << "change " << i;
        ASSERT_FALSE(s.stage->lastComposed().empty()) << "change " << i;
        for (const IntRect& r : s.stage->lastComposed())
            EXPECT_TRUE(inside(r, corner))
                << "change " << i << ": " << r.x0 << "," << r.y0 << " " << r.x1 << "," << r.y1;
        EXPECT_TRUE(same(px, s.stage->drawToPixels())) << "change " << i;
    }
}

TEST(VectorDamage, EveryKindOfChangeLeavesThePictureOfAWholeComposition) {
    Scene s;
    shown(*s.stage);
    const std::vector<std::function<void()>> changes = {
        [&] { s.panel->setX(40); },                                           // a half-clear part over others
        [&] { s.stage->setChildIndex(s.panel.get(), 0); },                    // moved under the backdrop
        [&] { s.stage->setChildIndex(s.panel.get(), 1); },                    // and back
        [&] { s.glowing->getChildAt(0)->setY(30); },                          // inside a filtered group
        [&] { s.label->setText("999,999,999"); },                             // a text
        [&] { s.stage->removeChild(s.panel.get()); },                         // a part gone
        [&] { s.stage->addChildAt(rect(0x0000ff, 5, 5, 190, 20, 0.4), 2); },  // a part come
        [&] { s.badge->setX(s.badge->x() - 100), s.badge->setScale(2); },     // far off
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        changes[i]();
        PixelBuffer px = shown(*s.stage);
        EXPECT_TRUE(same(px, s.stage->drawToPixels())) << "change " << i;
    }
}

TEST(VectorDamage, NothingChangedComposesNothing) {
    Scene s;
    shown(*s.stage);
    uint64_t once = s.stage->compositions();
    for (int i = 0; i < 100; ++i) shown(*s.stage);
    EXPECT_EQ(s.stage->compositions(), once);
    // A change no one sees (the same value again, a node off the stage) composes nothing either.
    s.badge->setX(s.badge->x());
    auto off = rect(0xffffff, 0, 0, 10, 10);
    off->setX(5);
    shown(*s.stage);
    EXPECT_EQ(s.stage->compositions(), once);
}
