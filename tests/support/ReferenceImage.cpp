/*
 * Compares a drawn image with a stored PNG pixel by pixel and turns the outcome into a gtest
 * result. An empty drawing fails first; then update mode writes the drawing as the new reference
 * and skips the comparison. Otherwise the reference is read and decoded, and the differing pixels
 * are counted. Images for inspection are written when the reference cannot be opened or the
 * comparison fails, not on a match.
 */
#include "support/ReferenceImage.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/SourceTree.h"

namespace {
bool updating() {
    // getenv gives null for an unset variable, so the pointer is tested before a string is built
    // from it. Just the exact value "1" switches updating on; "true" or "01" does not.
    const char* v = std::getenv("SLOTS_UPDATE_REFERENCES");
    return v && std::string(v) == "1";
}

int channel(uint32_t argb, int shift) { return static_cast<int>((argb >> shift) & 0xff); }

// Expected, actual and the difference side by side; differing pixels are
// magenta over a dimmed copy of the expected image.
rt::PixelBuffer sideBySide(const rt::PixelBuffer& expected, const rt::PixelBuffer& actual, int tolerance) {
    int w = std::max(expected.width(), actual.width()), h = std::max(expected.height(), actual.height());
    // Three panels start at x = 0, w and 2w. Taking the larger of each dimension leaves room for
    // both images: 100x50 against 120x40 gives 360x50.
    rt::PixelBuffer out(w * 3, h, 0xff000000);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t e = expected.pixel(x, y), a = actual.pixel(x, y);
            out.setPixel(x, y, e);
            out.setPixel(w + x, y, a);
            int diff = 0;
            for (int s : {0, 8, 16, 24}) diff = std::max(diff, std::abs(channel(e, s) - channel(a, s)));
            // Dividing the sum of three channels by 12 is their average at quarter brightness, so
            // white becomes 765 / 12 = 63 and the magenta stands out.
            uint32_t grey = static_cast<uint32_t>((channel(e, 16) + channel(e, 8) + channel(e, 0)) / 12);
            out.setPixel(2 * w + x, y, diff > tolerance ? 0xffff00ff : (0xff000000 | grey << 16 | grey << 8 | grey));
        }
    return out;
}
}  // namespace

std::string referenceImagePath(const std::string& name) {
    return testsupport::sourceDir() + "/tests/reference/" + name + ".png";
}

std::string referenceOutputDir() { return testsupport::binaryDir() + "/test-output/reference"; }

::testing::AssertionResult matchesReference(const rt::PixelBuffer& actual, const std::string& name, int tolerance) {
    namespace fs = std::filesystem;
    std::string refPath = referenceImagePath(name);
    if (actual.empty()) return ::testing::AssertionFailure() << "nothing was drawn for " << name;
    if (updating()) {
        fs::create_directories(fs::path(refPath).parent_path());
        if (!actual.writePng(refPath)) return ::testing::AssertionFailure() << "cannot write " << refPath;
        return ::testing::AssertionSuccess() << "reference written: " << refPath;
    }
    // With an error code the call does not throw, so a directory that cannot be created does not
    // end the comparison.
    std::error_code ec;
    fs::create_directories(referenceOutputDir(), ec);
    std::string base = referenceOutputDir() + "/" + name;
    std::ifstream in(refPath, std::ios::binary);
    if (!in) {
        actual.writePng(base + ".actual.png");
        return ::testing::AssertionFailure() << "no reference image " << refPath << "; the drawn image is " << base
                                             << ".actual.png (SLOTS_UPDATE_REFERENCES=1 writes the reference)";
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    rt::PixelBuffer expected;
    std::string error;
    if (!rt::PixelBuffer::decode(bytes.data(), bytes.size(), expected, error))
        return ::testing::AssertionFailure() << "reference " << refPath << " does not decode: " << error;

    long differing = 0;
    int worst = 0;
    // With unequal sizes the pixel loop is skipped and `differing` stays 0, so the success return
    // must stay inside this branch.
    bool sameSize = expected.width() == actual.width() && expected.height() == actual.height();
    if (sameSize) {
        for (int y = 0; y < actual.height(); ++y)
            for (int x = 0; x < actual.width(); ++x) {
                uint32_t e = expected.pixel(x, y), a = actual.pixel(x, y);
                if (e == a) continue;
                int diff = 0;
                // The largest single channel difference counts, alpha included, not the sum:
                // 0xff102030 against 0xff122130 gives 2, which passes at tolerance 2 and counts at
                // 1.
                for (int s : {0, 8, 16, 24}) diff = std::max(diff, std::abs(channel(e, s) - channel(a, s)));
                worst = std::max(worst, diff);
                if (diff > tolerance) ++differing;
            }
        if (differing == 0) return ::testing::AssertionSuccess();
    }
    actual.writePng(base + ".actual.png");
    expected.writePng(base + ".expected.png");
    sideBySide(expected, actual, tolerance).writePng(base + ".diff.png");
    auto failure = ::testing::AssertionFailure();
    if (!sameSize)
        failure << name << ": drawn " << actual.width() << "x" << actual.height() << ", reference " << expected.width()
                << "x" << expected.height();
    else
        failure << name << ": " << differing << " pixels differ (largest channel difference " << worst << ", tolerance "
                << tolerance << ")";
    return failure << "\n  actual:   " << base << ".actual.png\n  expected: " << base
                   << ".expected.png\n  side by side (expected | actual | difference): " << base << ".diff.png";
}
