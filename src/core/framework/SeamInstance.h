#pragma once
// The one instance of a seam of std::function members:
//
//     class LobbyLinks : public SeamInstance<LobbyLinks> {
//         ...
//     private:
//         friend class SeamInstance<LobbyLinks>;
//         LobbyLinks();  // sets the stand-ins
//     };
//
// get() makes it on first use, reset() puts a freshly made one in its place
// (a stand-in may capture its own seam, so it is never copied over). The
// seam still joins rt::StaticState and SeamList from its own source file,
// whose folder gives the join its layer.

#include <memory>

template <class Links>
class SeamInstance {
public:
    static Links& get() {
        if (!instance()) reset();
        return *instance();
    }
    static void reset() { instance().reset(new Links()); }

protected:
    SeamInstance() = default;

private:
    static std::unique_ptr<Links>& instance() {
        static std::unique_ptr<Links> links;
        return links;
    }
};
