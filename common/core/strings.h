// Small string helpers of the helper family (texts are UTF-8).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kovalt {

/// The number of characters (not bytes) of a UTF-8 text.
size_t CharacterCount(std::string_view text);

/// The characters of a UTF-8 text from position first (counted from 1), at most count of them;
/// fewer or none where the text is shorter. Fixed-column tables are read with it.
std::string CharactersOf(std::string_view text, int first, int count);

/// The last count characters of a UTF-8 text; the whole text when it is shorter.
std::string LastCharacters(std::string_view text, int count);

/// The text without any blank (code 32); tabs and other characters stay.
void RemoveSpaces(std::string& text);

/// The characters of text without every occurrence of the one-character string ch (case counts).
/// When ch is not exactly one character, nothing equals it and the result is text.
std::string RemoveChar(const std::string& text, const std::string& ch);

/// The characters of text up to its first ".", without blanks and NUL characters ("pds 5" → "pds5").
void StripFileStem(std::string& text);

/// The drive part of a path with its colon: the characters before the first ":" among all but the
/// last, then ":" ("C:\A\" → "C:", "abc" → "ab:", "" → ":"). A pure string routine.
void DriveOfPath(std::string& drive, const std::string& path);

/// The key filter of numeric text boxes: "," becomes "."; ".", "+", "-", backspace and digits pass;
/// every other code becomes 0 (the box drops the key).
void NumericKeyFilter(int16_t& keyCode);

/// Several characters typed at once (a composed key, an input method's commit) filtered key by key
/// (backspace and every dropped character removed). Pasted text is never filtered: see ReadPastedNumber.
std::string FilterNumericText(const std::string& text);

} // namespace kovalt
