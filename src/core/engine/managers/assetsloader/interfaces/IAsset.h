#pragma once
// What every asset offers: its key, addresses and group, its download's
// progress, load and dispose, and whether its content is there. Assets are
// event sources: "progress", "complete", "fail", "removed".

#include <any>
#include <string>

class IAsset {
public:
    virtual ~IAsset() = default;
    virtual const std::string& id() const = 0;
    virtual void setId(std::string id) = 0;
    virtual const std::string& url() const = 0;
    virtual void setUrl(std::string url) = 0;
    virtual const std::string& urlAlt() const = 0;
    virtual void setUrlAlt(std::string url) = 0;
    virtual const std::string& group() const = 0;  // empty: none
    virtual void setGroup(std::string group) = 0;
    virtual double progress() const = 0;
    virtual void load() = 0;
    virtual void dispose() = 0;
    // The loaded content (empty until loaded); the concrete classes also give it typed.
    virtual std::any content() const = 0;
    virtual bool isLoaded() const = 0;
};
