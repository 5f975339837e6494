// Fuzz target of the text decoding: any bytes decode to valid characters, their UTF-8 form decodes
// to the same characters, and their RTF text is plain ASCII that opens and closes no group.
#include "common/testing/fuzz_require.h"
#include "outside/pravel/core/rtf_writer.h"
#include "outside/pravel/core/text_decoding.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kovalt::pravel;
    using kovalt::fuzz::Require;
    const std::u32string text = DecodeText(std::string_view(reinterpret_cast<const char*>(data), size));
    Require(text.size() <= size);
    for (char32_t ch : text)
        Require(ch <= 0x10FFFF && (ch < 0xD800 || ch > 0xDFFF));
    Require(DecodeText(EncodeUtf8(text)) == text);
    const std::string rtf = RtfText(text);
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(rtf[i]);
        Require(c >= 0x20 && c < 0x7F && c != '{' && c != '}');
        if (c == '\\') Require(++i < rtf.size());
    }
    return 0;
}
