/*
 * Routes calls made by string to registered functions. An alias is resolved to a qualified class
 * name, and that name to a table of operations, so a class can be invoked without its header.
 * Aliases missing here are looked up through the display list's own short names. Both maps live in
 * one process-wide object, which is replaced as a whole on reset. A class must therefore be
 * defined before the first call to it, and defined again after a reset.
 */
#include <stdexcept>

#include "Framework.h"
#include "engine/display/UIContainerDisplayList.h"
#include "model/common/Settings.h"
#include "rt/core/StaticState.h"

namespace {

struct Calls {
    std::map<std::string, Framework::ClassMethods> classes;
    std::map<std::string, std::string> aliases;
};

Calls& calls() {
    static Calls c;
    return c;
}

void resetCalls() { calls() = Calls{}; }

const rt::StaticState::Join joinReset{"FrameworkCalls", &resetCalls};

// Returns a reference into the map, so an operation must not redefine its own class or reset the
// tables while it runs: that would destroy the function being executed.
const Framework::ClassMethods& classOf(const std::string& alias, const std::string& caller) {
    auto& c = calls();
    auto name = c.aliases.find(alias);
    // The dialogs of the display list keep their short names with their base.
    const std::string qualified = name != c.aliases.end() ? name->second : UIContainerDisplayList::classForAlias(alias);
    // An empty name counts as not found, even if a class were defined under "".
    auto cls = qualified.empty() ? c.classes.end() : c.classes.find(qualified);
    if (cls == c.classes.end())
        throw std::invalid_argument("Framework::" + caller + " - no class registered under the alias " + alias);
    return cls->second;
}

}  // namespace

void Framework::defineClassMethods(const std::string& qualifiedName, ClassMethods methods) {
    // A second definition replaces the whole table; operations of the earlier one are not merged
    // in.
    calls().classes[qualifiedName] = std::move(methods);
}

void Framework::registerClassAlias(const std::string& alias, const std::string& qualifiedName) {
    // The last registration wins. The class need not be defined yet, because the name is resolved
    // at call time.
    calls().aliases[alias] = qualifiedName;
}

std::string Framework::classByAlias(const std::string& alias) {
    auto it = calls().aliases.find(alias);
    return it == calls().aliases.end() ? std::string() : it->second;
}

void Framework::applyDialogFunctionStatic(const std::string& alias, const std::string& method, const CallArgs& args) {
    const ClassMethods& cls = classOf(alias, "applyDialogFunctionStatic");
    auto fn = cls.statics.find(method);
    if (fn == cls.statics.end())
        throw std::invalid_argument("Framework::applyDialogFunctionStatic - " + alias + " has no static " + method);
    fn->second(args);
}

void Framework::applyDialogFunctionForInstance(const std::string& alias, const std::string& method,
                                               const CallArgs& args) {
    const ClassMethods& cls = classOf(alias, "applyDialogFunctionForInstance");
    if (!cls.getInstance)
        throw std::invalid_argument("Framework::applyDialogFunctionForInstance - " + alias + " has no getInstance");
    std::shared_ptr<void> self = cls.getInstance();
    // This comes before the method lookup, so a misspelled method is reported only while an
    // instance exists.
    if (!self) return;
    auto fn = cls.methods.find(method);
    if (fn == cls.methods.end())
        throw std::invalid_argument("Framework::applyDialogFunctionForInstance - " + alias + " has no method " +
                                    method);
    fn->second(self, args);
}

rt::Value Framework::applyClientStaticFunction(const std::string& owner, const std::string& method,
                                               const CallArgs& args) {
    LibraryClassPtr variant = libraryClasses().getClassByName(owner + Settings::PNAME_UCFIRST());
    if (!variant) return nullptr;
    // The variant is found by its short name, but its operations by its qualified name. A
    // registered variant without the static throws, unlike a missing variant.
    auto cls = calls().classes.find(variant->qualifiedName);
    if (cls == calls().classes.end() || !cls->second.statics.count(method))
        throw std::invalid_argument("Framework::applyClientStaticFunction - " + variant->qualifiedName +
                                    " has no static " + method);
    auto it = cls->second.statics.find(method);
    return it->second(args);
}
