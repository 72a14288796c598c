#pragma once
// One reel's strip and positions. The strip moves down the screen through
// decreasing indices; both steps wrap at the ends.

#include <vector>

class ReelModel {
public:
    ReelModel(unsigned id, std::vector<int> strip, std::vector<int> freeStrip, int startPos);

    unsigned id() const { return id_; }
    // The free-play strip while isFreeGame is set, else the normal one.
    const std::vector<int>& reelData() const { return isFreeGame_ ? freeStrip_ : strip_; }
    int reelLength() const { return static_cast<int>(reelData().size()); }
    // The symbol at a strip index; 0 (empty) outside the strip.
    int symbolAt(int index) const;

    int curPos() const { return curPos_; }
    void setCurPos(int p) { curPos_ = p; }
    int slotsShowedOnReel() const { return slotsShowedOnReel_; }
    void setSlotsShowedOnReel(int n) { slotsShowedOnReel_ = n; }
    int countHidSlots() const { return 3; }
    int countSlotsOnBG() const { return slotsShowedOnReel_ + countHidSlots(); }
    int stopPosition() const { return stopPosition_; }
    void setStopPosition(int p) { stopPosition_ = p; }
    bool needStop() const { return needStop_; }
    void setNeedStop(bool v) { needStop_ = v; }
    bool isFreeGame() const { return isFreeGame_; }
    void setIsFreeGame(bool v) { isFreeGame_ = v; }

    // The index that enters above p: p - 1, wrapping to the end.
    int nextPos(int p) const;
    // The index below p: p + 1, wrapping to 0.
    int prevPos(int p) const;

private:
    unsigned id_;
    std::vector<int> strip_, freeStrip_;
    int curPos_;
    int slotsShowedOnReel_ = 3;
    int stopPosition_ = 0;
    bool needStop_ = false;
    bool isFreeGame_ = false;
};
