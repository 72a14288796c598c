/*
 * Clears the channel's completion callback before stopping it or letting it go, so a sound ended
 * through its container does not report itself as played out.
 */
#include "engine/sound/SoundChannelContainer.h"

SoundChannelContainer::~SoundChannelContainer() {
    if (channel_) channel_->onComplete = nullptr;
}

void SoundChannelContainer::setChannel(std::shared_ptr<rt::AudioChannel> channel, std::function<void()> onComplete) {
    channel_ = std::move(channel);
    if (!channel_) return;
    channel_->onComplete = std::move(onComplete);
}

void SoundChannelContainer::stop() {
    if (!channel_) return;
    channel_->onComplete = nullptr;
    channel_->stop();
    channel_.reset();
}
