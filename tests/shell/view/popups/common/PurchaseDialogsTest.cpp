// The spotters for coins, the room notice and the shop's prompt on the demo
// content's "Popup" look, tapped through the input router.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controller/kassa/KassaController.h"
#include "engine/billing/ProductFactory.h"
#include "engine/managers/PopupManager.h"
#include "engine/user/FwUserItems.h"
#include "rt/vector/MovieClip.h"
#include "support/ReferenceImage.h"
#include "support/SystemDialogFixture.h"
#include "view/popups/common/BuyRoomDialog.h"
#include "view/popups/common/BuySpottersDialog.h"
#include "view/popups/common/ExcellentDialog.h"
#include "view/popups/common/UnlockNewGameDialog.h"

using rt::Value;

namespace {

// Starts the engine for each test and offers helpers that find parts of a dialog by child name.
// The lookups give null or a marker string when a part is missing, so a wrong look shows up as a
// failed expectation in the test that asked.
class PurchaseDialogsTest : public SystemDialogFixture {
protected:
    void SetUp() override {
        SystemDialogFixture::SetUp();
        engine->start();
    }
    // Sends a move, a press and a release at the centre of the object's bounds, measured in the
    // space of `list`, so whatever lies on top at that point gets the tap. The ASSERTs return from
    // this helper alone; the calling test goes on after a failure.
    void tap(const rt::vector::DisplayObjectPtr& o) {
        ASSERT_TRUE(o);
        ASSERT_TRUE(seen(o));
        const rt::Rect b = o->getBounds(list.get());
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        engine->input().mouseMove(x, y);
        engine->input().mouseDown(x, y);
        engine->input().mouseUp(x, y);
    }
    // Gives null when `o` is null or is not a container, so calls can be nested, as for the tile's
    // price, without a check at each level.
    static rt::vector::DisplayObjectPtr in(const rt::vector::DisplayObjectPtr& o, const std::string& name) {
        auto* c = dynamic_cast<rt::vector::Container*>(o.get());
        return c ? c->getChildByName(name) : nullptr;
    }
    // The marker text stands in for a null or a non-clip, so a comparison with a frame label fails
    // with a readable message.
    static std::string frameOf(const rt::vector::DisplayObjectPtr& o) {
        auto clip = std::dynamic_pointer_cast<rt::vector::MovieClip>(o);
        return clip ? clip->currentLabel() : "<no clip>";
    }
    // Builds an item product whose code is "spotter_" plus the item, so "daub" gives
    // "spotter_daub". The tests drop the returned pointer; the call itself is what puts the
    // product within the dialog's reach.
    static ProductPtr spotter(const std::string& item, int priceCoins, double amount) {
        return ProductFactory::createProduct(
            Value::object({{"id", 35},
                           {"code", "spotter_" + item},
                           {"type", "item"},
                           {"group", "spotter"},
                           {"price", 0.99},
                           {"priceCoins", priceCoins},
                           {"data", Value::object({{"item", Value::object({{"amount", amount}, {"percents", 0}})}})}}));
    }
    // Registers the dialog, fetches its instance and shows it for one kind of spotter. The EXPECT
    // leaves the test running even if the dialog did not appear.
    std::shared_ptr<BuySpottersDialog> openSpotters(const std::string& item) {
        PopupManager::addPopup<BuySpottersDialog>();
        auto dialog = BuySpottersDialog::getInstance();
        // The kind is set before the popup is shown, since the titles, the tiles and the count
        // checked afterwards all depend on it.
        dialog->item = item;
        PopupManager::showPopup(*dialog);
        settle();
        EXPECT_TRUE(dialog->isVisible());
        return dialog;
    }
};

// Three tiles of one product: 5, 25 and 100 of its total, each at its coin
// price times the quantity; the kind's titles and the count owned.
TEST_F(PurchaseDialogsTest, TheSpotterTilesSellFiveTwentyFiveAndAHundredForTheirCoins) {
    // At 12 coins each the tiles must ask 5 * 12 = 60, 25 * 12 = 300 and 100 * 12 = 1200.
    spotter("daub", 12, 1);
    // The user owns 7 daub spotters before the dialog opens; the count at the end of the checks
    // must read "7".
    Framework::user().items().parse(
        Value::array({Value::object({{"id", 5}, {"code", "spotter"}, {"subcode", "daub"}, {"amount", 7}})}));
    auto dialog = openSpotters("daub");
    auto container = in(dialog->MC.list, "container");
    ASSERT_TRUE(container);
    // A tile is named by the product code, a bar and the quantity, and each stands 210 to the
    // right of the one before: 35, 245, 455.
    const struct {
        const char* name;
        const char* count;
        const char* coins;
        double x;
    } tiles[] = {{"spotter_daub|5", "5 spotters", "60", 35},
                 {"spotter_daub|25", "25 spotters", "300", 245},
                 {"spotter_daub|100", "100 spotters", "1200", 455}};
    // The exact number of children rules out extra tiles that the lookups by name would not
    // notice.
    ASSERT_EQ(static_cast<rt::vector::Container*>(container.get())->numChildren(), 3);
    for (const auto& t : tiles) {
        SCOPED_TRACE(t.name);
        auto tile = in(container, t.name);
        ASSERT_TRUE(tile);
        EXPECT_DOUBLE_EQ(tile->x(), t.x);
        EXPECT_DOUBLE_EQ(tile->y(), 50);
        EXPECT_EQ(textOf(in(tile, "count")), t.count);
        EXPECT_EQ(textOf(in(in(in(tile, "price"), "priceCoins"), "price")), t.coins);
        EXPECT_EQ(frameOf(in(tile, "mcContainerImage")), "daub");
    }
    EXPECT_EQ(textOf(in(dialog->MC.list, "txtTitle")), "DAUB SPOTTERS");
    EXPECT_EQ(textOf(in(dialog->MC.list, "txtNotify")), "A spotter marks a number you missed.");
    auto count = in(dialog->MC.list, "spottersCount");
    EXPECT_EQ(frameOf(count), "daub");
    EXPECT_EQ(textOf(in(count, "amount")), "7");
    // The picture is compared before the tap, so it shows the dialog untouched.
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "buy_spotters_dialog"));

    // A tap on the middle tile hands its product and quantity to the purchase; the dialog stays.
    tap(in(container, "spotter_daub|25"));
    // This must hold before the next lines dereference the product.
    ASSERT_TRUE(KassaController::requestedProduct());
    EXPECT_EQ(KassaController::requestedProduct()->code(), "spotter_daub");
    EXPECT_EQ(KassaController::requestedProductQuantity(), 25);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(PurchaseDialogsTest, WithoutTheProductNoTilesAndWithoutSpottersACountOfNought) {
    // A product exists, but for daub, while the dialog opens for bingo: tiles come from the
    // product of the chosen kind and not from any spotter product at hand.
    spotter("daub", 12, 1);
    auto dialog = openSpotters("bingo");
    // The container must be there even with nothing to sell; only its children are missing.
    auto* container = dynamic_cast<rt::vector::Container*>(in(dialog->MC.list, "container").get());
    ASSERT_TRUE(container);
    EXPECT_EQ(container->numChildren(), 0);
    EXPECT_EQ(textOf(in(dialog->MC.list, "txtTitle")), "BINGO SPOTTERS");
    auto count = in(dialog->MC.list, "spottersCount");
    EXPECT_EQ(frameOf(count), "bingo");
    // No spotters were given to the user here, so a kind without an entry counts as "0" and not as
    // blank text.
    EXPECT_EQ(textOf(in(count, "amount")), "0");
}

TEST_F(PurchaseDialogsTest, TheRoomNoticeShowsItsTextAndOkOrTheCloseButtonCloses) {
    PopupManager::addPopup<BuyRoomDialog>();
    auto dialog = BuyRoomDialog::getInstance();
    // Both passes use the same instance, so the second one also proves that the notice can be
    // shown again after it was closed.
    for (const char* button : {"btnOk", "btnClosed"}) {
        SCOPED_TRACE(button);
        PopupManager::showPopup(*dialog);
        settle();
        ASSERT_TRUE(dialog->isVisible());
        EXPECT_EQ(textOf(in(dialog->MC.list, "afterFirstPurchaseText")), "Your first purchase unlocked a new room!");
        EXPECT_EQ(textOf(in(dialog->MC.list, "btnOkText1")), "OK");
        // The picture and the arrows are checked in the first pass alone; the second only has to
        // show the same texts and close.
        if (std::string(button) == "btnOk") {
            EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "buy_room_dialog"));
            // The arrows take taps and leave the notice as it is.
            tap(in(dialog->MC.list, "arrowLeft"));
            tap(in(dialog->MC.list, "arrowRight"));
            EXPECT_TRUE(dialog->isVisible());
        }
        tap(in(dialog->MC.list, button));
        settle();
        EXPECT_FALSE(dialog->isVisible());
    }
}

// A popup shown in front displaces the prompt; once that popup closes, the prompt does not come back.
TEST_F(PurchaseDialogsTest, TheShopPromptClosesOnEitherButtonAndDoesNotReturnAfterADisplacement) {
    PopupManager::addPopup<UnlockNewGameDialog>();
    PopupManager::addPopup<ExcellentDialog>();
    auto prompt = UnlockNewGameDialog::getInstance();
    // One instance serves both passes. The queue must be empty after each close, or the next show
    // would start behind a leftover entry.
    for (const char* button : {"yesBtn", "noBtn"}) {
        SCOPED_TRACE(button);
        PopupManager::showPopup(*prompt);
        settle();
        ASSERT_TRUE(prompt->isVisible());
        EXPECT_EQ(textOf(in(prompt->MC.list, "title")), "SHOP");
        EXPECT_EQ(textOf(in(prompt->MC.list, "text")), "REFILL");
        if (std::string(button) == "yesBtn") {
            EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "unlock_new_game_dialog"));
        }
        tap(in(prompt->MC.list, button));
        settle();
        EXPECT_FALSE(prompt->isVisible());
        EXPECT_TRUE(PopupManager::queue().empty());
    }

    PopupManager::showPopup(*prompt);
    settle();
    ASSERT_TRUE(prompt->isVisible());
    auto front = ExcellentDialog::getInstance();
    // Showing the second popup while the prompt is up is the displacement: the prompt must give
    // way at once and not wait for an answer.
    PopupManager::showPopup(*front);
    settle();
    EXPECT_FALSE(prompt->isVisible());
    ASSERT_TRUE(front->isVisible());
    // The queue holds the front popup alone, so the prompt has lost its place already and is not
    // merely hidden behind it.
    EXPECT_EQ(PopupManager::queue(), std::deque<std::string>{ExcellentDialog::QUALIFIED_NAME});
    // Closing the front popup is the moment when a prompt still waiting in the queue would be
    // shown again.
    front->hide();
    settle();
    EXPECT_FALSE(prompt->isVisible()) << "the prompt came back";
    EXPECT_TRUE(PopupManager::queue().empty());
}

}  // namespace
