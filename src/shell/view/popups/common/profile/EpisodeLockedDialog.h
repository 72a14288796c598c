#pragma once
// The album popup's locked-episode notice: the level the episode opens at,
// or the episode to complete first.

#include <memory>

#include "view/popups/common/profile/EpisodeSoonDialog.h"

class EpisodeLockedDialog : public EpisodeSoonDialog {
public:
    explicit EpisodeLockedDialog(std::shared_ptr<rt::vector::Container> clip) : EpisodeSoonDialog(std::move(clip)) {}
    // With a level (not -1) it names the level, else the episode to complete.
    void show(int episodeIndex = 1, int lockByLevel = -1);
};
