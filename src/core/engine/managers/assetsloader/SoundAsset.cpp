/*
 * Makes a sound from bytes. Given bytes are parsed inside load(), which announces COMPLETE or FAIL
 * before it returns; without them load() starts a download, and onDownloaded does the parsing.
 */
#include "engine/managers/assetsloader/SoundAsset.h"

#include "engine/debug/Debug.h"

SoundAsset::SoundAsset(std::string id, std::string url, std::string urlAlt, std::string group,
                       std::shared_ptr<rt::Bytes> bytes)
    : Asset(std::move(id), std::move(url), std::move(urlAlt), std::move(group), std::move(bytes)) {
    if (!bytes_) prepareDownload();
}

void SoundAsset::load() {
    if (!bytes_) {
        startDownload();
        return;
    }
    std::string error;
    rt::SoundPtr sound = rt::Sound::fromBytes(*bytes_, error);
    // The cached bytes are released as soon as the sound holds them.
    bytes_.reset();
    if (!sound) {
        Debug::error("SoundAsset: " + error + ": " + url());
        announce(FAIL);
        return;
    }
    sound_ = std::move(sound);
    announce(COMPLETE);
}

void SoundAsset::onDownloaded(rt::Bytes bytes) {
    std::string error;
    rt::SoundPtr sound = rt::Sound::fromBytes(std::move(bytes), error);
    // Stricter than load(): a downloaded sound that parses but has no bytes or no length fails
    // too.
    if (!sound || sound->bytesTotal() == 0 || sound->length() == 0) {
        announce(FAIL);
        return;
    }
    sound_ = std::move(sound);
    announce(COMPLETE);
}

void SoundAsset::dispose() {
    releaseDownload();
    // Closed before the pointer is dropped, since sound() may have handed the same object to
    // others.
    if (sound_) sound_->close();
    sound_.reset();
    removed();
}
