#pragma once
// A bitmap-font description: XML, kept in the device cache as its text.

#include "engine/managers/assetsloader/handlers/XMLSourceHandler.h"

class FNTSourceHandler : public XMLSourceHandler {
public:
    using XMLSourceHandler::XMLSourceHandler;
};
