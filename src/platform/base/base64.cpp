/*
 * Converts both ways by shifting bits through an accumulator, six to a digit and eight to a byte,
 * where the count tells how many low bits are still to be used.
 */
#include "platform/base/base64.h"

#include "platform/base/error.h"

namespace VRK {

namespace {
constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
} // namespace

std::string ToBase64(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int count = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        // "M" is 77: 77 >> 2 gives digit 19, "T", and two bits stay for the next digit.
        for (count += 8; count >= 6; count -= 6) text += Alphabet[bits >> (count - 6) & 63];
    }
    // Zeros fill the last digit on the right: after "M", 77 << 4 & 63 is 16, "Q", and the padding
    // makes "TQ==".
    if (count > 0) text += Alphabet[bits << (6 - count) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

Bytes FromBase64(std::string_view text) {
    Bytes bytes;
    unsigned bits = 0;
    int count = 0;
    // For text that is empty or all "=", npos + 1 wraps to 0 and nothing is decoded.
    for (const char c : text.substr(0, text.find_last_not_of('=') + 1)) {
        const std::size_t digit = Alphabet.find(c);
        if (digit == std::string_view::npos) throw Error("The text is not Base64");
        bits = bits << 6 | digit;
        count += 6;
        if (count < 8) continue;
        count -= 8;
        bytes += static_cast<char>(bits >> count);
    }
    return bytes;
}

} // namespace VRK
