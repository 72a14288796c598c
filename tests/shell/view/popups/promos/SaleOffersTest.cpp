// The surprise sale and the sale window with a test catalogue, the scripted
// store and the demo content's sale pictures on the loopback server: the
// fifteen boxes' packs, the weighted draw, an empty place; the sale window
// built once per catalogue version from its pictures, its buttons, the
// builds that cannot finish and one completion per Buy.

#include <gtest/gtest.h>

#include "SaleOfferFixture.h"
#include "rt/vector/Bitmap.h"
#include "rt/vector/MovieClip.h"
#include "support/ReferenceImage.h"

namespace {

using rt::Value;

// Tests two sale promotions on one generated catalogue: the surprise sale, which draws a pack for
// a pressed box, and the sale window, which is built from downloaded pictures. A test serves
// entries, for the sale window together with saleSettings and popupData, and then shows the
// promotion. The catalogue version ties the steps together, as a window built for one version is
// reused until another is served. Purchases are reported through bought, and their effect is read
// from the window, the store requests and the completion count.
const char* const BOXES[] = {"small", "medium", "big"};

class SaleOffersTest : public SaleOfferFixture {
protected:
    // The surprise packs (all of a box at its first pack's price, old prices rising) less the skipped ones.
    static std::vector<Value> entries(std::vector<std::string> skip = {}, std::vector<std::string> more = {}) {
        std::vector<Value> out;
        for (int b = 0; b < 3; ++b)
            for (int place = 1; place <= 5; ++place) {
                // Yields codes from surprize_pack_small_1 to surprize_pack_big_5, fifteen when
                // nothing is skipped. The box index also picks the price tier, so small, medium
                // and big cost t1, t2 and t3.
                const std::string code = std::string("surprize_pack_") + BOXES[b] + "_" + std::to_string(place);
                if (std::find(skip.begin(), skip.end(), code) != skip.end()) continue;
                // The old tier rises with box and place and stops at 4. Small place 1 gives 0 + 1
                // = 1, so 0.99; big place 5 gives 2 + 5 = 7, cut to 4, so 9.99. Places start at 1,
                // so index 0 of the prices is not reached.
                const int oldTier = std::min(4, b + place);
                const double olds[] = {0, 0.99, 1.99, 4.99, 9.99};
                out.push_back(product(code, "credits", "surprize_sale", "t" + std::to_string(b + 1),
                                      credits(10000 * (b + 1) * place),
                                      {{"tierOld", "t" + std::to_string(oldTier)},
                                       {"priceOld", olds[oldTier]},
                                       {"vipPoints", 5 * place}}));
            }
        // Extra codes join the same surprize_sale category, so they add to the number of packs
        // even when their code fits no place.
        for (const auto& code : more) out.push_back(product(code, "credits", "surprize_sale", "t1", credits(1)));
        // Two cashier packs close every catalogue, so a test can report a purchase that belongs to
        // no surprise box.
        out.push_back(product("credits_1", "credits", "kassa", "t1", credits(10000)));
        out.push_back(
            product("coins_1", "coins", "kassa", "t1", Value::object({{"coins", Value::object({{"amount", 50}})}})));
        return out;
    }
    // The sale's description: the demo content's pictures (and the named extra ones) at absolute addresses.
    Value popupData(std::initializer_list<std::pair<const char*, std::string>> override = {}) {
        // Some numbers are given as texts, such as the scale of buttonBuy and the position of
        // buttonClose, so both forms have to be read. The sticker is an entry that belongs to no
        // button and not to the background.
        Value data = JsonUtil::decode(R"({
            "background": {"url": "sale_background.png", "x": 0, "y": 0, "scale": 1},
            "buttonBuy": {"url": "sale_button_buy.png", "x": 260, "y": 420, "scale": "1", "width": 280, "height": 80,
                          "offsetXOver": 280, "offsetXDown": "560"},
            "buttonClose": {"url": "sale_button_close.png", "x": "724", "y": "16", "scale": 1, "width": "60",
                            "height": 60, "offsetXOver": "60", "offsetXDown": 120},
            "buttonPlay": {"url": "sale_button_play.png", "x": 300, "y": 516, "scale": 1, "width": 200,
                           "height": 64, "offsetXOver": 200, "offsetXDown": 400, "roomId": "1"},
            "sticker": {"url": "sale_button_play.png", "x": 0, "y": 0, "scale": 1}
        })");
        Value out = Value::object();
        for (const auto& [name, entry] : *data.members()) {
            Value e = entry;
            e.set("url", contentUrl("sources/deposits/" + e["url"].toString()));
            out.set(name, e);
        }
        // Overrides are applied after the addresses are made absolute, so they are taken as given
        // and must be complete. Each name should be one of the entries above.
        for (const auto& [name, url] : override) {
            Value e = out[name];
            e.set("url", url);
            out.set(name, e);
        }
        return out;
    }
    // An undefined description or currency leaves its key out of the settings altogether, which is
    // how the tests ask for a sale without POPUP_DATA or CURRENCY.
    Value saleSettings(const std::string& version, const Value& data, const Value& currency = Value()) {
        Value s = Value::object({{"ACTION_TYPE", "0"}, {"VERSION_DEPOSIT", version}});
        if (!data.isUndefined()) s.set("POPUP_DATA", data);
        if (!currency.isUndefined()) s.set("CURRENCY", currency);
        return s;
    }
    std::vector<std::string> drawn() const {
        std::vector<std::string> names;
        for (const auto& s : SalePromo::getInstance()->sprites()) names.push_back(s->name());
        return names;
    }
    // Shows the sale and waits until its window is up (or its build has ended).
    bool showSale() {
        auto sale = SalePromo::getInstance();
        sale->showPromo();
        // Waiting on both conditions lets a build that fails end the wait early. The result is
        // true only if the window is still visible after the extra frames.
        const bool up = waitFor([&] { return sale->isVisible() || !sale->startInitialize(); });
        frames(30);
        return up && sale->isVisible();
    }
    rt::vector::DisplayObjectPtr salePart(const std::string& name) { return part(*SalePromo::getInstance(), name); }
    void hideSale() {
        SalePromo::getInstance()->hide();
        frames(30);
    }
};

TEST_F(SaleOffersTest, TheSurpriseSaleNeedsExactlyFifteenPacks) {
    struct Case {
        const char* name;
        std::vector<std::string> skip, more;
        bool shows;
    };
    // The count must be exactly fifteen: one pack less and one pack more both stop the sale, even
    // though the sixteenth leaves all fifteen places filled.
    const Case cases[] = {{"14", {"surprize_pack_big_5"}, {}, false},
                          {"15", {}, {}, true},
                          {"16, one without a place", {}, {"surprize_pack_big_6"}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        serve(entries(c.skip, c.more));
        EXPECT_EQ(SurprizeSalePromo::getInstance()->isConditionsFulfilled("lobby"), c.shows);
    }
    // Reads box 3, the big one, from the catalogue of the last case. An empty place is null and
    // compares as an empty text.
    for (const auto& p : SurprizeSalePromo::boxPlaces(3))
        EXPECT_NE(p ? p->code() : "", "surprize_pack_big_6") << "the sixth is in no place";
}

TEST_F(SaleOffersTest, TheWeightedDrawPicksPlacesAtItsEdges) {
    // Each pair of draws straddles an edge: 0.495, 0.695, 0.845 and 0.945. Places 1 to 5 thus take
    // 49.5, 20, 15, 10 and 5.5 percent of the range from 0 up to 1.
    const std::pair<double, int> cases[] = {{0, 1},      {0.494, 1}, {0.495, 2},  {0.6949, 2}, {0.695, 3},
                                            {0.8449, 3}, {0.845, 4}, {0.9449, 4}, {0.945, 5},  {0.999999, 5}};
    for (const auto& [u, place] : cases) EXPECT_EQ(SurprizeSalePromo::placeOf(u), place) << u;
}

TEST_F(SaleOffersTest, TheSurpriseWindowAndAPressBuyingTheDrawnPack) {
    serve(entries());
    relist({record("surprize_sale")});
    auto sale = SurprizeSalePromo::getInstance();
    sale->random().seed(11);
    // A twin generator with the same seed foretells the draws. This works only while opening the
    // window draws nothing and each press draws exactly once.
    rt::Random expected(11);
    open(*sale);
    // The medium box is index 1, so its price is t2, 1.99. Its old tiers run 2, 3, 4, 4, 4, which
    // makes 9.99 the highest old price.
    EXPECT_EQ(textOf(partOf(*sale, "surprize_pack_medium", "priceMin")), "1.99 USD");
    EXPECT_EQ(textOf(partOf(*sale, "surprize_pack_medium", "priceMax")), "9.99 USD");
    // Points are 5 times the place, from 5 to 25, and the box shows the smallest.
    EXPECT_EQ(textOf(partOf(*sale, "surprize_pack_big", "vip")), "+5 " + Locale::T("VIP"));
    EXPECT_EQ(textOf(part(*sale, "price3")), "4.99 USD");
    EXPECT_EQ(textOf(part(*sale, "txtAllAbove")), Locale::T("ABOVE_VALUES") + "USD");
    auto box1 = std::dynamic_pointer_cast<rt::vector::MovieClip>(part(*sale, "box1"));
    ASSERT_TRUE(box1);
    // The hover state, then back.
    const rt::Rect b = part(*sale, "btnBuy1")->getBounds(SceneFixture::list.get());
    // The pointer takes scene coordinates, hence the bounds measured against the scene's list.
    engine->input().mouseMove(b.x + b.width / 2, b.y + b.height / 2);
    frames(1);
    EXPECT_EQ(box1->currentLabel(), "over");
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "offer_surprize_sale"));
    engine->input().mouseMove(2, 2);
    frames(1);
    EXPECT_EQ(box1->currentLabel(), "out");

    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        // Draws from the twin before the press, keeping both generators in step through the two
        // rounds.
        const int place = SurprizeSalePromo::placeOf(expected.uniform());
        tap(part(*sale, "btnBuy2"));
        ASSERT_TRUE(sale->specialProduct());
        EXPECT_EQ(sale->specialProduct()->code(), "surprize_pack_medium_" + std::to_string(place));
        EXPECT_EQ(std::dynamic_pointer_cast<rt::vector::MovieClip>(part(*sale, "box2"))->currentLabel(), "click");
        userUpdated();
        frames(1);
        // Every press asks the store once more, so the total is 1 and then 2. Dismissing the store
        // leaves the window open for the second round.
        EXPECT_EQ(storeAsked, press + 1);
        storeDismissed();
        frames(1);
        EXPECT_TRUE(sale->isVisible());
    }
    // The pressed box keeps its state: its hover handlers are gone.
    const rt::Rect b2 = part(*sale, "btnBuy2")->getBounds(SceneFixture::list.get());
    engine->input().mouseMove(b2.x + 4, b2.y + 4);
    frames(1);
    EXPECT_EQ(std::dynamic_pointer_cast<rt::vector::MovieClip>(part(*sale, "box2"))->currentLabel(), "click");
    bought("credits_1");
    frames(30);
    EXPECT_TRUE(sale->isVisible()) << "a cashier pack is ignored";
    // The bought pack comes from the small box although the medium one was pressed; it still
    // completes the promotion and closes the window.
    bought("surprize_pack_small_4");
    ASSERT_TRUE(answered("promoForUserCompleted", 1));
    frames(30);
    EXPECT_FALSE(sale->isVisible());
    EXPECT_FALSE(sale->isCompleteListenerAdded());
}

TEST_F(SaleOffersTest, AnEmptyPlaceBuysNothingAndTheNextPressDrawsAnew) {
    // This leaves fourteen packs, too few for the sale's condition, but open shows the popup
    // directly and does not ask the condition.
    serve(entries({"surprize_pack_medium_3"}));
    // A seed whose first draw is place 3 and whose second is not.
    uint64_t seed = 1;
    for (;; ++seed) {
        rt::Random r(seed);
        // The second draw is taken only when the first was place 3, and it comes from the same
        // generator, so the pair matches two presses in a row. The second must avoid place 3
        // because that is the one missing pack.
        if (SurprizeSalePromo::placeOf(r.uniform()) == 3 && SurprizeSalePromo::placeOf(r.uniform()) != 3) break;
    }
    auto sale = SurprizeSalePromo::getInstance();
    sale->random().seed(seed);
    open(*sale);
    // Draws the missing place 3: no product is chosen and the store stays unasked, even after the
    // user update.
    tap(part(*sale, "btnBuy2"));
    EXPECT_FALSE(sale->specialProduct());
    userUpdated();
    frames(1);
    EXPECT_EQ(storeAsked, 0);
    tap(part(*sale, "btnBuy2"));
    ASSERT_TRUE(sale->specialProduct());
    userUpdated();
    frames(1);
    // One request after two presses shows that the empty draw left nothing behind to be bought
    // later.
    EXPECT_EQ(storeAsked, 1);
}

TEST_F(SaleOffersTest, TheSaleWindowIsBuiltOncePerCatalogueVersionFromItsPictures) {
    serve(entries(), saleSettings("5", popupData()));
    auto sale = SalePromo::getInstance();
    EXPECT_TRUE(sale->isConditionsFulfilled("lobby")) << "\"0\" is a running sale too";
    ASSERT_TRUE(showSale());
    EXPECT_EQ(sale->images().size(), 5u) << "the extra picture is downloaded";
    // Seven sprites come from five pictures: the background, then a mask and its button for each
    // of the three buttons. The sticker is downloaded but not drawn.
    EXPECT_EQ(drawn(), (std::vector<std::string>{"background", "buttonBuyMask", "buttonBuy", "buttonCloseMask",
                                                 "buttonClose", "buttonPlayMask", "buttonPlay"}));
    EXPECT_EQ(sale->initializedVersion(), "5");
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "offer_sale"));
    // The mask shows one state of the strip, unscaled at the button's place.
    auto mask = salePart("buttonBuyMask");
    ASSERT_TRUE(mask);
    const rt::Rect m = mask->getBounds(mask->parent());
    EXPECT_EQ(m.x, 260);
    EXPECT_EQ(m.y, 420);
    EXPECT_EQ(m.width, 280);
    EXPECT_EQ(m.height, 80);
    auto buy = std::dynamic_pointer_cast<rt::vector::Container>(salePart("buttonBuy"));
    auto strip = buy->getChildByName("bitmap");
    const rt::Rect b = mask->getBounds(SceneFixture::list.get());
    engine->input().mouseMove(b.x + b.width / 2, b.y + b.height / 2);
    frames(1);
    // The strip holds the button's states side by side, 280 apart, and slides left under the fixed
    // mask: 0 at rest, -280 under the pointer, -560 while pressed. The last offset was served as a
    // text.
    EXPECT_EQ(strip->x(), -280);
    engine->input().mouseDown(b.x + b.width / 2, b.y + b.height / 2);
    frames(1);
    EXPECT_EQ(strip->x(), -560);
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "offer_sale_buy_pressed"));
    engine->input().mouseUp(b.x + b.width / 2, b.y + b.height / 2);
    engine->input().mouseMove(2, 2);
    frames(1);
    EXPECT_EQ(strip->x(), 0);

    // The same version shows the same sprites at once; a new one builds anew.
    const auto first = sale->sprites().front();
    tap(salePart("buttonCloseMask"));
    frames(30);
    EXPECT_FALSE(sale->isVisible());
    // Calls showPromo directly and waits for no build, since the window for version 5 already
    // exists.
    sale->showPromo();
    frames(30);
    EXPECT_TRUE(sale->isVisible());
    // Comparing the sprite itself, not its name, tells reuse from a rebuild that would look the
    // same.
    EXPECT_EQ(sale->sprites().front(), first);
    hideSale();
    // The pictures are unchanged; the new version alone has to cause the rebuild.
    serve(entries(), saleSettings("6", popupData()));
    ASSERT_TRUE(showSale());
    EXPECT_NE(sale->sprites().front(), first);
    EXPECT_EQ(sale->initializedVersion(), "6");
    // Play: the hall registry is never filled, so nothing happens.
    tap(salePart("buttonPlayMask"));
    frames(30);
    EXPECT_TRUE(sale->isVisible());
}

TEST_F(SaleOffersTest, ABuildThatCannotFinishEndsAndALaterShowBuildsAgain) {
    server.on("/late/sale_background.png", [](const httplib::Request&) {
        return testserver::Reply{200, "", "image/png", 3000};
    });
    struct Case {
        const char* name;
        Value data;
        int waitSeconds;
    };
    // The build can lack its description, miss a picture, receive a file that is no bitmap, or
    // wait too long for a picture. Only the last case needs time moved on, by 31 seconds; the
    // others end without it.
    const Case cases[] = {
        {"no POPUP_DATA", Value(), 0},
        {"a failed picture", popupData({{"buttonClose", contentUrl("sources/deposits/missing.png")}}), 0},
        {"no bitmap", popupData({{"buttonBuy", contentUrl("artwork/Promos.art")}}), 0},
        {"a late picture", popupData({{"background", contentUrl("late/sale_background.png")}}), 31},
    };
    int version = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The version is raised before use, starting at 11, so no case can meet a window built in
        // an earlier one.
        serve(entries(), saleSettings(std::to_string(++version), c.data));
        auto sale = SalePromo::getInstance();
        sale->showPromo();
        if (c.waitSeconds) {
            frames(5);
            seconds(c.waitSeconds);
        }
        EXPECT_TRUE(waitFor([&] { return !sale->startInitialize(); }));
        frames(30);
        EXPECT_FALSE(sale->isVisible());
        // Serves good data under the same version. The window must now appear, so a failed build
        // may not count as that version being built.
        serve(entries(), saleSettings(std::to_string(version), popupData()));
        ASSERT_TRUE(showSale());
        // A window left open would break the next case, which expects none to be visible after its
        // failed build.
        hideSale();
    }
}

TEST_F(SaleOffersTest, BuyOpensTheSalesTabAndEachBuyCompletesOnce) {
    // The currency names the cashier tab, and without one the tab is credits. The two passes use
    // versions 20 and 21, so the second does not reuse the first one's window.
    for (const Value& currency : {Value("coins"), Value()}) {
        SCOPED_TRACE(currency.toString());
        serve(entries(), saleSettings(currency.isUndefined() ? "21" : "20", popupData(), currency));
        ASSERT_TRUE(showSale());
        kassaTabs.clear();
        tap(salePart("buttonBuyMask"));
        EXPECT_EQ(kassaTabs, (std::vector<std::string>{currency.isUndefined() ? "credits" : "coins"}));
        EXPECT_TRUE(SalePromo::getInstance()->isVisible()) << "Buy does not hide the window";
        hideSale();
    }
    auto sale = SalePromo::getInstance();
    // A coins purchase hides it without completing; the first cashier credits pack completes it once.
    ASSERT_TRUE(showSale());
    tap(salePart("buttonBuyMask"));
    // The coins pack closes the window but leaves the promotion waiting, so the credits pack
    // bought next still completes it with the window already gone.
    bought("coins_1");
    frames(30);
    EXPECT_FALSE(sale->isVisible());
    EXPECT_EQ(completions(), 0u);
    bought("credits_1");
    ASSERT_TRUE(answered("promoForUserCompleted", 1));
    EXPECT_FALSE(sale->isCompleteListenerAdded());
    // No Buy was pressed since the completion, so this purchase must leave the count at 1.
    bought("credits_1");
    frames(30);
    EXPECT_EQ(completions(), 1u) << "one completion per Buy";
    ASSERT_TRUE(showSale());
    // Pressing Buy again arms the promotion once more, and the next credits pack brings the second
    // completion.
    tap(salePart("buttonBuyMask"));
    bought("credits_1");
    ASSERT_TRUE(answered("promoForUserCompleted", 2));
    EXPECT_FALSE(sale->isVisible());
}

}  // namespace
