#pragma once
// An asset whose content is a sound (MP3 or WAV bytes with their length).

#include "engine/managers/assetsloader/Asset.h"
#include "rt/audio/Sound.h"

class SoundAsset : public Asset {
public:
    SoundAsset(std::string id = "", std::string url = "", std::string urlAlt = "", std::string group = "",
               std::shared_ptr<rt::Bytes> bytes = nullptr);

    std::any content() const override { return sound_ ? std::any(sound_) : std::any(); }
    rt::SoundPtr sound() const { return sound_; }
    void load() override;
    void dispose() override;

protected:
    void onDownloaded(rt::Bytes bytes) override;

private:
    rt::SoundPtr sound_;
};
