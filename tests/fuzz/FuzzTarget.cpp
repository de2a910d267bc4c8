// The libFuzzer glue of one target: TESSARIX_FUZZ_ENTRY names the entry function and
// TESSARIX_FUZZ_HEADER its header (set per target in CMakeLists.txt). A broken property aborts,
// so that libFuzzer keeps the input as a crash.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include TESSARIX_FUZZ_HEADER

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string error =
        TESSARIX_FUZZ_ENTRY(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!error.empty()) {
        std::fprintf(stderr, "property broken: %s\n", error.c_str());
        std::abort();
    }
    return 0;
}
