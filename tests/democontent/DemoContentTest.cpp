// The demo content set the build makes, loaded through the product's own
// loaders: every start pack, machine pack, asset-table row, atlas, skeletal
// bundle, artwork library, font and sound, offline from "app:/" and online
// from the content server; and every token the built screens ask for in
// every language.

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <set>

#include "FontAssets.h"
#include "Font_BigNoodleTitling.h"
#include "Framework.h"
#include "FrameworkGpu.h"
#include "ProductVariants.h"
#include "democontent/CardFaces.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/display/GpuInputLinks.h"
#include "engine/display/UIContainerGpu.h"
#include "engine/display/layoutbuilder/UIContainerSB.h"
#include "engine/managers/FontManager.h"
#include "engine/managers/PopupManager.h"
#include "engine/managers/SourcesFixture.h"
#include "engine/managers/assetsloader/MovieAsset.h"
#include "engine/managers/assetsloader/RawDataAsset.h"
#include "engine/managers/assetsloader/SoundAsset.h"
#include "engine/managers/assetsloader/handlers/SoundSourceHandler.h"
#include "model/common/ApplicationAssetsConfig.h"
#include "model/common/ResourcesConfig.h"
#include "model/game/slots/SlotConfigRegistry.h"
#include "model/generated/BuiltinGameData.h"
#include "rt/core/Json.h"
#include "rt/engine/Engine.h"
#include "rt/res/AssetManager.h"
#include "rt/res/TextureAtlas.h"
#include "rt/scene/Image.h"
#include "rt/text/BitmapFont.h"
#include "rt/vector/Container.h"
#include "slots/animation/skeletal/utils/SkeletalParser.h"
#include "slots/game/gamefield/FieldView.h"
#include "support/ServicesLinks.h"
#include "support/SourceTree.h"
#include "view/popups/common/DownloadSlotDialog.h"
#include "view/popups/common/GiftCenterDialogTandrimo.h"
#include "view/popups/common/NewGameUnlockedDialog.h"
#include "view/popups/common/WelcomeDialog.h"
#include "view/popups/game/slots/SpinResultTestDialog.h"
#include "view/popups/game/slots/SpinTestDialog.h"
#include "view/popups/system/BeSocial.h"
#include "view/popups/system/ChooseLanguageDialog.h"
#include "view/popups/system/DoubleReloadDialogTandrimo.h"
#include "view/popups/system/GameRequestTimeoutDialog.h"
#include "view/popups/system/MessageTandrimo.h"
#include "view/popups/system/ReconnectDialog.h"
#include "view/popups/system/SupportDialogTandrimo.h"
#include "wiring/SystemDialogsWiring.h"

namespace {

rt::Value readJson(const std::string& path) {
    // A file that cannot be read gives a default Value, and a parse error is not reported here.
    // Callers that need a certain shape check for it, as SetUp does with isObject.
    auto text = rt::Storage::readText(path);
    return text ? rt::json::parse(*text).value : rt::Value();
}

// The helpers build on one another: ready() turns a callback load into a plain result, text()
// reads the bytes out of such a result, and atlas() uses both to join a description with its
// picture. machines() takes the list of machines from the game data, so the tests follow that data
// and need no list of their own.
class DemoContentTest : public SourcesTest {
protected:
    void SetUp() override {
        SourcesTest::SetUp();
        // Loads with the local flag set read from the install folder, so it has to point at the
        // content set before a test requests anything.
        rt::Storage::setInstallDir(testsupport::contentDir());
        manifest = readJson(testsupport::contentDir() + "/content.json");
        // A fatal failure in SetUp keeps the test body from running, so the tests can go straight
        // to the manifest's members.
        ASSERT_TRUE(manifest.isObject()) << "no content.json in " << testsupport::contentDir();
        // The machine tests look up configurations by id, which needs the registry filled first.
        SlotConfigRegistry::init();
    }

    // Loads through a request and waits; the handler on success, else null.
    template <class Request>
    SourceHandlerPtr ready(Request request) {
        // -1 means that no answer has come yet, and 1 is the only status taken as success. The
        // callback writes to this local by reference, so the wait has to take place inside this
        // function.
        int status = -1;
        SourceHandlerPtr h = request([&](const SourceHandlerPtr&, int st) { status = st; });
        return waitStatus(status) == 1 ? h : nullptr;
    }
    std::string text(const SourceHandlerPtr& h) {
        // A null handler, a loader of another kind and missing bytes all end as an empty string.
        // Callers can therefore pass the result of ready() on unchecked, but cannot tell a failed
        // load from an empty file.
        auto raw = h ? std::dynamic_pointer_cast<RawDataAsset>(h->assetLoader()) : nullptr;
        auto bytes = raw ? raw->data() : nullptr;
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
    }
    // An atlas (sources/<path>.xml and .png) as the GPU tree gets it.
    std::shared_ptr<rt::TextureAtlas> atlas(const std::string& path, bool local = true) {
        auto& s = SourcesManager::getInstance();
        // The path comes without an extension because both files are derived from it:
        // "Lobby/Lobby" loads Lobby/Lobby.xml and then Lobby/Lobby.png. The description comes
        // first, and if it is empty the picture is not requested.
        std::string xml = text(ready([&](auto cb) { return s.getXML(path + ".xml", cb, local); }));
        auto holder = std::make_shared<rt::Sprite>();
        if (xml.empty() ||
            !ready([&](auto cb) { return s.getImage(holder, path + ".png", false, false, false, cb, local); }))
            return nullptr;
        // The loader puts the picture into the holder as a child, and the texture is taken from
        // there.
        auto image = std::dynamic_pointer_cast<rt::Image>(holder->getChildAt(0));
        if (!image) return nullptr;
        auto a = std::make_shared<rt::TextureAtlas>(image->texture(), xml, path);
        // A description that yields no entries counts as a failed load, so callers need only test
        // the pointer.
        return a->size() ? a : nullptr;
    }
    // The machines of the built-in game data, with the symbol codes on their strips.
    std::map<int, std::set<int>> machines() {
        rt::Value data = BuiltinGameData::gameData();
        std::map<std::string, int> ids;
        for (const auto& s : *data["symbols"].items()) ids[s["code"].asString()] = std::stoi(s["intcode"].toString());
        std::map<int, std::set<int>> out;
        // The bare index expression is there for its side effect: it creates the entry, so a hall
        // without any reel rows still appears as a machine, with an empty symbol set.
        for (const auto& [k, hall] : *data["halls"].members()) out[std::stoi(hall["id"].toString())];
        // Strip rows name their symbol by code, which the map turns into the number used in
        // texture names. A code absent from the symbol list would come out as 0, and the symbol
        // test would then look for a texture named s_0.
        for (const auto& row : *data["reels"].items())
            out[std::stoi(row["idGames"].toString())].insert(ids[row["codeSymbols"].asString()]);
        return out;
    }

    rt::Value manifest;
};

TEST_F(DemoContentTest, EveryStartPackAndMachinePackInstallsFromTheApplicationFolder) {
    auto& s = SourcesManager::getInstance();
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(ResourcesConfig::resourcesForLoading().empty());
    for (const auto& p : ResourcesConfig::resourcesForLoading()) {
        if (p.type != "pack") continue;
        EXPECT_TRUE(ready([&](auto cb) { return s.getPack(p.name, p.version, cb, p.loadLocally); })) << p.name;
        EXPECT_TRUE(s.isPackLoaded(p.name, p.version)) << p.name;
        // A successful load alone does not show where the pack came from. Zero requests for its
        // path on the test server does.
        EXPECT_EQ(hits(SourcesManager::packPath(p.name, p.version)), 0) << p.name << " went to the server";
    }
    for (const auto& [id, symbols] : machines()) {
        // The pack's version comes from the machine's configuration, so a machine in the game data
        // without a configuration has to stop the test here.
        const SlotConfig* cfg = SlotConfigRegistry::getConfigById(id);
        ASSERT_NE(cfg, nullptr) << "machine " << id;
        const std::string pack = "Slot" + std::to_string(id);
        EXPECT_TRUE(ready([&](auto cb) { return s.getPack(pack, cfg->packVersion, cb, true); })) << pack;
    }
}

TEST_F(DemoContentTest, EveryMachineHasItsFilesAndASymbolForEveryStripSymbol) {
    auto& s = SourcesManager::getInstance();
    for (const auto& [id, symbols] : machines()) {
        const SlotConfig* cfg = SlotConfigRegistry::getConfigById(id);
        ASSERT_NE(cfg, nullptr);
        for (const auto& f : cfg->binariesArray()) {
            // Only zip entries need the archive loader; the other binaries are requested as XML.
            SourceHandlerPtr h = f.type == SlotConfig::TYPE_ZIP
                                     ? ready([&](auto cb) { return s.getZip(f.path, cb, true); })
                                     : ready([&](auto cb) { return s.getXML(f.path, cb, true); });
            EXPECT_TRUE(h) << f.path;
        }
        for (const auto& f : cfg->imagesArray()) {
            auto holder = std::make_shared<rt::Sprite>();
            EXPECT_TRUE(ready([&](auto cb) { return s.getImage(holder, f.path, false, false, false, cb, true); }))
                << f.path;
        }
        auto sym = atlas("Slot" + std::to_string(id) + "/Symbols");
        ASSERT_TRUE(sym) << "machine " << id;
        for (int type : symbols) {
            // A strip symbol needs two textures, the second with an "s" appended. Type 12 needs
            // s_12 and s_12s, while type 997 has the fixed name s_s and so needs s_s and s_ss.
            std::string name = type == 997 ? "s_s" : "s_" + std::to_string(type);
            EXPECT_TRUE(sym->getTexture(name)) << "machine " << id << " lacks " << name;
            EXPECT_TRUE(sym->getTexture(name + "s")) << "machine " << id << " lacks the foggy " << name;
        }
    }
}

TEST_F(DemoContentTest, EveryRowOfTheAssetTableLoads) {
    auto& s = SourcesManager::getInstance();
    // The engine is declared at test scope, so it stays alive through the loads and conversions
    // below. Its options come from a lambda called on the spot.
    rt::Engine engine(run, [] {
        rt::Engine::Options e;
        e.width = 64;
        e.height = 64;
        return e;
    }());
    for (const auto* row : ApplicationAssetsConfig::rows()) {
        const std::string& path = row->path();
        // A path with a placeholder names no single file, and a path without a folder is passed
        // over too. The files of the machines are covered through their configurations in the test
        // above.
        if (path.find("{0}") != std::string::npos || path.find('/') == std::string::npos) continue;  // machine rows
        if (row->type() == "sound") {
            // The sound loader wants collection and code separately:
            // "sounds/music_sound/lobby_music.mp3" loses its first folder, the text up to the next
            // slash gives "music_sound", and the row supplies "lobby_music".
            const std::string rest = path.substr(std::string("sounds/").size());
            auto h =
                ready([&](auto cb) { return s.getSound(rest.substr(0, rest.find('/')), row->code(), "", cb, true); });
            auto asset = h ? std::dynamic_pointer_cast<SoundAsset>(h->assetLoader()) : nullptr;
            ASSERT_TRUE(asset && asset->sound()) << path;
            EXPECT_EQ(asset->sound()->format(), "mp3") << path;
            EXPECT_GT(asset->sound()->length(), 0) << path;
            EXPECT_LT(asset->sound()->length(), 5000) << path << " is not short";
        } else if (row->fileType() == "xml") {
            // Cutting the four characters of ".xml" gives the common path, and atlas() then loads
            // the picture as well. That is why the picture rows of the table have no branch of
            // their own.
            EXPECT_TRUE(atlas(path.substr(0, path.size() - 4))) << path;
        } else if (row->fileType() == "zip") {
            auto h = ready([&](auto cb) { return s.getZip(path, cb, true); });
            auto raw = h ? std::dynamic_pointer_cast<RawDataAsset>(h->assetLoader()) : nullptr;
            ASSERT_TRUE(raw && raw->data()) << path;
            SkeletalParser::parse(row->code(), *raw->data());
            // Parsing leaves conversions pending that finish only while the loop is pumped. The
            // skeleton is looked up after their count has dropped to zero, since asking earlier
            // could miss it.
            ASSERT_TRUE(pumpUntil(run, [] { return SkeletalParser::pendingConversions() == 0; }));
            EXPECT_TRUE(SkeletalParser::getSkeleton(row->code())) << path;
        }
    }
    // Every skeletal bundle of the set, the shared big win included.
    for (const auto& b : *manifest["skeletal"].items()) {
        // The manifest lists bundles without their extension, and gives the name under which the
        // skeleton is registered and looked up.
        auto h = ready([&](auto cb) { return s.getZip(b["path"].asString() + ".zip", cb, true); });
        auto raw = h ? std::dynamic_pointer_cast<RawDataAsset>(h->assetLoader()) : nullptr;
        ASSERT_TRUE(raw && raw->data()) << b["path"].asString();
        SkeletalParser::parse(b["name"].asString(), *raw->data());
        ASSERT_TRUE(pumpUntil(run, [] { return SkeletalParser::pendingConversions() == 0; }));
        EXPECT_TRUE(SkeletalParser::getSkeleton(b["name"].asString())) << b["path"].asString();
    }
    // And every atlas of the set, the card faces included.
    for (const auto& a : *manifest["atlases"].items()) EXPECT_TRUE(atlas(a.asString())) << a.asString();
}

TEST_F(DemoContentTest, TheGpuContainerCompositionsBuildEveryEntryFromTheirAtlas) {
    ASSERT_TRUE(manifest["compositions"].isArray());
    auto store = std::make_shared<rt::AssetManager>(1);
    // The containers reach their textures through this global link. The lambda refers to a local
    // of this test, so the link is reset at the end.
    GpuInputLinks::textureStore = [&] { return store; };
    for (const auto& c : *manifest["compositions"].items()) {
        const std::string path = c.asString();
        SCOPED_TRACE(path);
        // The atlas is registered under the last part of its path, the name compose() is given.
        // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is the
        // name.
        std::string name = path.substr(path.rfind('/') + 1);
        auto a = atlas(path);
        ASSERT_TRUE(a);
        store->addTextureAtlas(name, a);
        auto json = rt::Storage::readText(testsupport::contentDir() + "/sources/" + path + ".json");
        ASSERT_TRUE(json);
        rt::Value entries = rt::json::parse(*json).value;
        ASSERT_TRUE(entries.isArray());
        std::map<std::string, rt::DisplayObjectPtr> made;
        auto root = UIContainerGpu::compose({name}, entries, name, &made);
        // The map is keyed by entry name, so two entries sharing a name would make it smaller than
        // the list. The child count is compared separately because it does not depend on names.
        EXPECT_EQ(made.size(), entries.size());
        EXPECT_EQ(root->numChildren(), static_cast<int>(entries.size()));
        for (const auto& e : *entries.items()) {
            // Indexing with a name that was not built inserts a null pointer, which the next line
            // reports.
            auto o = made[e["name"].asString()];
            ASSERT_TRUE(o) << e["name"].asString();
            EXPECT_GT(o->width(), 0) << e["name"].asString();
        }
    }
    GpuInputLinks::reset();
}

TEST_F(DemoContentTest, TheSlotScreensLayoutFilesBuildWithTheElementsTheScreensLookUp) {
    ASSERT_TRUE(manifest["layouts"].isArray());
    // The layout builder's texture store is a global, so the previous one is kept and put back at
    // the end of the test. Here the atlases go in under their full path, not under its last part
    // as in the composition test.
    auto saved = FrameworkGpu::assetManager;
    auto store = std::make_shared<rt::AssetManager>(1);
    FrameworkGpu::assetManager = store;
    for (const char* path :
         {"Slot1/Slot", "ControlsPanel/ControlsPanel", "Statusbar/Statusbar", "Tournament/Tournament"}) {
        auto a = atlas(path);
        ASSERT_TRUE(a) << path;
        store->addTextureAtlas(path, a);
    }
    // These are the elements looked up per layout. A bar separates nesting levels, so
    // "normalMode|betLblCont|betLbl" is betLbl inside betLblCont inside normalMode.
    const std::map<std::string, std::vector<std::string>> wanted = {
        {"statusbar",
         {"statusPanelBg", "buy|label", "lobbyBtn", "userMoney", "userLevel", "progress", "moneyBoxBtn",
          "levelup|coins", "credits_counter", "lvl_counter"}},
        {"controls_panel",
         {"normalMode|spinBtn", "normalMode|stopBtn", "normalMode|incBetBtn", "normalMode|decBetBtn",
          "normalMode|betLblCont|staticTf", "normalMode|betLblCont|betLbl", "normalMode|winLblCont|staticTf",
          "normalMode|winLblCont|winLbl", "normalMode|autostopBtn", "normalMode|autoCounter", "normalMode|gambleBtn",
          "normalMode|maxbetBtnIdle", "normalMode|creditsBtnIdle"}},
        {"tournament",
         {"title", "normal|prize1|prize", "normal|prize3|bet", "normal|info1|top", "normal|info2|userTop",
          "normal|info3|winToRank", "normal|info3|vip", "normal|ava3", "normal|timer", "win|pos", "win|ava",
          "win|timer", "connect|desc1", "notEnabled"}},
    };
    std::set<std::string> names;
    for (const auto& v : *manifest["layouts"].items()) {
        const std::string name = v.asString();
        names.insert(name);
        SCOPED_TRACE(name);
        auto text = rt::Storage::readText(testsupport::contentDir() + "/layouts/" + name + ".json");
        ASSERT_TRUE(text);
        auto built = UIContainerSB::buildLayout(*text, false, name + "_json");
        ASSERT_TRUE(built.root) << built.message();
        std::vector<std::string> paths;
        // Finding the prefix at position 0 means the name starts with "slot3", and such layouts
        // share one list of paths. Any other name must have an entry in the table above: at()
        // throws for a missing key, so a new layout in the manifest fails the test until its
        // elements are listed.
        if (name.rfind("slot3", 0) == 0)
            paths = {"root|mainBackground",
                     "root|GameField|ReelsContainer|reel5|back",
                     "root|GameField|reel1|slotContainer_5",
                     "root|light",
                     "root|glass",
                     "root|WinLines|winLinesContainer|winLine5"};
        else
            paths = wanted.at(name);
        for (const auto& p : paths) EXPECT_TRUE(UIContainerSB::findElement(built.root, p)) << p;
    }
    // The names collected from the manifest must include the layout chosen for these machine ids,
    // otherwise such a machine would ask for a file that the set does not list.
    for (int id : {1, 2, 4, 5, 6}) EXPECT_TRUE(names.count(FieldView::layoutFor(id))) << id;
    FrameworkGpu::assetManager = saved;
}

TEST_F(DemoContentTest, ArtworkLibrariesCarryTheSymbolsTheProductLooksUp) {
    auto& s = SourcesManager::getInstance();
    std::map<std::string, rt::library::ArtworkLibraryPtr> libs;
    for (const auto& name : *manifest["libraries"].items()) {
        auto h = ready([&](auto cb) { return s.getMovie(name.asString(), {}, cb, true); });
        auto movie = h ? std::dynamic_pointer_cast<MovieAsset>(h->assetLoader()) : nullptr;
        ASSERT_TRUE(movie && movie->library()) << name.asString();
        libs[name.asString()] = movie->library();
    }
    // The symbols the resource configuration registers from artwork.
    for (const auto& cls : ResourcesConfig::registeredClasses()) {
        // Only classes marked as symbols are expected in an artwork library; the others are passed
        // over.
        if (!cls.symbol) continue;
        // The part of the class name before the first underscore is the library:
        // Dialogs_CloseButton belongs to "Dialogs". A symbol whose prefix has no loaded library
        // stops the test at the next line.
        const std::string lib = cls.qualifiedName.substr(0, cls.qualifiedName.find('_'));
        ASSERT_TRUE(libs.count(lib)) << "no library " << lib << " for " << cls.qualifiedName;
        EXPECT_TRUE(libs[lib]->getDefinition(cls.qualifiedName)) << cls.qualifiedName;
    }
    for (const char* generic : {"Dialogs_DialogFrame", "Dialogs_CloseButton", "Dialogs_ModalBackdrop"})
        EXPECT_TRUE(libs["Dialogs"]->getDefinition(generic)) << generic;
    EXPECT_TRUE(libs["Messages"]->getDefinition("Messages_dialog_Message"));
    // A picture loaded into the photo frame takes the frame's own size, however the frame is scaled.
    auto frame = libs["Dialogs"]->getDefinition("Dialogs_PhotoHolderSprite");
    ASSERT_TRUE(frame);
    auto photo = std::dynamic_pointer_cast<rt::vector::Container>(frame->create().object);
    ASSERT_TRUE(photo);
    auto stretcher = photo->getChildByName("stretcher");
    ASSERT_TRUE(stretcher);
    photo->setScale(1.5);
    // The container's width includes its own scale, while the child's width is measured inside the
    // container. A frame 150 wide at scale 1.5 must therefore hold a stretcher 100 wide, and the
    // division takes the scale out again.
    EXPECT_DOUBLE_EQ(stretcher->width(), photo->width() / 1.5);
}

// The program registers no popup library at start: a popup fetches its own
// movie from the application folder, which must hold its class; the message
// box, built at once, fetches it when made and is built when it arrives.
TEST_F(DemoContentTest, EveryPopupFindsItsClassInTheMovieItFetches) {
    std::vector<std::shared_ptr<PopupDisplayList>> popups;
    // The pointer argument serves only to deduce T and is never dereferenced, so callers pass a
    // null pointer of the wanted type. The popup is registered with the manager before its
    // instance is taken.
    auto add = [&]<class T>(T*) {
        PopupManager::addPopup<T>();
        popups.push_back(UIContainer::getInstance<T>());
    };
    // The product's variants, as the program makes them.
    Settings::setSetting("PNAME", "tandrimo");
    ProductVariants::install(DoubleReloadDialog::QUALIFIED_NAME);
    add((DoubleReloadDialog*)nullptr);
    ASSERT_TRUE(std::dynamic_pointer_cast<DoubleReloadDialogTandrimo>(popups[0]));
    add((ReconnectDialog*)nullptr);
    add((GameRequestTimeoutDialog*)nullptr);
    add((SpinTestDialog*)nullptr);
    add((SpinResultTestDialog*)nullptr);
    add((WelcomeDialog*)nullptr);
    add((NewGameUnlockedDialog*)nullptr);
    add((DownloadSlotDialog*)nullptr);
    // The lobby's connect invitation, gift center, support channel and language chooser, with the rows they fetch.
    popups.push_back(UIContainer::getInstance<BeSocial>());  // not one of the queue's
    add((GiftCenterDialogTandrimo*)nullptr);
    add((SupportDialogTandrimo*)nullptr);
    add((ChooseLanguageDialog*)nullptr);
    auto& s = SourcesManager::getInstance();
    for (const auto& p : popups) {
        ASSERT_TRUE(p);
        // The popup itself says where its movie lies and which classes it takes from it. Besides
        // its main class, the movie must hold the symbols in sourceClasses, which its rows are
        // made from.
        std::string movie = p->rootFolder + "/" + p->movieName;
        auto h = ready([&](auto cb) { return s.getMovie(movie, {}, cb, true); });
        auto asset = h ? std::dynamic_pointer_cast<MovieAsset>(h->assetLoader()) : nullptr;
        ASSERT_TRUE(asset && asset->library()) << movie;
        EXPECT_TRUE(asset->library()->getDefinition(p->classReference)) << movie << " lacks " << p->classReference;
        for (const auto& symbol : p->sourceClasses)
            EXPECT_TRUE(asset->library()->getDefinition(symbol)) << movie << " lacks " << symbol;
    }

    // As in the program: popups' movies come from the application folder, and a
    // loaded movie's classes join the library classes.
    Settings::OFFLINE_BEHAVIOR = true;
    testsupport::frameworkLinks();
    // The wiring and the product variant are in place before the first getInstance(), so that the
    // box is made as the product's own class.
    SystemDialogsWiring::message();
    ProductVariants::install(Message::QUALIFIED_NAME);
    auto box = Message::getInstance();
    ASSERT_TRUE(std::dynamic_pointer_cast<MessageTandrimo>(box));
    // The movie is requested when the box is made but arrives only while the loop runs, so the
    // artwork is still absent here. Up to 5000 is then allowed for it to appear.
    EXPECT_FALSE(box->MC.list) << "no artwork yet";
    pumpUntil(
        run, [&] { return box->MC.list != nullptr; }, 5000);
    EXPECT_TRUE(box->MC.list) << box->movieName << " did not build the message box";
}

// The texts of the built screens in each language, with the font that language is drawn in.
std::vector<std::pair<std::string, std::string>> screenTexts(std::vector<std::string>* misses) {
    // The token list is read from the source tree and not from the content set, grouped by screen
    // so that a miss can name the screen it belongs to.
    rt::Value list = readJson(testsupport::sourceDir() + "/tools/democontent/screen_tokens.json");
    std::vector<std::pair<std::string, std::string>> out;
    Locale::setGameTokens(BuiltinGameData::gameTokens());
    for (const auto& lang : Locale::LOCALES) {
        // The lookup uses the current language setting, so it is changed before that language's
        // tokens are read. After the call the setting stays at the last language of the list.
        Settings::setSetting("LANGUAGE", lang);
        for (const auto& [screen, tokens] : *list["screens"].members())
            for (const auto& t : *tokens.items()) {
                std::string text = Locale::T(t.asString());
                // A token without a text comes back either empty or as its own name between
                // question marks: X gives ?X?. Both are recorded as misses and kept out of the
                // returned texts, so the font test does not try to draw them.
                if (text.empty() || text == "?" + t.asString() + "?")
                    misses->push_back(screen + ": " + t.asString() + " in " + lang);
                else
                    out.emplace_back(lang, text);
            }
    }
    return out;
}

TEST_F(DemoContentTest, EveryTokenOfTheBuiltScreensHasATextInEveryLanguage) {
    std::vector<std::string> misses;
    auto texts = screenTexts(&misses);
    // Without any texts there would be no misses either, and the test would pass on an empty token
    // list.
    EXPECT_FALSE(texts.empty());
    // Misses are gathered first and reported one by one, so a single run shows the whole list.
    for (const auto& m : misses) ADD_FAILURE() << "no text for " << m;
}

TEST_F(DemoContentTest, FontsLoadUnderEveryNameAndDrawTheScreensTexts) {
    // The set holds the face of every name the program registers, under that name.
    std::map<std::string, std::string> fileOf;
    for (const auto& face : *manifest["fonts"]["ttf"].items())
        for (const auto& alias : *face["aliases"].items()) fileOf[alias.asString()] = face["file"].asString();
    std::vector<FontAssets::DesignFont> program(std::begin(FontAssets::DESIGN_FONTS),
                                                std::end(FontAssets::DESIGN_FONTS));
    // This font is declared in a class of its own, outside the table, and is added so that it goes
    // through the same check.
    program.push_back({Font_BigNoodleTitling::ALIAS, Font_BigNoodleTitling::FACE_FILE});
    for (const auto& d : program) {
        // An alias absent from the manifest gives an empty string here, which cannot equal a path
        // starting with "fonts/", so the comparison also catches missing names.
        EXPECT_EQ(fileOf[d.name], std::string("fonts/") + d.file) << d.name;
        EXPECT_TRUE(rt::Storage::exists(testsupport::contentDir() + "/fonts/" + d.file)) << d.file;
    }
    for (const auto& face : *manifest["fonts"]["ttf"].items()) {
        const std::string file = testsupport::contentDir() + "/" + face["file"].asString();
        FontManager::FontClass cls;
        // The font class holds a function that delivers the bytes, and the path is captured by
        // value because the function may be kept after this loop step ends. An unreadable file
        // gives empty bytes, leaving it to the registration check to fail.
        cls.ttf = [file] { return rt::Storage::readFile(file).value_or(rt::Bytes()); };
        for (const auto& alias : *face["aliases"].items()) {
            ASSERT_TRUE(FontManager::registerApplicationFont(cls, alias.asString())) << alias.asString();
            EXPECT_TRUE(FontManager::isFontRegistered(alias.asString()));
        }
    }
    // The misses are not examined here; the token test above reports them.
    std::vector<std::string> misses;
    const auto texts = screenTexts(&misses);
    auto drawsAll = [&](const std::string& name) {
        // Two yes-or-no answers are compared: the text is Japanese, and the font is JapaneseSans.
        // Only when they agree is the text checked, so JapaneseSans has to draw the "jp" texts
        // alone and the other fonts the texts of the remaining languages.
        for (const auto& [lang, t] : texts)
            if ((lang == "jp") == (name == "JapaneseSans")) {
                EXPECT_TRUE(FontManager::fontHasGlyphs(name, t)) << name << " cannot draw " << t;
            }
    };
    for (const char* name : {"BigNoodleTitlingCyr", "HelveticaNeueCyr", "a_FuturaRound Bold", "JapaneseSans"})
        drawsAll(name);

    // The bitmap font of the GPU tree then takes the display font's name.
    auto& s = SourcesManager::getInstance();
    for (const auto& b : *manifest["fonts"]["bitmap"].items()) {
        std::string fnt = text(ready([&](auto cb) { return s.getFNT(b["fnt"].asString(), cb, true); }));
        auto holder = std::make_shared<rt::Sprite>();
        ASSERT_TRUE(
            ready([&](auto cb) { return s.getImage(holder, b["page"].asString(), false, false, false, cb, true); }));
        auto image = std::dynamic_pointer_cast<rt::Image>(holder->getChildAt(0));
        std::string error;
        auto font = rt::BitmapFont::parse(fnt, image->texture(), error);
        ASSERT_TRUE(font) << error;
        FontManager::FontClass cls;
        cls.bitmap = font;
        // Registration under a name already in use must replace the earlier font. The type check
        // shows that the bitmap font now answers to it, and the texts are then tested again
        // against its own glyphs.
        ASSERT_TRUE(FontManager::registerApplicationFont(cls, b["name"].asString()));
        EXPECT_EQ(FontManager::getFontType(b["name"].asString()), "bitmap");
        drawsAll(b["name"].asString());
    }
}

TEST_F(DemoContentTest, OnlineTheSamePacksComeOverHttpAndAreCached) {
    // The content folder is served by the test server under /content, and requests are counted per
    // path. The counts are what separates a download from a read out of the cache.
    testserver::ContentServer content(server, testsupport::contentDir(), "/content");
    auto& s = SourcesManager::getInstance();
    for (const auto& p : ResourcesConfig::resourcesForLoading()) {
        // The last argument turns the local folder off, so the pack has to come from the server,
        // and the count of exactly 1 rules out both a local read and a second download.
        EXPECT_TRUE(ready([&](auto cb) { return s.getPack(p.name, p.version, cb, false); })) << p.name;
        EXPECT_EQ(content.hits(SourcesManager::packPath(p.name, p.version)), 1) << p.name;
    }
    // The next run finds them installed and reads their sources from the cache.
    restart();
    rt::Storage::setInstallDir(testsupport::contentDir());
    auto& again = SourcesManager::getInstance();
    for (const auto& p : ResourcesConfig::resourcesForLoading())
        EXPECT_EQ(again.getPack(p.name, p.version), nullptr) << p.name << " is fetched again";
    // The atlas is asked for with the local flag off, so it would be allowed to go to the server.
    // That it loads while both files show zero requests means the installed pack supplied them.
    EXPECT_TRUE(atlas("Lobby/Lobby", false));
    EXPECT_EQ(content.hits("sources/Lobby/Lobby.xml"), 0);
    EXPECT_EQ(content.hits("sources/Lobby/Lobby.png"), 0);
}

TEST(CardFacesTest, UsesAreInlinedWithTheirPlacement) {
    const std::string svg =
        R"x(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink">)x"
        R"x(<defs><path id="pip" d="M0,0L1,1"/></defs>)x"
        R"x(<g id="card"><use xlink:href="#pip" x="3" y="4" transform="scale(2)"/><use xlink:href="#missing"/></g></svg>)x";
    // The copy of the path loses its id, so inlining a definition several times does not repeat
    // the id. The reference to #missing has no target and must vanish as well, since no use
    // element may remain.
    const std::string out = democontent::CardFaces::inlineUses(svg);
    EXPECT_EQ(out.find("<use"), std::string::npos) << out;
    // The x and y of the use element become a translate placed after its own transform, so the
    // shift is scaled too: the point 0,0 moves to 3,4 and then lands at 6,8. The opposite order
    // would put it at 3,4.
    EXPECT_NE(out.find(R"x(<g transform="scale(2) translate(3.000000,4.000000)"><path d="M0,0L1,1"/></g>)x"),
              std::string::npos)
        << out;
}

}  // namespace
