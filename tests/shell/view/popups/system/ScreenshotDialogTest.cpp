// The screenshot dialog and the invitation confirmation: the picture fitted
// whole and centred into its frame on wide and tall screens, the published
// message, the close and a failed capture publishing nothing; the
// confirmation's continue button.

#include <gtest/gtest.h>

#include "SocialNetwork.h"
#include "engine/display/DialogArt.h"
#include "engine/display/scene/Scene.h"
#include "engine/managers/PopupManager.h"
#include "engine/social/PhotoAlbum.h"
#include "engine/social/SNProcessor.h"
#include "engine/social/SocialNetworkEvents.h"
#include "support/ReferenceImage.h"
#include "support/SystemDialogFixture.h"
#include "view/popups/common/ExcellentDialog.h"
#include "view/popups/common/FriendGrid.h"
#include "view/popups/system/ScreenshotDialog.h"

namespace {

// The network's album: one album of the game's title; uploads are noted.
class AlbumNetwork : public SNProcessor {
public:
    // Ready from construction, as no login runs in these tests.
    AlbumNetwork() { setReady(true); }
    // The list comes back through the success event and not as a return value.
    void getAlbumsList() override {
        EventDispatcherFW::dispatchEventWith(
            SocialNetworkEvents::GET_ALBUMS_LIST_SUCCESS,
            rt::Value::object({{"data", rt::Value::array({rt::Value::object(
                                            {{"name", PhotoAlbum::ALBUM_TITLE}, {"id", "al-1"}})})}}));
    }
    void uploadPhotoToAlbum(const rt::Value& album, const rt::Value& data) override {
        // Notes the message alone; the number of entries is the number of uploads.
        uploads.push_back(data.get("message").toString());
    }
    std::vector<std::string> uploads;
};

class ScreenshotDialogTest : public SystemDialogFixture {
protected:
    void SetUp() override {
        SystemDialogFixture::SetUp();
        engine->start();
        Settings::setSetting("NETWORK", "fb");
        Settings::setSetting("APPLICATION_WEB", "https://play.velmaran.test/");
        network = std::make_shared<AlbumNetwork>();
        // Registered under the same key as the NETWORK setting above, so that the album code finds
        // this network as the current one.
        SocialNetwork::initializedNetworks()["fb"] = network;
        dialog = ScreenshotDialog::getInstance();
    }
    void open() {
        dialog->showPopup();
        settle();
        // A failed ASSERT leaves just this helper; the calling test goes on with its next line.
        ASSERT_TRUE(dialog->isVisible());
    }
    void tapAt(double x, double y) {
        engine->input().mouseMove(x, y);
        engine->input().mouseDown(x, y);
        engine->input().mouseUp(x, y);
        settle();
    }
    void tap(const rt::vector::DisplayObjectPtr& o) {
        ASSERT_TRUE(o);
        ASSERT_TRUE(seen(o));
        // The bounds are taken in the coordinates of list, and the tap goes to their centre, so a
        // button is hit wherever its parents have placed it.
        const rt::Rect b = o->getBounds(list.get());
        tapAt(b.x + b.width / 2, b.y + b.height / 2);
    }
    std::shared_ptr<AlbumNetwork> network;
    std::shared_ptr<ScreenshotDialog> dialog;
};

TEST_F(ScreenshotDialogTest, ThePictureFitsTheFrameWholeAndCentredOnWideAndTallScreens) {
    struct Case {
        int w, h;
        bool touchesWidth;
    };
    // The stages have proportions of 2, 0.5 and about 1.33. Just the first is expected to be wider
    // than the frame, so there the width is the limiting side and in the other two the height.
    for (const Case c : {Case{1280, 640, true}, Case{640, 1280, false}, Case{854, 640, false}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        stageOf(c.w, c.h);
        runtimeStage = std::make_shared<rt::RuntimeStage>(c.w, c.h);
        // The stage is replaced before the engine starts and the dialog opens, because the picture
        // has to take on this row's proportions.
        Framework::setStage(runtimeStage);
        engine->start();
        box("lobby", "PRIMARY", 0, 0x1f6f8b, 0, 0, 854, 640);
        open();
        ASSERT_TRUE(dialog->picture);
        auto frame = dialog->part("screenSize");
        auto& p = *dialog->picture;
        const double aspect = static_cast<double>(p.bitmapData()->width()) / p.bitmapData()->height();
        // Confirms the table's assumption about this row first, as the choice of checks below
        // depends on it.
        EXPECT_EQ(aspect > frame->width() / frame->height(), c.touchesWidth);
        // Its proportions kept, touching the frame on one axis and centred on the other.
        EXPECT_NEAR(p.width() / p.height(), aspect, 0.01);
        // With a shared parent, the positions and sizes of picture and frame can be compared
        // directly.
        EXPECT_EQ(p.parent(), frame->parent());
        if (c.touchesWidth) {
            EXPECT_NEAR(p.width(), frame->width(), 0.01);
            // The gap above the picture equals the gap below it.
            EXPECT_NEAR(p.y() - frame->y(), frame->y() + frame->height() - (p.y() + p.height()), 0.01);
        } else {
            EXPECT_NEAR(p.height(), frame->height(), 0.01);
            EXPECT_NEAR(p.x() - frame->x(), frame->x() + frame->width() - (p.x() + p.width()), 0.01);
        }
        EXPECT_TRUE(p.smoothing());
        dialog->hide();
        settle();
    }
}

TEST_F(ScreenshotDialogTest, PublishSendsTheDescriptionADashAndTheWebAddressAndCloses) {
    box("lobby", "PRIMARY", 0, 0x1f6f8b, 0, 0, 854, 640);
    open();
    EXPECT_EQ(textOf(dialog->part("txtTitle")), Locale::T("publishScreenshot"));
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "screenshot_dialog"));
    auto field = std::dynamic_pointer_cast<rt::vector::TextField>(dialog->part("txtPromt"));
    ASSERT_TRUE(field);
    field->setText("My best spin");
    // The tap goes to the "btn" child inside btnPublish, not to the outer part.
    tap(DialogArt::child(dialog->part("btnPublish"), "btn"));
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_EQ(network->uploads.size(), 1u);
    EXPECT_EQ(network->uploads[0], "My best spin - https://play.velmaran.test/");
}

TEST_F(ScreenshotDialogTest, CloseAndAFailedCapturePublishNothing) {
    box("lobby", "PRIMARY", 0, 0x1f6f8b, 0, 0, 854, 640);
    open();
    tap(dialog->part("btnClose"));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(network->uploads.empty());
    // Without a picture (the capture failed) Publish only closes.
    open();
    // Removed after opening, because open() itself takes a picture.
    dialog->picture.reset();
    tap(DialogArt::child(dialog->part("btnPublish"), "btn"));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(network->uploads.empty());
    // The album must not be left waiting for an upload that was not started.
    EXPECT_FALSE(PhotoAlbum::getInstance().inProgress());
}

TEST_F(ScreenshotDialogTest, TheConfirmationClosesOnContinue) {
    // Registered before it is shown, since SetUp prepares just the screenshot dialog.
    PopupManager::addPopup<ExcellentDialog>();
    auto ok = ExcellentDialog::getInstance();
    PopupManager::showPopup(*ok);
    settle();
    ASSERT_TRUE(ok->isVisible());
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "excellent_dialog"));
    tap(DialogArt::find(ok->MC.list, "btnContinue"));
    EXPECT_FALSE(ok->isVisible());
}

}  // namespace
