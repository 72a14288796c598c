#pragma once
// Classes of display objects by qualified name: the symbols of loaded artwork
// libraries and classes of ours registered in code (a product variant is just
// a class registered under another name). A symbol can be bound to a class of
// ours: its instances are then built on an object that class makes.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/vector/BitmapData.h"
#include "rt/vector/DisplayObject.h"

namespace rt::library {

class ArtworkLibrary;

// What creating a class gives: a display object, or bitmap data for an image symbol.
struct Instance {
    vector::DisplayObjectPtr object;
    vector::BitmapDataPtr bitmapData;
    explicit operator bool() const { return object || bitmapData; }
};

class SymbolClass {
public:
    using Factory = std::function<Instance()>;
    SymbolClass(std::string name, Factory factory, bool bitmapData = false, std::weak_ptr<ArtworkLibrary> library = {})
        : name_(std::move(name)), factory_(std::move(factory)), bitmapData_(bitmapData), library_(std::move(library)) {}

    const std::string& name() const { return name_; }
    bool isBitmapData() const { return bitmapData_; }
    // The library the class came from (null for classes of ours).
    std::shared_ptr<ArtworkLibrary> library() const { return library_.lock(); }
    Instance create() const { return factory_ ? factory_() : Instance(); }

private:
    std::string name_;
    Factory factory_;
    bool bitmapData_;
    std::weak_ptr<ArtworkLibrary> library_;
};

using ClassRef = std::shared_ptr<const SymbolClass>;

class ClassRegistry {
public:
    using Maker = std::function<vector::DisplayObjectPtr()>;

    // Registering a name again replaces the earlier class.
    static void add(const std::string& name, ClassRef cls);
    // A class of ours.
    static ClassRef add(const std::string& name, Maker maker);
    static ClassRef get(const std::string& name);
    static bool has(const std::string& name) { return get(name) != nullptr; }
    static void remove(const std::string& name);
    static std::vector<std::string> names();
    // Every symbol of the library under its own name.
    static void registerLibrary(const std::shared_ptr<ArtworkLibrary>& library);

    // Instances of the symbol are built on what maker makes (a sprite or clip of ours).
    static void bind(const std::string& symbolName, Maker maker);
    static void unbind(const std::string& symbolName);
    static Maker binding(const std::string& symbolName);

    static void reset();
};

}  // namespace rt::library
