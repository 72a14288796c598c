/*
 * Carries one credits purchase from a touch on a cashier tile to the success dialog, against test
 * servers. The fixture adds spin, billing and broker servers to what StartFixture provides and
 * brings the program to its ready state before the test body runs. The test then keeps a fixed
 * order: billing service chosen, deposits loaded, store outcome scripted, tile tapped. Credits are
 * compared on the spin server's player, so the check rests on the server's balance and not on what
 * the cashier displays.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ApplicationLinks.h"
#include "application/StartFixture.h"
#include "controller/kassa/KassaController.h"
#include "engine/billing/BillingProcessor.h"
#include "engine/billing/BillingServiceAndroid.h"
#include "engine/billing/DepositsList.h"
#include "model/common/SettingsMobile.h"
#include "rt/engine/Engine.h"
#include "rt/platform/DesktopStoreBilling.h"
#include "rt/platform/NativeServices.h"
#include "rt/vector/Stage.h"
#include "testserver/BillingServer.h"
#include "testserver/SpinResultServer.h"
#include "view/popups/common/kassa/Kassa.h"
#include "view/popups/game/slots/BuyDoneDialogSB.h"

namespace {

// The cashier of the program that reached the ready lobby online, buying on
// the phone's store stand-in, validated and credited by the test server.
class KassaPurchaseTest : public StartFixture {
protected:
    void SetUp() override {
        StartFixture::SetUp();
        spins = std::make_unique<testserver::SpinResultServer>(*api);
        billing = std::make_unique<testserver::BillingServer>(server, *spins);
        billing->serveGameActions(*api);
        broker = std::make_unique<testserver::BrokerServer>(server, *api, spins.get());
        broker->addBroker(1, "/broker1/");
        startToReady(true);
        billing->setStoreKey(SettingsMobile::PUBLIC_KEY());
    }
    void TearDown() override {
        BillingProcessor::reset();
        rt::NativeServices::reset();
        broker.reset();
        billing.reset();
        StartFixture::TearDown();
        // The spin server goes last because the broker was given its raw pointer and the billing
        // server a reference to it.
        spins.reset();
    }
    // A press and release at the middle of an object of the vector layer, through the input router.
    void tap(const rt::vector::DisplayObjectPtr& o) {
        ASSERT_TRUE(o);
        rt::Engine* engine = FrameworkGpu::fGpu();
        ASSERT_TRUE(engine);
        ASSERT_TRUE(o->stage());
        const rt::Rect b = o->getBounds(o->stage());
        const rt::PointerMapping m = engine->pointerMapping();
        // Bounds are in stage coordinates and the router is fed window coordinates. With an output
        // 1280 wide in a window 640 wide, kx is 0.5 and a centre at 400 is pressed at 200. An
        // output size of zero falls back to a scale of 1 instead of dividing by zero.
        const double kx = m.outputWidth > 0 ? m.windowWidth / m.outputWidth : 1;
        const double ky = m.outputHeight > 0 ? m.windowHeight / m.outputHeight : 1;
        const double x = (b.x + b.width / 2) * kx, y = (b.y + b.height / 2) * ky;
        engine->input().mouseMove(x, y);
        engine->input().mouseDown(x, y);
        engine->input().mouseUp(x, y);
    }

    std::unique_ptr<testserver::SpinResultServer> spins;
    std::unique_ptr<testserver::BillingServer> billing;
};

TEST_F(KassaPurchaseTest, ATapOnACreditsTileBuysAtTheStoreAndEndsInTheSuccessDialogOverTheCashier) {
    // The phone's store service, as the catalogue makes it on a phone.
    Settings::MOBILE = true;
    Settings::STANDALONE = false;
    // The reset comes after the two flags, so that the update below chooses the service under
    // them.
    BillingProcessor::reset();
    BillingProcessor::updateBillingService();
    ASSERT_TRUE(runUntil([] {
        return std::dynamic_pointer_cast<BillingServiceAndroid>(BillingProcessor::billingService()) != nullptr;
    }));
    ASSERT_TRUE(runUntil([] { return DepositsList::loaded() && DepositsList::getProductByCode("credits_6"); }));
    // The outcome has to be scripted before the tap, since the tap starts the purchase.
    rt::NativeServices::desktopStoreBilling()->script({rt::DesktopStoreBilling::Outcome::Approve});
    const double before = spins->player().credits;

    auto kassa = Kassa::getInstance();
    kassa->updateKassa(Kassa::TYPE_CREDITS);
    ASSERT_TRUE(runUntil([&] { return kassa->isVisible() && kassa->currentTab() == "credits"; }));
    auto grid = std::dynamic_pointer_cast<rt::vector::Container>(kassa->element("container"));
    ASSERT_TRUE(grid);
    auto tile = grid->getChildByName("credits_6");
    ASSERT_TRUE(tile);
    // The tile is pressed only once it is fully opaque.
    ASSERT_TRUE(runUntil([&] { return tile->alpha() == 1; }));
    tap(tile);
    // Nothing is pumped between the tap and this check, so the product must be requested within
    // the tap itself.
    EXPECT_EQ(KassaController::requestedProduct(), DepositsList::getProductByCode("credits_6"));

    auto done = BuyDoneDialogSB::getInstance();
    ASSERT_TRUE(runUntil([&] { return done->isShow; }));
    EXPECT_EQ(done->currentProduct(), DepositsList::getProductByCode("credits_6"));
    EXPECT_EQ(billing->storeCredited(), 1);
    EXPECT_GT(spins->player().credits, before);
    EXPECT_TRUE(kassa->isVisible()) << "the cashier stays open behind the success dialog";
    EXPECT_EQ(kassa->currentTab(), "credits");
}

}  // namespace
