/*
 * Tests dialogs built from a JSON layout, from the first getInstance() through show, hide, sounds,
 * fades and the popup queue to a comparison with a reference image. A show builds the look, aligns
 * it and announces it; a hide removes it again and runs the callback in the dialog's data. The
 * fixture supplies fonts, art, a sound recorder and an engine on a virtual clock, so time passes
 * when a test advances it. The example dialog takes its layout and its persistence from statics
 * that are set before the instance is made. Some tests reach dialogs and statics by name through
 * the framework.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "FontAssets.h"
#include "Framework.h"
#include "FrameworkGpu.h"
#include "engine/debug/Debug.h"
#include "engine/display/layoutbuilder/UIContainerSB.h"
#include "engine/display/scene/Scene.h"
#include "engine/display/scene/SceneGpu.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/PopupManager.h"
#include "framework/ApplicationDimensions.h"
#include "model/common/Settings.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/engine/Engine.h"
#include "rt/engine/RuntimeStage.h"
#include "rt/scene/Button.h"
#include "support/CoreState.h"
#include "support/LayoutArt.h"
#include "support/ReferenceImage.h"
#include "support/ServicesLinks.h"
#include "support/SoundRecorder.h"
#include "support/VirtualRuntime.h"

namespace {

// The example layout as a dialog with its own centred record on the popups layer.
class DemoDialogSB : public UIContainerSB {
public:
    static constexpr const char* QUALIFIED_NAME = "Dialogs::DemoDialogSB";
    // Handed out by dialogLayoutSB(). SetUp puts the example in, and one test replaces it with a
    // layout that cannot be built.
    static inline std::string layout;
    // Read in the constructor, so a change after the first getInstance() does not reach the
    // instance already made.
    static inline bool persistent = false;
    explicit DemoDialogSB(bool flag) : UIContainerSB(flag, QUALIFIED_NAME, true, false, true) {
        setDialogParameters(std::make_shared<UIParameters>(
            UIParameters().setScene("POPUPS").setIndex(1).setCentered(true).setPersistent(persistent)));
    }
    std::string dialogLayoutSB() const override { return layout; }
    int builds = 0;
    // Counts the attempts to build, failed ones included, and leaves the work and the result to
    // the base class.
    bool initialize() override {
        ++builds;
        return UIContainerSB::initialize();
    }
};

// A class that calls its product variant's statics.
struct Owner {
    // The product's name is appended to this one to find the variant.
    static constexpr const char* QUALIFIED_NAME = "Dialogs::Helper";
};

// A dialog that takes its row from the placement table.
class GameUnlockedDialogSB : public UIContainerSB {
public:
    static constexpr const char* QUALIFIED_NAME = "Dialogs::GameUnlockedDialogSB";
    explicit GameUnlockedDialogSB(bool flag) : UIContainerSB(flag, QUALIFIED_NAME, true, false, true) {}
};

class UIContainerSBTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::StaticState::resetAll();
        resetCoreState();
        EventDispatcherFW::reset();
        Debug::setEcho(false);
        Settings::setSetting("APP_WIDTH", 854);
        Settings::setSetting("APP_HEIGHT", 640);
        Settings::LOBBY_WIDTH = 854;
        FontAssets::init();
        addLayoutArt();
        // Tests change these two statics, so each test gets the example layout and a dialog that
        // is not persistent to start with.
        DemoDialogSB::layout = layoutExample();
        DemoDialogSB::persistent = false;
        stage = std::make_shared<rt::RuntimeStage>(854, 640);
        testsupport::frameworkLinks();  // the framework's hooks, as the program wires them
        Framework::setStage(stage);
        Framework::dimensions().capture(stage.get()).rulesAny();
        rt::Engine::Options o;
        o.width = 854;
        o.height = 640;
        engine = std::make_unique<rt::Engine>(run, o);
        engine->stage().addChild(SceneGpu::createRoot());
        // Event types are recorded in the order they arrive, without the dialog they belong to, so
        // a test with two dialogs cannot tell them apart here.
        for (auto type : {FwEventType::DIALOG_SHOW_EVENT, FwEventType::DIALOG_HIDE_EVENT})
            EventDispatcherFW::addEventListener(type, [this](const FwEvent& e) { events.push_back(e.type); });
        sound = SoundRecorder::install({SoundManager::COLLECTION_SOUNDS});
        sound->loaded(SoundManager::COLLECTION_SOUNDS, {"sound_show", "sound_hide", "usual_popup_open"});
    }
    void TearDown() override {
        // The engine goes before the static state it was set up with.
        engine.reset();
        rt::StaticState::resetAll();
        resetCoreState();
    }
    // Counts since the start of the test, so the checks are running totals: 2 after one hide, and
    // still 2 after another hide that does nothing.
    int count(std::string_view type) const {
        return static_cast<int>(std::count(events.begin(), events.end(), std::string(type)));
    }
    const std::vector<std::string>& played() const { return sound->played; }

    // Has to stay above the engine in this list: members are destroyed in reverse order and the
    // engine is built on the runtime.
    rt::Runtime run{testsupport::virtualClock()};
    std::shared_ptr<rt::RuntimeStage> stage;
    std::unique_ptr<rt::Engine> engine;
    std::vector<std::string> events;
    std::shared_ptr<SoundRecorder> sound;
};

TEST_F(UIContainerSBTest, AShownDialogIsBuiltAndAHideTellsTwiceAndCallsBackOnce) {
    // Without this flag no sound is played, and the check of the sounds below would fail.
    Framework::applicationIsReady = true;
    auto dialog = UIContainerSB::getInstance<DemoDialogSB>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog, UIContainerSB::getInstance<DemoDialogSB>());
    EXPECT_TRUE(UIContainer::instances().empty());  // the layout dialogs keep their own map
    EXPECT_EQ(dialog->dialogGpu->name(), "dialog_Dialogs::DemoDialogSB");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->getDialogElement("claimMenu|btnTf"));  // nothing built yet
    int callbacks = 0;
    // Adds its first argument, which is 1, so the sum shows how often it ran and also that
    // callbackArgs reached it.
    dialog->dialogData->callback = [&](const std::vector<rt::Value>& args) { callbacks += args.at(0).toInt(); };
    dialog->dialogData->callbackArgs = {1};

    dialog->show();
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_TRUE(dialog->MC.gpu);
    EXPECT_EQ(dialog->MC.gpu->name(), "MC");
    // The bar separates the name of a container from the name of an element inside it; an unknown
    // container gives null.
    EXPECT_TRUE(dialog->getDialogElement("claimMenu|btnTf"));
    EXPECT_FALSE(dialog->getDialogElement("nothing|btnTf"));
    // The backdrop is child 0, so it lies behind the look.
    EXPECT_EQ(dialog->dialogGpu->getChildAt(0)->name(), "modalFon");
    // Centred on its measured size (320 x 200 after trimming).
    EXPECT_DOUBLE_EQ(dialog->mcX, (854 - 320) / 2.0);
    EXPECT_DOUBLE_EQ(dialog->mcY, (640 - 200) / 2.0);
    EXPECT_EQ(count(FwEventType::DIALOG_SHOW_EVENT), 1);

    dialog->hide();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->MC.gpu);
    // One hide raises the hide event twice, so a listener cannot count closed dialogs by counting
    // events.
    EXPECT_EQ(count(FwEventType::DIALOG_HIDE_EVENT), 2);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(played(), (std::vector<std::string>{"sounds_sound:sound_show", "sounds_sound:sound_hide"}));
    dialog->hide();  // not shown: nothing at all
    EXPECT_EQ(count(FwEventType::DIALOG_HIDE_EVENT), 2);
    EXPECT_EQ(played().size(), 2u);
    EXPECT_EQ(dialog->dialogGpu->numChildren(), 1);  // the backdrop stays

    // The second round builds again but does not run the callback again, because the first hide
    // has used it up.
    dialog->show();
    dialog->hide();
    EXPECT_EQ(dialog->builds, 2);  // built on every show
    EXPECT_EQ(callbacks, 1);
}

TEST_F(UIContainerSBTest, NoSoundBeforeTheApplicationIsReadyNorWithCommonSoundsOff) {
    auto dialog = UIContainerSB::getInstance<DemoDialogSB>();
    // A sound needs both conditions, a ready application and the dialog's common sounds switched
    // on. This round lacks the first and the next round lacks the second.
    dialog->show();
    dialog->hide();
    EXPECT_TRUE(played().empty());
    Framework::applicationIsReady = true;
    dialog->enableCommonSounds = false;
    dialog->show();
    dialog->hide();
    EXPECT_TRUE(played().empty());
    dialog->enableCommonSounds = true;
    // Takes the place of the default sound_show for this one dialog.
    dialog->soundShow = "usual_popup_open";
    dialog->show();
    EXPECT_EQ(played(), (std::vector<std::string>{"sounds_sound:usual_popup_open"}));
}

TEST_F(UIContainerSBTest, APersistentDialogIsBuiltOnceAndKeptWhileHidden) {
    DemoDialogSB::persistent = true;
    auto dialog = UIContainerSB::getInstance<DemoDialogSB>();
    // A persistent dialog is built along with its instance, before the first show().
    EXPECT_EQ(dialog->builds, 1);
    ASSERT_TRUE(dialog->MC.gpu);
    // Holding the pointer across the hide means that equality afterwards proves the same object,
    // not a new one at the same address.
    auto look = dialog->MC.gpu;
    dialog->show();
    dialog->hide();
    EXPECT_EQ(dialog->MC.gpu, look);
    EXPECT_EQ(dialog->builds, 1);
}

TEST_F(UIContainerSBTest, TheQueueTakesShowsFromOutsideAndPreemptsWithItsFlag) {
    int callbacks = 0;
    PopupManager::init();
    // Registration is what sends a show() from outside through the queue, so it has to come before
    // the first show.
    PopupManager::addPopup<DemoDialogSB>(false);
    auto dialog = UIContainerSB::getInstance<DemoDialogSB>();
    dialog->show();  // handed over: the queue shows it as its head, with its flag
    EXPECT_EQ(PopupManager::queue(), std::deque<std::string>{DemoDialogSB::QUALIFIED_NAME});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->dialogData->showFromPopupManager);
    EXPECT_EQ(PopupManager::getPopup(DemoDialogSB::QUALIFIED_NAME), dialog);
    // Set after the first show, so it counts the hide that the other dialog is about to cause.
    dialog->dialogData->callback = [&](const std::vector<rt::Value>&) { ++callbacks; };
    PopupManager::addPopup<GameUnlockedDialogSB>();
    PopupManager::showPopup(GameUnlockedDialogSB::QUALIFIED_NAME);  // preempts: hidden with the queue's flag
    // The preempted dialog is not dropped but waits at index 1 behind the new head. Its callback
    // has run all the same, so a callback does not mean that the dialog has left the queue.
    EXPECT_EQ(PopupManager::getIndex(*dialog), 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(dialog->dialogData->hideFromPopupManager);
    EXPECT_FALSE(dialog->isVisible());
    // When the head leaves, the queue shows the next dialog without a call from the test. The
    // second build, after the one for the first show, proves that the look was not kept while it
    // waited.
    UIContainerSB::getInstance<GameUnlockedDialogSB>()->hide();  // back as the head: built afresh
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->builds, 2);
    dialog->hide();
    EXPECT_TRUE(PopupManager::queue().empty());
}

TEST_F(UIContainerSBTest, ALayoutThatCannotBeBuiltShowsNothing) {
    Framework::applicationIsReady = true;
    // The texture btnGone does not exist, and that one nested image is enough to make the whole
    // build fail.
    DemoDialogSB::layout = R"({"layout": {"cls": "rt.scene::Sprite", "children": [
        {"cls": "rt.scene::Image", "params": {"name": "ok"}},
        {"cls": "rt.scene::Sprite", "params": {"name": "menu"}, "children": [
            {"cls": "rt.scene::Image", "constructorParams": [{"cls": "rt.res::Texture", "textureName": "btnGone"}],
             "params": {"name": "btn"}}]}]}})";
    auto dialog = UIContainerSB::getInstance<DemoDialogSB>();
    int callbacks = 0;
    dialog->dialogData->callback = [&](const std::vector<rt::Value>&) { ++callbacks; };
    // The failed show() does not throw. It ends as if the dialog had been closed, with one hide
    // event and the callback, so code that waits for the end of the dialog still goes on.
    dialog->show();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->MC.gpu);
    EXPECT_FALSE(dialog->isShow);
    // The message leads to the element level by level, with the index among the children and the
    // name in brackets, and gives the cause at the end.
    EXPECT_EQ(dialog->buildError(),
              "DemoDialogSB_json: layout/children[1](menu)/children[0](btn): Texture btnGone not found");
    EXPECT_NE(Debug::getAllLog().find("UIContainerSB::initialize - DemoDialogSB_json: layout/children[1](menu)"),
              std::string::npos);
    EXPECT_EQ(count(FwEventType::DIALOG_HIDE_EVENT), 1);
    EXPECT_EQ(callbacks, 1);
    dialog->hide();  // already over
    EXPECT_EQ(count(FwEventType::DIALOG_HIDE_EVENT), 1);
}

TEST_F(UIContainerSBTest, TheRecordComesFromThePlacementTableOrIsTheDefault) {
    auto unlocked = UIContainerSB::getInstance<GameUnlockedDialogSB>();
    ASSERT_TRUE(unlocked->dialogParameters());
    EXPECT_EQ(unlocked->dialogParameters()->scene, "POPUPS");
    EXPECT_EQ(unlocked->dialogParameters()->index, 66);
    // The row's index reaches the element: 5066 is 5000 plus the 66 of the row.
    EXPECT_EQ(SceneGpu::compositeIndex(unlocked->dialogGpu->name()), 5066);
    // No "Vertical" row in this product: portrait takes the plain row too.
    UIContainerSB::reset();
    // The new instance makes an element of the same name, so the scene is reset together with the
    // instances.
    SceneGpu::reset();
    // Higher than wide, which makes the stage portrait. The record is chosen at construction, so a
    // new instance is needed to see the effect.
    stage->setSize(640, 960);
    auto portrait = UIContainerSB::getInstance<GameUnlockedDialogSB>();
    EXPECT_EQ(portrait->dialogParameters()->index, 66);
}

TEST_F(UIContainerSBTest, PortraitTakesTheVerticalRowWhenThereIsOne) {
    auto row = std::make_shared<UIParameters>(UIParameters().setIndex(1));
    auto vertical = std::make_shared<UIParameters>(UIParameters().setIndex(2));
    // Bank has no vertical row, which makes the step back to the plain row visible.
    std::map<std::string, UIParametersPtr> table{{"Shop", row}, {"ShopVertical", vertical}, {"Bank", row}};
    // The last argument is true for landscape. With false the name followed by Vertical is
    // preferred and the plain name comes second; a name found in neither form gives null.
    EXPECT_EQ(UIContainerSB::pickRecord(table, "Shop", true), row);
    EXPECT_EQ(UIContainerSB::pickRecord(table, "Shop", false), vertical);
    EXPECT_EQ(UIContainerSB::pickRecord(table, "Bank", false), row);
    EXPECT_FALSE(UIContainerSB::pickRecord(table, "Missing", false));
}

TEST_F(UIContainerSBTest, FadesRunOnTheFrameClock) {
    // Changes nothing but the switch that turns the fades on.
    struct Fading : DemoDialogSB {
        using DemoDialogSB::DemoDialogSB;
        bool isShowAnimation() const override { return true; }
    };
    auto dialog = std::shared_ptr<Fading>(new Fading(true));
    // Made by hand, outside the instance map: the record and element are given here.
    dialog->setDialogParameters(std::make_shared<UIParameters>());
    // The look needs an element to hang on, and it has to be there before show() builds.
    dialog->dialogGpu = SceneElementGpu::create("dialog_fading", "POPUPS", 2);
    dialog->show();
    ASSERT_TRUE(dialog->MC.gpu);
    // The look starts fully transparent, and the clock has not moved yet.
    EXPECT_DOUBLE_EQ(dialog->MC.gpu->alpha(), 0);
    // Fades advance with the frames of a started engine. Moving the virtual clock by 600 carries
    // the fade to its end without any real waiting.
    engine->start();
    run.advance(600);
    EXPECT_DOUBLE_EQ(dialog->MC.gpu->alpha(), 1);
    dialog->hide();
    EXPECT_TRUE(dialog->isVisible());  // until the fade-out ends
    run.advance(600);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->MC.gpu);
}

TEST_F(UIContainerSBTest, TheFrameworkReachesADialogByItsShortName) {
    std::vector<std::string> said;
    Framework::ClassMethods methods;
    // Captured by reference, so the test can later make getInstance return null without defining
    // the methods again.
    bool none = false;
    methods.getInstance = [&none]() -> std::shared_ptr<void> {
        if (none) return nullptr;
        return UIContainerSB::getInstance<DemoDialogSB>();
    };
    methods.methods["show"] = [](const std::shared_ptr<void>& self, const Framework::CallArgs&) {
        static_cast<DemoDialogSB*>(self.get())->show();
        return rt::Value();
    };
    // A static method receives the arguments alone, with no instance in front.
    methods.statics["say"] = [&said](const Framework::CallArgs& args) {
        said.push_back(args.at(0).toString());
        return rt::Value();
    };
    Framework::defineClassMethods(DemoDialogSB::QUALIFIED_NAME, methods);
    // Before its first construction the class has no alias.
    EXPECT_THROW(Framework::applyDialogFunctionForInstance("DemoDialogSB", "show"), std::invalid_argument);

    auto dialog = UIContainerSB::getInstance<DemoDialogSB>();
    // The construction above has entered the alias, so the call that threw before now finds its
    // class.
    EXPECT_EQ(Framework::classByAlias("DemoDialogSB"), DemoDialogSB::QUALIFIED_NAME);
    Framework::applyDialogFunctionForInstance("DemoDialogSB", "show");
    EXPECT_TRUE(dialog->isVisible());
    Framework::applyDialogFunctionStatic("DemoDialogSB", "say", {rt::Value("hello")});
    EXPECT_EQ(said, std::vector<std::string>{"hello"});
    // An unknown method, an unknown static and an unknown class are each reported with
    // invalid_argument instead of being passed over.
    EXPECT_THROW(Framework::applyDialogFunctionForInstance("DemoDialogSB", "fly"), std::invalid_argument);
    EXPECT_THROW(Framework::applyDialogFunctionStatic("DemoDialogSB", "fly"), std::invalid_argument);
    EXPECT_THROW(Framework::applyDialogFunctionStatic("NoSuchDialog", "say"), std::invalid_argument);
    none = true;  // a class whose getInstance gives nothing: nothing happens
    // The method fly is not defined, yet nothing is thrown: the missing instance ends the call
    // before the method matters.
    EXPECT_NO_THROW(Framework::applyDialogFunctionForInstance("DemoDialogSB", "fly"));
}

TEST_F(UIContainerSBTest, AProductVariantsStaticIsCalledOnlyWhenTheVariantIsRegistered) {
    const std::string variant = std::string(Owner::QUALIFIED_NAME) + Settings::PNAME_UCFIRST();
    Framework::ClassMethods methods;
    methods.statics["twice"] = [](const Framework::CallArgs& args) { return rt::Value(args.at(0).toNumber() * 2); };
    Framework::defineClassMethods(variant, methods);
    // The method is defined but the variant is not in the library yet, so the call gives nil and
    // does not run it.
    EXPECT_TRUE(Framework::applyClientStaticFunction(Owner{}, "twice", {rt::Value(4)}).isNil());
    // Entering the name in the library is enough: the same call now reaches the method and gives 4
    // * 2 = 8.
    Framework::libraryClasses().push(LibraryClass::define(variant));
    EXPECT_EQ(Framework::applyClientStaticFunction(Owner{}, "twice", {rt::Value(4)}).toNumber(), 8);
    EXPECT_EQ(Framework::applyClientStaticFunction("Dialogs::Helper", "twice", {rt::Value(1.5)}).toNumber(), 3);
    // Once the variant is registered, a wrong method name is an error, whereas a variant that is
    // not registered was passed over quietly.
    EXPECT_THROW(Framework::applyClientStaticFunction("Dialogs::Helper", "thrice"), std::invalid_argument);
}

TEST_F(UIContainerSBTest, TheControlListsAreEmptyUnlessADialogFillsThem) {
    // Adds to the protected list directly, the way a dialog with buttons of its own would fill it.
    struct WithButtons : DemoDialogSB {
        using DemoDialogSB::DemoDialogSB;
        void add(const std::string& name) {
            auto b = rt::make<rt::Button>(nullptr);
            b->setName(name);
            buttons_.push_back(b);
        }
    };
    auto plain = UIContainerSB::getInstance<DemoDialogSB>();
    // The lists start empty and a lookup by name then gives null, so callers have to check the
    // result.
    EXPECT_TRUE(plain->buttonsArray().empty());
    EXPECT_TRUE(plain->textFieldsArray().empty());
    EXPECT_TRUE(plain->textInputsArray().empty());
    EXPECT_FALSE(plain->getButtonByName("btnOk"));
    EXPECT_TRUE(plain->textFieldAutoSize());
    EXPECT_NO_THROW(plain->onModalTouch());

    // WithButtons inherits the qualified name of DemoDialogSB, so it is made by hand and kept out
    // of the instance map.
    auto filled = std::shared_ptr<WithButtons>(new WithButtons(true));
    filled->add("btnOk");
    filled->add("btnClose");
    ASSERT_TRUE(filled->getButtonByName("btnClose"));
    EXPECT_EQ(filled->getButtonByName("btnClose")->name(), "btnClose");
    EXPECT_FALSE(filled->getButtonByName("btnLater"));
}

TEST_F(UIContainerSBTest, TheButtonPulseRepeatsItsFourBeats) {
    auto target = rt::make<rt::Sprite>();
    // With t = 0.5 the beats last 0.5, 0.4, 1.0 and 0.6 seconds, 2.5 in all, and then the pulse
    // starts over.
    UIContainerSB::animationButton(target, 0.5);
    auto& clock = *engine->clockPtr();
    struct Beat {
        double seconds, scaleX, scaleY;
    };
    // t, t - 0.1, 2t, t + 0.1, and again from the start.
    const Beat beats[] = {{0.5, 0.98, 1}, {0.4, 0.96, 0.96}, {1.0, 1.01, 0.96}, {0.6, 1, 1}, {0.5, 0.98, 1}};
    // Each pass advances the clock by exactly one beat, so the scales are read at the moment a
    // beat ends. The fourth beat returns to 1 x 1, which lets the repeat begin without a jump, and
    // the fifth row is the first one again.
    for (const Beat& b : beats) {
        SCOPED_TRACE(b.seconds);
        clock.advanceTime(b.seconds);
        EXPECT_NEAR(target->scaleX(), b.scaleX, 1e-9);
        EXPECT_NEAR(target->scaleY(), b.scaleY, 1e-9);
    }
}

TEST_F(UIContainerSBTest, TheExampleDialogOnScreen) {
    auto dialog = UIContainerSB::getInstance<DemoDialogSB>();
    auto back = SceneElementGpu::create("lobby", "PRIMARY", 0);
    // A plain coloured area fills the whole stage on another layer, so the picture also shows how
    // the backdrop and the dialog lie over what is behind them.
    back->addChild(rt::make<rt::Quad>(854, 640, 0x3d8b6a));
    SceneGpu::showChild("lobby");
    dialog->show();
    // A failed build would otherwise show up as a mere difference between pictures; the build
    // error in the message names the cause.
    ASSERT_TRUE(dialog->isVisible()) << dialog->buildError();
    EXPECT_TRUE(matchesReference(engine->drawStage(0.5), "layout_dialog"));
}

}  // namespace
