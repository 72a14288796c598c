/*
 * Follows a skeletal bundle from zip bytes to a usable skeleton and back out of memory.
 * SkeletalParser::parse starts a conversion that finishes only as the runtime is pumped; it then
 * registers the bundle under its name, and getSkeleton builds instances from it. The skeleton data
 * is read once, at preload or at the first look-up, and shared through a holder. The tests break
 * single steps of that path, or remove and replace bundles midway, then check the log, the
 * registry and the number of live textures.
 */
#include <zip.h>

#include "SkeletalFixture.h"
#include "content/BigWinBundle.h"
#include "rt/res/Texture.h"
#include "slots/animation/AnimationParser.h"

using namespace skeletal_test;

namespace {
using Bundles = Fixture;

// Entries are written in the order given, duplicates of a kind included, which the "later wins"
// case depends on.
rt::Bytes zipOf(std::vector<std::pair<std::string, rt::Bytes>> entries) {
    content::ZipWriter z;
    for (auto& [n, d] : entries) z.add(n, d);
    return z.bytes();
}
rt::Bytes text(const std::string& s) { return rt::Bytes(s.begin(), s.end()); }

struct Parts {
    rt::Bytes atlas, json, png;
};
// Sound parts taken from the small skeleton, so a case fails for the one thing it changes and not
// for its other entries.
Parts smallParts() {
    auto w = smallWriter();
    return {text(w.atlasXml("small.png")), text(w.skeletonJson()), w.page().encodePng()};
}
}  // namespace

TEST_F(Bundles, BadArchivesLogTheirTextAndRegisterNothing) {
    Parts p = smallParts();
    const std::string zipErr = "ZipToSkeletalAssetConverter::onZipError - ";
    const std::string loaded = "ZipToSkeletalAssetConverter::onZipLoaded - ";
    // `logs` must appear in the log; `notLogged` must not, and an empty one skips that check. The
    // cases also pin the order of the converter's checks: the count of three comes first, so two
    // atlases and a texture pass it and fail on the missing json, and a missing texture is
    // reported before a missing atlas.
    struct Case {
        const char* what;
        rt::Bytes zip;
        std::string logs;
        std::string notLogged;
    } cases[] = {
        {"not a zip", text("plain bytes"), zipErr, ""},
        {"two entries", zipOf({{"a.atlas", p.atlas}, {"a.png", p.png}}),
         loaded + "Insufficient number of files in zip-archive", ""},
        {"four entries",
         zipOf({{"a.atlas", p.atlas}, {"a.json", p.json}, {"a.png", p.png}, {"readme.txt", text("hi")}}),
         loaded + "Insufficient number of files in zip-archive", ""},
        {"two atlases, the later wins", zipOf({{"a.atlas", p.atlas}, {"b.atlas", p.atlas}, {"a.png", p.png}}),
         loaded + "No file of json in zip-archive", ""},
        {"neither texture nor atlas", zipOf({{"a.json", p.json}, {"x.txt", text("x")}, {"y.txt", text("y")}}),
         loaded + "No file of texture in zip-archive", "No file of atlas"},
        {"no atlas", zipOf({{"a.json", p.json}, {"a.png", p.png}, {"y.txt", text("y")}}),
         loaded + "No file of atlas in zip-archive", ""},
        {"a texture that does not decode",
         zipOf({{"a.atlas", p.atlas}, {"a.json", p.json}, {"a.png", text("not a png")}}),
         "ZipToSkeletalAssetConverter::onLoaderError - ", ""},
        {"an entry beyond the size cap",
         zipOf({{"a.atlas", p.atlas},
                {"a.json", rt::Bytes(ZipToSkeletalAssetConverter::MAX_ENTRY_BYTES + 1, ' ')},
                {"a.png", p.png}}),
         zipErr + "entry a.json is too large", ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the text of the case before, which could otherwise satisfy this one's search.
        Debug::reset();
        // True here means that no conversion is pending any more, not that the bundle was good; a
        // failed conversion has to end the wait too.
        ASSERT_TRUE(load("bad", c.zip));
        EXPECT_TRUE(logged("[ERROR]")) << Debug::getAllLog();
        EXPECT_TRUE(logged(c.logs)) << Debug::getAllLog();
        if (!c.notLogged.empty()) {
            EXPECT_FALSE(logged(c.notLogged));
        }
        EXPECT_FALSE(SkeletalParser::bundle("bad"));
        EXPECT_FALSE(SkeletalParser::getSkeleton("bad"));
        // This line comes from the look-up just above, so it also shows that the name was not
        // registered half-way.
        EXPECT_TRUE(logged("SkeletalParser::getSkeleton - No asset's bundle with name \"bad\""));
    }
}

TEST_F(Bundles, EntriesAreClassifiedByTheirWholeStoredName) {
    Parts p = smallParts();
    // ".atlas" wins over ".json" in one name; folders count as part of the name.
    ASSERT_TRUE(load("x", zipOf({{"anim/x.atlas.json", p.atlas}, {"anim/x.json", p.json}, {"img/x.png", p.png}})));
    // Had "anim/x.atlas.json" counted as json, the archive would have no atlas and this look-up
    // would find nothing.
    EXPECT_TRUE(SkeletalParser::getSkeleton("x"));
}

TEST_F(Bundles, SkeletonJsonThatDoesNotReadIsLoggedAtTheLookUp) {
    Parts p = smallParts();
    ASSERT_TRUE(load("broken", zipOf({{"a.atlas", p.atlas}, {"a.json", text("{\"bones\": ")}, {"a.png", p.png}})));
    // The bundle registers because its three entries are present and the texture decodes; the
    // cut-off json matters only when the skeleton is read from it.
    EXPECT_TRUE(SkeletalParser::bundle("broken"));
    EXPECT_FALSE(SkeletalParser::holder("broken"));
    EXPECT_FALSE(SkeletalParser::getSkeleton("broken"));
    EXPECT_TRUE(logged("SkeletalParser::getSkeleton - Skeletal data is null with name \"broken\""));
    // The failed look-up leaves no holder behind either.
    EXPECT_FALSE(SkeletalParser::holder("broken"));
}

TEST_F(Bundles, ALookUpBeforeConvertedMissesAndOneAfterFinds) {
    SkeletalParser::parse("small", smallBundle());
    // Nothing has pumped the runtime since parse, so the conversion cannot have registered the
    // bundle yet.
    EXPECT_FALSE(SkeletalParser::getSkeleton("small"));
    EXPECT_TRUE(logged("SkeletalParser::getSkeleton - No asset's bundle with name \"small\""));
    ASSERT_TRUE(pumpUntil(run, [] { return SkeletalParser::pendingConversions() == 0; }));
    auto a = SkeletalParser::getSkeleton("small");
    auto b = SkeletalParser::getSkeleton("small");
    ASSERT_TRUE(a && b);
    // Each look-up builds its own instance, with its own pose, over the same skeleton data.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->data(), b->data());  // read once, shared
    EXPECT_EQ(a->data(), SkeletalParser::holder("small")->data());
}

TEST_F(Bundles, WithoutPreloadTheSkeletonIsReadAtTheFirstLookUp) {
    ASSERT_TRUE(load("small", smallBundle(), false));
    EXPECT_TRUE(SkeletalParser::bundle("small"));
    // With preload off, registering the bundle does not read the skeleton; the holder appears with
    // the first getSkeleton.
    EXPECT_FALSE(SkeletalParser::holder("small"));
    EXPECT_TRUE(SkeletalParser::getSkeleton("small"));
    EXPECT_TRUE(SkeletalParser::holder("small"));
}

TEST_F(Bundles, RemoveAtForgetsTheNameAndIgnoresUnknownOnes) {
    SkeletalParser::removeAt("never");
    ASSERT_TRUE(load("small", smallBundle()));
    // Holding the holder across the removal shows that removeAt clears its contents and does not
    // merely drop the registry's pointer.
    auto vo = SkeletalParser::holder("small");
    SkeletalParser::removeAt("small");
    EXPECT_FALSE(SkeletalParser::bundle("small"));
    EXPECT_FALSE(SkeletalParser::getSkeleton("small"));
    EXPECT_FALSE(vo->data());  // emptied
}

TEST_F(Bundles, AConversionFinishingAfterRemovalDoesNotRegisterAgain) {
    SkeletalParser::parse("slot_3", smallBundle());
    EXPECT_EQ(SkeletalParser::pendingConversions(), 1u);
    SkeletalParser::removeAt("slot_3");
    EXPECT_EQ(SkeletalParser::pendingConversions(), 0u);
    // Gives the abandoned conversion time to finish, so a late registration would show up below.
    for (int i = 0; i < 20; ++i) run.pump();
    frames(5);
    EXPECT_FALSE(SkeletalParser::bundle("slot_3"));
}

TEST_F(Bundles, ConvertWhileInProgressIsIgnoredWithAWarning) {
    auto c = std::make_shared<ZipToSkeletalAssetConverter>("small", true);
    int converted = 0;
    c->addEventListener(ZipToSkeletalAssetConverter::CONVERTED, [&](rt::Event&) { ++converted; });
    c->convert(smallBundle());
    c->convert(smallBundle());
    EXPECT_TRUE(logged("[WARNING]"));
    EXPECT_TRUE(logged("ZipToSkeletalAssetConverter::convert - Converter is still in progress"));
    ASSERT_TRUE(pumpUntil(run, [&] { return converted > 0; }));
    // A second conversion, had it been queued, would get its chance to report here and raise the
    // count to 2.
    for (int i = 0; i < 5; ++i) run.pump();
    EXPECT_EQ(converted, 1);
    EXPECT_TRUE(c->bundle()->complete());
    c->clean();
    EXPECT_FALSE(c->bundle());
}

TEST_F(Bundles, AReplacedBundleLivesWhileAnInstanceUsesItAndGoesAfter) {
    ASSERT_TRUE(load("small", smallBundle()));
    // Weak pointers, so the test itself keeps neither the bundle nor its pixels alive and expiry
    // shows who else does.
    std::weak_ptr<SkeletalAssetBundle> first = SkeletalParser::bundle("small");
    auto instance = SkeletalParser::getSkeleton("small");
    std::weak_ptr<rt::TextureData> firstPixels = first.lock()->bitmap->data();
    ASSERT_TRUE(load("small", smallBundle()));
    EXPECT_NE(SkeletalParser::bundle("small"), first.lock());
    EXPECT_FALSE(first.lock());           // the registry held the bundle itself
    EXPECT_FALSE(firstPixels.expired());  // the instance still draws from its pixels
    EXPECT_TRUE(instance->skeleton().valid());
    // The instance was the last user of the old pixels, so they go with it.
    instance.reset();
    EXPECT_TRUE(firstPixels.expired());
}

// A machine visit as the game makes it: the big-win bundle parsed again, the
// machine's own skeleton parsed, both shown, then the machine left.
TEST_F(Bundles, FiftyVisitsReloadingTheBigWinDoNotGrowTheTextures) {
    rt::Bytes bigWin = content::BigWinBundle::zip();
    rt::Bytes machine = smallBundle();
    auto view = rt::make<rt::Sprite>();
    engine.stage().addChild(view);
    // From the second visit on: the current registration, and the pooled splash made at the first.
    size_t afterSecond = 0;
    for (int visit = 0; visit < 50; ++visit) {
        ASSERT_TRUE(load("big_win", bigWin));
        ASSERT_TRUE(load("slot_1", machine));
        auto effect = AnimationParser::getSkeletal("slot_1", "", view);
        effect->playAnimationByName("spin");
        auto splash = AnimationParser::getSkeletal("big_win", "", view, 1, true);
        bool done = false;
        splash->addEventListener(BaseAnimation::COMPLETE, [&](rt::Event&) {
            done = true;
            splash->removeFromParent(true);
        });
        splash->playAnimationByName(content::BigWinBundle::ANIMATION);
        splash->setLoop(false);
        // Steps of 0.1 s, at most 10 s in all; the limit keeps a splash that never completes from
        // hanging the test.
        for (int f = 0; f < 100 && !done; ++f) frames(1, 0.1);
        ASSERT_TRUE(done);
        // Leaving: the view lets go of its animations, machine pools are purged, the skeleton removed.
        effect->removeFromParent(true);
        // The order matters: the effect must be back in its pool before the purge, or it would be
        // pooled afterwards and keep its textures alive through later visits.
        SkeletalSprite::empty();
        SkeletalParser::removeAt("slot_1");
        // After the first visit the registered bundle and the pooled splash use the same textures.
        // From the second on, the registration is new while the splash still draws from the first,
        // so the steady count is only reached here.
        if (visit == 1) afterSecond = rt::Texture::liveCount();
    }
    EXPECT_EQ(rt::Texture::liveCount(), afterSecond);
    // The splash is taken from the pool and returned on each later visit, so fifty visits leave
    // one sprite and not fifty.
    EXPECT_EQ(SkeletalSprite::pooled("big_win"), 1u);
    EXPECT_EQ(SkeletalSprite::pooled("slot_1"), 0u);
}
