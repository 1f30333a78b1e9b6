#include "StoryboardTestClasses.h"
#include "platform/storyboard/AttributeValues.h"

#include <gtest/gtest.h>

namespace {

std::string loadError(const std::string& xml) {
    auto result = UIStoryboard::loadFromString(xml, "test.storyboard");
    auto* error = std::get_if<StoryboardError>(&result);
    return error ? error->message : "";
}

// One scene "s" of a plain screen class around the given content.
std::string scene(const std::string& content, const std::string& cls = "SbScreen") {
    return "<storyboard><scene id=\"s\" class=\"" + cls + "\">" + content + "</scene></storyboard>";
}

std::string nestedViews(int depth) {
    std::string xml;
    for (int i = 0; i < depth; ++i) {
        xml += "<view>";
    }
    for (int i = 0; i < depth; ++i) {
        xml += "</view>";
    }
    return xml;
}

struct BrokenFile {
    const char* what;
    std::string xml;
    std::string message; // the start of the one-line message
};

const std::string S = "test.storyboard: scene \"s\": ";

TEST(StoryboardErrors, EachProblemIsOneLineNamingFileSceneAndName) {
    const BrokenFile cases[] = {
        // Reading the XML.
        {"malformed XML", "<storyboard><scene id=\"s\" class=\"SbScreen\"></storyboard>",
         "test.storyboard: malformed XML: "},
        {"empty file", "", "test.storyboard: malformed XML: "},
        {"invalid UTF-8",
         "<storyboard><scene id=\"s\" class=\"SbScreen\" title=\"\xC3\x28\"/></storyboard>",
         "test.storyboard: malformed XML: invalid UTF-8"},
        {"second root", "<storyboard/><storyboard/>",
         "test.storyboard: malformed XML: a second root element"},
        {"wrong root", "<board/>",
         "test.storyboard: the root element is <board>, not <storyboard>"},
        {"unknown element", scene("<view><lable text=\"x\"/></view>"),
         S + "unknown element <lable> inside <view>"},
        {"unknown attribute", scene("<view><label colr=\"red\"/></view>"),
         S + "unknown attribute \"colr\" on <label>"},
        {"attribute of another element", scene("<view><label placeholder=\"x\"/></view>"),
         S + "unknown attribute \"placeholder\" on <label>"},
        {"cell outside a table", scene("<view><tableViewCell/></view>"),
         S + "unknown element <tableViewCell> inside <view>"},
        {"views nested without end", scene(nestedViews(5000)),
         S + "views nested more than 100 deep"},
        {"text inside an element", scene("<view>hello</view>"),
         S + "unexpected text inside <view>"},
        {"frame of three numbers", scene("<view frame=\"0 0 10\"/>"),
         S + "bad value \"0 0 10\" for \"frame\" on <view>"},
        {"number with a unit", scene("<view><label fontSize=\"12px\"/></view>"),
         S + "bad value \"12px\" for \"fontSize\" on <label>"},
        {"tag not an integer", scene("<view tag=\"3x\"/>"),
         S + "bad value \"3x\" for \"tag\" on <view>"},
        {"bad colour", scene("<view backgroundColor=\"#12345\"/>"),
         S + "bad value \"#12345\" for \"backgroundColor\" on <view>"},
        {"identifier with a space", scene("<view accessibilityIdentifier=\"monday lunch\"/>"),
         S + "bad value \"monday lunch\" for \"accessibilityIdentifier\" on <view>"},
        {"empty identifier",
         scene(
             "<navigationItem><rightBarButtonItem accessibilityIdentifier=\"\"/></navigationItem>"),
         S + "bad value \"\" for \"accessibilityIdentifier\" on <rightBarButtonItem>"},
        {"unknown choice", scene("<view><button type=\"fancy\"/></view>"),
         S + "bad value \"fancy\" for \"type\" on <button>"},
        {"missing attribute", scene("<outlet property=\"label\"/>"),
         S + "<outlet> needs the attribute \"destination\""},
        {"slider value outside its range",
         scene("<view><slider minimumValue=\"5\" maximumValue=\"120\" value=\"200\"/></view>"),
         S + "slider value is outside its range"},
        {"show segue without destination", scene("<segue kind=\"show\" identifier=\"x\"/>"),
         S + "a show segue needs the attribute \"destination\""},
        {"two root views", scene("<view/><view/>"), S + "a scene has one root view"},
        {"static cells and prototypes together",
         scene("<tableView><section><tableViewCell/></section><tableViewCell "
               "reuseIdentifier=\"cell\"/></tableView>",
               "SbStatic"),
         S + "a table has static sections or prototype cells, not both"},

        // Classes.
        {"unknown class", scene("", "WeekViewControlr"), S + "unknown class \"WeekViewControlr\""},
        {"class of the wrong kind", scene("", "UILabel"),
         S + "class \"UILabel\" is not a kind of \"UIViewController\""},
        {"unknown view class", scene("<view class=\"NoSuchView\"/>"),
         S + "unknown class \"NoSuchView\""},
        {"unknown object class", scene("<object id=\"o\" class=\"Autocompleterr\"/>"),
         S + "unknown class \"Autocompleterr\""},
        {"cell class not a cell",
         scene("<tableView><tableViewCell reuseIdentifier=\"cell\" class=\"UILabel\"/></tableView>",
               "SbList"),
         S + "class \"UILabel\" is not a kind of \"UITableViewCell\""},
        {"style on an app's cell class",
         scene("<tableView><tableViewCell reuseIdentifier=\"cell\" class=\"SbCell\" "
               "style=\"subtitle\"/></tableView>",
               "SbList"),
         S + "a cell of class \"SbCell\" lays out its own labels"},
        {"table view controller with a plain root view", scene("<view/>", "SbList"),
         S + "the root view of a table view controller scene is a <tableView>"},
        {"navigation controller without root", scene("", "UINavigationController"),
         S + "a navigation controller scene needs a <root>"},

        // Outlets.
        {"unknown outlet", scene("<view id=\"v\"/><outlet property=\"nope\" destination=\"v\"/>"),
         S + "class \"SbScreen\" has no outlet \"nope\""},
        {"outlet of the wrong kind",
         scene("<view><button id=\"b\"/></view><outlet property=\"label\" destination=\"b\"/>"),
         S + "outlet \"label\" of \"SbScreen\" takes a \"UILabel\", but \"b\" is a \"UIButton\""},
        {"dangling id", scene("<outlet property=\"label\" destination=\"ghost\"/>"),
         S + "unknown id \"ghost\""},
        {"controller outlet to a prototype's element",
         scene("<view><tableView><tableViewCell reuseIdentifier=\"cell\"><label "
               "id=\"l\"/></tableViewCell>"
               "</tableView></view><outlet property=\"label\" destination=\"l\"/>"),
         S + "\"l\" is inside a prototype cell"},
        {"prototype reaching out of its cell",
         scene("<view><label id=\"outside\"/><tableView><tableViewCell reuseIdentifier=\"c\" "
               "class=\"SbCell\">"
               "<outlet property=\"nameLabel\" "
               "destination=\"outside\"/></tableViewCell></tableView></view>"),
         S + "a prototype cell reaches only its own elements, not \"outside\""},
        {"cell outside a cell",
         scene(
             "<view><button><action selector=\"buttonTapped:\" target=\"cell\"/></button></view>"),
         S + "\"cell\" names the enclosing cell, but there is none here"},
        {"duplicate id", scene("<view id=\"x\"><label id=\"x\"/></view>"),
         S + "duplicate id \"x\""},
        {"reserved id", scene("<view id=\"controller\"/>"),
         S + "the id \"controller\" is reserved"},

        // Selectors and delegates.
        {"unknown selector", scene("<view><button><action selector=\"nope:\"/></button></view>"),
         S + "unknown selector \"nope:\" for class \"SbScreen\""},
        {"unknown bar button selector",
         scene("<navigationItem><rightBarButtonItem title=\"Edit\"><action "
               "selector=\"edit:\"/></rightBarButtonItem>"
               "</navigationItem>"),
         S + "unknown selector \"edit:\" for class \"SbScreen\""},
        {"unknown unwind action",
         scene("<segue kind=\"unwind\" identifier=\"u\" action=\"unwindToNowhere:\"/>"),
         S + "unknown unwind action \"unwindToNowhere:\""},
        {"delegate that is not one",
         scene("<object id=\"o\" class=\"SbSource\"/><view><textField delegate=\"o\"/></view>"),
         S + "class \"SbSource\" of \"o\" cannot be a text field delegate"},
        {"data source that is not one",
         scene("<view><tableView dataSource=\"controller\"/></view>"),
         S + "class \"SbScreen\" of \"controller\" cannot be a table data source"},

        // Tables.
        {"unknown reuse identifier",
         scene("<tableView><tableViewCell reuseIdentifier=\"row\"/></tableView>", "SbList"),
         S + "unknown reuse identifier \"cell\""},
        {"table view controller without its table", scene("", "SbList"),
         S + "unknown reuse identifier \"cell\""},
        {"reuse identifier of a scene object",
         scene("<object id=\"o\" class=\"SbSource\"/><view><tableView dataSource=\"o\"/></view>"),
         S + "unknown reuse identifier \"item\""},
        {"duplicate reuse identifier",
         scene("<tableView><tableViewCell reuseIdentifier=\"cell\"/><tableViewCell "
               "reuseIdentifier=\"cell\"/>"
               "</tableView>",
               "SbList"),
         S + "duplicate reuse identifier \"cell\""},
        {"static cells outside a table view controller",
         scene("<view><tableView><section/></tableView></view>"),
         S + "static cells belong in the root table of a table view controller scene"},
        {"prototype without reuse identifier",
         scene("<tableView><tableViewCell/></tableView>", "SbList"),
         S + "a prototype cell needs the attribute \"reuseIdentifier\""},

        // Scenes.
        {"unknown segue destination",
         scene("<segue kind=\"show\" identifier=\"x\" destination=\"nowhere\"/>"),
         S + "unknown scene \"nowhere\""},
        {"unknown embedded scene", scene("<view><container scene=\"nowhere\"/></view>"),
         S + "unknown scene \"nowhere\""},
        {"embedding in a prototype",
         scene("<tableView><tableViewCell reuseIdentifier=\"cell\"><container "
               "scene=\"s\"/></tableViewCell>"
               "</tableView>",
               "SbList"),
         S + "a prototype cell cannot embed a scene"},
        {"scene embedding itself", scene("<view><container scene=\"s\"/></view>"),
         S + "scene \"s\" ends up containing itself"},
        {"duplicate scene id",
         "<storyboard><scene id=\"s\" class=\"SbScreen\"/><scene id=\"s\" "
         "class=\"SbScreen\"/></storyboard>",
         S + "duplicate scene id \"s\""},
        {"unknown initial scene",
         "<storyboard initialScene=\"tabz\"><scene id=\"s\" class=\"SbScreen\"/></storyboard>",
         "test.storyboard: unknown initial scene \"tabz\""},
        {"one identifier, two segues",
         "<storyboard><scene id=\"s\" class=\"SbScreen\"><segue kind=\"show\" identifier=\"go\" "
         "destination=\"a\"/>"
         "<segue kind=\"show\" identifier=\"go\" destination=\"s\"/></scene><scene id=\"a\" "
         "class=\"SbScreen\"/>"
         "</storyboard>",
         S + "segue \"go\" is declared twice with different ends"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string message = loadError(c.xml);
        EXPECT_EQ(message.substr(0, c.message.size()), c.message) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

TEST(StoryboardErrors, MessagesGiveTheLine) {
    const std::string xml = "<storyboard>\n"
                            "  <scene id=\"s\" class=\"SbScreen\">\n"
                            "    <view>\n"
                            "      <label colr=\"red\"/>\n"
                            "    </view>\n"
                            "  </scene>\n"
                            "</storyboard>\n";
    EXPECT_EQ(loadError(xml), S + "unknown attribute \"colr\" on <label> (line 4)");
    EXPECT_EQ(loadError("<storyboard>\n<scene id=\"s\" class=\"SbScreen\">\n</storyboard>"),
              "test.storyboard: malformed XML: Start-end tags mismatch (line 3)");
}

// The parser decodes references without asking what they make: the loader refuses those that
// make no character, or one XML or a one-line title cannot hold, and any other entity.
TEST(StoryboardErrors, ReferencesAndCharactersXmlDoesNotAllow) {
    const auto titled = [](const std::string& title) {
        return "<storyboard>\n<scene id=\"s\" class=\"SbScreen\" title=\"" + title +
               "\"/></storyboard>";
    };
    const std::string M = "test.storyboard: malformed XML: ";
    const std::pair<std::string, std::string> cases[] = {
        {titled("a&#1;b"), M + "the character reference \"&#1;\" is U+0001, a control character"},
        {titled("&#0;"), M + "the character reference \"&#0;\" is U+0000, a control character"},
        {titled("&#x1F;"), M + "the character reference \"&#x1F;\" is U+001F, a control character"},
        {titled("&#x7f;"), M + "the character reference \"&#x7f;\" is U+007F, a control character"},
        {titled("&#x85;"), M + "the character reference \"&#x85;\" is U+0085, a control character"},
        {titled("&#xD800;"),
         M + "the character reference \"&#xD800;\" is U+D800, a surrogate, not a character"},
        {titled("&#57343;"),
         M + "the character reference \"&#57343;\" is U+DFFF, a surrogate, not a character"},
        {titled("&#xFFFE;"), M + "the character reference \"&#xFFFE;\" is U+FFFE, a noncharacter"},
        {titled("&#x110000;"), M + "the character reference \"&#x110000;\" is past U+10FFFF"},
        {titled("&#99999999999999999999999;"),
         M + "the character reference \"&#99999999999999999999999;\" is past U+10FFFF"},
        {titled("&#x0000000041;&#x100000000041;"),
         M + "the character reference \"&#x100000000041;\" is past U+10FFFF"},
        {titled("&undeclared;"), M + "undeclared entity \"&undeclared;\""},
        {titled("&nbsp;"), M + "undeclared entity \"&nbsp;\""},
        {titled("&AMP;"), M + "undeclared entity \"&AMP;\""},
        {titled("fish & chips"),
         M + "an '&' that begins no reference (the character itself is &amp;)"},
        {titled("&amp"), M + "an '&' that begins no reference (the character itself is &amp;)"},
        {titled("&#;"), M + "\"&#\" is no character reference (&#DIGITS; or &#xHEX;)"},
        {titled("&#x;"), M + "\"&#x\" is no character reference (&#DIGITS; or &#xHEX;)"},
        {titled("&#12a;"), M + "\"&#12\" is no character reference (&#DIGITS; or &#xHEX;)"},
        {titled("&#X41;"), M + "\"&#\" is no character reference (&#DIGITS; or &#xHEX;)"},
        {titled("a\x01"
                "b"),
         M + "the text holds U+0001, a control character"},
        {titled("\xC2\x9B"), M + "the text holds U+009B, a control character"},
        {titled("\xEF\xBF\xBF"), M + "the text holds U+FFFF, a noncharacter"},
        {"<storyboard>\n<!-- \x1B -->\n</storyboard>",
         M + "the text holds U+001B, a control character"},
        {"<storyboard>\n<scene id=\"s\" class=\"SbScreen\" title='&bad;'/></storyboard>",
         M + "undeclared entity \"&bad;\""},
    };
    for (const auto& [xml, message] : cases) {
        EXPECT_EQ(loadError(xml), message + " (line 2)") << xml;
    }
}

TEST(StoryboardErrors, XmlsOwnReferencesAndAnyCharacterLoad) {
    // Comments and processing instructions hold no references: an '&' there is only text.
    auto board = storyboard_test::loadBoard(
        "<?xml version=\"1.0\"?><!-- fish & chips &nope; &#1; -->"
        "<storyboard><?note a & b?><scene id=\"s\" class=\"SbScreen\" "
        "title=\"&lt;&gt;&amp;&apos;&quot;&#9;&#10;&#13;&#x20;&#xD7FF;&#xE000;"
        "&#xFFFD;&#x10000;&#1114111;&#x00041;\"/></storyboard>");
    ASSERT_TRUE(board);
    auto screen = storyboard_test::instantiate<UIViewController>(*board, "s");
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->title(), "<>&'\"\t\n\r \xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBD\xF0\x90\x80\x80"
                               "\xF4\x8F\xBF\xBF"
                               "A");
}

TEST(StoryboardErrors, MissingFile) {
    auto result = UIStoryboard::load("/nonexistent/dir/Main.storyboard");
    ASSERT_TRUE(std::holds_alternative<StoryboardError>(result));
    EXPECT_EQ(std::get<StoryboardError>(result).message, "Main.storyboard: no such file");
}

TEST(StoryboardValues, NumbersParseWhole) {
    using AttributeValues::number;
    EXPECT_EQ(number("12"), 12.0);
    EXPECT_EQ(number("-3.5"), -3.5);
    for (const char* bad : {"", "12px", " 12", "1e999", "inf", "nan", "+1", "0x10"}) {
        EXPECT_FALSE(number(bad)) << bad;
    }
    EXPECT_EQ(AttributeValues::integer("-7"), -7);
    EXPECT_FALSE(AttributeValues::integer("7.5"));
}

TEST(StoryboardValues, Frames) {
    using AttributeValues::frame;
    EXPECT_EQ(frame("1 2 3 4"), CGRectMake(1, 2, 3, 4));
    EXPECT_EQ(frame("  0   0 320\t44 "), CGRectMake(0, 0, 320, 44));
    for (const char* bad : {"1 2 3", "1 2 3 4 5", "1 2 -3 4", "1,2,3,4", "a b c d"}) {
        EXPECT_FALSE(frame(bad)) << bad;
    }
}

TEST(StoryboardValues, Colours) {
    using AttributeValues::color;
    EXPECT_EQ(color("#FF0000"), UIColor::redColor());
    EXPECT_EQ(color("darkGray"), UIColor::darkGrayColor());
    EXPECT_EQ(color("clear"), UIColor::clearColor());
    const auto translucent = color("#33669980");
    ASSERT_TRUE(translucent);
    EXPECT_DOUBLE_EQ(translucent->green, 0x66 / 255.0);
    EXPECT_DOUBLE_EQ(translucent->alpha, 0x80 / 255.0);
    for (const char* bad : {"#12345", "#GG0000", "#-10000", "FF0000", "blue", "#FF00001"}) {
        EXPECT_FALSE(color(bad)) << bad;
    }
}

TEST(StoryboardValues, AutoresizingAndBooleans) {
    EXPECT_EQ(AttributeValues::autoresizingMask("flexibleWidth flexibleHeight"),
              UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    EXPECT_EQ(AttributeValues::autoresizingMask(""), 0u);
    EXPECT_FALSE(AttributeValues::autoresizingMask("flexibleWidht"));
    EXPECT_EQ(AttributeValues::boolean("true"), true);
    EXPECT_FALSE(AttributeValues::boolean("yes"));
}

} // namespace
