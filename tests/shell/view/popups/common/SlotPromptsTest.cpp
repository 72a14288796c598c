/*
 * Checks the prompt for a newly unlocked slot machine and the one for downloading a machine, from
 * being shown to the effect of each button. The fixture loads the artwork and the game data, then
 * replaces the outside services with recorders: questions put to the player and requests to start
 * a game end up in two lists. A test picks the machine through the hall manager before showing the
 * prompt, because the prompt takes it from there. It then clicks a button and reads the lists, the
 * open hall and the dialog's visibility.
 */
#include <gtest/gtest.h>

#include "FontAssets.h"
#include "GameFacade.h"
#include "engine/classes/Locale.h"
#include "engine/data/SharedObjectManager.h"
#include "engine/events/ApplicationEventType.h"
#include "model/game/slots/HallManager.h"
#include "model/game/slots/SlotOpenServices.h"
#include "rt/library/ArtworkLibrary.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/TextField.h"
#include "support/GameDataFixtures.h"
#include "support/PopupFixture.h"
#include "support/ReferenceImage.h"
#include "support/SourceTree.h"
#include "support/TempDir.h"
#include "view/popups/common/DownloadSlotDialog.h"
#include "view/popups/common/NewGameUnlockedDialog.h"
#include "wiring/CoreWiring.h"

namespace {

// The two prompts with the demo content's artwork, over the machines of the
// server's game data (machine 4 is downloaded, machine 1 ships with the application).
class SlotPromptsTest : public PopupFixture {
protected:
    // The storage root is moved to the temporary directory before the shared objects are set up,
    // and the game data and tokens are in place before the facade is initialised. The artwork
    // classes are registered last, ahead of any dialog, since the tests create those themselves.
    void SetUp() override {
        PopupFixture::SetUp();
        dir.useAsStorageRoot();
        SharedObjectManager::init("air.test.slots");
        FontAssets::init();
        gamedatafx::useGameData(gamedatafx::serverGameData());
        Locale::setGameTokens(gamedatafx::fixture("setup/getGameData.json")["gameTokens"]);
        CoreWiring::engines();
        GameFacade::initialize();
        library = rt::library::ArtworkLibrary::loadFile(testsupport::contentDir() + "/artwork/Popup.art", "Popup");
        ASSERT_TRUE(library);
        for (const char* symbol : {"Popup_dialog_NewGameUnlockedDialog", "Popup_dialog_DownloadSlotDialog"}) {
            auto def = library->getDefinition(symbol);
            ASSERT_TRUE(def) << symbol;
            // The lambda holds its own copy of `def`, so the definition outlives this loop and
            // each call creates a fresh instance.
            Framework::libraryClasses().push(
                LibraryClass::define(symbol, [def] { return std::static_pointer_cast<void>(def->create().object); }));
        }
        auto& s = SlotOpenServices::get();
        // Reads `online` at the time of the call, so a test can go offline after SetUp by changing
        // the field.
        s.connectionAvailable = [this] { return online; };
        // Only the message is noted and neither answer is given, so the flow stops at the
        // question.
        s.showMessageYesNo = [this](const SlotOpenServices::YesNo& box) { questions.push_back(box.message); };
        Framework::addEventListener(ApplicationEventType::START_GAME_REQUESTED, [this](const FwEvent& e) {
            started.push_back(static_cast<int>(e.data["gameId"].asNumber()));
        });
    }

    // Registers the dialog and shows it, but does not check that it appeared; tests that depend on
    // this assert it themselves.
    template <class T>
    std::shared_ptr<T> shown() {
        auto d = registered<T>();
        PopupManager::showPopup(*d);
        settle();
        return d;
    }
    // Null means that the look is no container, the child is missing or the child has another
    // type.
    template <class T>
    static std::shared_ptr<T> part(const UIContainerDisplayList& d, const std::string& name) {
        auto* look = dynamic_cast<rt::vector::Container*>(d.MC.list.get());
        return look ? std::dynamic_pointer_cast<T>(look->getChildByName(name)) : nullptr;
    }
    // Dispatches the click straight to the child, so its position, and anything covering it, plays
    // no part here.
    static void click(const UIContainerDisplayList& d, const std::string& name) {
        auto b = part<rt::vector::DisplayObject>(d, name);
        ASSERT_TRUE(b) << name;
        rt::Event e(rt::vector::MouseEvent::CLICK);
        b->dispatchEvent(e);
    }

    TempDir dir;
    rt::library::ArtworkLibraryPtr library;  // its classes make instances while it lives
    bool online = true;
    std::vector<std::string> questions;
    std::vector<int> started;
};

TEST_F(SlotPromptsTest, TheUnlockedPromptShowsTheMachineAndYesOpensIt) {
    GameFacade::halls()->lastUnlockedSlotForDialog = GameFacade::halls()->getHallById(4);
    auto d = shown<NewGameUnlockedDialog>();
    ASSERT_TRUE(d->isVisible());
    auto clip = part<rt::vector::MovieClip>(*d, "slotContainer");
    ASSERT_TRUE(clip);
    // The clip's frame number is the machine's id, so machine 4 stands on frame 4.
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_EQ(part<rt::vector::TextField>(*d, "title")->text(), Locale::T("slot_unlocked_title"));
    EXPECT_EQ(part<rt::vector::TextField>(*d, "text")->text(), Locale::T("slot_unlocked_description"));
    click(*d, "yesBtn");
    // Yes must both ask for the game to start and leave its id as the hall to open.
    EXPECT_EQ(started, std::vector<int>{4});
    EXPECT_EQ(HallManager::openHallId, 4);
    settle();
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(queue().empty());  // out of the queue: the next popup may come
}

TEST_F(SlotPromptsTest, YesOfflineWithTheMachinesPackMissingOffersTheRetryAndCloses) {
    // Machine 4 is used because its pack has to be downloaded; for one that ships with the
    // application the missing connection would not matter.
    online = false;
    GameFacade::halls()->lastUnlockedSlotForDialog = GameFacade::halls()->getHallById(4);
    auto d = shown<NewGameUnlockedDialog>();
    click(*d, "yesBtn");
    frames(2);
    EXPECT_TRUE(started.empty());
    // The recorded text is the token's key and not a translated sentence.
    EXPECT_EQ(questions, std::vector<std::string>{"cannot_download_slot_message"});
    settle();
    EXPECT_FALSE(d->isVisible());
}

TEST_F(SlotPromptsTest, NoClosesAndWithoutAMachineThePromptShowsTheFirstFrame) {
    // With no machine set there is no id to choose a frame by, so the clip stays on frame 1.
    GameFacade::halls()->lastUnlockedSlotForDialog.reset();
    auto d = shown<NewGameUnlockedDialog>();
    EXPECT_EQ(part<rt::vector::MovieClip>(*d, "slotContainer")->currentFrame(), 1);
    click(*d, "noBtn");
    settle();
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(started.empty());
}

// Download is no exception: like the other two it closes the prompt, starts no game and asks
// nothing. The two lists are checked after the loop and so cover all three buttons.
TEST_F(SlotPromptsTest, EachButtonOfTheDownloadPromptOnlyClosesIt) {
    for (const char* name : {"closeBtn", "downloadBtn", "laterBtn"}) {
        SCOPED_TRACE(name);
        auto d = shown<DownloadSlotDialog>();
        ASSERT_TRUE(d->isVisible());
        click(*d, name);
        settle();
        EXPECT_FALSE(d->isVisible());
        EXPECT_TRUE(queue().empty());
    }
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(questions.empty());
}

// The prompt for machine 5 over the lobby's cast, as a player sees it.
TEST_F(SlotPromptsTest, ScreenOfTheUnlockedPrompt) {
    GameFacade::halls()->lastUnlockedSlotForDialog = GameFacade::halls()->getHallById(5);
    shown<NewGameUnlockedDialog>();
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "new_game_unlocked_dialog"));
}

}  // namespace
