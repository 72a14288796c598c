#pragma once
// One friend's photo box in a list's row container, and the picture once it
// has arrived.

#include <string>

#include "rt/vector/BitmapData.h"

class FriendPhotoVO {
public:
    explicit FriendPhotoVO(std::string uid) : uid_(std::move(uid)) {}

    const std::string& uid() const { return uid_; }
    void setUid(std::string v) { uid_ = std::move(v); }
    double x() const { return x_; }
    void setX(double v) { x_ = v; }
    double y() const { return y_; }
    void setY(double v) { y_ = v; }
    double width() const { return width_; }
    void setWidth(double v) { width_ = v; }
    double height() const { return height_; }
    void setHeight(double v) { height_ = v; }
    double parentX() const { return parentX_; }
    void setParentX(double v) { parentX_ = v; }
    double parentY() const { return parentY_; }
    void setParentY(double v) { parentY_ = v; }
    const rt::vector::BitmapDataPtr& photo() const { return photo_; }
    void setPhoto(rt::vector::BitmapDataPtr v) { photo_ = std::move(v); }

private:
    std::string uid_;
    double x_ = 0, y_ = 0, width_ = 0, height_ = 0, parentX_ = 0, parentY_ = 0;
    rt::vector::BitmapDataPtr photo_;
};
