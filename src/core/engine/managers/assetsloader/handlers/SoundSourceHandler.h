#pragma once
// A sound for a collection's record: the record is filled, a play that waited
// for it runs, and "FwEventType::SOUND_LOADED" goes out.

#include "engine/managers/assetsloader/handlers/SourceHandler.h"
#include "engine/sound/SoundData.h"

class SoundSourceHandler : public SourceHandler {
public:
    SoundSourceHandler(std::string uri, std::string uriAlt, std::shared_ptr<SoundData> sound, std::string channel,
                       std::string collection, std::string instance = "")
        : SourceHandler(std::move(uri), std::move(uriAlt)),
          sound(std::move(sound)),
          channel(std::move(channel)),
          collection(std::move(collection)),
          instance(std::move(instance)) {}

    std::shared_ptr<SoundData> sound;
    std::string channel, collection, instance;

protected:
    AssetPtr createAsset(const std::string& id, const std::string& url, const std::string& urlAlt,
                         std::shared_ptr<rt::Bytes> bytes) const override;
    long long measuredLength(const AssetPtr& loaded) const override;
    void processSource(const AssetPtr& loaded) override;
};
