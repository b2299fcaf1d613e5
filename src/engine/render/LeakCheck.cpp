#include "engine/render/LeakCheck.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

// Null unless the program is built with the sanitizers.
extern "C" [[gnu::weak]] void __lsan_disable();
extern "C" [[gnu::weak]] void __lsan_enable();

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
