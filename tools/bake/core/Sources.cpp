/*
 * Lists and reads the bake's inputs below one root folder, so that callers deal in paths relative
 * to it. Nothing is cached: a call looks at the disk anew.
 */
#include "bake/core/Sources.h"

#include "bake/core/Problems.h"
#include "engine/system/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace bake {

namespace fs = std::filesystem;
using engine::Json;

std::vector<std::string> Sources::list(const std::string& folder, std::string_view suffix) const {
    std::vector<std::string> found;
    const fs::path top = root_ / folder;
    // A missing folder counts as an empty one, not as a fault.
    if (!fs::is_directory(top))
        return found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top)) {
        // Below "assets/art", the entry "assets/art/a.svg" leaves "/a.svg", which gives
        // "art/a.svg".
        std::string source = folder + entry.path().native().substr(top.native().size());
        // Looking for "/." anywhere in the path also drops files inside hidden folders.
        if (entry.is_regular_file() && source.ends_with(suffix) && source.find("/.") == std::string::npos)
            found.push_back(std::move(source));
    }
    // Directory iteration promises no order.
    std::ranges::sort(found);
    return found;
}

bool Sources::exists(const std::string& source) const {
    return fs::is_regular_file(locate(source));
}

std::string Sources::read(const std::string& source) const {
    if (!exists(source))
        throw engine::Error("there is no file {}", source);
    return engine::readFile(locate(source));
}

Json Sources::readJson(const std::string& source) const {
    const std::string text = read(source);
    // Left alone, the parser would quietly keep only the last of two equal keys.
    std::vector<std::set<std::string>> openObjects;
    // One set per open object, so a key may recur in nested or neighbouring objects.
    const auto watchKeys = [&](int, Json::parse_event_t event, const Json& value) {
        if (event == Json::parse_event_t::object_start)
            openObjects.emplace_back();
        else if (event == Json::parse_event_t::object_end)
            openObjects.pop_back();
        else if (event == Json::parse_event_t::key && !openObjects.back().insert(value.get<std::string>()).second)
            throw engine::Error("the key {} is given twice", value.dump());
        return true;
    };
    return blaming(source,
                   [&] { return Json::parse(text, watchKeys, /*allow_exceptions=*/true, /*ignore_comments=*/true); });
}

std::string nameWithin(std::string_view source, std::string_view folder) {
    // The extra 1 is the slash, so `source` must be longer than `folder`.
    source.remove_prefix(folder.size() + 1);
    return std::string(source.substr(0, source.rfind('.')));
}

} // namespace bake
