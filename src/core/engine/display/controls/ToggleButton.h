#pragma once
// A display-list button with a selected state shown on labels of their own
// ("up" + "Selected", ...) and exclusive groups. The registry of toggle buttons
// holds them weakly: the group rules hold for the buttons alive, and a group
// whose buttons have all gone starts afresh (its next first button selected).

#include <optional>
#include <string>
#include <vector>

#include "engine/display/controls/Button.h"

class ToggleButton : public Button {
public:
    explicit ToggleButton(rt::vector::MovieClipPtr mc, std::optional<std::string> groupName = std::nullopt);
    ~ToggleButton() override;

    const std::optional<std::string>& groupName() const { return groupName_; }
    bool selected() const { return selected_; }
    // Never dispatches; selecting deselects the others of the group.
    void setSelected(bool on);

    // The first selected button of the group, in order of construction.
    static ToggleButton* getSelectedToggleButton(const std::optional<std::string>& groupName);
    // The live toggle buttons, in order of construction.
    static const std::vector<ToggleButton*>& registry();
    static void reset();

protected:
    void showFrame(const std::string& label) override;
    void onClick(rt::vector::MouseEvent& e) override;

private:
    std::optional<std::string> groupName_;
    bool selected_ = false;
    std::string suffix_;
};
