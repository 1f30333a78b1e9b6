#include "platform/storyboard/StoryboardParser.h"

#include "platform/storyboard/AttributeValues.h"
#include "platform/storyboard/ConnectionParser.h"
#include "platform/storyboard/ElementParser.h"
#include "platform/storyboard/XmlCharacters.h"
#include "platform/text/Utf8.h"

#include <algorithm>

namespace {

class SceneParser {
  public:
    SceneParser(StoryboardDiagnostics& diagnostics, const SourceLines& lines)
        : diagnostics_(diagnostics), elements_(diagnostics, lines) {}

    SceneDecl parse(NodeReader& reader) {
        SceneDecl scene;
        scene.line = reader.line();
        scene.id = reader.requiredText("id");
        diagnostics_.scene = scene.id;
        scene.className = reader.requiredText("class");
        scene.title = reader.text("title");
        reader.finish();

        for (auto child : reader.childElements()) {
            NodeReader r = reader.child(child);
            const std::string_view name = r.name();
            if (name == "navigationItem") {
                once(r, scene.navigationItem.has_value());
                scene.navigationItem = navigationItem(r);
            } else if (name == "tabBarItem") {
                once(r, scene.tabBarTitle.has_value());
                scene.tabBarTitle = r.requiredText("title");
                finishLeaf(r);
            } else if (name == "root") {
                once(r, scene.rootScene.has_value());
                scene.rootScene = r.requiredText("scene");
                finishLeaf(r);
            } else if (name == "tab") {
                scene.tabScenes.push_back(r.requiredText("scene"));
                finishLeaf(r);
            } else if (name == "object") {
                scene.objects.push_back(object(r));
            } else if (name == "outlet") {
                scene.outlets.push_back(ConnectionParser::outlet(r));
            } else if (name == "segue") {
                scene.segues.push_back(ConnectionParser::segue(r));
            } else if (ElementParser::isViewElement(name)) {
                if (scene.view) {
                    r.fail("a scene has one root view; <" + std::string(name) +
                           "> is a second one");
                }
                scene.view = elements_.parse(child);
            } else {
                reader.unknownChild(child);
            }
        }
        diagnostics_.scene.clear();
        return scene;
    }

  private:
    static void once(const NodeReader& r, bool seen) {
        if (seen) {
            r.fail("a scene has one <" + std::string(r.name()) + "> at most");
        }
    }

    static void finishLeaf(const NodeReader& r) {
        r.finish();
        if (auto children = r.childElements(); !children.empty()) {
            r.unknownChild(children.front());
        }
    }

    NavigationItemDecl navigationItem(NodeReader& reader) {
        NavigationItemDecl item;
        item.title = reader.text("title");
        item.backButtonTitle = reader.text("backButtonTitle");
        reader.finish();
        for (auto child : reader.childElements()) {
            NodeReader r = reader.child(child);
            if (r.name() == "leftBarButtonItem") {
                item.left.push_back(barButtonItem(r));
            } else if (r.name() == "rightBarButtonItem") {
                item.right.push_back(barButtonItem(r));
            } else {
                reader.unknownChild(child);
            }
        }
        return item;
    }

    BarButtonDecl barButtonItem(NodeReader& reader) {
        BarButtonDecl item;
        item.line = reader.line();
        item.id = reader.text("id").value_or("");
        item.title = reader.text("title");
        item.imageName = reader.text("image");
        item.accessibilityLabel = reader.text("accessibilityLabel");
        item.accessibilityIdentifier =
            reader.value("accessibilityIdentifier", AttributeValues::accessibilityIdentifier);
        item.enabled = reader.value("enabled", AttributeValues::boolean).value_or(true);
        reader.finish();
        for (auto child : reader.childElements()) {
            NodeReader r = reader.child(child);
            if (r.name() == "action") {
                if (item.action) {
                    r.fail("a bar button item sends one action at most");
                }
                item.action = ConnectionParser::action(r, 0, false);
            } else if (r.name() == "segue") {
                if (item.segue) {
                    r.fail("a bar button item starts one segue at most");
                }
                item.segue = ConnectionParser::segue(r);
            } else {
                reader.unknownChild(child);
            }
        }
        return item;
    }

    ObjectDecl object(NodeReader& reader) {
        ObjectDecl object;
        object.line = reader.line();
        object.id = reader.requiredText("id");
        object.className = reader.requiredText("class");
        reader.finish();
        for (auto child : reader.childElements()) {
            NodeReader r = reader.child(child);
            if (r.name() != "outlet") {
                reader.unknownChild(child);
            }
            object.outlets.push_back(ConnectionParser::outlet(r));
        }
        return object;
    }

    StoryboardDiagnostics& diagnostics_;
    ElementParser elements_;
};

// The offset of the first byte that is not well-formed UTF-8, if any.
std::optional<std::size_t> firstInvalidUtf8(std::string_view text) {
    if (isAscii(text)) {
        return std::nullopt;
    }
    const std::string clean = sanitizeUtf8(text);
    if (clean == text) {
        return std::nullopt;
    }
    const auto differ = std::mismatch(text.begin(), text.end(), clean.begin(), clean.end());
    return static_cast<std::size_t>(differ.first - text.begin());
}

} // namespace

StoryboardDocument parseStoryboard(std::string_view xml, const std::string& fileName) {
    StoryboardDiagnostics diagnostics{fileName, ""};
    SourceLines lines(xml);
    if (auto bad = firstInvalidUtf8(xml)) {
        diagnostics.fail(lines.lineAt(static_cast<std::ptrdiff_t>(*bad)),
                         "malformed XML: invalid UTF-8");
    }
    // XML allows no NUL anywhere; a parser that stops at one would ignore what follows it.
    if (const auto nul = xml.find('\0'); nul != std::string_view::npos) {
        diagnostics.fail(lines.lineAt(static_cast<std::ptrdiff_t>(nul)),
                         "malformed XML: a NUL byte");
    }
    // A document type declaration is read only to be refused: the schema is ours, and its
    // entities are a way to make a small file expand.
    pugi::xml_document xmlDocument;
    const auto result = xmlDocument.load_buffer(
        xml.data(), xml.size(), pugi::parse_default | pugi::parse_doctype, pugi::encoding_utf8);
    if (!result) {
        diagnostics.fail(lines.lineAt(result.offset),
                         std::string("malformed XML: ") + result.description());
    }
    pugi::xml_node root;
    for (auto node : xmlDocument.children()) {
        const bool text = node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
        if (node.type() == pugi::node_element && root) {
            diagnostics.fail(lines.lineAt(node.offset_debug()),
                             "malformed XML: a second root element");
        }
        if (text) {
            diagnostics.fail(lines.lineAt(node.offset_debug()),
                             "malformed XML: text outside the root element");
        }
        if (node.type() == pugi::node_doctype) {
            diagnostics.fail(lines.lineAt(node.offset_debug()),
                             "a document type declaration (<!DOCTYPE ...>) is not allowed");
        }
        if (node.type() == pugi::node_element) {
            root = node;
        }
    }
    checkXmlCharacters(xml, lines, diagnostics);
    NodeReader reader(root, diagnostics, lines);
    if (reader.name() != "storyboard") {
        reader.fail("the root element is " + elementTag(reader.name()) + ", not <storyboard>");
    }

    StoryboardDocument document;
    document.fileName = fileName;
    document.initialScene = reader.text("initialScene");
    reader.finish();
    SceneParser scenes(diagnostics, lines);
    for (auto child : reader.childElements()) {
        NodeReader r = reader.child(child);
        if (r.name() != "scene") {
            reader.unknownChild(child);
        }
        document.scenes.push_back(scenes.parse(r));
    }
    return document;
}
