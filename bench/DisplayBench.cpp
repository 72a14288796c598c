// Drawing a tree of 2,000 images from one atlas off screen, per frame.

#include <benchmark/benchmark.h>

#include <string>

#include "rt/render/RecordingRenderer.h"
#include "rt/render/SoftwareRenderer.h"
#include "rt/res/TextureAtlas.h"
#include "rt/scene/Image.h"
#include "rt/scene/Painter.h"
#include "rt/scene/Stage.h"

namespace {

// A 256 x 256 atlas of 64 regions of 32 x 32.
rt::TextureAtlasPtr makeAtlas() {
    rt::PixelBuffer px(256, 256);
    // Each pixel gets its own opaque colour: x goes in bits 16 to 23, y in bits 8 to 15 and x ^ y
    // in the lowest byte. All three stay below 256, so none spills into its neighbour; x = 3, y =
    // 5 gives 0xff030506.
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) px.setPixel(x, y, 0xff000000u | uint32_t(x * 65536 + y * 256 + (x ^ y)));
    std::string xml = "<TextureAtlas>";
    // Eight regions to a row fill the square exactly: i = 10 lands in column 2 of row 1, at x =
    // 64, y = 32.
    for (int i = 0; i < 64; ++i)
        xml += "<SubTexture name=\"s_" + std::to_string(i) + "\" x=\"" + std::to_string(i % 8 * 32) + "\" y=\"" +
               std::to_string(i / 8 * 32) + "\" width=\"32\" height=\"32\"/>";
    xml += "</TextureAtlas>";
    return std::make_shared<rt::TextureAtlas>(rt::Texture::fromPixels(std::move(px)), xml, "bench");
}

rt::StagePtr makeTree(const rt::TextureAtlasPtr& atlas) {
    auto stage = rt::make<rt::Stage>(1138, 640);
    for (int i = 0; i < 2000; ++i) {
        // The index wraps at 64 to stay within the names makeAtlas wrote.
        auto img = rt::make<rt::Image>(atlas->getTexture("s_" + std::to_string(i % 64)));
        // Positions follow from i alone, so both benchmarks get the same tree; i = 30 gives (10,
        // 390).
        img->setPosition((i * 37) % 1100, (i * 53) % 600);
        img->setRotation((i % 7) * 0.1);
        // Even images are half transparent and odd ones opaque, so blending is part of the work.
        img->setAlpha(0.5 + (i % 2) * 0.5);
        stage->addChild(img);
    }
    return stage;
}

void BM_Draw2000AtlasImagesSoftware(benchmark::State& state) {
    auto atlas = makeAtlas();
    auto stage = makeTree(atlas);
    rt::SoftwareRenderer renderer(1138, 640);
    for (auto _ : state) {
        // The painter is made anew for each frame, while the renderer is built once outside the
        // timed loop.
        rt::Painter painter(renderer);
        painter.renderFrame(*stage, 0xff000000);
        benchmark::DoNotOptimize(painter.drawCount());
    }
    state.SetLabel("ms per frame = time");
}
BENCHMARK(BM_Draw2000AtlasImagesSoftware)->Unit(benchmark::kMillisecond);

// The walk alone, without rasterising.
void BM_Walk2000AtlasImages(benchmark::State& state) {
    auto atlas = makeAtlas();
    auto stage = makeTree(atlas);
    rt::RecordingRenderer renderer(1138, 640);
    for (auto _ : state) {
        rt::Painter painter(renderer);
        painter.renderFrame(*stage, 0xff000000);
        benchmark::DoNotOptimize(renderer.commands.size());
    }
}
BENCHMARK(BM_Walk2000AtlasImages)->Unit(benchmark::kMicrosecond);

}  // namespace
