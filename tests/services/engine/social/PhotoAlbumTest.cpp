// Album publishing: the titled album found or created, the id kept for the
// run, one publication at a time, the picture released, a step that never
// answers.

#include "SocialFixture.h"
#include "engine/events/FwEventType.h"
#include "engine/social/PhotoAlbum.h"
#include "engine/social/SNProcessorGuest.h"

namespace {

// Answers the album operations on a later loop turn as a test scripts them;
// a step scripted as silent never answers.
class AlbumProcessor : public SNProcessor {
public:
    // Succeed and Fail choose which of a step's two events is sent. Silent sends neither, so only
    // the album's own time limit can end that step.
    enum class Answer { Succeed, Fail, Silent };
    // The call is logged at once while its answer comes on a later turn, so the log shows what was
    // asked even if nothing is ever answered.
    void getAlbumsList() override {
        calls.push_back("getAlbumsList");
        later(listAnswer, SocialNetworkEvents::GET_ALBUMS_LIST_SUCCESS, SocialNetworkEvents::GET_ALBUMS_LIST_FAIL,
              albums);
    }
    void createAlbum(const rt::Value& name) override {
        calls.push_back("createAlbum " + name.toString());
        later(createAnswer, SocialNetworkEvents::ALBUM_CREATE_SUCCESS, SocialNetworkEvents::ALBUM_CREATE_FAIL,
              rt::Value::object({{"id", newId}}));
    }
    // The log entry carries the target album, the message and the picture's size, so one string
    // checks all three: a 4 by 3 picture sent to a-7 with "m" gives "upload a-7 m 4x3".
    void uploadPhotoToAlbum(const rt::Value& albumID, const rt::Value& data) override {
        rt::Value bitmap = data.get("bitmap");
        calls.push_back("upload " + albumID.toString() + " " + data.get("message").toString() + " " +
                        bitmap.get("width").toString() + "x" + bitmap.get("height").toString());
        later(uploadAnswer, SocialNetworkEvents::UPLOAD_PHOTO_TO_ALBUM_SUCCESS,
              SocialNetworkEvents::UPLOAD_PHOTO_TO_ALBUM_FAIL, rt::Value::object({{"id", "photo-1"}}));
    }

    // By default the listing succeeds with an empty data array. That is a valid answer with no
    // album in it, which leads on to createAlbum.
    rt::Value albums = rt::Value::object({{"data", rt::Value::array()}});
    std::string newId = "album-new";
    Answer listAnswer = Answer::Succeed, createAnswer = Answer::Succeed, uploadAnswer = Answer::Succeed;
    std::vector<std::string> calls;

private:
    // Posting instead of dispatching here keeps the answer out of the caller's stack, as with a
    // real network reply. The event name is copied into a string and the data is captured by
    // value, because both are used after this function has returned.
    static void later(Answer answer, std::string_view ok, std::string_view fail, rt::Value data) {
        if (answer == Answer::Silent) return;
        std::string name(answer == Answer::Succeed ? ok : fail);
        rt::Runtime::current().post([name, data] { EventDispatcherFW::dispatchEventWith(name, data); });
    }
};

// Builds the listing in the shape {"data": [{"id", "name"}, ...]} and keeps the given order, which
// the case with two equal titles depends on. An empty list still has its data key, unlike an
// answer that lacks it.
rt::Value albumList(std::initializer_list<std::pair<const char*, const char*>> albums) {
    rt::Value data = rt::Value::array();
    for (const auto& [id, name] : albums) data.push(rt::Value::object({{"id", id}, {"name", name}}));
    return rt::Value::object({{"data", data}});
}

class PhotoAlbumTest : public SocialTest {
protected:
    // The base set-up has to run first. The scripted processor then takes the "gst" entry, which
    // is where these tests expect the album code to find its network.
    void SetUp() override {
        SocialTest::SetUp();
        processor = std::make_shared<AlbumProcessor>();
        processor->setReady(true);
        SocialNetwork::initializedNetworks()["gst"] = processor;
        // One recorder hears all three outcomes for the whole test, so tests that loop over cases
        // clear it before each one.
        outcomes = listen(
            {FwEventType::PHOTO_PUBLISHED, FwEventType::PHOTO_PUBLISH_ERROR, FwEventType::PHOTO_PUBLISH_IN_PROGRESS});
    }
    static rt::vector::BitmapDataPtr picture(int w = 4, int h = 3) {
        return std::make_shared<rt::vector::BitmapData>(w, h, false, 0xff3366cc);
    }
    // Each scripted answer needs a loop turn of its own. The longest path has three of them (list,
    // create, upload), so six turns leave room to spare and would also bring out a surplus event.
    void drain() {
        for (int i = 0; i < 6; ++i) run.pump();
    }

    std::shared_ptr<AlbumProcessor> processor;
    std::shared_ptr<std::vector<Heard>> outcomes;
};

TEST_F(PhotoAlbumTest, TheAlbumIsFoundOrCreatedAndItsIdKept) {
    struct Case {
        const char* name;
        rt::Value list;
        std::vector<std::string> calls;
        const char* album;
    };
    const std::string title = PhotoAlbum::ALBUM_TITLE;
    // In the first case a-1 is passed over and a-7 matches by title, so no createAlbum is logged.
    // In the second nothing matches, and the upload goes to the id that the creation returned. In
    // the third both albums match and the earlier one, a-2, wins.
    const Case cases[] = {
        {"found",
         albumList({{"a-1", "Holidays"}, {"a-7", PhotoAlbum::ALBUM_TITLE}}),
         {"getAlbumsList", "upload a-7 Big win - site 4x3"},
         "a-7"},
        {"missing: created",
         albumList({{"a-1", "Holidays"}}),
         {"getAlbumsList", "createAlbum " + title, "upload album-new Big win - site 4x3"},
         "album-new"},
        {"the first of two",
         albumList({{"a-2", PhotoAlbum::ALBUM_TITLE}, {"a-3", PhotoAlbum::ALBUM_TITLE}}),
         {"getAlbumsList", "upload a-2 Big win - site 4x3"},
         "a-2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the reset the id held from the case before would carry over: the second case
        // would upload to a-7 and never create an album.
        PhotoAlbum::reset();
        processor->calls.clear();
        outcomes->clear();
        processor->albums = c.list;
        // The test keeps its own pointer so that it can still ask about the pixels after the album
        // has dropped the picture.
        auto photo = picture();
        PhotoAlbum::getInstance().publish(photo, "Big win - site");
        // This must be checked before drain(), since the run ends as soon as the posted answers
        // are handled.
        EXPECT_TRUE(PhotoAlbum::getInstance().inProgress());
        drain();
        EXPECT_EQ(processor->calls, c.calls);
        EXPECT_EQ(names(*outcomes), std::vector<std::string>{std::string(FwEventType::PHOTO_PUBLISHED)});
        EXPECT_EQ(PhotoAlbum::getInstance().albumID(), c.album);
        EXPECT_FALSE(PhotoAlbum::getInstance().inProgress());
        // The published picture's pixels are let go.
        EXPECT_TRUE(photo->disposed());
        EXPECT_EQ(PhotoAlbum::getInstance().currentPhoto(), nullptr);
    }
}

// The first run finds a-7 and holds it. The second listing offers only a-1, yet the upload goes to
// a-7 and no album is created. The list is still asked for, so the held id replaces the creation
// and not the listing.
TEST_F(PhotoAlbumTest, ASecondPublicationReusesTheHeldIdWhenTheAlbumIsNoLongerListed) {
    processor->albums = albumList({{"a-7", PhotoAlbum::ALBUM_TITLE}});
    PhotoAlbum::getInstance().publish(picture(), "one");
    drain();
    processor->albums = albumList({{"a-1", "Holidays"}});
    processor->calls.clear();
    PhotoAlbum::getInstance().publish(picture(2, 2), "two");
    drain();
    EXPECT_EQ(processor->calls, (std::vector<std::string>{"getAlbumsList", "upload a-7 two 2x2"}));
    // The recorder is not cleared between the two runs, so this counts one outcome for each
    // publication.
    EXPECT_EQ(outcomes->size(), 2u);
}

// A silent upload keeps the first publication open for as long as the test needs, so the second
// call is certain to meet a busy album.
TEST_F(PhotoAlbumTest, PublishWhileOneRunsLeavesTheHeldPicture) {
    processor->uploadAnswer = AlbumProcessor::Answer::Silent;
    processor->albums = albumList({{"a-7", PhotoAlbum::ALBUM_TITLE}});
    auto first = picture();
    PhotoAlbum::getInstance().publish(first, "one");
    drain();
    auto second = picture(8, 8);
    PhotoAlbum::getInstance().publish(second, "two");
    // The only event so far belongs to the refused second call; the first publication has neither
    // succeeded nor failed.
    EXPECT_EQ(names(*outcomes), std::vector<std::string>{std::string(FwEventType::PHOTO_PUBLISH_IN_PROGRESS)});
    EXPECT_EQ(PhotoAlbum::getInstance().currentPhoto(), first);
    // A refused picture stays the caller's: it is neither taken over nor disposed.
    EXPECT_FALSE(second->disposed());
}

TEST_F(PhotoAlbumTest, EveryFailingStepEndsWithTheErrorAndTheCleanUp) {
    struct Case {
        const char* name;
        AlbumProcessor::Answer list, create, upload;
        rt::Value albums;
        const char* warning;
    };
    using A = AlbumProcessor::Answer;
    // Each row lets the steps before the broken one succeed. The empty list makes the run pass
    // through creation, so "upload" goes list, create, then fails. The last row answers the
    // listing with success but without a data array, which must end in an error and not be taken
    // for "no albums".
    const Case cases[] = {
        {"list", A::Fail, A::Succeed, A::Succeed, albumList({}),
         "onPhotoPublishError::SocialNetworkEvents::GET_ALBUMS_LIST_FAIL"},
        {"creation", A::Succeed, A::Fail, A::Succeed, albumList({}),
         "onPhotoPublishError::SocialNetworkEvents::ALBUM_CREATE_FAIL"},
        {"upload", A::Succeed, A::Succeed, A::Fail, albumList({}),
         "onPhotoPublishError::SocialNetworkEvents::UPLOAD_PHOTO_TO_ALBUM_FAIL"},
        {"a list without data", A::Succeed, A::Succeed, A::Succeed, rt::Value::object({{"error", "odd"}}),
         "without a data list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhotoAlbum::reset();
        // The log is emptied for each case so that the warning looked for below was written by
        // this case.
        Debug::reset();
        outcomes->clear();
        processor->listAnswer = c.list;
        processor->createAnswer = c.create;
        processor->uploadAnswer = c.upload;
        processor->albums = c.albums;
        auto photo = picture();
        PhotoAlbum::getInstance().publish(photo, "m");
        drain();
        EXPECT_EQ(names(*outcomes), std::vector<std::string>{std::string(FwEventType::PHOTO_PUBLISH_ERROR)});
        EXPECT_NE(Debug::getAllLog().find(c.warning), std::string::npos);
        EXPECT_FALSE(PhotoAlbum::getInstance().inProgress());
        EXPECT_TRUE(photo->disposed());
    }
}

TEST_F(PhotoAlbumTest, AStepThatNeverAnswersEndsAfterTheBoundedWait) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    // In the first case the listing itself gets no answer; in the second the run reaches the
    // upload and waits there. The changes are kept as functions because they must be made after
    // the loop has put the usual processor back.
    const Case cases[] = {
        {"the guest processor has no album operations",
         [this] { SocialNetwork::initializedNetworks()["gst"] = SNProcessorGuest::getInstance(); }},
        {"an upload that never completes",
         [this] {
             processor->albums = albumList({{"a-7", PhotoAlbum::ALBUM_TITLE}});
             processor->uploadAnswer = AlbumProcessor::Answer::Silent;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhotoAlbum::reset();
        SocialNetwork::initializedNetworks()["gst"] = processor;
        outcomes->clear();
        c.arrange();
        auto photo = picture();
        PhotoAlbum::getInstance().publish(photo, "m");
        drain();
        // drain() has already brought the run to its silent step. One millisecond short of the
        // limit nothing may be announced; the two that follow step just past it and the error must
        // come.
        run.advance(PhotoAlbum::STEP_WAIT_MS - 1);
        EXPECT_TRUE(outcomes->empty());
        run.advance(2);
        EXPECT_EQ(names(*outcomes), std::vector<std::string>{std::string(FwEventType::PHOTO_PUBLISH_ERROR)});
        EXPECT_TRUE(photo->disposed());
        // A later publication is taken, not refused.
        outcomes->clear();
        // Undoes both arrangements, since the first case replaced the processor and the second
        // silenced the upload. PhotoAlbum itself is not reset here: the timed-out run must have
        // freed it.
        SocialNetwork::initializedNetworks()["gst"] = processor;
        processor->uploadAnswer = AlbumProcessor::Answer::Succeed;
        processor->albums = albumList({{"a-7", PhotoAlbum::ALBUM_TITLE}});
        PhotoAlbum::getInstance().publish(picture(), "again");
        drain();
        EXPECT_EQ(names(*outcomes), std::vector<std::string>{std::string(FwEventType::PHOTO_PUBLISHED)});
    }
}

TEST_F(PhotoAlbumTest, ThePermissionManagerIsAskedFirst) {
    std::vector<std::string> asked;
    std::function<void(bool)> pending;
    // The answer function is stored and not called, which holds the publication at the permission
    // step until the test lets it go on.
    PhotoAlbum::requestPermission = [&](const std::string& p, std::function<void(bool)> answer) {
        asked.push_back(p);
        pending = std::move(answer);
    };
    processor->albums = albumList({{"a-7", PhotoAlbum::ALBUM_TITLE}});
    PhotoAlbum::getInstance().publish(picture(), "m");
    drain();
    EXPECT_EQ(asked, std::vector<std::string>{"publish_actions,user_photos"});
    // Even after the loop has turned, no album operation may start while the permission question
    // is open.
    EXPECT_TRUE(processor->calls.empty());
    // Refused or not, the list is asked for; the processor fails what it may not do.
    pending(false);
    drain();
    EXPECT_EQ(processor->calls.front(), "getAlbumsList");
}

}  // namespace
