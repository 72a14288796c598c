#pragma once
// The platform's text entry laid over the vector stage at a viewport: SDL2's
// text input (composition, the soft keyboard where there is one) feeds it
// while it has the focus. It tells "focusIn", "softKeyboardActivating",
// "softKeyboardActivate" when it gets the focus, "focusOut" and
// "softKeyboardDeactivate" when it loses it, "change" on every edit.

#include <optional>
#include <string>

#include "rt/event/EventDispatcher.h"
#include "rt/vector/TextField.h"

namespace rt::vector {
class Stage;
}

namespace rt::textinput {

class NativeTextInput : public EventDispatcher {
public:
    static constexpr const char* SOFT_KEYBOARD_ACTIVATE = "softKeyboardActivate";
    static constexpr const char* SOFT_KEYBOARD_ACTIVATING = "softKeyboardActivating";
    static constexpr const char* SOFT_KEYBOARD_DEACTIVATE = "softKeyboardDeactivate";
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";

    explicit NativeTextInput(bool multiline = false);
    ~NativeTextInput() override;

    const std::string& text() const { return field_->text(); }
    void setText(const std::string& t) { field_->setText(t); }
    bool multiline() const { return field_->multiline(); }
    bool displayAsPassword() const { return field_->displayAsPassword(); }
    void setDisplayAsPassword(bool on) { field_->setDisplayAsPassword(on); }
    bool autoCorrect() const { return autoCorrect_; }
    void setAutoCorrect(bool on) { autoCorrect_ = on; }
    // Handed to the platform as they stand ("done", "go", ...; "email", "number", ...).
    const std::string& returnKeyLabel() const { return returnKeyLabel_; }
    void setReturnKeyLabel(std::string l) { returnKeyLabel_ = std::move(l); }
    const std::string& softKeyboardType() const { return keyboardType_; }
    void setSoftKeyboardType(std::string t) { keyboardType_ = std::move(t); }
    double fontSize() const { return field_->defaultTextFormat().size.value_or(12); }
    void setFontSize(double px);
    void setMaxChars(int n) { field_->setMaxChars(n); }
    void setRestrict(std::optional<std::string> r) { field_->setRestrict(std::move(r)); }

    // Stage coordinates.
    const Rect& viewPort() const { return viewPort_; }
    void setViewPort(const Rect& r);
    bool visible() const { return field_->visible(); }
    void setVisible(bool v) { field_->setVisible(v); }
    // Null takes it off the stage.
    vector::Stage* stage() const { return stage_; }
    void setStage(vector::Stage* stage);

    void assignFocus();
    bool hasFocus() const;
    void selectRange(int anchor, int active) { field_->setSelection(anchor, active); }
    int selectionAnchorIndex() const { return field_->selectionBeginIndex(); }
    int selectionActiveIndex() const { return field_->selectionEndIndex(); }
    void dispose();

    // The field that draws it and takes the typing (tests).
    vector::TextField& field() { return *field_; }

private:
    void placeTextArea();

    vector::TextFieldPtr field_;
    vector::Stage* stage_ = nullptr;
    Rect viewPort_;
    bool autoCorrect_ = false;
    std::string returnKeyLabel_ = "default", keyboardType_ = "default";
};

}  // namespace rt::textinput
