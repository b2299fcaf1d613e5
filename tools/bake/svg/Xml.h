#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// An XML element or, if it has no name, a run of text. Comments are dropped.
struct Xml {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::vector<Xml> children;
    std::string text;
    int line = 0;

    /// Throws `engine::Error`, naming the line.
    static Xml parse(std::string_view document);
    /// `text` as it must be written between tags or in an attribute.
    static std::string escape(std::string_view text);

    /// Empty if there is no such attribute.
    std::string attribute(const std::string& key) const;
    /// All the text inside, at any depth.
    std::string content() const;
    std::string toString() const;

    /// Visits this element and then every element inside it.
    void forEach(const std::function<void(const Xml&)>& visit) const;
    void editEach(const std::function<void(Xml&)>& edit);
};

/// The words of an attribute such as `class`, between spaces or commas.
std::vector<std::string> wordsOf(std::string_view list);

} // namespace bake
