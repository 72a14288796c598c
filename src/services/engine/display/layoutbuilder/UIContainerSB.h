#pragma once
// The base of the GPU dialogs whose look is a layout file (docs/layout-format.md).
// On top of UIContainer it builds the content from the landscape or portrait
// layout, styles text fields by name, localizes the tree by the dialog's short
// class name, plays the show and hide sounds (on "sounds_sound", only once the
// application is ready), fades when asked and finds elements by "|" path.
// A dialog that is not persistent builds its content on every show and
// disposes it on every hide. One hide raises "FwEventType::DIALOG_HIDE_EVENT"
// twice (the popup queue answers the first at once) and runs the pending
// callback of its data once.
//
// A layout that cannot be built shows nothing: the error (with the file and
// the path inside it) is logged and the show ends as a hide would, with one
// hide event and the callback.
//
// The statics are the steps the layout panels (UISpriteSB) share.

#include <map>
#include <string>
#include <vector>

#include "engine/display/UIContainer.h"
#include "rt/layout/LayoutBuilder.h"
#include "rt/scene/Button.h"
#include "rt/scene/Sprite.h"
#include "rt/text/TextField.h"

class UIContainerSB : public UIContainer {
public:
    static constexpr uint32_t STYLED_TEXT_COLOR = 0xFFECFE;
    static constexpr double FADE_SECONDS = 0.5;

    // The layout dialogs' own instance map.
    static std::map<std::string, Ptr>& instances();
    template <class T>
    static std::shared_ptr<T> getInstance() {
        return getInstanceIn<T>(instances());
    }

    UIContainerSB(bool flag, std::string qualifiedName, bool hideAfterConstruction = true,
                  bool putOnStageForConstruction = false, bool modal = false);
    ~UIContainerSB() override;

    bool isShow = false;

    // The layout file's text; "" builds nothing.
    virtual std::string dialogLayoutSB() const { return ""; }
    virtual std::string dialogLayoutSBvertical() const { return ""; }
    // The file's name in errors.
    virtual std::string layoutFileName() const { return INSTANCE_NAME + "_json"; }
    virtual bool isShowAnimation() const { return false; }
    virtual std::string dialogShowSoundName() const { return soundShow.empty() ? SOUND_SHOW : soundShow; }
    virtual std::string dialogCloseSoundName() const { return soundHide.empty() ? SOUND_HIDE : soundHide; }
    // Nothing reads it.
    virtual bool textFieldAutoSize() const { return true; }
    // Nothing routes the backdrop's touches here.
    virtual void onModalTouch() {}
    // Lists a dialog may fill with its controls; the base leaves them empty.
    const std::vector<rt::ButtonPtr>& buttonsArray() const { return buttons_; }
    const std::vector<rt::TextFieldPtr>& textFieldsArray() const { return textFields_; }
    const std::vector<rt::DisplayObjectPtr>& textInputsArray() const { return textInputs_; }
    // The button of that name in buttonsArray, else null.
    rt::ButtonPtr getButtonByName(const std::string& name) const;

    // Builds the content; false (logged) when the layout cannot be built.
    virtual bool initialize();
    virtual void destroy();
    virtual void initMC(const rt::SpritePtr& root);
    virtual void addEventListeners() {}
    virtual void removeEventListeners() {}
    virtual void beforeOrientationChange();
    virtual void afterOrientation() {}
    virtual void onHide(bool fromPopupManager);
    virtual void onShowCompleted() {}
    virtual void onHideCompleted();
    virtual void showAnimDialog();
    virtual void hideAnimDialog();
    void show(bool fromPopupManager = false) override;
    void hide(bool fromPopupManager = false) override;

    rt::DisplayObjectPtr getDialogElement(const std::string& path, const rt::DisplayObjectPtr& root = nullptr) const;
    bool builtInLandscape() const { return builtInLandscape_; }
    const std::string& buildError() const { return buildError_; }

    // Parses and builds a layout text with the shared builder; the result holds the error when it fails.
    static rt::layout::LayoutBuilder::Result buildLayout(const std::string& layout, bool trimLeadingSpace,
                                                         const std::string& fileName);
    // Every text field of the tree, depth first in child order, through updateTextField.
    static void parse(rt::Sprite& container);
    // "name|style.more": named "name", the style's filter, the styled colour.
    static void updateTextField(rt::TextField& field);
    // Child by child along the "|"-separated names; null when a step is missing.
    // A text field found is styled once more.
    static rt::DisplayObjectPtr findElement(const rt::DisplayObjectPtr& root, const std::string& path);

    // An endless pulse of the object's scale, t seconds a beat, on the engine's clock.
    static void animationButton(const rt::DisplayObjectPtr& object, double t);

    // The row a layout dialog takes: in portrait its name + "Vertical" when the
    // table has one, else its name; null when there is neither.
    static UIParametersPtr pickRecord(const std::map<std::string, UIParametersPtr>& table,
                                      const std::string& instanceName, bool landscape);

    static void reset();

protected:
    std::vector<rt::ButtonPtr> buttons_;
    std::vector<rt::TextFieldPtr> textFields_;
    std::vector<rt::DisplayObjectPtr> textInputs_;

    // The construction's last steps, once the dialog's own overrides answer.
    void constructed() override;
    // The record: the dialog's own, else the table's row (or its "Vertical" row in portrait), else defaults.
    void chooseParameters();

private:
    void teardownContent();
    void abandonShow();
    void onOrientationChanged();
    void playSound(const std::string& name) const;

    Staging staging_;
    bool builtInLandscape_ = true;
    bool hidingFromPopupManager_ = false;
    std::string buildError_;
    EventToken beforeOrientation_, afterOrientation_;
};
