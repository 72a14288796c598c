#pragma once
// A compressed GPU texture file, kept in the device cache as it came
// (the base's raw asset).

#include "engine/managers/assetsloader/handlers/SourceHandler.h"

class AtfSourceHandler : public SourceHandler {
public:
    using SourceHandler::SourceHandler;

protected:
    void processSource(const AssetPtr& loaded) override { processBytes(loaded); }
};
