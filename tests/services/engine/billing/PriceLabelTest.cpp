/*
 * Tests how BillingProcessor writes a product's price into labels and lays the text out beside the
 * currency icon. The helpers build small clips whose children carry the names that the processor
 * looks up, and the fixture supplies a tier table and one product priced from it. The tests then
 * compare texts, frames and positions. When the product's currency changes, its labels are written
 * again through the applyPrice link in BillingLinks, so the test of that path has to install the
 * link first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/billing/BillingLinks.h"
#include "engine/billing/BillingProcessor.h"
#include "engine/billing/ProductFactory.h"
#include "engine/billing/Tiers.h"
#include "model/common/Settings.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/Shape.h"
#include "rt/vector/TextField.h"

namespace {

using rt::Value;
using rt::vector::MovieClip;
using rt::vector::TextField;

// The field starts 300 wide, far more than a price needs, so a width fitted to the text is easy to
// tell from an untouched one.
std::shared_ptr<TextField> field(const std::string& name, const std::string& text = "") {
    auto f = std::make_shared<TextField>(300, 30);
    f->setName(name);
    f->setText(text);
    return f;
}

// An icon with a frame per network code and "default", and its two code texts.
std::shared_ptr<MovieClip> icon(double x = 0) {
    auto clip = std::make_shared<MovieClip>();
    clip->setName("iconCurrency");
    clip->setTotalFrames(3);
    clip->addLabel("fb", 1);
    clip->addLabel("default", 2);
    clip->addLabel("gst", 3);
    clip->initTimeline();
    // Stops the clip so that it does not play on by itself; the frame a test reads is then the one
    // the processor chose.
    clip->stop();
    clip->addChild(field("currency"));
    clip->addChild(field("currencyColor"));
    clip->setX(x);
    return clip;
}

// The price fields stay at x 0, so iconX decides the order: 0 puts the icon before the price and
// 50 puts it after. A stracherWidth of 0 leaves the "stracher" child out.
std::shared_ptr<MovieClip> label(double iconX, double stracherWidth) {
    auto clip = std::make_shared<MovieClip>();
    clip->addChild(field("price"));
    clip->addChild(field("priceColor"));
    clip->addChild(icon(iconX));
    if (stracherWidth > 0) {
        auto stracher = std::make_shared<rt::vector::Shape>();
        stracher->setName("stracher");
        stracher->graphics().beginFill(0xffffff);
        // The shape has no width of its own; the drawn rectangle gives it the width in which the
        // label is centred.
        stracher->graphics().drawRect(0, 0, stracherWidth, 10);
        clip->addChild(stracher);
    }
    return clip;
}

// The child must exist and be a TextField, since the result of the cast is dereferenced at once.
TextField& text(const std::shared_ptr<MovieClip>& clip, const std::string& name) {
    return *std::dynamic_pointer_cast<TextField>(clip->getChildByName(name));
}

class PriceLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto tiers = std::make_shared<Tiers>();
        // Tier t3 has both currencies, so switching the product from USD to EUR turns 4.99 into
        // 4.74.
        tiers->parse(Value::object({{"t3", Value::object({{"USD", 4.99}, {"EUR", 4.74}})}}));
        Tiers::setCatalogueTable(tiers);
        product = ProductFactory::createProduct(Value::object(
            {{"type", "credits"}, {"code", "credits_3"}, {"tier", "t3"}, {"price", 4.99}, {"currency", "USD"}}));
    }
    ProductPtr product;
};

// The price and its icon centred in the width of "stracher", on either side of each other.
TEST_F(PriceLabelTest, CorrectTextCentresThePriceAndTheIconInTheStracher) {
    struct Case {
        const char* name;
        double iconX, stracher;
        bool iconFirst;
    };
    const Case cases[] = {
        {"icon before the price", 0, 200, true},
        {"price before the icon", 50, 200, false},
        {"no stracher: from 0", 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto l = label(c.iconX, c.stracher);
        text(l, "price").setText("4.99");
        // Measured before correctText runs, which sets the field to its text width plus 4.
        const double priceWidth = text(l, "price").textWidth() + 4;
        auto i = std::dynamic_pointer_cast<MovieClip>(l->getChildByName("iconCurrency"));
        std::dynamic_pointer_cast<TextField>(i->getChildByName("currency"))->setText("USD");
        const double iconWidth = std::dynamic_pointer_cast<TextField>(i->getChildByName("currency"))->textWidth();
        // Guards against a font that measures nothing: with zero widths the position checks below
        // would prove little.
        ASSERT_GT(priceWidth, 4);
        ASSERT_GT(iconWidth, 0);
        const double total = priceWidth + iconWidth;
        // If the price took 40 and the icon 30, a stracher of 200 would give a base of 65. The
        // icon then sits at 65 and the price at 65 + 30 + 4 = 99, or, the other way round, the
        // price at 65 and the icon at 105. Without a stracher the base is 0.
        const double base = ((c.stracher > 0 ? c.stracher : total) - total) / 2;
        BillingProcessor::correctText(l);
        EXPECT_DOUBLE_EQ(text(l, "price").width(), priceWidth);
        // "priceColor" has no text here, yet it takes its width and position from "price", so that
        // the two fields lie exactly on top of each other.
        EXPECT_DOUBLE_EQ(text(l, "priceColor").width(), priceWidth);
        EXPECT_DOUBLE_EQ(i->x(), c.iconFirst ? base : base + priceWidth);
        EXPECT_DOUBLE_EQ(text(l, "price").x(), c.iconFirst ? base + iconWidth + 4 : base);
        EXPECT_DOUBLE_EQ(text(l, "priceColor").x(), text(l, "price").x());
    }
    // Without an icon nothing moves.
    auto bare = std::make_shared<MovieClip>();
    bare->addChild(field("price", "4.99"));
    text(bare, "price").setX(7);
    BillingProcessor::correctText(bare);
    EXPECT_DOUBLE_EQ(text(bare, "price").x(), 7);
}

TEST_F(PriceLabelTest, TheIconShowsTheNetworksFrameElseDefaultWithTheCode) {
    struct Case {
        const char* network;
        std::string frame, code;
    };
    // The icon has frames for fb and gst, which stand without a code. It has none for vk, so the
    // default frame is shown and both text fields name the currency.
    const Case cases[] = {{"fb", "fb", ""}, {"gst", "gst", ""}, {"vk", "default", "EUR"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.network);
        Settings::setSetting("NETWORK", c.network);
        // A new icon for each case, so that no frame or text is carried over from the one before.
        auto i = icon();
        BillingProcessor::applyCurrency(i, "EUR");
        EXPECT_EQ(i->currentFrameLabel(), c.frame);
        EXPECT_EQ(std::dynamic_pointer_cast<TextField>(i->getChildByName("currency"))->text(), c.code);
        EXPECT_EQ(std::dynamic_pointer_cast<TextField>(i->getChildByName("currencyColor"))->text(), c.code);
    }
}

TEST_F(PriceLabelTest, APriceLabelIsWrittenAndWrittenAgainWhenItsCurrencyChanges) {
    Settings::setSetting("NETWORK", "gst");
    // This link is how the product gets its labels written again. Without options it uses the
    // current price, not the old one, and corrects the layout.
    BillingLinks::get().applyPrice = [](const rt::vector::DisplayObjectPtr& l, Product& p,
                                        const std::optional<PriceLabelOptions>& o) {
        BillingProcessor::applyPrice(l, p, o ? o->useOldPrice : false, o ? o->needCorrectText : true);
    };
    auto plain = field("plain");
    auto clip = label(0, 200);
    auto dollars = label(0, 200);
    BillingProcessor::applyPrice(plain, *product);
    BillingProcessor::applyPrice(clip, *product);
    BillingProcessor::applyPriceUSD(dollars, *product);
    EXPECT_EQ(plain->text(), "4.99 USD");
    EXPECT_FALSE(plain->mouseEnabled());
    EXPECT_EQ(text(clip, "price").text(), "4.99");
    EXPECT_EQ(text(clip, "priceColor").text(), "4.99");
    EXPECT_FALSE(clip->mouseChildren());
    EXPECT_EQ(text(dollars, "price").text(), "$4.99");
    // Each of the three calls registered its label with the product, the plain field included.
    EXPECT_EQ(product->textFields().size(), 3u);

    // Another currency: the clips are written again, the plain field keeps its text.
    product->setCurrency("EUR");
    EXPECT_EQ(plain->text(), "4.99 USD");
    EXPECT_EQ(text(clip, "price").text(), "4.74");
    EXPECT_EQ(text(dollars, "price").text(), "4.74");
    BillingProcessor::applyPriceUSD(dollars, *product);
    EXPECT_EQ(text(dollars, "price").text(), "4.74") << "no dollar sign outside US dollars";
}

}  // namespace
