#pragma once
// The registry of classes by qualified name, through which product variants
// and skinned artwork are found: a class is a `LibraryClass` record (its name
// and how to make one). Classes the program knows are defined once with
// `LibraryClass::define`, which is the lookup that registering a bare name uses.
// A class joins with its maker from its own file (`LibraryClass::Join`); the
// table that chooses it defines it with that maker.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct LibraryClass {
    std::string qualifiedName;
    std::function<std::shared_ptr<void>()> create;

    // The program's classes by qualified name. Defining a name again gives the
    // first class; a first definition without a maker takes the later one's.
    static std::shared_ptr<const LibraryClass> define(const std::string& qualifiedName,
                                                      std::function<std::shared_ptr<void>()> create = {});
    static std::shared_ptr<const LibraryClass> find(const std::string& qualifiedName);
    // No class defined (a fresh run defines them again at start-up); the joins stay.
    static void reset();

    // A class's maker, joined once from the class's own file at static initialisation.
    struct Join {
        Join(const char* qualifiedName, std::function<std::shared_ptr<void>()> create);
    };
    // The maker joined under that name, or an empty one.
    static std::function<std::shared_ptr<void>()> joined(const std::string& qualifiedName);
};

using LibraryClassPtr = std::shared_ptr<const LibraryClass>;

class LibraryClasses {
public:
    // A class, a qualified name, or a list of such (lists may nest).
    struct Item;
    using Items = std::vector<Item>;
    struct Item : std::variant<LibraryClassPtr, std::string, Items> {
        using variant::variant;
        Item(const char* name) : variant(std::string(name)) {}
    };

    // Registering a name that no class defines throws std::invalid_argument.
    void push(const Item& item);
    void drop(const Item& item);
    LibraryClassPtr getClassByName(const std::string& name) const;
    size_t size() const { return classes_.size(); }
    void clear() { classes_.clear(); }

    // The program's registry (`Framework::libraryClasses`); the framework's
    // reset empties it.
    static LibraryClasses& program();

private:
    std::map<std::string, LibraryClassPtr> classes_;
};
