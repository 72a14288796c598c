#include "view/popups/common/profile/ComboboxItem.h"

#include "engine/classes/Locale.h"
#include "rt/vector/Container.h"

namespace {
rt::vector::DisplayObjectPtr childOf(const rt::vector::DisplayObjectPtr& o, const char* name) {
    auto* c = dynamic_cast<rt::vector::Container*>(o.get());
    return c ? c->getChildByName(name) : nullptr;
}
}  // namespace

ComboboxItem::ComboboxItem(int index, int value, std::string label, rt::vector::DisplayObjectPtr button)
    : index(index), value(value), label(std::move(label)), button(std::move(button)) {}

bool ComboboxItem::selected() const {
    auto mark = childOf(button, "mark");
    return mark && mark->visible();
}

void ComboboxItem::setSelected(bool on) {
    if (auto mark = childOf(button, "mark")) mark->setVisible(on);
}

std::string ComboboxItem::text() const { return Locale::T(label); }
