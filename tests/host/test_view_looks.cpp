// Which look each view draws with: every view class of the platform has one of its own, and a
// class without one, an app's or a test's, draws with its nearest base's.
#include "host/ViewLooks.h"
#include "platform/ClassRegistry.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {
std::string nameOf(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 ? name.get() : type.name();
}

template <class... Views> std::vector<std::string> namesOf(ViewClassList<Views...>) {
    return {nameOf(typeid(Views))...};
}

template <class... Views> std::vector<std::string> withoutOwnLook(ViewClassList<Views...>) {
    std::vector<std::string> missing;
    ((standardLooks().hasOwnLook(typeid(Views)) ? void()
                                                : missing.push_back(nameOf(typeid(Views)))),
     ...);
    return missing;
}

// The words of a C++ text, with braces, semicolons and commas words of their own.
std::vector<std::string> wordsOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string spaced;
    for (std::istreambuf_iterator<char> c(in), end; c != end; ++c) {
        const bool punctuation = *c == '{' || *c == ';' || *c == ',';
        spaced += punctuation ? std::string{' ', *c, ' '} : std::string{*c};
    }
    std::istringstream words(spaced);
    return {std::istream_iterator<std::string>(words), {}};
}

bool isAccess(const std::string& word) {
    return word == "public" || word == "protected" || word == "private";
}

// The view classes the platform's headers declare: UIView and every class with a base among
// them.
std::set<std::string> viewClassesDeclared() {
    std::map<std::string, std::vector<std::string>> bases;
    for (const auto& file :
         std::filesystem::recursive_directory_iterator(DISHFOLIO_SOURCE_DIR "/src/platform")) {
        if (file.path().extension() != ".h") {
            continue;
        }
        const std::vector<std::string> w = wordsOf(file.path());
        for (std::size_t i = 0; i + 2 < w.size(); ++i) {
            std::size_t at = w[i + 2] == "final" ? i + 3 : i + 2;
            if ((w[i] != "class" && w[i] != "struct") || at >= w.size() || w[at] != ":") {
                continue;
            }
            for (++at; at + 1 < w.size() && w[at] != "{" && w[at] != ";"; ++at) {
                if (isAccess(w[at])) {
                    bases[w[i + 1]].push_back(w[at + 1]);
                }
            }
        }
    }
    std::set<std::string> views{"UIView"};
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [name, its] : bases) {
            const bool isView = std::any_of(
                its.begin(), its.end(), [&](const std::string& b) { return views.contains(b); });
            grew = (isView && views.insert(name).second) || grew;
        }
    }
    return views;
}

TEST(ViewLooks, TheListOfThePlatformsViewClassesHoldsEveryOneItsHeadersDeclare) {
    const std::vector<std::string> listed = namesOf(PlatformViewClasses{});
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), viewClassesDeclared())
        << "each view class of the platform goes in host/ViewClasses.h, with a look of its own";
}

TEST(ViewLooks, EveryViewClassOfThePlatformHasALookOfItsOwn) {
    EXPECT_EQ(withoutOwnLook(PlatformViewClasses{}), std::vector<std::string>{});
}

class WheelOfItsOwn : public UIPickerWheel {
  public:
    WheelOfItsOwn() : UIPickerWheel("Wheel") {}
};
class FormRowOfItsOwn : public FormValueCell {};
class ViewOfItsOwn : public UIView {};

TEST(ViewLooks, AClassWithoutALookDrawsWithItsNearestBasesLook) {
    const auto appCell =
        std::dynamic_pointer_cast<UIView>(ClassRegistry::shared().make("IngredientCell"));
    ASSERT_TRUE(appCell);
    struct Case {
        const char* name;
        std::shared_ptr<UIView> view;
        // Its bases, the nearest first.
        std::vector<std::shared_ptr<UIView>> bases;
    };
    const Case cases[] = {
        {"a wheel's subclass",
         std::make_shared<WheelOfItsOwn>(),
         {std::make_shared<UIPickerWheel>("Wheel"), std::make_shared<UIScrollView>(),
          std::make_shared<UIView>()}},
        {"a form row's subclass",
         std::make_shared<FormRowOfItsOwn>(),
         {std::make_shared<FormValueCell>(), std::make_shared<UITableViewCell>()}},
        {"an app's cell, made as the interface file makes it",
         appCell,
         {std::make_shared<UITableViewCell>(), std::make_shared<UIView>()}},
        {"a plain view's subclass", std::make_shared<ViewOfItsOwn>(), {std::make_shared<UIView>()}},
    };
    const LookRegistry& looks = standardLooks();
    for (const Case& c : cases) {
        EXPECT_EQ(&looks.find(*c.view), &looks.find(*c.bases.front())) << c.name;
        for (std::size_t i = 1; i < c.bases.size(); ++i) {
            EXPECT_NE(&looks.find(*c.view), &looks.find(*c.bases[i])) << c.name << ", base " << i;
        }
    }
}

TEST(ViewLooks, TheNearestBaseIsFoundWhicheverWasRegisteredFirst) {
    const LookOf<UIScrollView> scrolling;
    const LookOf<UIPickerWheel> wheel{nullptr, nullptr, true};
    LookRegistry basesFirst;
    basesFirst.add<UIScrollView>(scrolling);
    basesFirst.add<UIPickerWheel>(wheel);
    LookRegistry basesLast;
    basesLast.add<UIPickerWheel>(wheel);
    basesLast.add<UIScrollView>(scrolling);
    const WheelOfItsOwn view;
    EXPECT_TRUE(basesFirst.find(view).ownBackground);
    EXPECT_TRUE(basesLast.find(view).ownBackground);
    // A look replaced after a view found the old one: the view finds the new one.
    basesLast.add<UIPickerWheel>(scrolling);
    EXPECT_FALSE(basesLast.find(view).ownBackground);
}
} // namespace
