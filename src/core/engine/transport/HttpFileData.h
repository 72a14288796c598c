#pragma once
// One file of a multipart upload.

#include <string>

#include "rt/core/Value.h"

class HttpFileData {
public:
    HttpFileData(std::string name, rt::Bytes bytes, std::string mimeType, std::string fileName)
        : name(std::move(name)),
          bytes(std::move(bytes)),
          mimeType(std::move(mimeType)),
          fileName(std::move(fileName)) {}

    std::string name;      // the form field
    rt::Bytes bytes;       // the content
    std::string mimeType;  // the part's content type
    std::string fileName;  // the file name announced in the part
};
