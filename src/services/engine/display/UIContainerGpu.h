#pragma once
// The base of the GPU containers that are not built from a layout file: the
// look is composed in code from texture atlases by a list of entries (images,
// four-state buttons, text fields), or, in EmptyUIContainerGpu, left empty for
// the users to fill the scene element themselves. One instance per class in
// the map the vector dialogs share; a class needs a row of the placement
// table under its short name, else it cannot be constructed.
//
// A composition entry is an object: "type" ("image", "button", "textField"),
// "name", optional "atlas" (one of atlases(); the instance name by default),
// "x", "y", "width", "height", "rotation", "proportional" (present: fitted
// into width x height with the aspect kept and centred in that box at the
// root's origin), and for text fields "fontSize", "color", "text".

#include <map>
#include <string>
#include <vector>

#include "engine/display/UIContainer.h"
#include "rt/core/Value.h"
#include "rt/scene/Sprite.h"

class UIContainerGpu : public UIContainer {
public:
    static constexpr const char* TEXT_FONT = "a_FuturaRound Bold";
    // The mouse manager's default listeners of a close button (the click
    // sound); installed by the application, none by default.
    static inline std::function<void(const rt::DisplayObjectPtr& button)> addDefaultMouseListeners;
    static void reset();

    UIContainerGpu(bool flag, std::string qualifiedName, bool hideAfterConstruction = true,
                   bool putOnStageForConstruction = false, bool modal = false);

    // After a composed build: the object made for each entry, by its name.
    std::map<std::string, rt::DisplayObjectPtr> parts;

    virtual std::vector<std::string> atlases() const { return {INSTANCE_NAME}; }
    virtual rt::Value composition() const { return rt::Value::array(); }

    virtual void initialize();
    virtual void startInitialize();
    void enable(bool value = true) override;
    void show(bool fromPopupManager = false) override;
    void hide(bool fromPopupManager = false) override;
    virtual void onHide(bool fromPopupManager = false);
    virtual void initMC(const rt::SpritePtr& root, const rt::SpritePtr& container = nullptr);
    // A null root does nothing.
    virtual void initializeAsync(const rt::SpritePtr& root, const rt::SpritePtr& container = nullptr);
    // The hook at the end of every build.
    virtual void initialized() {}

    // The composed root of a list of entries over the atlases named (missing ones logged and left out).
    static rt::SpritePtr compose(const std::vector<std::string>& atlases, const rt::Value& entries,
                                 const std::string& defaultAtlas,
                                 std::map<std::string, rt::DisplayObjectPtr>* made = nullptr);

protected:
    // The construction's last steps, once the class's own overrides answer.
    void constructed() override;

private:
    void wireCloseButtons(rt::Sprite& root);

    Staging staging_;
};
