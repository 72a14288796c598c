/*
 * Keeps no selected flag of its own: the mark's visibility is the state, read and written through
 * the button. An item whose button has no "mark" therefore reads as unselected even after
 * setSelected(true).
 */
#include "view/popups/common/profile/ComboboxItem.h"

#include "engine/classes/Locale.h"
#include "engine/display/DialogArt.h"
#include "rt/vector/Container.h"

namespace {}  // namespace

ComboboxItem::ComboboxItem(int index, int value, std::string label, rt::vector::DisplayObjectPtr button)
    : index(index), value(value), label(std::move(label)), button(std::move(button)) {}

bool ComboboxItem::selected() const {
    auto mark = DialogArt::child(button, "mark");
    return mark && mark->visible();
}

void ComboboxItem::setSelected(bool on) {
    if (auto mark = DialogArt::child(button, "mark")) mark->setVisible(on);
}

std::string ComboboxItem::text() const { return Locale::T(label); }
