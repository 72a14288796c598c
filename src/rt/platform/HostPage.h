#pragma once
// The web page around the application, when there is one. Phone and desktop
// builds have none: `available()` is false and nothing is called. A test (or a
// future web shell) installs a page with `install`.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/core/Value.h"

namespace rt {

class HostPage {
public:
    using Callback = std::function<Value(const std::vector<Value>& args)>;

    virtual ~HostPage() = default;
    // Calls the page function with the arguments; the page's answer.
    virtual Value call(const std::string& function, const std::vector<Value>& args) = 0;
    // Registers a function of ours that the page may call by name.
    virtual void addCallback(const std::string& name, Callback fn) = 0;

    static bool available() { return current() != nullptr; }
    static HostPage* current();
    static void install(std::shared_ptr<HostPage> page);
    static void reset();
};

}  // namespace rt
