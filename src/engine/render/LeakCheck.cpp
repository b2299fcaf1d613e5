#include "engine/render/LeakCheck.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

// Null unless the program is built with the sanitizers.
// NOLINTBEGIN(bugprone-reserved-identifier): the names are the sanitizers' own.
extern "C" [[gnu::weak]] void __lsan_disable();
extern "C" [[gnu::weak]] void __lsan_enable();

// The display's drivers keep blocks of thread-local storage that the checker's bookkeeping of such blocks gets wrong:
// it records ranges that start near address zero, and its scan of them at exit crashes the checker itself. Without
// that bookkeeping those blocks are simply not searched for pointers, which can only report more, never hide a leak.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
// NOLINTEND(bugprone-reserved-identifier)

namespace engine::leak_check {

Exemption::Exemption() {
    if (__lsan_disable)
        __lsan_disable();
}

Exemption::~Exemption() {
    if (__lsan_enable)
        __lsan_enable();
}

void keepLibrariesLoaded() {
    if (!__lsan_disable)
        return;
    std::vector<std::string> libraries;
    const auto note = [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->push_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(note, &libraries);
    for (const std::string& library : libraries)
        dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace engine::leak_check
