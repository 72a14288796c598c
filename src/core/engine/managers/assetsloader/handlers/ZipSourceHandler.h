#pragma once
// A zip archive (skeletal bundles), kept in the device cache as it came
// (the base's raw asset).

#include "engine/managers/assetsloader/handlers/SourceHandler.h"

class ZipSourceHandler : public SourceHandler {
public:
    using SourceHandler::SourceHandler;

protected:
    void processSource(const AssetPtr& loaded) override { processBytes(loaded); }
};
