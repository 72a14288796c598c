// The machines' paytables on the popup queue with the demo content's art:
// the member chosen for a machine, paging by arrows, page buttons and swipes,
// the ends, reopening on page 1, the backdrop above the controls panel.

#include "support/PopupFixture.h"

#include "FontAssets.h"
#include "FrameworkGpu.h"
#include "engine/display/scene/SceneElementGpu.h"
#include "rt/input/TouchEvent.h"
#include "rt/scene/Quad.h"
#include "support/DemoAtlas.h"
#include "view/popups/game/slots/paytables/PaytableDialog14SB.h"
#include "view/popups/game/slots/paytables/PaytableDialog1SB.h"
#include "view/popups/game/slots/paytables/PaytableDialog7SB.h"

namespace {

class Paytable : public PopupFixture {
protected:
    int gameId = 15;
    double panelHeight = 120;

    void SetUp() override {
        PopupFixture::SetUp();
        FontAssets::init();
        ASSERT_TRUE(addDemoAtlas(*FrameworkGpu::assetManager, "Paytable/Paytable")) << "no demo content";
        ASSERT_TRUE(addDemoAtlas(*FrameworkGpu::assetManager, "Slot1/Symbols"));
        PaytableDialogSB::currentGameId = [this] { return gameId; };
        PaytableDialogSB::controlsPanelHeight = [this] { return panelHeight; };
        engine->start();  // the frame clock runs the scrolls
    }
    std::shared_ptr<PaytableDialogSB> shownPaytable() {
        auto& m = PaytableDialogSB::members().at(PaytableDialogSB::memberFor(gameId));
        return std::dynamic_pointer_cast<PaytableDialogSB>(m.instance());
    }
    void touch(const std::string& path) {
        auto p = shownPaytable();
        auto e = p->getDialogElement(path);
        ASSERT_TRUE(e) << path;
        rt::Rect r = e->getBounds(nullptr);
        engine->touches().begin(1, r.x + r.width / 2, r.y + r.height / 2);
        frames(1);
        engine->touches().end(1, r.x + r.width / 2, r.y + r.height / 2);
        frames(15);  // the 0.2 s scroll
    }
    std::vector<int> marks() {
        std::vector<int> on;
        auto p = shownPaytable();
        for (int k = 1; k <= p->LIST_COUNT; ++k)
            if (p->getDialogElement("scrollBtns|btn" + std::to_string(k) + "|active")->visible()) on.push_back(k);
        return on;
    }
};

TEST_F(Paytable, AMachineWithoutItsOwnShowsMachineOnesAndTheArrowsStopAtTheEnds) {
    EXPECT_EQ(PaytableDialogSB::classFor(15), PaytableDialog1SB::QUALIFIED_NAME);
    EXPECT_EQ(PaytableDialogSB::classFor(7), PaytableDialog7SB::QUALIFIED_NAME);
    PaytableDialogSB::showPaytable();
    settle();
    auto p = shownPaytable();
    ASSERT_TRUE(p);
    ASSERT_TRUE(p->shown());
    EXPECT_TRUE(std::dynamic_pointer_cast<PaytableDialog1SB>(p));
    EXPECT_EQ(p->LIST_COUNT, 6);
    EXPECT_EQ(p->currentPage(), 1);
    EXPECT_EQ(marks(), (std::vector<int>{1}));
    touch("scrollBtns|leftBtn");
    EXPECT_EQ(p->currentPage(), 1);
    for (int k = 2; k <= 6; ++k) {
        touch("scrollBtns|rightBtn");
        EXPECT_EQ(p->currentPage(), k);
        EXPECT_EQ(marks(), (std::vector<int>{k}));
    }
    touch("scrollBtns|rightBtn");
    EXPECT_EQ(p->currentPage(), 6);
    EXPECT_EQ(marks(), (std::vector<int>{6}));
    touch("scrollBtns|btn3");
    EXPECT_EQ(p->currentPage(), 3);
    EXPECT_EQ(marks(), (std::vector<int>{3}));
    touch("scrollBtns|leftBtn");
    touch("scrollBtns|leftBtn");
    touch("scrollBtns|leftBtn");
    EXPECT_EQ(p->currentPage(), 1);

    // Closing and opening again starts on page 1.
    touch("scrollBtns|btn3");
    touch("closeBtn");
    EXPECT_FALSE(p->shown());
    PaytableDialogSB::showPaytable();
    settle();
    EXPECT_TRUE(p->shown());
    EXPECT_EQ(p->currentPage(), 1);
    EXPECT_EQ(marks(), (std::vector<int>{1}));
}

TEST_F(Paytable, ASwipeMovesOnePageAndTheMarkFollows) {
    PaytableDialogSB::showPaytable();
    settle();
    auto p = shownPaytable();
    auto area = p->getDialogElement("scrollContainer|frame");
    rt::Rect r = area->getBounds(nullptr);
    const double y = r.y + r.height / 2, x = r.x + r.width / 2;
    engine->touches().begin(1, x, y);
    engine->touches().move(1, x - 60, y);
    engine->touches().move(1, x - 120, y);
    engine->touches().end(1, x - 120, y);
    frames(15);
    EXPECT_EQ(p->currentPage(), 2);
    EXPECT_EQ(marks(), (std::vector<int>{2}));
    // A short drag goes back to its page.
    engine->touches().begin(1, x, y);
    engine->touches().move(1, x + 10, y);
    engine->touches().end(1, x + 10, y);
    frames(15);
    EXPECT_EQ(p->currentPage(), 2);
}

TEST_F(Paytable, TheBackdropEndsAtTheControlsPanelAndTheStaticHideOnlyHidesAShownOne) {
    PaytableDialogSB::hidePaytable();  // never opened: nothing at all
    EXPECT_TRUE(queue().empty());
    PaytableDialogSB::showPaytable();
    settle();
    auto p = shownPaytable();
    auto& fon = *p->dialogGpu->modalFon;
    EXPECT_DOUBLE_EQ(fon.alpha(), PaytableDialogSB::BACKDROP_ALPHA);
    EXPECT_DOUBLE_EQ(fon.height(), 640 - 120);
    panelHeight = 100;
    p->onResize();
    EXPECT_DOUBLE_EQ(fon.height(), 640 - 100);
    PaytableDialogSB::hidePaytable();
    EXPECT_FALSE(p->shown());
    EXPECT_TRUE(queue().empty());
}

TEST_F(Paytable, EveryMachinesLayoutBuildsWithItsPages) {
    for (const auto& [id, member] : PaytableDialogSB::members()) {
        SCOPED_TRACE(id);
        gameId = id;
        PaytableDialogSB::showPaytable();
        auto p = shownPaytable();
        ASSERT_TRUE(p && p->shown()) << p->buildError();
        EXPECT_EQ(marks().size(), 1u);
        PaytableDialogSB::hidePaytable();
        EXPECT_FALSE(p->shown());
    }
    EXPECT_EQ(PaytableDialogSB::members().size(), 17u);
    EXPECT_EQ(PaytableDialog14SB::PAGES, 5);
}

}  // namespace
