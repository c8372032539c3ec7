/*
 * Converts text between UTF-8 and UTF-16 units held in wide strings, escapes text for markup and
 * parses a boolean word. The strict conversions throw on malformed input, while the replacing and
 * escaping ones substitute U+FFFD and go on. Decoding to wide text tries a fast local decoder
 * first and turns to utfcpp only when that one gives up. Both UTF-8 readers here accept the same
 * sequences: they check the lead byte, the continuation bytes and then the decoded value.
 */
#include "support/TextConversion.hpp"

#include <utf8.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace valkor {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The length of the UTF-8 sequence that starts at `i`, or 0 when it is malformed; `allowed`
// tells whether HTML takes the character it encodes.
std::size_t SequenceLength(std::string_view text, std::size_t i, bool& allowed) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    std::uint32_t lowest = 0;
    // 0xC0 and 0xC1 could only begin overlong forms, and leads above 0xF4 only values beyond
    // U+10FFFF, so they fall through to the malformed case together with stray continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        lowest = 0x10000;
    } else {
        return 0;
    }
    if (i + length > text.size()) {
        return 0;
    }
    // The shift leaves just the payload bits of the lead. For C3 A9 the mask is 0xFF >> 3 = 0x1F,
    // giving 3; the loop then makes (3 << 6) | 0x29 = 0xE9.
    std::uint32_t code = lead & (0xFFU >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // The lower bound rejects overlong forms: E0 80 80 has a valid shape but decodes to 0, below
    // 0x800.
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return 0;
    }
    // C1 controls and non-characters are parse errors in HTML.
    allowed = !((code >= 0x80 && code <= 0x9F) || (code >= 0xFDD0 && code <= 0xFDEF) ||
                (code & 0xFFFE) == 0xFFFE);
    return length;
}

}  // namespace

namespace {

// utfcpp's UTF-16 reader masks each unit to 16 bits; a wchar_t above 0xFFFF is no UTF-16 unit
// and must not be silently truncated into one.
void RequireUtf16Units(std::wstring_view text) {
    for (const wchar_t unit : text) {
        // The unsigned cast makes a negative element, possible where wchar_t is signed, count as
        // too large as well.
        if (static_cast<std::uint32_t>(unit) > 0xFFFFu) {
            throw utf8::invalid_utf16(static_cast<utf8::uint16_t>(0xFFFFu));
        }
    }
}

// Decodes well-formed UTF-8 into UTF-16 units, stopping at the first malformed sequence
// (truncated, overlong, a surrogate, beyond U+10FFFF, a stray continuation byte): then null.
// `out` has room for one unit per byte, which is never exceeded; returns the end of the units.
wchar_t* DecodeUtf8(std::string_view text, wchar_t* out) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = p + text.size();
    while (p < end) {
        // Runs of ASCII, most of any catalogue text, are widened in a loop the compiler can
        // vectorise; the scan for the run's end takes eight bytes at a time.
        const unsigned char* run = p;
        while (end - run >= 8) {
            std::uint64_t bytes;
            std::memcpy(&bytes, run, sizeof bytes);
            // The mask tests the top bit of all eight bytes at once. A block with a non-ASCII byte
            // is left to the loop below, which finds the exact end of the run.
            if ((bytes & 0x8080808080808080ull) != 0) {
                break;
            }
            run += 8;
        }
        while (run < end && *run < 0x80) {
            ++run;
        }
        for (; p < run; ++p) {
            *out++ = static_cast<wchar_t>(*p);
        }
        if (p == end) {
            break;
        }
        const unsigned lead = *p;
        int length = 0;
        std::uint32_t codePoint = 0;
        std::uint32_t minimum = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            codePoint = lead & 0x1Fu;
            minimum = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            codePoint = lead & 0x0Fu;
            minimum = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            codePoint = lead & 0x07u;
            minimum = 0x10000;
        } else {
            return nullptr;
        }
        // This must come before the continuation bytes are read, or a sequence cut off at the end
        // would be read past the text.
        if (end - p < length) {
            return nullptr;
        }
        for (int i = 1; i < length; ++i) {
            const unsigned next = p[i];
            if ((next & 0xC0u) != 0x80u) {
                return nullptr;
            }
            codePoint = (codePoint << 6) | (next & 0x3Fu);
        }
        if (codePoint < minimum || codePoint > 0x10FFFF ||
            (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
            return nullptr;
        }
        // Values beyond 16 bits become a surrogate pair. U+1F600 leaves 0xF600 after the
        // subtraction, so the units are 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
        if (codePoint >= 0x10000) {
            codePoint -= 0x10000;
            *out++ = static_cast<wchar_t>(0xD800 + (codePoint >> 10));
            *out++ = static_cast<wchar_t>(0xDC00 + (codePoint & 0x3FFu));
        } else {
            *out++ = static_cast<wchar_t>(codePoint);
        }
        p += length;
    }
    return out;
}

}  // namespace

void AssignWide(std::string_view utf8Text, std::wstring& target) {
    // Sized for the worst case of one unit per byte, then cut to what was written: the two bytes
    // C3 A9 leave one unit. An empty text also succeeds, as the decoder returns the start of the
    // buffer, which is not null.
    target.resize(utf8Text.size());
    if (const wchar_t* end = DecodeUtf8(utf8Text, target.data())) {
        target.resize(static_cast<std::size_t>(end - target.data()));
        return;
    }
    // Malformed text: let utfcpp find the fault, so that callers get its exception and message.
    target.clear();
    utf8::utf8to16(utf8Text.begin(), utf8Text.end(), std::back_inserter(target));
}

std::wstring ToWide(std::string_view utf8Text) {
    std::wstring result;
    AssignWide(utf8Text, result);
    return result;
}

std::string ToUtf8(std::wstring_view utf16) {
    if constexpr (sizeof(wchar_t) > 2) {
        RequireUtf16Units(utf16);
    }
    std::string result;
    result.reserve(utf16.size());
    utf8::utf16to8(utf16.begin(), utf16.end(), std::back_inserter(result));
    return result;
}

std::string ToUtf8Replacing(std::wstring_view utf16) {
    // Here the replacement is a code point for utf8::append, unlike the encoded bytes of the same
    // name at namespace scope.
    constexpr std::uint32_t kReplacement = 0xFFFD;
    std::string result;
    result.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const auto unit = static_cast<std::uint32_t>(utf16[i]);
        std::uint32_t point = unit;
        // A low surrogate met here has no high one before it, because a valid pair is consumed
        // whole below.
        if (unit > 0xFFFF || (unit >= 0xDC00 && unit <= 0xDFFF)) {
            point = kReplacement;
        } else if (unit >= 0xD800 && unit <= 0xDBFF) {
            // At the end of the text the 0 fails the low surrogate test, so a trailing high
            // surrogate is replaced.
            const auto next = i + 1 < utf16.size() ? static_cast<std::uint32_t>(utf16[i + 1]) : 0U;
            if (next >= 0xDC00 && next <= 0xDFFF) {
                // Reverses the split into surrogates: 0xD83D and 0xDE00 give 0x10000 + 0xF400 +
                // 0x200 = 0x1F600. The extra increment skips the low half.
                point = 0x10000 + ((unit - 0xD800) << 10U) + (next - 0xDC00);
                ++i;
            } else {
                point = kReplacement;
            }
        }
        // By now the point is neither a surrogate nor above 0x10FFFF, the largest value a pair can
        // yield.
        utf8::append(point, std::back_inserter(result));
    }
    return result;
}

void AppendEscapedMarkup(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            switch (c) {
                case '&':
                    out += "&amp;";
                    break;
                case '<':
                    out += "&lt;";
                    break;
                case '>':
                    out += "&gt;";
                    break;
                case '"':
                    out += "&quot;";
                    break;
                case '\'':
                    // The numeric reference is used because HTML 4 defines no named one for the
                    // apostrophe.
                    out += "&#39;";
                    break;
                case '\t':
                case '\n':
                    out += c;
                    break;
                case '\r':
                    out += '\n';
                    break;
                default:
                    if (byte < 0x20 || byte == 0x7F) {
                        out += kReplacement;
                    } else {
                        out += c;
                    }
            }
            ++i;
            continue;
        }
        bool allowed = true;
        const std::size_t length = SequenceLength(text, i, allowed);
        // Only one byte is skipped, so that reading resumes at the next possible lead. E2 82
        // followed by "A" gives two replacement characters and then the "A".
        if (length == 0) {
            out += kReplacement;
            ++i;
        } else {
            // A well-formed but disallowed character is replaced once as a whole, not once per
            // byte.
            if (allowed) {
                out.append(text.substr(i, length));
            } else {
                out += kReplacement;
            }
            i += length;
        }
    }
}

std::string EscapeMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    AppendEscapedMarkup(out, text);
    return out;
}

bool ParseBool(const char* text) {
    if (text == nullptr) {
        return false;
    }
    static constexpr char kTrue[] = "true";
    std::size_t i = 0;
    for (; text[i] != '\0'; ++i) {
        // The length test comes first, so a longer text such as "truest" stops at index 4 without
        // being compared beyond the word.
        if (i >= 4 || std::tolower(static_cast<unsigned char>(text[i])) != kTrue[i]) {
            return false;
        }
    }
    // A shorter text such as "tru" matches so far but ends with i at 3.
    return i == 4;
}

}  // namespace valkor
