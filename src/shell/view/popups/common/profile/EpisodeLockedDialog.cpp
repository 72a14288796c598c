/*
 * Writes either the unlock level or the episode to complete into the clip's "txt" field, then
 * shows the clip, even if that field is absent.
 */
#include "view/popups/common/profile/EpisodeLockedDialog.h"

#include "engine/classes/Locale.h"
#include "rt/vector/TextField.h"

void EpisodeLockedDialog::show(int episodeIndex, int lockByLevel) {
    if (!clip_) return;
    if (auto* t = dynamic_cast<rt::vector::TextField*>(clip_->getChildByName("txt").get()))
        t->setText(lockByLevel != -1 ? Locale::TEx("UNLOCK_FROM", lockByLevel)
                                     : Locale::TEx("completeEpisodeToUnlock", episodeIndex));
    clip_->setVisible(true);
}
