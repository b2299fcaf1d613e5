#pragma once

#include "bake/svg/Library.h"

namespace bake {

/// One picture together with those rules and pieces of its libraries that it needs, and no others. Since a picture's
/// key is made from this, editing a shared filter, colour or piece rebakes only the pictures in which it shows.
struct Assembly {
    /// A self-contained document.
    std::string svg;
    Usage usage;

    /// Where rules clash the later library wins, and the picture over them all. Ids are looked for in the same order,
    /// from the picture back. Throws `engine::Error` if a reference names nothing.
    static Assembly of(Xml picture, const std::vector<const Library*>& libraries);
};

} // namespace bake
