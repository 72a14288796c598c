#pragma once
// One entry of a drop-down: its index, value, label token and button; chosen
// exactly when the button's "mark" shows.

#include <string>

#include "rt/vector/DisplayObject.h"

class ComboboxItem {
public:
    ComboboxItem(int index, int value, std::string label, rt::vector::DisplayObjectPtr button);

    bool selected() const;
    void setSelected(bool on);
    // The text of the label token.
    std::string text() const;

    int index;
    int value;
    std::string label;
    rt::vector::DisplayObjectPtr button;
};
