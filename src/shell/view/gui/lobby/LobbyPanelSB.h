#pragma once
// The base of the lobby's panels built from a built-in layout file (the status
// bar, the buttons panel): one panel serves the run, made on the first
// getInstance, shifted up by the scene's offset and given its tree; a panel
// whose layout could not be built (its atlases not staged yet) is not kept,
// so the next call builds again. The panel's buttons are heard through their
// touch behaviours while the panel lives.
//
// Panel names LAYOUT_FILE and LAYOUT_NAME, a constructor from the layout's
// text, setUp() (run once the tree stands) and detach() (idempotent; it calls
// dropTouches()), and befriends this base.

#include <memory>
#include <string>
#include <vector>

#include "engine/debug/Debug.h"
#include "engine/display/layoutbuilder/UISpriteSB.h"
#include "engine/display/sb/SBButton.h"
#include "engine/display/scene/SceneGpu.h"
#include "model/generated/BuiltinFiles.h"

template <class Panel>
class LobbyPanelSB : public UISpriteSB {
public:
    static std::shared_ptr<Panel> getInstance() {
        if (slot()) return slot();
        auto text = builtinFile(Panel::LAYOUT_FILE);
        auto made = std::make_shared<Panel>(text ? std::string(*text) : std::string());
        made->setY(made->y() - SceneGpu::offsetY() / SceneGpu::scaleFactor());
        if (!made->MC) return made;  // the layout's error is logged; the panel stays empty
        made->addChild(made->MC);
        made->setUp();
        slot() = made;
        return made;
    }
    static bool exists() { return slot() != nullptr; }
    static void reset() {
        if (slot()) slot()->dispose();
        slot().reset();
    }

    // Ends the listening and drops the buttons, then disposes the tree.
    void dispose() override {
        static_cast<Panel*>(this)->detach();
        UISpriteSB::dispose();
    }

protected:
    using UISpriteSB::UISpriteSB;

    std::weak_ptr<Panel> weakSelf() { return std::static_pointer_cast<Panel>(shared_from_this()); }

    // Runs the handler on the button's clicks while the panel lives; a missing button is logged.
    void listen(const rt::DisplayObjectPtr& button, void (Panel::*handler)()) {
        if (!button) {
            Debug::error(name() + " - a button of " + std::string(Panel::LAYOUT_NAME) + " is missing");
            return;
        }
        auto touch = SBButton::attach(button);
        touches_.push_back(touch);
        touch->addEventListener(
            SBButton::CLICK,
            [weak = weakSelf(), handler](rt::Event&) {
                if (auto self = weak.lock()) ((*self).*handler)();
            },
            this);
    }

    void dropTouches() {
        for (const auto& touch : touches_) touch->removeListenersOf(this);
        touches_.clear();
    }

private:
    static std::shared_ptr<Panel>& slot() {
        static std::shared_ptr<Panel> s;
        return s;
    }

    // The buttons' touch behaviours, whose clicks the handlers hear.
    std::vector<std::shared_ptr<SBButton>> touches_;
};
