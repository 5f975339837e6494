// Texts of jobs and page templates arrive as bytes: UTF-8 as the suite writes them, but an older or
// foreign writer may hand in single-byte Windows text. Both read without loss or failure.
#pragma once

#include <string>
#include <string_view>

namespace kovalt::pravel {

/// The characters of bytes: UTF-8 sequences as such; every byte that does not start a valid
/// sequence is taken as a character of Windows code page 1252. Never fails.
std::u32string DecodeText(std::string_view bytes);

/// The Windows-1252 byte of a character, or 0 when the code page has none.
unsigned char Cp1252Byte(char32_t ch);

/// The UTF-8 form of characters (for messages and file names).
std::string EncodeUtf8(std::u32string_view text);

} // namespace kovalt::pravel
