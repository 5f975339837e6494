// Fuzz target of zwilar's input file (".BIAX") as "Laden" takes it: any bytes as the file, then the
// fields tidied and checked, both sketches and the fields saved again (see laden_check.h).
#include "laden_check.h"

#include "common/core/files.h"
#include "common/testing/fuzz_require.h"
#include "common/testing/temp_folder.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kovalt;
    static const TempFolder folder;
    const std::string path = folder.file("Eingabe.BIAX");
    fuzz::Require(WriteBytesAtomic(path, std::vector<uint8_t>(data, data + size)));
    zwilar::fuzz::LoadedInput loaded;
    (void)zwilar::fuzz::LoadAndCheckInputFile(path, loaded);
    return 0;
}
