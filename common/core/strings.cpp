// Small string helpers of the helper family.
#include "strings.h"

namespace kovalt {
namespace {

// Treats text as UTF-8 and counts characters by skipping continuation bytes (10xxxxxx), so counts
// and positions are in characters, with positions counted from 1. CharactersOf and LastCharacters
// build on that count, while the remaining helpers strip blanks or characters, take a drive
// prefix, or filter numeric input. FilterNumericText runs each byte through NumericKeyFilter, so
// typed keys and composed text follow one rule.
bool continuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

size_t CharacterCount(std::string_view text) {
    size_t count = 0;
    for (char c : text)
        if (!continuationByte(c)) ++count;
    return count;
}

std::string CharactersOf(std::string_view text, int first, int count) {
    std::string out;
    int position = 0;
    for (char c : text) {
        if (!continuationByte(c)) ++position;
        // A lead byte moves the position, and its continuation bytes keep it, so whole characters
        // are kept: "héllo", first 2, count 2 gives "él" and stops at the second "l" (position 4).
        if (position >= first + count) break;
        if (position >= first) out += c;
    }
    return out;
}

std::string LastCharacters(std::string_view text, int count) {
    const auto length = static_cast<int>(CharacterCount(text));
    // With length 5 and count 2, copying starts at position 4.
    return count >= length ? std::string(text) : CharactersOf(text, length - count + 1, count);
}

void RemoveSpaces(std::string& text) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text)
        if (c != ' ') kept += c;
    text = kept;
}

std::string RemoveChar(const std::string& text, const std::string& ch) {
    if (ch.empty() || CharacterCount(ch) != 1) return text;
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        // ch is one whole character, so a match at i never starts inside another character.
        if (text.compare(i, ch.size(), ch) == 0) {
            i += ch.size();
        } else {
            result += text[i++];
        }
    }
    return result;
}

void StripFileStem(std::string& text) {
    std::string kept;
    for (char c : text) {
        if (c == '.') break;
        if (c != ' ' && c != '\0') kept += c;
    }
    text = kept;
}

void DriveOfPath(std::string& drive, const std::string& path) {
    drive.clear();
    // Stopping before the last byte leaves it out even when no colon is found.
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        if (path[i] == ':') break;
        drive += path[i];
    }
    drive += ':';
}

void NumericKeyFilter(int16_t& keyCode) {
    if (keyCode == ',') keyCode = '.';
    const bool passes = keyCode == '.' || keyCode == '+' || keyCode == 8 || keyCode == '-' ||
                        (keyCode >= '0' && keyCode <= '9');
    if (!passes) keyCode = 0;
}

std::string FilterNumericText(const std::string& text) {
    std::string kept;
    for (unsigned char c : text) {
        // Bytes from 0x80 up become 0 and are dropped, so no UTF-8 character passes.
        int16_t code = c < 0x80 ? static_cast<int16_t>(c) : 0;
        NumericKeyFilter(code);
        // Backspace passes the key filter but is not kept as text.
        if (code != 0 && code != 8) kept += static_cast<char>(code);
    }
    return kept;
}

} // namespace kovalt
