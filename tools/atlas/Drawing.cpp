/*
 * Takes one SVG text apart into documents that each draw one sprite. Parse notes the root, its
 * direct children and their byte offsets; Describe reads the settings from the root; AddVariant
 * then builds the whole picture and its parts by writing start tags anew and copying the other
 * bytes from the source. The offsets hold only for the exact text that was parsed, so that same
 * string is passed along with the Document.
 */
#include "atlas/Drawing.h"

#include <expat.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>

namespace atlas {
namespace {

constexpr int kLargestSide = 4096;

/// An XML element, and where in the file's bytes it lies.
struct Element {
    std::string tag;
    std::map<std::string, std::string> attributes;
    size_t begin = 0;
    size_t content = 0; ///< just past the start tag
    // Just past the end tag. Set for children only; the root's stays 0.
    size_t end = 0;

    std::string Get(const std::string& key) const {
        auto found = attributes.find(key);
        return found == attributes.end() ? "" : found->second;
    }
};

struct Document {
    Element root;
    std::vector<Element> children;
};

Document Parse(const std::string& svg) {
    struct State {
        std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser{XML_ParserCreate(nullptr), XML_ParserFree};
        Document document;
        int depth = 0;

        size_t TagBegin() const { return XML_GetCurrentByteIndex(parser.get()); }
        size_t TagEnd() const { return TagBegin() + XML_GetCurrentByteCount(parser.get()); }
    } state;
    auto onStart = [](void* data, const char* tag, const char** attributes) {
        State& state = *static_cast<State*>(data);
        // The depth counts all elements, but only the root (0) and its children (1) are recorded;
        // deeper ones stay part of their ancestor's text.
        if (state.depth++ > 1) return;
        Element& element = state.depth == 1 ? state.document.root : state.document.children.emplace_back();
        element = {.tag = tag, .begin = state.TagBegin(), .content = state.TagEnd()};
        for (; *attributes; attributes += 2) element.attributes[attributes[0]] = attributes[1];
    };
    auto onEnd = [](void* data, const char*) {
        State& state = *static_cast<State*>(data);
        // Back at depth 1 a child has just closed, and it is the last one added, as siblings do
        // not overlap.
        if (--state.depth == 1) state.document.children.back().end = state.TagEnd();
    };

    XML_Parser parser = state.parser.get();
    XML_SetUserData(parser, &state);
    XML_SetElementHandler(parser, onStart, onEnd);
    if (XML_Parse(parser, svg.data(), int(svg.size()), true) != XML_STATUS_OK) {
        throw std::runtime_error(
            fmt::format("line {}: {}", XML_GetCurrentLineNumber(parser), XML_ErrorString(XML_GetErrorCode(parser))));
    }
    return std::move(state.document);
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

template <size_t N>
std::array<float, N> Numbers(const Element& element, const std::string& key) {
    std::string text = element.Get(key);
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::array<float, N> numbers{};
    for (float& number : numbers) stream >> number;
    // Too few numbers, or none because the attribute is absent, fail the stream; one too many is
    // caught as the rest.
    if (std::string rest; !stream || stream >> rest) {
        throw std::runtime_error(fmt::format("{} must be {} number(s)", key, N));
    }
    return numbers;
}

bool IsPart(const Element& element) {
    return element.tag == "g" && std::ranges::count(Words(element.Get("class")), "part") > 0;
}

/// The element's start tag, written anew from its attributes.
std::string StartTag(const Element& element, const std::string& svg) {
    std::string tag = "<" + element.tag;
    for (const auto& [key, value] : element.attributes) {
        tag += " " + key + "=\"";
        // Expat hands over values already decoded, so these characters are encoded again: an
        // ampersand becomes &#38;.
        for (char c : value) tag += c == '&' || c == '<' || c == '"' ? fmt::format("&#{};", int(c)) : std::string(1, c);
        tag += '"';
    }
    // The byte before the closing bracket tells a self-closing tag, which has no end tag to
    // follow.
    return tag + (svg[element.content - 2] == '/' ? "/>" : ">");
}

/// A document that shows only one part. The rest stays, hidden, since the part may refer to it.
std::string Isolate(const Document& document, const Element& part, const std::string& svg) {
    std::string text = StartTag(document.root, svg);
    for (const Element& child : document.children) {
        const std::string source = svg.substr(child.begin, child.end - child.begin);
        // Compares addresses, so the part must be an element of document.children and not a copy.
        if (&child == &part) {
            Element shown = part;
            // A part that the picture hides with this attribute must still show in its own sprite.
            shown.attributes.erase("display");
            text += StartTag(shown, svg) + source.substr(part.content - part.begin);
        } else {
            text += "<defs>" + source + "</defs>";
        }
    }
    return text + "</svg>";
}

void CheckAttributeNames(const Element& root) {
    static const std::set<std::string> kKnown = {"data-pivot",  "data-ppu",      "data-border",
                                                 "data-repeat", "data-variants", "data-parts-only"};
    for (const auto& [key, value] : root.attributes) {
        // Makes a misspelt setting an error where it would otherwise go unnoticed.
        if (key.starts_with("data-") && !kKnown.contains(key)) throw std::runtime_error("unknown attribute " + key);
    }
}

/// What the root says of the whole picture, with the pivot still at the drawing's origin.
Drawing Describe(const Element& root) {
    CheckAttributeNames(root);
    const auto [left, top, width, height] = Numbers<4>(root, "viewBox");
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
        throw std::runtime_error(fmt::format("the viewBox's sides must be from 1 to {}", kLargestSide));
    }
    // Rounded up so that a fraction of a pixel still gets room: 10.5 gives 11.
    Drawing drawing{.width = int(std::ceil(width)), .height = int(std::ceil(height))};
    // The origin as seen from the top left corner: a viewBox of -50 -80 100 100 puts it 50 pixels
    // from the left and 80 from the top.
    drawing.pivot = {-left, -top};
    drawing.repeat = root.Get("data-repeat") == "true";
    if (root.attributes.contains("data-ppu")) drawing.pixelsPerUnit = Numbers<1>(root, "data-ppu")[0];
    if (root.attributes.contains("data-border")) drawing.border = Numbers<4>(root, "data-border");
    if (drawing.pixelsPerUnit <= 0) throw std::runtime_error("data-ppu must be above 0");
    if (drawing.border[0] + drawing.border[2] > width || drawing.border[1] + drawing.border[3] > height) {
        throw std::runtime_error("data-border is larger than the picture");
    }
    return drawing;
}

void AddVariant(const Document& document, const Drawing& picture, const std::string& svg, std::vector<Drawing>& out) {
    const Element& root = document.root;
    if (root.Get("data-parts-only") != "true") {
        Drawing& whole = out.emplace_back(picture);
        whole.svg = StartTag(root, svg) + svg.substr(root.content);
        // The middle is the default for whole pictures. Parts copy the picture's pivot and so stay
        // at the origin, whatever data-pivot says.
        if (root.Get("data-pivot") != "origin") whole.pivot = {whole.width / 2.0f, whole.height / 2.0f};
    }
    for (const Element& child : document.children) {
        if (!IsPart(child)) continue;
        if (child.Get("id").empty()) throw std::runtime_error("a part has no id");
        // The picture's border and repeat do not carry over to a part.
        out.push_back({.name = picture.name + "/" + child.Get("id"),
                       .svg = Isolate(document, child, svg),
                       .width = picture.width,
                       .height = picture.height,
                       .pivot = picture.pivot,
                       .pixelsPerUnit = picture.pixelsPerUnit,
                       .isPart = true});
    }
}

} // namespace

// With the variants red and blue, a picture tank with one part gun gives tank_red, tank_red/gun,
// tank_blue and tank_blue/gun.
std::vector<Drawing> SplitPicture(const std::string& name, const std::string& svg) {
    Document document = Parse(svg);
    Drawing picture = Describe(document.root);
    // Replaces the file's own size, so that a viewBox with whole sides is rendered at one pixel
    // for each unit and the pivot fits the result.
    document.root.attributes["width"] = std::to_string(picture.width);
    document.root.attributes["height"] = std::to_string(picture.height);

    std::vector<Drawing> drawings;
    const std::vector<std::string> variants = Words(document.root.Get("data-variants"));
    if (variants.empty()) {
        picture.name = name;
        AddVariant(document, picture, svg, drawings);
    }
    for (const std::string& variant : variants) {
        picture.name = name + "_" + variant;
        // Style rules in the file can select by this class. It replaces the root's own class and
        // that of the variant before.
        document.root.attributes["class"] = variant;
        AddVariant(document, picture, svg, drawings);
    }
    return drawings;
}

} // namespace atlas
