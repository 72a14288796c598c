/*
 * Looks up nodes of dialog artwork by name and acts on them after a dynamic cast to the type each
 * action needs. A failed cast and a null node take the same path, because dynamic_cast of a null
 * pointer gives null. The lookups build on each other: path repeats child step by step, and find
 * recurses through containers. The GPU overloads at the end follow the same pattern on the other
 * scene tree.
 */
#include "engine/display/DialogArt.h"

#include "engine/classes/Locale.h"
#include "engine/managers/MouseManager.h"
#include "engine/utils/GraphicUtils.h"
#include "rt/scene/Sprite.h"
#include "rt/text/TextField.h"
#include "rt/vector/Container.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/TextField.h"

DialogArt::Node DialogArt::child(const Node& root, const std::string& name) {
    auto* c = dynamic_cast<rt::vector::Container*>(root.get());
    return c ? c->getChildByName(name) : nullptr;
}

DialogArt::Node DialogArt::find(const Node& root, const std::string& name) {
    auto* c = dynamic_cast<rt::vector::Container*>(root.get());
    if (!c) return nullptr;
    // Checking direct children before descending lets the shallower node win: if the root holds A
    // and then x, and A holds another x, the root's own x is returned.
    if (auto direct = c->getChildByName(name)) return direct;
    for (const auto& k : c->children())
        if (auto deep = find(k, name)) return deep;
    return nullptr;
}

DialogArt::Node DialogArt::path(const Node& root, const std::string& names, char separator) {
    Node at = root;
    size_t start = 0;
    while (at) {
        // For "a.b" the separator is found at 1, so "a" is looked up and start becomes 2; the next
        // search finds none, so the rest, "b", is the last step. A missing step makes the node
        // null and ends the loop.
        const size_t dot = names.find(separator, start);
        at = child(at, names.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return at;
}

void DialogArt::setText(const Node& field, const std::string& text) {
    if (auto* t = dynamic_cast<rt::vector::TextField*>(field.get())) t->setText(text);
}

void DialogArt::applyText(const Node& field, const rt::Value& value, bool styles, bool remember, bool keepEnglishFont) {
    if (auto t = std::dynamic_pointer_cast<rt::vector::TextField>(field))
        Locale::applyText(t, value, styles, remember, keepEnglishFont);
}

void DialogArt::applyToken(const Node& field, const std::string& token) {
    applyText(field, rt::Value::array({"t|" + token}));
}

void DialogArt::show(const Node& o, bool on) {
    if (o) o->setVisible(on);
}

bool DialogArt::takePress(const Node& button) {
    auto* io = dynamic_cast<rt::vector::InteractiveObject*>(button.get());
    if (!io) return true;
    if (!io->mouseEnabled()) return false;
    // Testing and switching off in one call is what makes a second press fail. Input stays off
    // until someone enables it again, for example through setMouse or setEnabled.
    io->setMouseEnabled(false);
    return true;
}

void DialogArt::setMouse(const Node& o, bool on) {
    if (auto* io = dynamic_cast<rt::vector::InteractiveObject*>(o.get())) io->setMouseEnabled(on);
    if (auto* c = dynamic_cast<rt::vector::Container*>(o.get())) c->setMouseChildren(on);
}

void DialogArt::setEnabled(const Node& o, bool on) {
    auto* io = dynamic_cast<rt::vector::InteractiveObject*>(o.get());
    if (!io) return;
    io->setMouseEnabled(on);
    // Both branches replace the node's whole filter list, so filters set elsewhere are lost on
    // either change.
    if (on)
        io->setFilters({});
    else
        io->setFilters({GraphicUtils::filterDesaturation(1, 20)});
}

void DialogArt::tap(const Node& o, std::function<void()> run) {
    if (!o) return;
    if (auto* s = dynamic_cast<rt::vector::Sprite*>(o.get())) s->setButtonMode(true);
    MouseManager::addDefaultMouseListenersForButton(o, {rt::vector::MouseEvent::CLICK});
    // The handler is called unchecked, so run must hold a function. The listener keeps whatever
    // run captures; an owner of the node that captures itself by shared_ptr would form a cycle.
    o->addEventListener(rt::vector::MouseEvent::CLICK, [run = std::move(run)](rt::Event&) { run(); });
}

DialogArt::GpuNode DialogArt::child(const GpuNode& root, const std::string& name) {
    // In this tree only an rt::Sprite is searched for children; another node type gives null.
    auto* c = dynamic_cast<rt::Sprite*>(root.get());
    return c ? c->getChildByName(name) : nullptr;
}

void DialogArt::setText(const GpuNode& field, const std::string& text) {
    if (auto* t = dynamic_cast<rt::TextField*>(field.get())) t->setText(text);
}

void DialogArt::applyText(const GpuNode& field, const rt::Value& value, bool styles, bool remember) {
    if (auto t = std::dynamic_pointer_cast<rt::TextField>(field)) Locale::applyText(t, value, styles, remember);
}

void DialogArt::show(const GpuNode& o, bool on) {
    if (o) o->setVisible(on);
}
