/*
 * Turns values and bytes into the encoded forms the test servers send, and reads whole files,
 * through free functions that share no state.
 */
#include "testserver/Encoding.h"

#include <zlib.h>

#include <fstream>
#include <sstream>

#include "rt/codec/Amf3Writer.h"

namespace testserver {

std::string amf(const rt::Value& v) {
    rt::Bytes bytes = rt::amf3::write(v).bytes;
    return std::string(bytes.begin(), bytes.end());
}

std::string base64(const std::string& in) {
    static const char* t = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    for (; i + 2 < in.size(); i += 3) {
        // The uint8_t casts keep bytes above 127 from sign-extending over the other bits. "Man"
        // gives 0x4D616E and so "TWFu".
        uint32_t n = (uint8_t(in[i]) << 16) | (uint8_t(in[i + 1]) << 8) | uint8_t(in[i + 2]);
        out += t[n >> 18];
        out += t[(n >> 12) & 63];
        out += t[(n >> 6) & 63];
        out += t[n & 63];
    }
    // One byte left over gives two characters and "==", two give three and "=": "M" is "TQ==",
    // "Ma" is "TWE=".
    if (i + 1 == in.size()) {
        uint32_t n = uint8_t(in[i]) << 16;
        out += t[n >> 18];
        out += t[(n >> 12) & 63];
        out += "==";
    } else if (i + 2 == in.size()) {
        uint32_t n = (uint8_t(in[i]) << 16) | (uint8_t(in[i + 1]) << 8);
        out += t[n >> 18];
        out += t[(n >> 12) & 63];
        out += t[(n >> 6) & 63];
        out += '=';
    }
    return out;
}

// Padding stays as it is: the byte 0xFF is "/w==" in the standard form and "-w==" here.
std::string base64Servers(const std::string& bytes) {
    std::string s = base64(bytes);
    for (auto& c : s) {
        if (c == '/')
            c = '-';
        else if (c == '+')
            c = '_';
    }
    return s;
}

std::string zlibCompress(const std::string& in) {
    // compressBound() gives the largest size needed; compress2() sets len to the size used, and
    // the resize drops the rest.
    uLongf len = compressBound(in.size());
    std::string out(len, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &len, reinterpret_cast<const Bytef*>(in.data()), in.size(), 6);
    out.resize(len);
    return out;
}

std::string readFile(const std::string& path, bool* ok) {
    std::ifstream f(path, std::ios::binary);
    // Tells an unreadable file from an empty one, as both return an empty string.
    if (ok) *ok = static_cast<bool>(f);
    if (!f) return {};
    std::ostringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

}  // namespace testserver
