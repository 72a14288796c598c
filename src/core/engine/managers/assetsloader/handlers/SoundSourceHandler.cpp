/*
 * Fills a sound record from a loaded sound asset and tells the rest of the program. The order
 * matters: the record is filled first, then the onSoundLoaded hook runs, then SOUND_LOADED goes
 * out on the bus, so both find the sound in place. sourceReady() comes last.
 */
#include "engine/managers/assetsloader/handlers/SoundSourceHandler.h"

#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/assetsloader/SoundAsset.h"
#include "engine/managers/assetsloader/SourcesManager.h"

AssetPtr SoundSourceHandler::createAsset(const std::string& id, const std::string& url, const std::string& urlAlt,
                                         std::shared_ptr<rt::Bytes> bytes) const {
    return std::make_shared<SoundAsset>(id, url, urlAlt, "", std::move(bytes));
}

long long SoundSourceHandler::measuredLength(const AssetPtr& loaded) const {
    auto s = std::dynamic_pointer_cast<SoundAsset>(loaded);
    // Measured by the sound's own bytesTotal(), not by the asset's bytes; -1 when there is no
    // sound.
    return s && s->sound() ? static_cast<long long>(s->sound()->bytesTotal()) : -1;
}

void SoundSourceHandler::processSource(const AssetPtr& loaded) {
    if (switchedOnLength(loaded)) return;
    auto s = std::dynamic_pointer_cast<SoundAsset>(loaded);
    // A record to fill is needed as well as a sound; if one is missing, neither the hook nor
    // SOUND_LOADED is reached.
    if (!s || !s->sound() || !sound) {
        sourceFailed();
        return;
    }
    sound->state = SoundData::STATE_LOADED;
    sound->sound = s->sound();
    if (SourcesManager::onSoundLoaded) SourcesManager::onSoundLoaded(collection, sound->name, instance);
    EventDispatcherFW::dispatchEventWith(
        FwEventType::SOUND_LOADED, rt::Value::object({{"collectionName", collection}, {"soundName", sound->name}}));
    sourceReady();
}
