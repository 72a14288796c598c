#pragma once
// The one instance of a class, made on first use and dropped by the reset:
//
//     class LevelsModel : public rt::Singleton<LevelsModel> {
//         ...
//     private:
//         friend class rt::Singleton<LevelsModel>;
//         LevelsModel();
//     };
//
// getInstance() makes it when there is none, exists() tells whether there is
// one without making it, and reset() drops it, so the next getInstance()
// makes a fresh one. The class still joins rt::StaticState from its own
// source file, whose folder gives the join its layer.

#include <memory>

namespace rt {

template <class T>
class Singleton {
public:
    static T& getInstance() {
        if (!slot()) slot().reset(new T());
        return *slot();
    }
    static bool exists() { return slot() != nullptr; }
    static void reset() { slot().reset(); }

protected:
    Singleton() = default;

private:
    static std::unique_ptr<T>& slot() {
        static std::unique_ptr<T> one;
        return one;
    }
};

}  // namespace rt
