#pragma once
// Where the event center puts the banner on display.

class EventBanner;

class IViewBanner {
public:
    virtual ~IViewBanner() = default;
    virtual void setX(double x) = 0;
    virtual void setY(double y) = 0;
    virtual bool visible() const = 0;
    virtual void setVisible(bool on) = 0;
    // Puts the banner's display object into the view.
    virtual void addBanner(EventBanner& banner) = 0;
};
