/*
 * Follows the shared FullScreenBackground from show to hide, changing the scale and offset on
 * Scene and then sending "fullScreen" to make it resize.
 */
#include <gtest/gtest.h>

#include "support/PopupFixture.h"
#include "view/gui/common/FullScreenBackground.h"

namespace {

class FullScreenBackgroundTest : public PopupFixture {};

TEST_F(FullScreenBackgroundTest, TheBackgroundSpansTheStageFromItsLeftEdge) {
    auto bg = FullScreenBackground::getInstance();
    EXPECT_EQ(bg->dialogList->name(), "dialog_view.gui.common::FullScreenBackground");
    EXPECT_EQ(Scene::compositeIndex(bg->dialogList->name()), 7100);
    bg->resizeBackground();  // no content yet: nothing
    bg->show();
    ASSERT_TRUE(bg->MC.list);
    // This same object is checked after each event below, so a resize has to change it in place.
    auto background = dynamic_cast<rt::vector::Container*>(bg->MC.list.get())->getChildByName("background");
    ASSERT_TRUE(background);
    EXPECT_DOUBLE_EQ(background->width(), 854);
    EXPECT_DOUBLE_EQ(background->height(), 854 * 0.75);

    struct Case {
        double scale, offset, width, x;
    };
    // Width is 854 / scale and x is -offset / scale: scale 2 with offset 100 gives 427 and -50.
    for (const Case& c : {Case{2, 0, 427, 0}, Case{2, 100, 427, -50}}) {
        Scene::setScaleFactor(c.scale);
        Scene::setOffsetX(c.offset);
        EventDispatcherFW::dispatchEventWith("fullScreen");
        EXPECT_DOUBLE_EQ(background->width(), c.width);
        EXPECT_DOUBLE_EQ(background->x(), c.x);
    }
    bg->hide();
    EXPECT_FALSE(bg->MC);  // built at each show
}

}  // namespace
