/*
 * Converts between UTF-8, UTF-16 and ASCII. Malformed text does not make a conversion fail; U+FFFD
 * stands in for what cannot be converted. Towards UTF-16, AppendUTF8to16 does the work, with
 * DecodeUTF8 and WriteUTF16 handling what is not ASCII; towards UTF-8, UTF16to8 joins surrogate
 * pairs and AppendUTF8 encodes the code points.
 */
#include "ryncore/utility/UTFString.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace ryncore::utility {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Encodes without checking, so the caller must pass no surrogate and nothing above U+10FFFF.
// U+20AC takes the three-byte branch and gives E2 82 AC.
void AppendUTF8(UTF8String& ioOut, char32_t inCode)
{
    if (inCode < 0x80)
    {
        ioOut += static_cast<char>(inCode);
    }
    else if (inCode < 0x800)
    {
        ioOut += static_cast<char>(0xC0 | (inCode >> 6));
        ioOut += static_cast<char>(0x80 | (inCode & 0x3F));
    }
    else if (inCode < 0x10000)
    {
        ioOut += static_cast<char>(0xE0 | (inCode >> 12));
        ioOut += static_cast<char>(0x80 | ((inCode >> 6) & 0x3F));
        ioOut += static_cast<char>(0x80 | (inCode & 0x3F));
    }
    else
    {
        ioOut += static_cast<char>(0xF0 | (inCode >> 18));
        ioOut += static_cast<char>(0x80 | ((inCode >> 12) & 0x3F));
        ioOut += static_cast<char>(0x80 | ((inCode >> 6) & 0x3F));
        ioOut += static_cast<char>(0x80 | (inCode & 0x3F));
    }
}

// Writes the code point as one or two units; returns the position after them.
char16_t* WriteUTF16(char16_t* outUnits, char32_t inCode)
{
    if (inCode < 0x10000)
    {
        *outUnits = static_cast<char16_t>(inCode);
        return outUnits + 1;
    }
    // U+1F600 leaves 0xF600 here; its upper bits 0x3D give D83D and its lower ten bits 0x200 give
    // DE00.
    inCode -= 0x10000;
    outUnits[0] = static_cast<char16_t>(0xD800 + (inCode >> 10));
    outUnits[1] = static_cast<char16_t>(0xDC00 + (inCode & 0x3FF));
    return outUnits + 2;
}

// Decodes one UTF-8 sequence at ioPos, rejecting overlong forms, surrogates and values
// above U+10FFFF; a bad sequence consumes one byte.
char32_t DecodeUTF8(std::string_view inText, std::size_t& ioPos)
{
    // The lead byte is passed before any check, so a caller's loop moves on even when decoding
    // fails. ioPos must be inside the text.
    const auto lead = static_cast<unsigned char>(inText[ioPos++]);
    if (lead < 0x80)
        return lead;
    int length = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) { length = 1; code = lead & 0x1F; minimum = 0x80; }
    else if ((lead & 0xF0) == 0xE0) { length = 2; code = lead & 0x0F; minimum = 0x800; }
    else if ((lead & 0xF8) == 0xF0) { length = 3; code = lead & 0x07; minimum = 0x10000; }
    else return kReplacement;
    // A sequence cut off by the end of the text must not be read past it.
    if (ioPos + length > inText.size())
        return kReplacement;
    for (int i = 0; i < length; ++i)
    {
        const auto next = static_cast<unsigned char>(inText[ioPos + i]);
        if ((next & 0xC0) != 0x80)
            return kReplacement;
        code = (code << 6) | (next & 0x3F);
    }
    ioPos += length;
    // The minimum catches overlong forms: C0 80 decodes to 0, which is below the 0x80 that two
    // bytes start at.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return kReplacement;
    return code;
}

} // namespace

UTF16String AsciiToUTF16(const char* inText)
{
    // A null pointer counts as empty text, since std::string cannot be made from one.
    return inText == nullptr ? UTF16String() : AsciiToUTF16(std::string(inText));
}

UTF16String AsciiToUTF16(const std::string& inText)
{
    UTF16String result;
    result.reserve(inText.size());
    for (const char c : inText)
    {
        // Plain char may be signed; without the cast a byte from 0x80 up could be negative and
        // pass as ASCII.
        const auto byte = static_cast<unsigned char>(c);
        result += byte < 0x80 ? static_cast<char16_t>(byte) : static_cast<char16_t>(kReplacement);
    }
    return result;
}

UTF8String UTF16to8(const UTF16String& inText)
{
    UTF8String result;
    // Only a first guess: a unit can need up to three bytes, and the string then grows.
    result.reserve(inText.size());
    for (std::size_t i = 0; i < inText.size(); ++i)
    {
        const char16_t unit = inText[i];
        char32_t code = unit;
        // A high surrogate counts only with a low one right after it, which the ++i below
        // consumes. D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < inText.size()
            && inText[i + 1] >= 0xDC00 && inText[i + 1] <= 0xDFFF)
        {
            code = 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(inText[++i]) - 0xDC00);
        }
        else if (unit >= 0xD800 && unit <= 0xDFFF)
        {
            // A surrogate without its partner has no valid UTF-8 form.
            code = kReplacement;
        }
        AppendUTF8(result, code);
    }
    return result;
}

UTF16String UTF8to16(const UTF8String& inText)
{
    UTF16String result;
    AppendUTF8to16(inText, result);
    return result;
}

void AppendUTF8to16(std::string_view inText, UTF16String& ioOut)
{
    // Never more units than bytes, so one reservation holds the result. The units go
    // through a small buffer and into the string a block at a time; runs of ASCII are
    // widened eight bytes at a time.
    ioOut.reserve(ioOut.size() + inText.size());
    constexpr std::size_t kBlock = 256;
    char16_t units[kBlock];
    char16_t* out = units;
    const char* const bytes = inText.data();
    const std::size_t size = inText.size();
    std::size_t pos = 0;
    while (pos < size)
    {
        // Each pass writes at most eight units, so the block is emptied once fewer than eight are
        // free; at 249 units only seven are left.
        if (out > units + kBlock - 8)
        {
            ioOut.append(units, static_cast<std::size_t>(out - units));
            out = units;
        }
        std::uint64_t word;
        // A byte outside ASCII has its top bit set, so one mask tests all eight. The size check
        // comes first to keep memcpy inside the text, and memcpy allows any alignment.
        if (size - pos >= 8 && (std::memcpy(&word, bytes + pos, sizeof word), (word & 0x8080808080808080u) == 0))
        {
            for (std::size_t at = 0; at < 8; ++at)
                out[at] = static_cast<unsigned char>(bytes[pos + at]);
            out += 8;
            pos += 8;
            continue;
        }
        const auto byte = static_cast<unsigned char>(bytes[pos]);
        if (byte < 0x80)
        {
            *out++ = byte;
            ++pos;
        }
        else
        {
            out = WriteUTF16(out, DecodeUTF8(inText, pos));
        }
    }
    // Hands over what the last, partly filled block still holds.
    ioOut.append(units, static_cast<std::size_t>(out - units));
}

UTF16String NumberToString(std::int64_t inNumber)
{
    return AsciiToUTF16(std::to_string(inNumber));
}

} // namespace ryncore::utility
