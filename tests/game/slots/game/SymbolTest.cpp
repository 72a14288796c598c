/*
 * Checks a slot symbol's looks in virtual time and the pool that hands symbols out. Each fixture
 * test builds symbols from a bare type number under one holder on the stage, switches the look,
 * advances the clock, then reads the picture's alpha, the child count or the drawn pixels. The
 * child count tells the looks apart: none for an empty place, one for the plain or blurred
 * picture, two while foggy.
 */
#include "MachineFixture.h"
#include "rt/scene/RenderTexture.h"

using namespace machine_test;

namespace {

struct Symbols : Fixture {
    void SetUp() override {
        Fixture::SetUp();
        engine.stage().addChild(holder);
    }
    rt::SpritePtr holder = rt::make<rt::Sprite>();
    SlotSymbolPtr make(int type) {
        auto s = rt::make<SlotSymbol>(*assets, SymbolModel(type));
        holder->addChild(s);
        return s;
    }
    // The foggy look adds a second child beside the normal picture, while the blur swaps its copy
    // in and leaves the count at one.
    static bool hasFoggy(const SlotSymbol& s) { return s.numChildren() == 2; }
};

}  // namespace

TEST(SymbolModelName, TexturesAreNamedByType) {
    EXPECT_EQ(SymbolModel(7).getTextureName(), "s_7");
    EXPECT_EQ(SymbolModel(112).getTextureName(), "s_112");
    EXPECT_EQ(SymbolModel(SymbolModel::SCATTER_TYPE).getTextureName(), "s_s");
    EXPECT_EQ(SymbolModel(SymbolModel::WILD_TYPE).getTextureName(), "s_999");
    EXPECT_EQ(SymbolModel(0).getTextureName(), "");
}

TEST_F(Symbols, FoggyFadesTheSymbolOverItsDimmedImage) {
    auto s = make(5);
    s->changeType(SlotSymbol::TYPE_FOGGY);
    EXPECT_TRUE(hasFoggy(*s));
    run.advance(350);
    EXPECT_EQ(s->normalImage()->alpha(), 0);
    s->changeType(SlotSymbol::TYPE_NORMAL);
    run.advance(350);
    EXPECT_EQ(s->normalImage()->alpha(), 1);
    EXPECT_FALSE(hasFoggy(*s));
}

TEST_F(Symbols, AWinBlinksFourTimesAndEndsAtFullLight) {
    auto s = make(5);
    s->changeType(SlotSymbol::TYPE_WIN);
    std::vector<double> legs;
    for (int i = 0; i < 8; ++i) {
        // Eight legs of 250 ms make four blinks: legs 0, 2, 4 and 6 end dark, legs 1, 3, 5 and 7
        // end lit.
        run.advance(250);
        legs.push_back(s->normalImage()->alpha());
    }
    // Frames of 1/60 s sample each leg's end within a frame.
    for (size_t i = 0; i < legs.size(); ++i) EXPECT_NEAR(legs[i], i % 2 ? 1 : 0, 0.1) << i;
    run.advance(500);
    EXPECT_EQ(s->normalImage()->alpha(), 1);
    // A second win restarts the blink from full light.
    s->changeType(SlotSymbol::TYPE_WIN);
    // Half of the first 250 ms leg, so a blink that began at full light is near 0.5 here.
    run.advance(125);
    EXPECT_GT(s->normalImage()->alpha(), 0.3);
    EXPECT_LT(s->normalImage()->alpha(), 0.7);
}

TEST_F(Symbols, TheBlurredCopyStandsInWhileSpinningAndComesBackAfterALostDevice) {
    auto s = make(3);
    s->blurOn(true);
    EXPECT_TRUE(s->blurred());
    EXPECT_EQ(s->numChildren(), 1);
    rt::PixelBuffer spinning = engine.drawStage();
    s->blurOn(false);
    rt::PixelBuffer still = engine.drawStage();
    EXPECT_NE(std::vector<uint8_t>(spinning.data(), spinning.data() + spinning.byteSize()),
              std::vector<uint8_t>(still.data(), still.data() + still.byteSize()));
    s->blurOn(true);
    rt::RenderTexture::restoreAll();
    rt::PixelBuffer restored = engine.drawStage();
    EXPECT_EQ(std::vector<uint8_t>(restored.data(), restored.data() + restored.byteSize()),
              std::vector<uint8_t>(spinning.data(), spinning.data() + spinning.byteSize()));
}

TEST_F(Symbols, AnEmptyPlaceOrAMissingTextureIgnoresEveryLook) {
    for (int type : {0, 4242}) {
        auto s = make(type);
        EXPECT_TRUE(s->isEmpty());
        s->changeType(SlotSymbol::TYPE_WIN);
        s->blurOn(true);
        s->resetState();
        EXPECT_EQ(s->numChildren(), 0);
        EXPECT_FALSE(s->touchable());
    }
}

TEST_F(Symbols, ThePoolReusesIdleSpritesByType) {
    SymbolPool pool(*assets);
    auto a = pool.getObjectByType(5);
    auto b = pool.getObjectByType(6);
    holder->addChild(a);
    a->changeType(SlotSymbol::TYPE_FOGGY);
    pool.releaseObject(a);
    EXPECT_FALSE(a->parent());
    EXPECT_EQ(a->look(), "normal");
    // With b still out, the pool has to make a new sprite of type 6. That is the third one
    // created, after a and b, since the next request for type 5 gets a back.
    EXPECT_EQ(pool.getObjectByType(6) == b, false);  // b was never released
    EXPECT_EQ(pool.getObjectByType(5), a);
    EXPECT_EQ(pool.created(), 3u);
    // Returned first so that it is idle when the pool is disposed, which disposes what it holds.
    pool.releaseObject(b);
    pool.dispose();
    EXPECT_TRUE(b->isDisposed());
    EXPECT_EQ(pool.idleCount(), 0u);
}
