#pragma once
// Screen tests compare what the software renderer drew with a reference
// image kept under tests/reference/<name>.png. On a difference the actual
// and expected images and a side-by-side (expected | actual | difference)
// are written under <build>/test-output/reference/ and the failure names
// them. With SLOTS_UPDATE_REFERENCES=1 in the environment the reference is
// written instead (then look at it before committing it).
//
//     EXPECT_TRUE(matchesReference(engine.drawStage(), "big_win_frame"));
//
// The comparison is exact: the software renderer draws the same pixels on
// every run. `tolerance` (per channel, 0..255) is for a test that shows it
// needs one.

#include <gtest/gtest.h>

#include <string>

#include "rt/render/PixelBuffer.h"

std::string referenceImagePath(const std::string& name);
std::string referenceOutputDir();
::testing::AssertionResult matchesReference(const rt::PixelBuffer& actual, const std::string& name, int tolerance = 0);
