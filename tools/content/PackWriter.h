#pragma once
// Writes pack files: LZMA (the byte-array layout) around one AMF 3 object
// whose members are entry paths ("sources/Lobby/Lobby.xml") and whose values
// are the files' bytes.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "rt/core/Value.h"

namespace content {

using Entry = std::pair<std::string, rt::Bytes>;

// preset is the LZMA level (0 fastest .. 9); pictures gain little from a high one.
rt::Bytes writePack(const std::vector<Entry>& entries, uint32_t preset = 6);
// Entries read from files under root, named by their paths relative to it;
// false (with the reason) when a file cannot be read.
bool readEntries(const std::string& root, const std::vector<std::string>& paths, std::vector<Entry>& out,
                 std::string& error);

// Room packs: one AMF 3 object of any layout, LZMA around it.
rt::Bytes writeRoomPack(const rt::Value& top, uint32_t preset = 6);
// An entry of a room pack: the bytes (or text), LZMA-compressed, as a byte-array value.
rt::Value packedEntry(const rt::Bytes& bytes);
rt::Value packedEntry(const std::string& text);
// A pixel record: the AMF 3 object {width, height, data}, data being the
// LZMA-compressed ARGB words, most significant byte first, row by row. The
// sides are written as given, so a test can make a record that lies.
rt::Bytes pixelRecord(int width, int height, const std::vector<uint32_t>& argb);
// The record of a picture, every pixel of it.
rt::Bytes pixelRecord(int width, int height, uint32_t argb);

}  // namespace content
