#pragma once

#include "bake/core/Memo.h"
#include "bake/core/Recipe.h"
#include "bake/core/Sources.h"
#include "bake/image/Image.h"
#include "bake/svg/Assembly.h"
#include "bake/svg/Typeface.h"

namespace bake {

/// What an `<image href="scheme:reference" width="..." height="...">` asks for.
struct Embedding {
    std::string reference;
    /// The element's size in the pixels of the picture that holds it.
    int width = 0;
    int height = 0;
};

/// Gives the image for an `Embedding`, which is then fitted into the element as any image is. Runs on any thread.
using Embedder = std::function<Recipe<Image>(const Embedding&)>;

/// Turns SVG as the artists write it into images: adds the palette, the shared filters and the libraries named by
/// `data-use`, and refuses what would come out wrong. Its const functions may be called from any thread; all throw
/// on a bad source.
class Studio {
public:
    explicit Studio(Sources sources) : sources_(std::move(sources)) {}

    /// Lets pictures hold what another step draws. Call it while listing jobs.
    void addEmbedder(const std::string& scheme, Embedder embedder);

    /// The picture at its `data-density`, with its `data-slice`. The key covers all that shows in it, and this code.
    Recipe<Image> recipe(std::string_view svg) const { return recipe(Xml::parse(svg)); }
    Recipe<Image> recipe(Xml picture) const;
    /// The text of `art/templates/<name>.svg`, for `fillSvgTemplate`.
    const std::string& svgTemplate(const std::string& name) const;
    /// One of the two families in which text may be baked.
    const Typeface& typeface(const std::string& family) const;

private:
    std::vector<const Library*> librariesOf(const Xml& picture) const;
    void addLibrary(const std::string& source, std::vector<const Library*>& list, std::set<std::string>& seen) const;
    Recipe<Image> embed(const Xml& element, const std::string& href, float density) const;
    void checkLettering(const Usage& usage) const;

    Sources sources_;
    std::map<std::string, Embedder> embedders_;
    Memo<Library> libraries_;
    Memo<std::string> templates_;
    Memo<std::unique_ptr<Typeface>> typefaces_;
};

} // namespace bake
