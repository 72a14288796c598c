#pragma once
// The dialogs' reach into their artwork: a child by name (direct, depth first
// or by a dotted path), cast to the type wanted, texts, visibility and taps.
// Every call takes a missing or wrong-typed node and does nothing (or gives
// null), so a dialog whose art lacks a part still opens.

#include <functional>
#include <memory>
#include <string>

#include "rt/core/Value.h"
#include "rt/scene/DisplayObject.h"
#include "rt/vector/DisplayObject.h"

class DialogArt {
public:
    using Node = rt::vector::DisplayObjectPtr;

    // The direct child of that name.
    static Node child(const Node& root, const std::string& name);
    // The first node of that name below `root`, direct children first, then
    // depth first through each child in order.
    static Node find(const Node& root, const std::string& name);
    // The node at the end of "a.b.c" (or "a/b/c") below `root`, each step a direct child.
    static Node path(const Node& root, const std::string& names, char separator = '.');

    template <class T>
    static std::shared_ptr<T> child(const Node& root, const std::string& name) {
        return std::dynamic_pointer_cast<T>(child(root, name));
    }
    template <class T>
    static std::shared_ptr<T> find(const Node& root, const std::string& name) {
        return std::dynamic_pointer_cast<T>(find(root, name));
    }
    template <class T>
    static std::shared_ptr<T> path(const Node& root, const std::string& names, char separator = '.') {
        return std::dynamic_pointer_cast<T>(path(root, names, separator));
    }

    // The text as it is, into a text field.
    static void setText(const Node& field, const std::string& text);
    // A text or token array through the localization (Locale::applyText).
    static void applyText(const Node& field, const rt::Value& value, bool styles = true, bool remember = true,
                          bool keepEnglishFont = false);
    // The localized text of a token ("t|token").
    static void applyToken(const Node& field, const std::string& token);
    static void show(const Node& o, bool on);
    // Pointer input for the node itself and, for a container, its children.
    static void setMouse(const Node& o, bool on);
    // Enabled: taking pointer input and unfiltered; disabled: ignoring it and greyed.
    static void setEnabled(const Node& o, bool on);
    // A press of a button that acts once: false when it took one already (it
    // takes no pointer input); else it stops taking it now. Without a node that
    // takes input every press goes through.
    static bool takePress(const Node& button);
    // A click handler through the default button listeners (hand cursor).
    static void tap(const Node& o, std::function<void()> run);

    // The same for the GPU tree's art.
    using GpuNode = rt::DisplayObjectPtr;
    static GpuNode child(const GpuNode& root, const std::string& name);
    static void setText(const GpuNode& field, const std::string& text);
    static void applyText(const GpuNode& field, const rt::Value& value, bool styles = true, bool remember = true);
    static void show(const GpuNode& o, bool on);
};
