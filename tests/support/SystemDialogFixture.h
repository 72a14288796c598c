#pragma once
// The system dialogs on both scene roots: the popup fixture with the demo
// content's "Messages" and "Popup" artwork libraries registered (as the
// application's own libraries are), its fonts, the built-in tokens and
// describes, a ready application and a player with experience points.

#include <memory>
#include <string>
#include <vector>

#include "FontAssets.h"
#include "engine/classes/Locale.h"
#include "engine/user/User.h"
#include "model/generated/BuiltinGameData.h"
#include "rt/library/ArtworkLibrary.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/TextField.h"
#include "support/DemoLibrary.h"
#include "support/PopupFixture.h"
#include "support/SourceTree.h"

class SystemDialogFixture : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        Settings::setSetting("PNAME", "tandrimo");  // the product variants take their bases' place
        FontAssets::init();
        Settings::GAME_TOKENS = BuiltinGameData::gameTokens();
        Settings::GAME_DESCRIBES_FOR_LOCALIZATION = BuiltinGameData::describes();
        Locale::init();
        for (const char* name : {"Messages", "Popup"}) {
            auto lib = testsupport::registerDemoLibrary(name);
            ASSERT_TRUE(lib->ok()) << name << ": " << lib->error();
            libraries.push_back(lib);
        }
        Framework::applicationIsReady = true;
        Framework::user().setRating(100);
    }

    static void click(const rt::vector::DisplayObjectPtr& o) {
        ASSERT_TRUE(o);
        rt::Event e(rt::vector::MouseEvent::CLICK);
        o->dispatchEvent(e);
    }
    static std::string textOf(const rt::vector::DisplayObjectPtr& o) {
        auto t = std::dynamic_pointer_cast<rt::vector::TextField>(o);
        return t ? t->text() : "<no text field>";
    }
    // Visible itself and through every parent up to the stage.
    static bool seen(const rt::vector::DisplayObjectPtr& o) {
        if (!o) return false;
        for (const rt::vector::DisplayObject* at = o.get(); at; at = at->parent())
            if (!at->visible()) return false;
        return true;
    }

    std::vector<rt::library::ArtworkLibraryPtr> libraries;
};
