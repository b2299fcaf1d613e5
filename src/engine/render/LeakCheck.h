// Keeps the display's drivers out of the leak check of a sanitized build. In any other build none of this does
// anything.
#pragma once

namespace engine::leak_check {

/// What this thread allocates while one of these lives is not checked: the drivers keep some of it for good.
struct Exemption {
    Exemption();
    ~Exemption();
    Exemption(const Exemption&) = delete;
    Exemption& operator=(const Exemption&) = delete;
};

/// Keeps the libraries that are loaded now from being unloaded, after which what their globals hold would look lost.
void keepLibrariesLoaded();

} // namespace engine::leak_check
