// The machines' paytables on the popup queue with the demo content's art:
// the member chosen for a machine, paging by arrows, page buttons and swipes,
// the ends, reopening on page 1, the backdrop above the controls panel.

#include "FontAssets.h"
#include "Font_BigNoodleTitling.h"
#include "FrameworkGpu.h"
#include "engine/classes/Locale.h"
#include "engine/display/scene/SceneElementGpu.h"
#include "model/generated/BuiltinFiles.h"
#include "rt/input/TouchEvent.h"
#include "rt/scene/Quad.h"
#include "support/DemoAtlas.h"
#include "support/PopupFixture.h"
#include "view/popups/game/slots/paytables/PaytableDialogRegistry.h"
#include "view/popups/game/slots/paytables/PaytableDialogSB.h"

namespace {

// What each machine's paytable was: its popup name, layout, pages and the texts
// of its own that are restyled besides the shared ones.
struct Expected {
    int id;
    const char* name;
    // Ends in "_json", five characters that the layout test cuts off to get the name of the
    // built-in file.
    const char* layout;
    int pages;
    std::vector<std::string> ownTexts;
};
const std::string kPackage = "view.popups.game.slots.paytables::";
// Paths into the first page, with "|" between the names of nested elements.
const std::string kRule1 = "scrollContainer|list1|rule1|", kRule2 = "scrollContainer|list1|rule2|";
// One row for each registered paytable, 17 in all. The ids have gaps (15, 16 and 18, for example),
// and a machine added to the registry needs a row here, since the sizes are compared.
const std::vector<Expected> kExpected = {
    {1, "PaytableDialog1SB", "paytable1_json", 6, {}},
    {2, "PaytableDialog2SB", "paytable2_json", 4, {}},
    {3, "PaytableDialog3SB", "paytable3_json", 4, {}},
    {4, "PaytableDialog4SB", "paytable4_json", 5, {kRule1 + "desc4", kRule1 + "desc5"}},
    {5, "PaytableDialog5SB", "paytable5_json", 4, {kRule1 + "desc4"}},
    {6, "PaytableDialog6SB", "paytable6_json", 4, {kRule1 + "desc4"}},
    {7, "PaytableDialog7SB", "paytable7_json", 3, {}},
    {8, "PaytableDialog8SB", "paytable8_json", 4, {}},
    {9, "PaytableDialog9SB", "paytable9_json", 6, {}},
    {10, "PaytableDialog10SB", "paytable10_json", 5, {}},
    {11, "PaytableDialog11SB", "paytable11_json", 6, {}},
    {12, "PaytableDialog12SB", "paytable12_json", 5, {kRule1 + "desc4"}},
    {13, "PaytableDialog13SB", "paytable13_json", 6, {}},
    {14, "PaytableDialog14SB", "paytable14_json", 5, {kRule2 + "desc1", kRule2 + "desc2"}},
    {17, "PaytableDialog17SB", "paytable17_json", 5, {}},
    {19, "PaytableDialog19SB", "paytable19_json", 4, {}},
    {25, "PaytableDialog25SB", "paytable25_json", 4, {}},
};

class Paytable : public PopupFixture {
protected:
    // A machine without a paytable of its own, so by default the tests get the one of machine 1.
    int gameId = 15;
    double panelHeight = 120;

    void SetUp() override {
        PopupFixture::SetUp();
        FontAssets::init();
        ASSERT_TRUE(addDemoAtlas(*FrameworkGpu::assetManager, "Paytable/Paytable")) << "no demo content";
        ASSERT_TRUE(addDemoAtlas(*FrameworkGpu::assetManager, "Slot1/Symbols"));
        // Both hooks read the fixture's fields at the time of the call, so a test changes the
        // machine or the panel by assigning the field, without setting the hook again.
        PaytableDialogRegistry::currentGameId = [this] { return gameId; };
        PaytableDialogSB::controlsPanelHeight = [this] { return panelHeight; };
        engine->start();  // the frame clock runs the scrolls
    }
    // Goes through memberFor, so a machine without its own entry resolves to the popup that stands
    // in for it: 15 gives the instance of member 1. It returns that instance whether or not it is
    // on screen.
    std::shared_ptr<PaytableDialogSB> shownPaytable() {
        auto& m = PaytableDialogRegistry::members().at(PaytableDialogRegistry::memberFor(gameId));
        return std::dynamic_pointer_cast<PaytableDialogSB>(m.instance());
    }
    // Taps the element's centre with one frame between begin and end, then runs 15 frames, which
    // is 0.25 s at 60 frames a second, so that the 0.2 s scroll has ended before the caller reads
    // the page.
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
    // Numbers of the page buttons whose "active" part is visible. The whole list is returned, not
    // the first hit, so a mark left behind on the old page fails the comparison: {1, 2} is not
    // {2}. The layout must have a button for each page up to LIST_COUNT, because the element is
    // used unchecked.
    std::vector<int> marks() {
        std::vector<int> on;
        auto p = shownPaytable();
        for (int k = 1; k <= p->LIST_COUNT; ++k)
            if (p->getDialogElement("scrollBtns|btn" + std::to_string(k) + "|active")->visible()) on.push_back(k);
        return on;
    }
};

TEST_F(Paytable, AMachineWithoutItsOwnShowsMachineOnesAndTheNextArrowGoesRound) {
    EXPECT_EQ(PaytableDialogRegistry::classFor(15), kPackage + "PaytableDialog1SB");
    EXPECT_EQ(PaytableDialogRegistry::classFor(7), kPackage + "PaytableDialog7SB");
    PaytableDialogRegistry::showPaytable();
    settle();
    auto p = shownPaytable();
    ASSERT_TRUE(p);
    ASSERT_TRUE(p->shown());
    EXPECT_EQ(p->qualifiedClassName(), kPackage + "PaytableDialog1SB");
    EXPECT_EQ(p->LIST_COUNT, 6);
    EXPECT_EQ(p->currentPage(), 1);
    EXPECT_EQ(marks(), (std::vector<int>{1}));
    // On the first page the left arrow does nothing; going round works to the right only.
    touch("scrollBtns|leftBtn");
    EXPECT_EQ(p->currentPage(), 1);
    for (int k = 2; k <= 6; ++k) {
        touch("scrollBtns|rightBtn");
        EXPECT_EQ(p->currentPage(), k);
        EXPECT_EQ(marks(), (std::vector<int>{k}));
    }
    // From the last page the next goes back to the first.
    touch("scrollBtns|rightBtn");
    EXPECT_EQ(p->currentPage(), 1);
    EXPECT_EQ(marks(), (std::vector<int>{1}));
    touch("scrollBtns|btn3");
    EXPECT_EQ(p->currentPage(), 3);
    EXPECT_EQ(marks(), (std::vector<int>{3}));
    // Three steps from page 3 go 3, 2, 1 and then stay at 1, which checks the left end again after
    // real movement.
    touch("scrollBtns|leftBtn");
    touch("scrollBtns|leftBtn");
    touch("scrollBtns|leftBtn");
    EXPECT_EQ(p->currentPage(), 1);

    // Closing and opening again starts on page 1.
    touch("scrollBtns|btn3");
    touch("closeBtn");
    EXPECT_FALSE(p->shown());
    PaytableDialogRegistry::showPaytable();
    settle();
    EXPECT_TRUE(p->shown());
    EXPECT_EQ(p->currentPage(), 1);
    EXPECT_EQ(marks(), (std::vector<int>{1}));
}

TEST_F(Paytable, ASwipeMovesOnePageAndTheMarkFollows) {
    PaytableDialogRegistry::showPaytable();
    settle();
    auto p = shownPaytable();
    auto area = p->getDialogElement("scrollContainer|frame");
    rt::Rect r = area->getBounds(nullptr);
    const double y = r.y + r.height / 2, x = r.x + r.width / 2;
    engine->touches().begin(1, x, y);
    // The finger goes 120 to the left in two steps, which is enough to bring in the next page.
    engine->touches().move(1, x - 60, y);
    engine->touches().move(1, x - 120, y);
    engine->touches().end(1, x - 120, y);
    frames(15);
    EXPECT_EQ(p->currentPage(), 2);
    EXPECT_EQ(marks(), (std::vector<int>{2}));
    // A short drag goes back to its page.
    engine->touches().begin(1, x, y);
    // Only 10 to the right, towards page 1: too little to turn the page, so the strip returns to
    // page 2 and the number stays.
    engine->touches().move(1, x + 10, y);
    engine->touches().end(1, x + 10, y);
    frames(15);
    EXPECT_EQ(p->currentPage(), 2);
}

TEST_F(Paytable, TheBackdropEndsAtTheControlsPanelAndTheStaticHideOnlyHidesAShownOne) {
    PaytableDialogRegistry::hidePaytable();  // never opened: nothing at all
    EXPECT_TRUE(queue().empty());
    PaytableDialogRegistry::showPaytable();
    settle();
    auto p = shownPaytable();
    // The same backdrop object is read before and after the resize, so the second height shows
    // that the existing one was adjusted.
    auto& fon = *p->dialogGpu->modalFon;
    EXPECT_DOUBLE_EQ(fon.alpha(), PaytableDialogSB::BACKDROP_ALPHA);
    // The stage is 640 high and the panel takes the bottom 120, which leaves a backdrop of 520;
    // with a panel of 100 it becomes 540.
    EXPECT_DOUBLE_EQ(fon.height(), 640 - 120);
    panelHeight = 100;
    // The resize asks the hook for the panel height again, which is how the new value reaches the
    // backdrop.
    p->onResize();
    EXPECT_DOUBLE_EQ(fon.height(), 640 - 100);
    PaytableDialogRegistry::hidePaytable();
    EXPECT_FALSE(p->shown());
    EXPECT_TRUE(queue().empty());
}

TEST_F(Paytable, EveryMachinesLayoutBuildsWithItsPages) {
    for (const auto& [id, member] : PaytableDialogRegistry::members()) {
        SCOPED_TRACE(id);
        // Makes this member the current machine, so that showPaytable() and shownPaytable() both
        // pick its popup.
        gameId = id;
        PaytableDialogRegistry::showPaytable();
        auto p = shownPaytable();
        ASSERT_TRUE(p && p->shown()) << p->buildError();
        EXPECT_EQ(marks().size(), 1u);
        // Closed before the next round, so that the next paytable doesn't have to wait behind it
        // on the queue.
        PaytableDialogRegistry::hidePaytable();
        EXPECT_FALSE(p->shown());
    }
    EXPECT_EQ(PaytableDialogRegistry::members().size(), 17u);
    auto fourteen = std::dynamic_pointer_cast<PaytableDialogSB>(PaytableDialogRegistry::members().at(14).instance());
    EXPECT_EQ(fourteen->LIST_COUNT, 5);
}

TEST_F(Paytable, EachMachinesPaytableKeepsItsNameLayoutAndPages) {
    for (const auto& e : kExpected) {
        SCOPED_TRACE(e.id);
        EXPECT_EQ(PaytableDialogRegistry::classFor(e.id), kPackage + e.name);
        // at() throws for an id that isn't registered, so a row without a member fails here; a
        // member without a row is caught by the size check after the loop.
        auto p = std::dynamic_pointer_cast<PaytableDialogSB>(PaytableDialogRegistry::members().at(e.id).instance());
        ASSERT_TRUE(p);
        EXPECT_EQ(p->qualifiedClassName(), kPackage + e.name);
        EXPECT_EQ(p->INSTANCE_NAME, e.name);
        EXPECT_EQ(p->layoutFileName(), e.layout);
        EXPECT_EQ(p->LIST_COUNT, e.pages);
        const std::string file = std::string("layout_") + e.layout;
        // Replaces the "_json" ending with ".json": "layout_paytable1_json" becomes
        // "layout_paytable1.json". The popup's layout must then equal that file's text exactly.
        auto text = builtinFile(file.substr(0, file.size() - 5) + ".json");
        ASSERT_TRUE(text);
        EXPECT_EQ(p->dialogLayoutSB(), *text);
    }
    EXPECT_EQ(PaytableDialogRegistry::members().size(), kExpected.size());
}

TEST_F(Paytable, AMachinesOwnTextsAreRestyledWithTheSharedOnes) {
    // The layouts' face at twice its size in every language: a restyled text doubles, the others keep the layout's.
    rt::Value twice = rt::Value::object();
    for (const auto& language : Locale::LOCALES)
        twice.set(language, rt::Value::object({{"name", Font_BigNoodleTitling::ALIAS}, {"scale", 2}}));
    // Set before the first popup is shown, because the texts take their font while the popup is
    // being built.
    Locale::fontsReferences().set(Font_BigNoodleTitling::ALIAS, twice);
    // The union of the own texts in the table. Their order matters: hits are collected in this
    // order and compared as a list, so a row such as machine 4's must name desc4 before desc5.
    const std::vector<std::string> candidates = {"rule1|desc4", "rule1|desc5", "rule2|desc1", "rule2|desc2"};
    for (const auto& e : kExpected) {
        SCOPED_TRACE(e.id);
        gameId = e.id;
        PaytableDialogRegistry::showPaytable();
        auto p = shownPaytable();
        ASSERT_TRUE(p && p->shown()) << p->buildError();
        // Once built, the pages sit in the pager's strip.
        auto viewport = std::dynamic_pointer_cast<rt::Sprite>(p->getDialogElement("scrollContainer|pager"));
        ASSERT_TRUE(viewport && viewport->numChildren() == 1);
        // The search starts at the strip, the pager's single child, because that is where list1 is
        // found after the build; the table's paths still name it directly under scrollContainer.
        auto first = UIContainerSB::findElement(viewport->getChildAt(0), "list1");
        ASSERT_TRUE(first);
        std::vector<std::string> restyled;
        for (const auto& path : candidates) {
            // Not every layout has all four texts; a missing one gives null and is skipped. A
            // doubled text is 52 or 56 and an untouched one 26 or 28, so the limit of 40 separates
            // them clearly.
            auto tf = std::dynamic_pointer_cast<rt::TextField>(UIContainerSB::findElement(first, path));
            // These texts are 26 or 28 in every layout.
            if (tf && tf->format().size > 40) restyled.push_back("scrollContainer|list1|" + path);
        }
        EXPECT_EQ(restyled, e.ownTexts);
        PaytableDialogRegistry::hidePaytable();
    }
}

}  // namespace
