#pragma once
// An input field of an artwork look typed into with the device's soft
// keyboard: the platform's native text input is laid over a donor text field,
// whose text at wrapping becomes the prompt shown while the field is empty.
// It stands in for a text field (text, formats, visibility) without being put
// on the display list; the localization fills and styles it like one and
// leaves it alone once destroyed (defaultTextFormat then reads empty).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "rt/core/Runtime.h"
#include "rt/textinput/NativeTextInput.h"
#include "rt/vector/TextField.h"

class SoftboardTextfield {
public:
    static constexpr const char* RETURN_KEY_LABEL_GO = "go";
    static constexpr const char* RETURN_KEY_LABEL_NEXT = "next";
    static constexpr const char* RETURN_KEY_LABEL_DONE = "done";
    static constexpr const char* RETURN_KEY_LABEL_SEARCH = "search";
    static constexpr const char* RETURN_KEY_LABEL_DEFAULT = "default";
    static constexpr const char* SOFT_KEYBOARD_TYPE_URL = "url";
    static constexpr const char* SOFT_KEYBOARD_TYPE_EMAIL = "email";
    static constexpr const char* SOFT_KEYBOARD_TYPE_NUMBER = "number";
    static constexpr const char* SOFT_KEYBOARD_TYPE_DEFAULT = "default";
    static constexpr const char* SOFT_KEYBOARD_TYPE_CONTACT = "contact";
    static constexpr const char* SOFT_KEYBOARD_TYPE_PUNCTUATION = "punctuation";
    // The delay before the native input takes the focus and before the after-close call.
    static constexpr double DELAY_MS = 300;

    explicit SoftboardTextfield(rt::vector::TextFieldPtr donor, const std::string& softKeyboardType = "default",
                                const std::string& returnKeyLabel = "default", bool multiline = true);
    ~SoftboardTextfield();
    SoftboardTextfield(const SoftboardTextfield&) = delete;
    SoftboardTextfield& operator=(const SoftboardTextfield&) = delete;

    std::string text() const;
    void setText(const std::string& t);
    void setSelection(int begin, int end);
    bool visible() const;
    void setVisible(bool on);
    void setTextFormat(const rt::vector::TextFormat& format, int beginIndex = -1, int endIndex = -1);
    // Empty once destroyed.
    std::optional<rt::vector::TextFormat> defaultTextFormat() const;
    void setDefaultTextFormat(const rt::vector::TextFormat& format);
    unsigned minSize() const { return minSize_; }
    void setMinSize(unsigned px);
    SoftboardTextfield& enableEnterToClosing();
    void afterCloseFunction(std::function<void()> fn) { afterClose_ = std::move(fn); }
    // Hides the donor and focuses the native input at once. Called from a
    // listener, it first drops the listeners this field owns on the event's target.
    void setManualFocus(rt::Event* event = nullptr);
    void destroy();

    bool destroyed() const { return !donor_; }
    const std::string& prompt() const { return prompt_; }
    // The native input (tests script it); null once destroyed.
    rt::textinput::NativeTextInput* nativeInput() const { return native_.get(); }
    const rt::vector::TextFieldPtr& donor() const { return donor_; }

private:
    void takeFontSize(const rt::vector::TextFormat& format);
    void applyFontSize();
    void attach();
    void detach();
    void onDonorFocus();
    void onNativeFocusOut();
    void onKeyboardActivate();
    void onKeyboardDeactivate();
    void onChange();
    void clearStageFocus();
    void after(double ms, std::function<void()> fn, rt::TimerId& slot);
    void cancelTimers();

    rt::vector::TextFieldPtr donor_;
    rt::vector::Container* viewport_ = nullptr;
    std::unique_ptr<rt::textinput::NativeTextInput> native_;
    std::string prompt_;
    std::optional<unsigned> baseSize_;
    double factor_ = 1;
    unsigned minSize_ = 22;
    std::function<void()> afterClose_;
    bool listensForRemoval_ = false, listensForChange_ = false, listensForAdded_ = false;
    bool listensForFocus_ = false;
    rt::TimerId focusTimer_ = 0, afterCloseTimer_ = 0;
};
