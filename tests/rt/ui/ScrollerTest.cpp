// Paged and thrown scrolling on the virtual frame clock: drags, releases,
// snapping to pages, the rubber band at the ends, and the tiled layout.

#include <gtest/gtest.h>

#include <map>

#include "rt/input/TouchEvent.h"
#include "rt/input/TouchProcessor.h"
#include "rt/scene/Quad.h"
#include "rt/scene/Stage.h"
#include "rt/time/FrameClock.h"
#include "rt/ui/HorizontalLayout.h"
#include "rt/ui/List.h"
#include "rt/ui/ScrollContainer.h"
#include "rt/ui/TiledColumnsLayout.h"

using namespace rt;

namespace {

constexpr double kFrame = 1.0 / 60;

struct World {
    std::shared_ptr<FrameClock> clock = std::make_shared<FrameClock>();
    StagePtr stage = make<Stage>(600, 400);
    TouchProcessor touches{*stage};
    std::map<std::string, int> events;

    void frames(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) clock->advanceTime(kFrame);
    }
    void count(Scroller& s) {
        for (const char* name : {Event::SCROLL, Event::SCROLL_COMPLETE, Scroller::SCROLL_START,
                                 Scroller::BEGIN_INTERACTION, Scroller::END_INTERACTION})
            s.addEventListener(name, [this, name](Event&) { ++events[name]; });
    }
    // A finger pressed at (x, y), moved by dx in `steps` equal moves one frame
    // apart, then lifted where it is.
    void swipe(double x, double y, double dx, int steps) {
        touches.begin(1, x, y);
        for (int i = 1; i <= steps; ++i) {
            clock->advanceTime(kFrame);
            touches.move(1, x + dx * i / steps, y);
        }
        touches.end(1, x + dx, y);
    }
    // The same, but the finger rests for a while before it lets go (no throw).
    void slowDrag(double x, double y, double dx) {
        touches.begin(1, x, y);
        for (int i = 1; i <= 10; ++i) {
            clock->advanceTime(kFrame);
            touches.move(1, x + dx * i / 10, y);
        }
        frames(0.5);
        touches.end(1, x + dx, y);
    }
};

// Five pages of 100 x 80 laid out with a gap of 34 and a margin of 17, in a
// container one page plus one gap wide: each page is a stop.
ScrollContainerPtr pages(World& w, int count = 5) {
    auto sc = make<ScrollContainer>(w.clock);
    sc->setSize(134, 80);
    sc->setVerticalScrollPolicy(Scroller::POLICY_OFF);
    sc->setSnapToPages(true);
    auto layout = std::make_shared<HorizontalLayout>();
    layout->setGap(34);
    layout->setPaddingLeft(17);
    layout->setPaddingRight(17);
    sc->setLayout(layout);
    for (int i = 0; i < count; ++i) {
        auto page = make<Quad>(100, 80, 0x101010 * (i + 1));
        page->setName("page" + std::to_string(i + 1));
        sc->addItem(page);
    }
    sc->setPosition(50, 100);
    w.stage->addChild(sc);
    w.count(*sc);
    return sc;
}

}  // namespace

TEST(ScrollContainer, PagesLaidOutWithGapAndMargin) {
    World w;
    auto sc = pages(w);
    EXPECT_EQ(sc->maxHorizontalScrollPosition(), 4 * 134);
    EXPECT_EQ(sc->maxVerticalScrollPosition(), 0);
    EXPECT_EQ(sc->horizontalPageCount(), 5);
    EXPECT_EQ(sc->getItemAt(0)->x(), 17);
    EXPECT_EQ(sc->getItemAt(2)->x(), 17 + 2 * 134);
    EXPECT_EQ(sc->width(), 134);  // the viewport, not the content
    // The viewport clips: a point right of it is not the container's.
    EXPECT_EQ(w.stage->hitTest(Point(80, 110)), sc->getItemAt(0).get());
    EXPECT_EQ(w.stage->hitTest(Point(52, 110)), sc.get());  // in the margin, still the container
    EXPECT_EQ(w.stage->hitTest(Point(190, 110)), w.stage.get());
    sc->scrollToPageIndex(1, 0);
    EXPECT_EQ(w.stage->hitTest(Point(80, 110)), sc->getItemAt(1).get());
}

TEST(ScrollContainer, ScrollToPageIsAnimatedAndEndsWithOneScrollComplete) {
    World w;
    auto sc = pages(w);
    sc->scrollToPageIndex(2, 0, 0.2);
    EXPECT_EQ(w.events[Scroller::SCROLL_START], 1);
    w.frames(0.1);
    EXPECT_GT(sc->horizontalScrollPosition(), 0);
    EXPECT_LT(sc->horizontalScrollPosition(), 268);
    EXPECT_EQ(w.events[Event::SCROLL_COMPLETE], 0);
    w.frames(0.15);
    EXPECT_EQ(sc->horizontalScrollPosition(), 268);
    EXPECT_EQ(sc->horizontalPageIndex(), 2);
    EXPECT_EQ(sc->viewPort()->x(), -268);
    EXPECT_EQ(w.events[Event::SCROLL_COMPLETE], 1);
    EXPECT_GT(w.events[Event::SCROLL], 2);

    // Past the last page stops at the last; the current page again does nothing.
    sc->scrollToPageIndex(9, 0, 0);
    EXPECT_EQ(sc->horizontalPageIndex(), 4);
    EXPECT_EQ(w.events[Event::SCROLL_COMPLETE], 2);
    sc->scrollToPageIndex(4, 0, 0.2);
    w.frames(0.3);
    EXPECT_EQ(w.events[Event::SCROLL_COMPLETE], 2);
}

TEST(ScrollContainer, ReleaseSnapsToAPage) {
    struct Case {
        const char* what;
        int startPage;
        double dx;  // finger travel; negative moves to later pages
        bool flick;
        int page;
    } cases[] = {
        {"a short slow drag springs back", 0, -40, false, 0},
        {"a slow drag past half a page goes on", 0, -90, false, 1},
        {"a short flick turns the page", 0, -30, true, 1},
        {"a flick back turns back", 2, 30, true, 1},
        {"a flick before the first page stays", 0, 30, true, 0},
        {"a flick past the last page stays", 4, -30, true, 4},
        {"a long slow drag lands on the nearest page", 0, -300, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        auto sc = pages(w);
        sc->scrollToPageIndex(c.startPage, 0, 0);
        w.events.clear();
        if (c.flick)
            w.swipe(150, 140, c.dx, 2);
        else
            w.slowDrag(150, 140, c.dx);
        w.frames(1);
        EXPECT_EQ(sc->horizontalPageIndex(), c.page);
        EXPECT_EQ(sc->horizontalScrollPosition(), c.page * 134);
        EXPECT_EQ(w.events[Event::SCROLL_COMPLETE], 1);
        EXPECT_EQ(w.events[Scroller::BEGIN_INTERACTION], 1);
        EXPECT_EQ(w.events[Scroller::END_INTERACTION], 1);
    }
}

TEST(ScrollContainer, RubberBandBeyondTheEndsAndBack) {
    World w;
    auto sc = pages(w);
    w.touches.begin(1, 100, 140);
    w.clock->advanceTime(kFrame);
    w.touches.move(1, 160, 140);
    // Beyond the start the content follows a third of the finger.
    EXPECT_NEAR(sc->horizontalScrollPosition(), -60 * sc->elasticity(), 1e-9);
    w.frames(0.3);
    w.touches.end(1, 160, 140);
    EXPECT_LT(sc->horizontalScrollPosition(), 0);
    w.frames(0.6);
    EXPECT_EQ(sc->horizontalScrollPosition(), 0);
    EXPECT_EQ(w.events[Event::SCROLL_COMPLETE], 1);
}

TEST(ScrollContainer, ATapMovesNothingAndStillReachesThePage) {
    World w;
    auto sc = pages(w);
    int pageTouches = 0;
    sc->getItemAt(0)->addEventListener(TouchEvent::TOUCH, [&](Event&) { ++pageTouches; });
    w.touches.begin(1, 100, 140);
    w.clock->advanceTime(kFrame);
    w.touches.move(1, 103, 141);  // within the drag threshold
    w.touches.end(1, 103, 141);
    w.frames(0.5);
    EXPECT_EQ(pageTouches, 3);
    EXPECT_EQ(sc->horizontalScrollPosition(), 0);
    EXPECT_EQ(w.events[Event::SCROLL], 0);
    EXPECT_EQ(w.events[Event::SCROLL_COMPLETE], 0);
    EXPECT_EQ(w.events[Scroller::BEGIN_INTERACTION], 1);
}

TEST(ScrollContainer, APressStopsAMoveAndTheReleaseFinishesIt) {
    World w;
    auto sc = pages(w);
    sc->scrollToPageIndex(3, 0, 0.4);
    w.frames(0.1);
    double caught = sc->horizontalScrollPosition();
    w.touches.begin(1, 100, 140);
    w.frames(0.2);
    EXPECT_EQ(sc->horizontalScrollPosition(), caught);  // held by the finger
    w.touches.end(1, 100, 140);
    w.frames(1);
    EXPECT_EQ(sc->horizontalScrollPosition(), sc->horizontalPageIndex() * 134);
    EXPECT_EQ(w.events[Event::SCROLL_COMPLETE], 1);
}

TEST(ScrollContainer, DisposedOrDroppedWhileMovingIsQuiet) {
    World w;
    auto sc = pages(w);
    sc->scrollToPageIndex(3, 0, 0.4);
    w.frames(0.1);
    sc->removeFromParent(true);
    w.frames(0.5);
    EXPECT_EQ(w.events[Event::SCROLL_COMPLETE], 0);
    EXPECT_EQ(w.clock->size(), 0u);

    auto other = pages(w);
    other->scrollToPageIndex(3, 0, 0.4);
    w.frames(0.1);
    other->removeFromParent();
    other.reset();  // the tween holds it weakly and ends without callbacks
    w.frames(0.5);
    EXPECT_EQ(w.clock->size(), 0u);
}

TEST(ScrollContainer, AnAxisWithItsPolicyOffNeverMoves) {
    World w;
    auto sc = pages(w);
    sc->setSize(134, 40);  // the pages are taller than the viewport now
    EXPECT_GT(sc->maxVerticalScrollPosition(), 0);
    w.touches.begin(1, 100, 130);
    w.clock->advanceTime(kFrame);
    w.touches.move(1, 100, 60);
    w.touches.end(1, 100, 60);
    w.frames(1);
    EXPECT_EQ(sc->verticalScrollPosition(), 0);
    EXPECT_EQ(w.events[Event::SCROLL], 0);
}

TEST(TiledColumnsLayout, TwoRowsFilledColumnByColumn) {
    World w;
    auto list = make<List>(w.clock);
    list->setSize(600, 400);
    auto layout = std::make_shared<TiledColumnsLayout>();
    layout->setRequestedRowCount(2);
    layout->setPaddingTop(70);
    layout->setVerticalGap(-20);
    layout->setHorizontalGap(35);
    layout->setPaddingLeft(50);
    list->setLayout(layout);
    std::vector<DisplayObjectPtr> tiles;
    for (int i = 0; i < 21; ++i) tiles.push_back(make<Quad>(100, 80));
    list->setDataProvider(tiles);
    list->validate();
    struct At {
        int index;
        double x, y;
    } expected[] = {{0, 50, 70}, {1, 50, 130}, {2, 185, 70}, {3, 185, 130}, {20, 50 + 10 * 135, 70}};
    for (auto& e : expected) {
        SCOPED_TRACE(e.index);
        EXPECT_EQ(tiles[e.index]->x(), e.x);
        EXPECT_EQ(tiles[e.index]->y(), e.y);
    }
    EXPECT_EQ(list->maxHorizontalScrollPosition(), 50 + 11 * 100 + 10 * 35 - 600);
    // A change of padding (also tweened) moves the tiles at the next layout.
    layout->setPaddingLeft(80);
    list->validate();
    EXPECT_EQ(tiles[0]->x(), 80);
    auto tween = std::make_shared<Tween>(layout, 1.0);
    tween->animate("paddingLeft", 180);
    w.clock->add(tween);
    w.frames(0.5);
    list->validate();
    EXPECT_NEAR(tiles[0]->x(), 130, 2);

    // A grid narrower than the viewport, centred.
    layout->setPaddingLeft(0);
    layout->setHorizontalAlign("center");
    list->setDataProvider({tiles[0], tiles[1], tiles[2]});
    list->validate();
    EXPECT_EQ(tiles[0]->x(), (600 - 235) / 2.0);
    EXPECT_EQ(list->maxHorizontalScrollPosition(), 0);
    EXPECT_EQ(list->viewPort()->numChildren(), 3);
}

TEST(List, AThrowGlidesOnAndStopsWithinTheEnds) {
    World w;
    auto list = make<List>(w.clock);
    list->setSize(600, 400);
    auto layout = std::make_shared<TiledColumnsLayout>();
    layout->setRequestedRowCount(2);
    list->setLayout(layout);
    std::vector<DisplayObjectPtr> tiles;
    for (int i = 0; i < 40; ++i) tiles.push_back(make<Quad>(100, 100));
    list->setDataProvider(tiles);
    w.stage->addChild(list);
    w.count(*list);
    double max = list->maxHorizontalScrollPosition();
    ASSERT_EQ(max, 1400);

    w.swipe(400, 200, -150, 3);  // 3 units a millisecond
    double atRelease = list->horizontalScrollPosition();
    EXPECT_EQ(atRelease, 150);
    w.frames(0.2);
    EXPECT_GT(list->horizontalScrollPosition(), atRelease + 100);
    w.frames(3);
    double rest = list->horizontalScrollPosition();
    EXPECT_GT(rest, atRelease);
    EXPECT_LE(rest, max);
    EXPECT_EQ(w.events[Event::SCROLL_COMPLETE], 1);

    // A hard throw towards the end stops at the end.
    w.swipe(400, 200, -400, 2);
    w.frames(3);
    EXPECT_EQ(list->horizontalScrollPosition(), max);
    EXPECT_EQ(w.events[Event::SCROLL_COMPLETE], 2);

    // The position set by an owner (a remembered one) is kept as it is.
    list->setHorizontalScrollPosition(321);
    EXPECT_EQ(list->horizontalScrollPosition(), 321);
    EXPECT_EQ(list->viewPort()->x(), -321);
}
