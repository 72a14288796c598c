/*
 * Checks which strings rt::UrlOpener accepts as http or https addresses, first with isOpenable and
 * then with open, where a replaced opener records the calls.
 */
#include <gtest/gtest.h>

#include "rt/platform/UrlOpener.h"

namespace {

TEST(UrlOpener, OpensOnlyWebAddresses) {
    struct Case {
        const char* url;
        bool openable;
    };
    const Case cases[] = {
        {"https://example.test/", true},
        {"HTTP://example.test/a?b=c&d=e", true},
        {"http://127.0.0.1:8080", true},
        {"https://", false},
        {"https:///path", false},
        {"ftp://example.test/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"-a http://example.test", false},
        {"https://example.test/\nsecond line", false},
        {"https://example.test/ spaced", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(rt::UrlOpener::isOpenable(c.url), c.openable) << c.url;

    std::vector<std::string> opened;
    rt::UrlOpener::setOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    for (const Case& c : cases) EXPECT_EQ(rt::UrlOpener::open(c.url), c.openable) << c.url;
    // Only the three openable cases got this far: a refused address must fail before the opener is
    // called.
    EXPECT_EQ(opened.size(), 3u);
    // The opener holds a reference to the local `opened`, so it has to be removed before the test
    // returns.
    rt::UrlOpener::reset();
}

}  // namespace
