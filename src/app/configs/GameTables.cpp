#include "app/configs/GameTables.h"

#include "native/tables/TableReading.h"

namespace tarnvale {
namespace {

using engine::Json;
using engine::readDocument;

GuideStep readGuideStep(const Json& step) {
    return {.type = GuideType(step.at("type").get<int>()),
            .name = step.at("name"),
            .id = step.contains("id") ? std::optional(step.at("id").get<int>()) : std::nullopt,
            .state = step.value("state", ""),
            .top = step.value("top", false),
            .text = step.value("text", ""),
            .name2 = step.value("name2", "")};
}

void readGuide(const Json& chains, Guide& guide) {
    for (const auto& [number, steps] : chains.items())
        for (const Json& step : steps)
            guide.chains[std::stoi(number)].push_back(readGuideStep(step));
}

void readPreloads(const Json& scenes, AppContent& content) {
    for (const auto& [scene, lists] : scenes.items()) {
        std::vector<PreloadRow>& rows = content.sceneRes[scene];
        for (const std::string name : lists.at("sheets"))
            rows.push_back({kResType::KRESTYPE_TPS, "resources/UI/" + name});
        for (const std::string name : lists.at("textures"))
            rows.push_back({kResType::KRESTYPE_PNG, "resources/armatures/phone/soldier/" + name});
    }
}

void readMaps(const Json& maps, AppContent& content) {
    const auto sheets =
        readRows(maps.at("sheets"), [](const Json& names) { return names.get<std::vector<std::string>>(); });
    content.MapSort = readRows(maps.at("levels"), [](const Json& map) { return map.get<int>(); });
    content.mapResList = readRows(maps.at("levels"), [&](const Json& map) { return sheets.row(map.get<int>()); });
}

} // namespace

AppContent AppContent::read() {
    AppContent content;
    readDocument("tables/app/guide.json", [&](const Json& chains) { readGuide(chains, content.guide); });
    readDocument("tables/app/preloads.json", [&](const Json& scenes) { readPreloads(scenes, content); });
    readDocument("tables/app/maps.json", [&](const Json& maps) { readMaps(maps, content); });
    readDocument("tables/app/skeletons.json", [&](const Json& names) { names.get_to(content.convertIDToSpine); });
    content.loadingText =
        readTable("tables/app/loading_tips.json", [](const Json& tip) { return tip.get<std::string>(); });
    return content;
}

} // namespace tarnvale
