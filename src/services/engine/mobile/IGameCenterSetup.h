#pragma once
// An id table of the game services: ids handed out in turn, each with the
// service's code for it.

#include <string>

class IGameCenterSetup {
public:
    virtual ~IGameCenterSetup() = default;
    // The next id; throws once the table is locked.
    virtual int next() = 0;
    virtual std::string getCode(int index) const = 0;
};
