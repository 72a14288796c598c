#pragma once
// Class aliases of the AMF 3 encoding: the name a class is written under
// ("alias") and the class name it stands for. Typed objects are Values that
// carry their class name in the member "__className".

#include <string>
#include <string_view>
#include <unordered_map>

namespace rt::amf3 {

inline constexpr std::string_view kClassNameKey = "__className";

class ClassAliases {
public:
    // The process-wide registry the runtime's object encoding uses.
    static ClassAliases& global();

    void registerClassAlias(const std::string& alias, const std::string& className);
    // The class registered under an alias, else the alias itself.
    std::string classNameFor(const std::string& alias) const;
    // The alias a class was registered under, else the class name itself.
    std::string aliasFor(const std::string& className) const;
    void reset();

private:
    std::unordered_map<std::string, std::string> byAlias_;
    std::unordered_map<std::string, std::string> byClass_;
};

}  // namespace rt::amf3
