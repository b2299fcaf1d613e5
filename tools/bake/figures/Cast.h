#pragma once

#include "bake/figures/Figure.h"

namespace bake {

/// All the figures under `assets/figures`, each read once. May be used from any thread.
class Cast {
public:
    explicit Cast(Sources sources);

    /// The figures that are baked for the game: the base path of each one's skeleton, by its name.
    std::map<std::string, std::string> baked() const;
    /// A name is a path under `figures/cast` ("xiaoqiao", "hurt/1/hurt") or else under `figures` ("effects/slash").
    std::string sourceOf(const std::string& name) const;
    bool has(const std::string& name) const { return sources_.exists(sourceOf(name)); }

    /// These throw `SourceError`.
    const Description& description(const std::string& name) const;
    const Figure& figure(const std::string& name) const;

private:
    std::vector<const Library*> libraries(const std::vector<std::string>& sources) const;

    Sources sources_;
    std::vector<std::string> wardrobe_;
    Memo<Library> libraries_;
    Memo<Description> descriptions_;
    Memo<std::unique_ptr<Figure>> figures_;
};

} // namespace bake
