#pragma once
// The album popup's coming-soon notice over a clip of its look: it starts
// hidden; its OK button and its backdrop hide it. Also the base of the
// locked-episode notice.

#include <memory>

#include "rt/vector/Container.h"

class EpisodeSoonDialog {
public:
    explicit EpisodeSoonDialog(std::shared_ptr<rt::vector::Container> clip);
    virtual ~EpisodeSoonDialog() = default;
    void show();
    void hide();
    const std::shared_ptr<rt::vector::Container>& clip() const { return clip_; }

protected:
    std::shared_ptr<rt::vector::Container> clip_;
};
