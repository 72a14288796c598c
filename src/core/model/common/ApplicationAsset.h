#pragma once
// One named asset of the application: the code it is registered under once
// loaded, its file type ("xml", "png", "atf", "zip", "mp3"), its asset type
// ("atlas", "skeletal", "sound") and where its file lies. "{0}" in a code or
// path stands for a machine id. Setters return the row, so a row is one chain.

#include <string>

class ApplicationAsset {
public:
    const std::string& code() const { return code_; }
    const std::string& fileType() const { return fileType_; }
    const std::string& type() const { return type_; }
    const std::string& path() const { return path_; }

    ApplicationAsset& setCode(std::string v) {
        code_ = std::move(v);
        return *this;
    }
    ApplicationAsset& setFileType(std::string v) {
        fileType_ = std::move(v);
        return *this;
    }
    ApplicationAsset& setType(std::string v) {
        type_ = std::move(v);
        return *this;
    }
    ApplicationAsset& setPath(std::string v) {
        path_ = std::move(v);
        return *this;
    }

private:
    std::string code_, fileType_, type_, path_;
};
