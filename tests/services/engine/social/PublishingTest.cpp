/*
 * Drives the web processor's publishing calls (invitations, requests, feeds, stories, albums,
 * shares and the page screenshot) and checks both what goes out and which event comes back. A call
 * leaves either through the recording page, where the test itself hands in the answer and the
 * event follows at once, or through the Graph server, whose scripted reply has to be waited for.
 * Which way a feed takes depends on the granted permissions and on whose wall it is for, so tests
 * begin by logging in with a chosen set. The page is disabled while a dialog is open and must be
 * enabled again however the dialog ends.
 */
#include <gtest/gtest.h>

#include "FacebookFixture.h"
#include "model/common/Urls.h"
#include "rt/codec/Base64.h"

namespace {

// The web processor logged in with the given permissions.
class PublishingTest : public FacebookTest {
protected:
    // The recording page has to be in place before the processor is first asked for, because the
    // login already talks to it.
    void SetUp() override {
        FacebookTest::SetUp();
        page = usePage();
    }
    // The order matters: the permissions reply and the stored token are prepared first, then the
    // processor is created, and only then does the page report a connected user. The processor
    // becomes ready later, so the login is waited for. The recorded calls are cleared at the end
    // so that a test sees only its own.
    std::shared_ptr<SNProcessorFB> withPermissions(const std::vector<std::string>& granted) {
        // Builds the list entry by entry, with a comma before each one but the first. No
        // permissions gives {"data":[]}, a valid answer that grants nothing.
        std::string data;
        for (const auto& g : granted)
            data += (data.empty() ? "" : ",") + std::string(R"({"permission":")") + g + R"(","status":"granted"})";
        graph->reply("/me/permissions", "{\"data\":[" + data + "]}");
        Settings::setSetting("FB_LONG_ACCESS_TOKEN", "long-1");
        auto p = SNProcessorFB::getInstance();
        page->answer(rt::Value::object(
            {{"status", "connected"}, {"authResponse", rt::Value::object({{"accessToken", "short-1"}})}}));
        // EXPECT and not ASSERT, since a fatal gtest check cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(waitFor([&] { return p->ready(); }));
        page->calls.clear();
        return p;
    }
    // The data of the oldest waiting page-SDK request.
    rt::Value waitingData() const { return page->waiting() ? page->waiting()->args.at(1) : rt::Value(); }
    // One post used by all the calls, which pick and rename its fields: the description becomes
    // the message, the title the dialog's title or name, token_id the request's data and image the
    // feed's picture.
    static rt::Value viral() {
        return rt::Value::object({{"token_id", "v1"},
                                  {"title", "Big win"},
                                  {"description", "I won big"},
                                  {"caption", "Slots"},
                                  {"actions", "Play"},
                                  {"image", "http://static/win.png"}});
    }
    std::shared_ptr<RecordingPage> page;
};

TEST_F(PublishingTest, InvitationsThroughThePageDialog) {
    auto p = withPermissions({});
    auto heard = listen({SocialNetworkEvents::FRIENDS_INVITE_DONE});
    // Success depends on who was chosen, not on the dialog having closed. In the first case a
    // request id comes back with nobody chosen, which is a failure. In the second, one of the two
    // offered friends is enough. In the third the null answer is a closed dialog.
    struct Case {
        rt::Value to;
        rt::Value answer;
        const char* status;
    } cases[] = {
        {rt::Value::array(), rt::Value::object({{"to", rt::Value::array()}, {"request", "r0"}}), "failed"},
        {rt::Value::array({"5", "6"}), rt::Value::object({{"to", rt::Value::array({"5"})}, {"request", "r1"}}),
         "success"},
        {rt::Value::array({"5"}), rt::Value::null(), "failed"},
    };
    for (const auto& k : cases) {
        heard->clear();
        page->calls.clear();
        p->invite(k.to, viral(), nullptr, 0);
        // The request is read before it is answered, as it no longer waits afterwards.
        rt::Value data = waitingData();
        EXPECT_EQ(page->waitingFunction(), "ui");
        EXPECT_EQ(data.get("method").toString(), "apprequests");
        EXPECT_EQ(data.get("message").toString(), "I won big");
        EXPECT_EQ(data.get("title").toString(), "Big win");
        EXPECT_EQ(data.get("data").toString(), "v1");
        // With nobody named, the dialog is filtered to people who do not use the application yet.
        // With names given, it gets those names and no filter; the two are never sent together.
        if (k.to.size() == 0) {
            EXPECT_EQ(data.get("filters").at(0).toString(), "app_non_users");
            EXPECT_FALSE(data.has("to"));
        } else {
            EXPECT_EQ(data.get("to").size(), k.to.size());
            EXPECT_FALSE(data.has("filters"));
        }
        page->answer(k.answer);
        ASSERT_EQ(heard->size(), 1u);
        EXPECT_EQ(heard->front().data.get("status").toString(), k.status);
        // Checked in failing cases too: a page left disabled after a cancelled dialog would stay
        // unusable.
        EXPECT_EQ(page->calls.back().function, "enableAll");
    }
    EXPECT_EQ(heard->front().data.get("status").toString(), "failed");
}

TEST_F(PublishingTest, AppRequestsDisableThePageWhileTheDialogIsOpen) {
    auto p = withPermissions({});
    auto heard = listen({SocialNetworkEvents::APP_REQUESTS_SUCCESS, SocialNetworkEvents::APP_REQUESTS_FAIL});
    p->appRequest(rt::Value::array({"5", "6"}), rt::Value::array({"7"}), viral(), nullptr, nullptr, 0);
    // The order counts: the page is disabled before the dialog is requested, so there is no moment
    // in which both can be used.
    EXPECT_EQ(page->functions(), (std::vector<std::string>{"disableAll", "FBRequest"}));
    rt::Value data = waitingData();
    // The lists travel as text joined with commas, so the array of 5 and 6 becomes "5,6".
    EXPECT_EQ(data.get("to").toString(), "5,6");
    EXPECT_EQ(data.get("exclude_ids").toString(), "7");
    page->answer(rt::Value::object({{"to", rt::Value::array({"5"})}, {"request", "r9"}}));
    ASSERT_EQ(heard->size(), 1u);
    EXPECT_EQ(heard->front().name, SocialNetworkEvents::APP_REQUESTS_SUCCESS);
    // The page calls it "request"; listeners get it as "requestId".
    EXPECT_EQ(heard->front().data.get("requestId").toString(), "r9");
    EXPECT_EQ(page->calls.back().function, "enableAll");

    // In a mobile build the web processor sends nothing.
    Settings::MOBILE = true;
    // Set only now, so the login and the first half of the test ran as a web build.
    heard->clear();
    page->calls.clear();
    p->appRequest(rt::Value::array({"5"}), rt::Value::array(), viral(), nullptr, nullptr, 0);
    EXPECT_TRUE(page->calls.empty());
    // The caller hears nothing either, neither success nor failure.
    EXPECT_TRUE(heard->empty());
}

TEST_F(PublishingTest, FeedToTheOwnWallWithThePublishPermissionIsAGraphPost) {
    auto p = withPermissions({"publish_actions"});
    // The Graph post links to this setting, while the page dialog in the next test links to
    // APPLICATION_WEB.
    Settings::setSetting("LANDING_PAGE", "http://play.example/");
    // The replies are used in order: the first feed gets an id, the second an empty object.
    graph->replies("/me/feed", {R"({"post_id":"p-1"})", "{}"});
    auto heard = listen({SocialNetworkEvents::FEED_SUCCESS, SocialNetworkEvents::FEED_FAIL});
    p->feed(viral(), nullptr, rt::Value::object({{"ref", "win"}}), "me", 0);
    ASSERT_TRUE(waitFor([&] { return !heard->empty(); }));
    auto post = graph->calls("/me/feed").at(0);
    EXPECT_EQ(post.method, "POST");
    // The reference parameters become the query of the link: {"ref": "win"} is added to the
    // landing page as "?ref=win".
    EXPECT_EQ(post.params.get("link").toString(), "http://play.example/?ref=win");
    EXPECT_EQ(post.params.get("message").toString(), "I won big");
    // The actions are sent as JSON text inside a parameter, so they have to be parsed before their
    // name can be read.
    rt::Value actions = rt::json::parse(post.params.get("actions").toString()).value;
    EXPECT_EQ(actions.get("name").toString(), "Play");
    EXPECT_EQ(heard->front().name, SocialNetworkEvents::FEED_SUCCESS);
    // Graph answers with "post_id", and the event carries it as "id", the same key that a dialog's
    // answer uses.
    EXPECT_EQ(heard->front().data.get("id").toString(), "p-1");
    EXPECT_EQ(page->calls.back().function, "enableAll");

    // A reply without an id fails the feed and is reported.
    heard->clear();
    p->feed(viral(), nullptr, nullptr, "me", 0);
    ASSERT_TRUE(waitFor([&] { return !heard->empty(); }));
    EXPECT_EQ(heard->front().name, SocialNetworkEvents::FEED_FAIL);
    // The report is a request of its own and may reach the server after the event has been heard.
    ASSERT_TRUE(waitForReports(1));
    EXPECT_EQ(graph->reports()[0].subcode, 112);
    // The function name in the report tells the two ways apart: "onFeed" for the Graph post,
    // "onFeed2" for the dialog.
    EXPECT_EQ(graph->reports()[0].data.get("function").toString(), "onFeed");
}

// Two reasons lead to the dialog: the own wall without the publish permission, and a friend's
// wall. The final check makes sure that neither of them also tried a Graph post.
TEST_F(PublishingTest, FeedWithoutThePermissionOrToAFriendIsThePageDialog) {
    auto p = withPermissions({});
    Settings::setSetting("APPLICATION_WEB", "http://app.example/");
    Settings::setSetting("FEED_WITH_IMAGE", true);
    Settings::setSetting("APP_ID", "app-7");
    auto heard = listen({SocialNetworkEvents::FEED_SUCCESS, SocialNetworkEvents::FEED_FAIL});

    p->feed(viral(), nullptr, nullptr, "me", 0);
    rt::Value data = waitingData();
    EXPECT_EQ(data.get("method").toString(), "feed");
    // The question mark is there even though no reference parameters were given.
    EXPECT_EQ(data.get("link").toString(), "http://app.example/?");
    EXPECT_EQ(data.get("picture").toString(), "http://static/win.png");
    EXPECT_EQ(data.get("name").toString(), "Big win");
    // Unlike the Graph post, the dialog is not given the description as a message.
    EXPECT_FALSE(data.has("message"));
    // This answer is JSON text and not an object, so the handler must parse it to find the id.
    page->answer(rt::Value(R"({"id":"p-2"})"));
    ASSERT_EQ(heard->size(), 1u);
    EXPECT_EQ(heard->front().name, SocialNetworkEvents::FEED_SUCCESS);

    heard->clear();
    p->feed(viral(), nullptr, nullptr, "55", 0);
    data = waitingData();
    // A friend's wall needs both ends named: "to" is the friend, and "from" is the logged-in
    // player.
    EXPECT_EQ(data.get("to").toString(), "55");
    EXPECT_EQ(data.get("from").toString(), "42");
    EXPECT_EQ(data.get("app_id").toString(), "app-7");
    page->answer(rt::Value::null());  // no answer counts as no id
    ASSERT_EQ(heard->size(), 1u);
    EXPECT_EQ(heard->front().name, SocialNetworkEvents::FEED_FAIL);
    ASSERT_TRUE(waitForReports(1));
    EXPECT_EQ(graph->reports()[0].data.get("function").toString(), "onFeed2");
    EXPECT_TRUE(graph->calls("/me/feed").empty());
}

TEST_F(PublishingTest, StoriesNameTheirObjectAndReference) {
    Urls::HTTP_SERVER = "http://game.example/";
    Settings::setSetting("APP_CODE", "slotsapp");
    auto p = withPermissions({"publish_actions"});
    // The path is made of the application code and the action, so APP_CODE must be set before the
    // story is published.
    std::string path = "/me/slotsapp:reach";
    graph->reply(path, R"({"id":"s-1"})");
    auto heard = listen({SocialNetworkEvents::PUBLISH_STORY_SUCCESS, SocialNetworkEvents::PUBLISH_STORY_FAIL});
    // Both settings must give the same story; only the escaping of the object's address differs.
    // The object's type, here new_level, is itself the name of the parameter that holds the
    // address.
    for (bool proxy : {true, false}) {
        SCOPED_TRACE(proxy ? "proxy" : "direct");
        Settings::setSetting("USE_GRAPH_PROXY", proxy);
        heard->clear();
        // Requests from the first pass stay recorded, so the earlier count is the index of this
        // pass's own request.
        size_t before = graph->calls(path).size();
        p->publishStory("reach", "new_level", 3, true, 0);
        ASSERT_TRUE(waitFor([&] { return !heard->empty(); }));
        auto story = graph->calls(path).at(before);
        // Action, object and number are joined with bars into one reference.
        EXPECT_EQ(story.params.get("ref").toString(), "reach|new_level|3");
        EXPECT_EQ(story.params.get("method").toString(), "POST");
        EXPECT_EQ(story.params.get("fb:explicitly_shared").toString(), "true");
        std::string address = "http://game.example/fb_stories.php?story_type=new_level&story_subtype=3";
        // Directly the address goes escaped, and the transport then form-encodes it once more.
        EXPECT_EQ(
            story.params.get("new_level").toString(),
            proxy ? address : "http%3A//game.example/fb_stories.php%3Fstory_type%3Dnew_level%26story_subtype%3D3");
        EXPECT_EQ(heard->front().name, SocialNetworkEvents::PUBLISH_STORY_SUCCESS);
        EXPECT_EQ(heard->front().data.get("id").toString(), "s-1");
    }
}

TEST_F(PublishingTest, MissingPermissionsFailAtOnce) {
    // Holding user_photos alone is not enough: all three calls below also fail without
    // publish_actions.
    auto p = withPermissions({"user_photos"});
    struct Case {
        const char* name;
        std::function<void()> run;
        std::string_view event;
    } cases[] = {
        {"story", [&] { p->publishStory("reach", "new_level", nullptr, false, 21); },
         SocialNetworkEvents::PUBLISH_STORY_FAIL},
        {"album", [&] { p->createAlbum("Wins"); }, SocialNetworkEvents::ALBUM_CREATE_FAIL},
        {"upload",
         [&] {
             p->uploadPhotoToAlbum("al-1", rt::Value::object({{"message", "hi"}}));
         },
         SocialNetworkEvents::UPLOAD_PHOTO_TO_ALBUM_FAIL},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        auto heard = listen({k.event});
        k.run();
        // There is no waiting here on purpose: the refusal must be announced before the call
        // returns.
        ASSERT_EQ(heard->size(), 1u);
        if (k.event == SocialNetworkEvents::PUBLISH_STORY_FAIL) {
            // The call's number has to come back with a refusal as well, or the caller could not
            // tell which story failed.
            EXPECT_EQ(SNProcessor::callIdOf(heard->front().data), 21u);
        }
        if (k.event == SocialNetworkEvents::UPLOAD_PHOTO_TO_ALBUM_FAIL) {
            // A refused upload hands back the data it was given, so the message can be read from
            // the event.
            EXPECT_EQ(heard->front().data.get("message").toString(), "hi");
        }
    }
    settle();
    // If anything was recorded, the last request must still be the login's permissions query,
    // which shows that nothing was sent for the refused calls.
    EXPECT_TRUE(graph->calls().empty() || graph->calls().back().path == "/me/permissions");
}

// Several calls can be open at the same time, so each answer must name its own. The test covers
// answers from the page, from Graph, and failures of both kinds.
TEST_F(PublishingTest, EachViralAnswerCarriesTheNumberOfItsCall) {
    Settings::setSetting("APP_CODE", "slotsapp");
    auto p = withPermissions({"publish_actions"});
    // The replies are handed out in order: the first feed row gets the post and the second the
    // error. Those two rows must therefore keep their places.
    graph->replies("/me/feed", {R"({"id":"p-1"})", R"({"error":{"code":200,"message":"no"}})"});
    graph->reply("/me/slotsapp:reach", R"({"id":"s-1"})");
    const rt::Value sent = rt::Value::object({{"to", rt::Value::array({"5"})}, {"request", "r1"}});
    struct Case {
        const char* name;
        std::function<void()> call;
        rt::Value pageAnswer;  // none: the Graph request answers
        std::string_view event;
    } cases[] = {
        {"feed posted", [&] { p->feed(viral(), nullptr, nullptr, "me", 11); }, nullptr,
         SocialNetworkEvents::FEED_SUCCESS},
        {"feed refused by Graph", [&] { p->feed(viral(), nullptr, nullptr, "me", 12); }, nullptr,
         SocialNetworkEvents::FEED_FAIL},
        {"feed to a friend", [&] { p->feed(viral(), nullptr, nullptr, "55", 13); }, rt::Value(R"({"id":"p-2"})"),
         SocialNetworkEvents::FEED_SUCCESS},
        {"app request",
         [&] { p->appRequest(rt::Value::array({"5"}), rt::Value::array(), viral(), nullptr, nullptr, 14); }, sent,
         SocialNetworkEvents::APP_REQUESTS_SUCCESS},
        {"app request cancelled",
         [&] { p->appRequest(rt::Value::array({"5"}), rt::Value::array(), viral(), nullptr, nullptr, 15); },
         rt::Value::object(), SocialNetworkEvents::APP_REQUESTS_FAIL},
        {"invitation", [&] { p->invite(rt::Value::array({"5"}), viral(), nullptr, 16); }, sent,
         SocialNetworkEvents::FRIENDS_INVITE_DONE},
        {"story", [&] { p->publishStory("reach", "new_level", nullptr, false, 17); }, nullptr,
         SocialNetworkEvents::PUBLISH_STORY_SUCCESS},
    };
    // Goes up by one with each row, from 11 to 17, so a new row must pass the number that fits its
    // position.
    unsigned expected = 11;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        auto heard = listen({k.event});
        k.call();
        // Rows answered by Graph hold a nil value and skip this. The cancelled request holds an
        // empty object, which is not nil, so that answer is delivered and then counts as a
        // failure.
        if (!k.pageAnswer.isNil()) page->answer(k.pageAnswer);
        ASSERT_TRUE(waitFor([&] { return !heard->empty(); }));
        EXPECT_EQ(SNProcessor::callIdOf(heard->front().data), expected++);
    }
}

TEST_F(PublishingTest, AlbumsAndThePhotoUpload) {
    auto p = withPermissions({"user_photos", "publish_actions"});
    // Listing and creating use the same path and differ in the method only, so the order of the
    // replies has to match the order of the calls: the list first, then the new album's id.
    graph->replies("/me/albums", {R"({"data":[{"id":"al-1","name":"Wins"}]})", R"({"id":"al-2"})"});
    auto heard =
        listen({SocialNetworkEvents::GET_ALBUMS_LIST_SUCCESS, SocialNetworkEvents::ALBUM_CREATE_SUCCESS,
                SocialNetworkEvents::UPLOAD_PHOTO_TO_ALBUM_SUCCESS, SocialNetworkEvents::UPLOAD_PHOTO_TO_ALBUM_FAIL});
    p->getAlbumsList();
    ASSERT_TRUE(waitFor([&] { return heard->size() == 1; }));
    EXPECT_EQ(heard->back().data.get("data").at(0).get("id").toString(), "al-1");
    p->createAlbum("Wins");
    ASSERT_TRUE(waitFor([&] { return heard->size() == 2; }));
    EXPECT_EQ(heard->back().data.get("id").toString(), "al-2");
    EXPECT_EQ(graph->calls("/me/albums").back().method, "POST");
    EXPECT_EQ(graph->calls("/me/albums").back().params.get("name").toString(), "Wins");

    // The upload goes straight to the endpoint, whatever the proxy setting says.
    graph->reply("/al-2/photos", R"({"id":"ph-1"})");
    // Four bytes for each of the 4 by 3 pixels make 48 bytes, matching the width and height given
    // below.
    rt::Bytes pixels(4 * 3 * 4, 200);
    rt::Value bitmap = rt::Value::object({{"width", 4}, {"height", 3}, {"pixels", rt::Value::bytes(pixels)}});
    p->uploadPhotoToAlbum("al-2", rt::Value::object({{"bitmap", bitmap}, {"message", "My win"}}));
    ASSERT_TRUE(waitFor([&] { return heard->size() == 3; }));
    EXPECT_EQ(heard->back().name, SocialNetworkEvents::UPLOAD_PHOTO_TO_ALBUM_SUCCESS);
    EXPECT_EQ(heard->back().data.get("id").toString(), "ph-1");
    // The received request itself is read here, because the picture travels as a file part and its
    // name, type and content are checked.
    auto sent = server.received("/graph/al-2/photos");
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].files.size(), 1u);
    EXPECT_EQ(sent[0].files[0].name, "source");
    EXPECT_EQ(sent[0].files[0].fileName, "screenshot.jpg");
    EXPECT_EQ(sent[0].files[0].contentType, "image/jpeg");
    // A JPEG begins with the bytes FF D8. The explicit length takes exactly those two.
    EXPECT_EQ(sent[0].files[0].content.substr(0, 2), std::string("\xFF\xD8", 2)) << "a JPEG";
    EXPECT_EQ(sent[0].param("message"), "My win");
    // The token from the settings is used, not the short one that the page handed over at login.
    EXPECT_EQ(sent[0].param("access_token"), "long-1");

    // A picture that is no bitmap is refused before anything is sent.
    p->uploadPhotoToAlbum("al-2", rt::Value::object({{"bitmap", rt::Value::object({{"width", 4}})}}));
    // The bitmap has a width but no height or pixels. The failure comes at once, so there is
    // nothing to wait for.
    ASSERT_EQ(heard->size(), 4u);
    EXPECT_EQ(heard->back().name, SocialNetworkEvents::UPLOAD_PHOTO_TO_ALBUM_FAIL);
}

TEST_F(PublishingTest, ShareAndAppEventsGoToThePage) {
    auto p = withPermissions({});
    auto heard = listen({SocialNetworkEvents::SHARED});
    p->share("http://play.example/win");
    rt::Value data = waitingData();
    EXPECT_EQ(data.get("method").toString(), "share");
    EXPECT_EQ(data.get("href").toString(), "http://play.example/win");
    page->answer(rt::Value::object());
    // An empty answer is enough for SHARED; no id is asked for, unlike a feed.
    EXPECT_EQ(heard->size(), 1u);

    bool called = false;
    // JSON has no way to write NaN, so a value that is no number must reach the page as null.
    p->sendAppEvent("level", rt::Value(std::nan("")), rt::Value::object({{"n", 1}}),
                    [&](const rt::Value&, const rt::Value&) { called = true; });
    EXPECT_EQ(page->waitingFunction(), "sendAppEvent");
    EXPECT_TRUE(waitingData().get("valueToSum").isNull());
    page->answer(rt::Value::object());
    EXPECT_TRUE(called);
}

}  // namespace

#include "engine/display/scene/Scene.h"
#include "engine/display/scene/SceneElement.h"
#include "engine/display/scene/SceneGpu.h"
#include "rt/engine/Engine.h"
#include "rt/render/PixelBuffer.h"
#include "rt/vector/Stage.h"

namespace {

// Draws a half-white scene, takes the picture through the function offered to the page, and
// measures brightness on both sides of the box's edge and on the edge itself.
TEST_F(PublishingTest, ThePageScreenshotIsABlurredJpegOfTheScreen) {
    withPermissions({});
    // The entry is checked before shoot() looks it up by key, so a missing callback fails here
    // with a clear message.
    ASSERT_TRUE(page->callbacks.count("exportScreenshot"));
    auto shoot = [&] { return page->callbacks["exportScreenshot"]({}).toString(); };
    shoot();  // no screen: a picture of nothing, no fault

    // The application size, the engine and the stage all use 854 by 640, so a scene position can
    // be found in the picture by a shift alone.
    Settings::setSetting("APP_WIDTH", 854);
    Settings::setSetting("APP_HEIGHT", 640);
    rt::Engine::Options o;
    o.width = 854;
    o.height = 640;
    o.headless = true;
    rt::Engine engine(run, o);
    engine.stage().addChild(SceneGpu::createRoot());
    auto stage = std::make_shared<rt::vector::Stage>(854, 640);
    Scene::setStage(stage);
    // The engine gets a bare pointer and does not own the stage; the shared pointer above keeps it
    // alive while the picture is taken.
    engine.setVectorLayer(stage.get());
    // The white box covers x from 0 to 400 over the full height and the rest stays unpainted, so
    // there is one upright edge at x = 400.
    auto e = SceneElement::create("lobby", "PRIMARY", 0);
    e->graphics().beginFill(0xffffff);
    e->graphics().drawRect(0, 0, 400, 640);
    Scene::showChild("lobby");

    auto bytes = rt::base64::decode(shoot());
    ASSERT_TRUE(bytes);
    ASSERT_GE(bytes->size(), 2u);
    EXPECT_EQ((*bytes)[0], 0xFF);
    EXPECT_EQ((*bytes)[1], 0xD8);
    rt::PixelBuffer picture;
    std::string error;
    ASSERT_TRUE(rt::PixelBuffer::decode(bytes->data(), bytes->size(), picture, error)) << error;
    ASSERT_GE(picture.width(), 854);
    // Well inside the box white, far outside dark, and the edge softened between.
    int offset = (picture.width() - 854) / 2;
    // The scene has only white and dark in it, so one colour channel is enough to measure
    // brightness. Row 320 is half of the height, far from the top and bottom borders.
    auto red = [&](int x) { return (picture.pixel(offset + x, 320) >> 16) & 0xff; };
    // The limits of 230 and 40 leave some room for what JPEG compression changes in flat areas.
    EXPECT_GT(red(200), 230u);
    EXPECT_LT(red(700), 40u);
    // A sharp edge would be nearly white or nearly black here. A value strictly between the two
    // limits shows that the blur was applied.
    EXPECT_GT(red(400), 40u);
    EXPECT_LT(red(400), 230u);
    // Scene keeps its stage in static state, so it is cleared to stop later tests from meeting
    // this one.
    Scene::setStage(nullptr);
}

}  // namespace
