/*
 * Builds one scene from the toolkit's controls, draws it at scale 1 and compares the pixels with a
 * stored reference image. The helpers draw plain shapes so that no artwork is needed. Lists are
 * scrolled without animation and no frame is advanced, so the picture does not depend on time. A
 * change in the order of children, a position or a colour here changes the image and needs a new
 * reference.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "FontAssets.h"
#include "engine/debug/Debug.h"
#include "engine/display/controls/ToggleButton.h"
#include "engine/display/scene/Scene.h"
#include "engine/effects/ListWithScrolling.h"
#include "engine/effects/ListWithScrollingHorisontal.h"
#include "engine/text/SoftboardTextfield.h"
#include "engine/utils/GraphicUtils.h"
#include "model/common/Settings.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/engine/Engine.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/Shape.h"
#include "rt/vector/Stage.h"
#include "support/ReferenceImage.h"
#include "support/VirtualRuntime.h"

namespace {

using rt::vector::make;
using rt::vector::Sprite;
using rt::vector::SpritePtr;

// The disc is centred with a radius of a quarter of the shorter side: a row of 200 by 36 gets a
// radius of 9.
SpritePtr block(double w, double h, uint32_t rgb, uint32_t inner) {
    auto s = make<Sprite>();
    s->graphics().beginFill(rgb);
    s->graphics().drawRoundRect(0, 0, w, h, 10, 10);
    s->graphics().beginFill(inner);
    s->graphics().drawCircle(w / 2, h / 2, std::min(w, h) / 4);
    s->graphics().endFill();
    return s;
}

// A colourful item: three bars and a disc.
SpritePtr item() {
    // The bars cover 90 by 70, so the disc at (45, 35) is centred and overlaps all three colours,
    // which makes a filter's effect on each of them visible.
    auto s = make<Sprite>();
    const uint32_t colours[] = {0xe63946, 0x2a9d8f, 0xf4a261};
    for (int i = 0; i < 3; ++i) {
        s->graphics().beginFill(colours[i]);
        s->graphics().drawRect(i * 30, 0, 30, 70);
    }
    s->graphics().beginFill(0x1d3557);
    s->graphics().drawCircle(45, 35, 18);
    s->graphics().endFill();
    return s;
}

// A tab whose looks are frames: grey at rest, blue when selected.
rt::vector::MovieClipPtr tab(double x, double y) {
    auto mc = make<rt::vector::MovieClip>();
    mc->setTotalFrames(8);
    const char* labels[] = {"up", "over", "down", "disabled"};
    const uint32_t rest[] = {0x8d99ae, 0xa8b3c5, 0x6c7789, 0xcccccc};
    // Frames count from 1. Frames 1 to 4 hold the plain labels and 5 to 8 the same labels with a
    // suffix: i = 5 gives overSelected on frame 6.
    for (int i = 0; i < 8; ++i) {
        const bool selected = i >= 4;
        mc->addLabel(std::string(labels[i % 4]) + (selected ? "Selected" : ""), i + 1);
        const uint32_t rgb = selected ? 0x3a86ff : rest[i % 4];
        // First and last frame are the same, so a look is shown on its own frame alone. The
        // factory captures the colour by value because it can run after this loop variable is
        // gone.
        mc->addPlacement(i + 1, {"look" + std::to_string(i),
                                 [rgb] {
                                     auto s = make<rt::vector::Shape>();
                                     s->graphics().beginFill(rgb);
                                     s->graphics().drawRoundRect(0, 0, 70, 36, 12, 12);
                                     s->graphics().endFill();
                                     return s;
                                 },
                                 [](rt::vector::DisplayObject&) {}, i + 1});
    }
    // Started once the labels and placements of all eight frames are in place.
    mc->initTimeline();
    mc->setPosition(x, y);
    return mc;
}

// The toolkit's pieces side by side: a list scrolled with its bar, a
// horizontal list, an item as it is, desaturated and colorized, a group of
// tabs with the second selected and a soft-keyboard field showing its prompt.
TEST(ToolkitScreen, TheDisplayListToolkitOnOneScene) {
    // Clears what earlier tests left in static state before the settings, fonts and runtime of
    // this scene are set up.
    rt::StaticState::resetAll();
    Debug::setEcho(false);
    Settings::MOBILE = false;
    FontAssets::init();
    rt::Runtime run(testsupport::virtualClock());
    rt::Engine::Options o;
    o.width = 640;
    o.height = 400;
    o.color = 0x202a36;
    rt::Engine engine(run, o);
    auto stage = std::make_shared<rt::vector::Stage>(640, 400);
    engine.setVectorLayer(stage.get());
    auto scene = make<Sprite>();
    stage->addChild(scene);

    auto list = ListWithScrolling::create(scene, 20, 20, 200, 240);
    list->rowHeight = 40;
    list->initialize();
    for (int i = 0; i < 20; ++i) {
        auto row = block(200, 36, i % 2 ? 0xedf2f4 : 0xd9e2ec, i % 3 ? 0x2b2d42 : 0xef233c);
        row->setY(i * 40);
        list->itemsContainer->addChild(row);
    }
    list->updateContainerHeight(20 * 40);
    // The content is 800 high in a view of 240, so -200 is well inside the range down to -560. It
    // shows rows 5 to 10, and the bar stands away from both ends.
    list->setPosition(-200, false);

    auto strip = ListWithScrollingHorisontal::create(scene, 260, 20, 340, 90);
    strip->rowWidth = 80;
    // The horizontal list has its bar off by default, so it is switched on to appear in the
    // picture.
    strip->useScrollBar = true;
    strip->initialize();
    strip->addScroller();
    for (int i = 0; i < 10; ++i) {
        auto cell = block(74, 80, 0xffd166, i % 2 ? 0x118ab2 : 0x06d6a0);
        cell->setX(i * 80);
        strip->itemsContainer->addChild(cell);
    }
    strip->updateContainerWidth(10 * 80);
    // Two cells of 80 put the content at -160, so the third cell is the first one visible.
    strip->moveTo(2, false);

    const double itemsY = 140;
    auto plain = item();
    plain->setPosition(260, itemsY);
    auto grey = item();
    grey->setPosition(370, itemsY);
    grey->setFilters({GraphicUtils::filterDesaturation(1, 20)});
    auto locked = item();
    locked->setPosition(480, itemsY);
    locked->setFilters({GraphicUtils::colorize(0x9284E2, 1)});
    for (const auto& s : {plain, grey, locked}) scene->addChild(s);

    // Owns the buttons until the end of the test, so they are still alive when the scene is drawn.
    std::vector<std::unique_ptr<ToggleButton>> tabs;
    for (int i = 0; i < 3; ++i) {
        auto mc = tab(20 + i * 80, 290);
        scene->addChild(mc);
        tabs.push_back(std::make_unique<ToggleButton>(mc, "tabProfile"));
    }
    tabs[1]->setSelected(true);

    auto look = make<Sprite>();
    look->setPosition(280, 290);
    look->graphics().beginFill(0x8d99ae);
    // Leaves a margin of 6 on all sides of the 320 by 40 field: 320 + 12 by 40 + 12.
    look->graphics().drawRoundRect(-6, -6, 332, 52, 12, 12);
    look->graphics().endFill();
    auto donor = make<rt::vector::TextField>(320, 40);
    donor->setType(rt::vector::TextField::INPUT);
    rt::vector::TextFormat f;
    f.font = "HelveticaNeueCyr";
    f.size = 23;
    f.color = 0x8d99ae;
    donor->setDefaultTextFormat(f);
    donor->setText("Your e-mail");
    look->addChild(donor);
    scene->addChild(look);
    // The donor is given its type, format, text and parent first, because the soft-keyboard field
    // is built from it; the text set there serves as the prompt.
    auto field = std::make_shared<SoftboardTextfield>(donor, SoftboardTextfield::SOFT_KEYBOARD_TYPE_EMAIL,
                                                      SoftboardTextfield::RETURN_KEY_LABEL_GO, false);
    ASSERT_EQ(field->text(), "Your e-mail");

    EXPECT_TRUE(matchesReference(engine.drawToPixels(1), "toolkit_display_list"));
    // The field is taken down while the engine and static state it was created under are still
    // there.
    field->destroy();
    rt::StaticState::resetAll();
}

}  // namespace
