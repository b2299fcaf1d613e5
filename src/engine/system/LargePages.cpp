#include "engine/system/LargePages.h"

#include <cstdlib>
#include <string>

#ifdef __GLIBC__
#include <unistd.h>
#endif

namespace engine {

void restartWithLargePages(char** argv) {
#ifdef __GLIBC__
    constexpr const char* kVariable = "GLIBC_TUNABLES";
    constexpr const char* kName = "glibc.malloc.hugetlb";
    const char* earlier = std::getenv(kVariable);
    const std::string settings = earlier ? earlier : "";
    if (settings.find(kName) != std::string::npos)
        return;
    const std::string more = (settings.empty() ? "" : settings + ":") + kName + "=1";
    if (setenv(kVariable, more.c_str(), 1) != 0)
        return;
    execv("/proc/self/exe", argv);
    // Not started again: the program goes on as it was, and leaves the setting as it found it for what it starts.
    if (earlier)
        setenv(kVariable, settings.c_str(), 1);
    else
        unsetenv(kVariable);
#else
    (void)argv;
#endif
}

} // namespace engine
