#include "app/DishfolioTabBarController.h"
#include "model/Stores.h"
#include "platform/Resources.h"
#include "platform/application/UIApplicationMain.h"
#include "platform/controllers/UINavigationBar.h"
#include "platform/graphics/CGImage.h"
#include "platform/graphics/PNGCodec.h"
#include "platform/graphics/UIImage.h"
#include "support/StoresSetAside.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// Launches the real app with its interface file, with the process-wide stores set aside.
class Launched : public ::testing::Test {
  protected:
    void TearDown() override {
        UIApplication::sharedApplication()->resetForTesting();
        setResourceDirectoryForTesting({});
    }
    void launch() {
        auto error = UIApplicationLaunch("AppDelegate");
        ASSERT_FALSE(error) << *error;
    }
    std::shared_ptr<DishfolioTabBarController> tabs() const {
        auto window = UIApplication::sharedApplication()->mainWindow();
        return window ? std::dynamic_pointer_cast<DishfolioTabBarController>(
                            window->rootViewController())
                      : nullptr;
    }

  private:
    StoresSetAside stores_;
};

bool isPNG(const std::optional<ImageData>& data) {
    return data && hasPNGSignature(data->bytes());
}

TEST_F(Launched, SeedsTheStoresWithSharedSampleObjects) {
    launch();
    ASSERT_EQ(allRecipes().size(), 4u);
    std::vector<std::string> names;
    for (const auto& r : allRecipes()) {
        names.push_back(r->name());
        EXPECT_TRUE(isPNG(r->picture())) << r->name();
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Scrambled eggs", "Omelette", "Hot Pocket",
                                               "Pepper steak"}));

    ASSERT_EQ(allDishfolios().size(), 1u);
    EXPECT_EQ(allDishfolios()[0]->name(), "Favorite Foods");
    ASSERT_EQ(allDishfolios()[0]->recipes().size(), 1u);
    EXPECT_EQ(allDishfolios()[0]->recipes()[0], allRecipes()[3]);

    ASSERT_EQ(allWeekPlans().size(), 1u);
    const auto& days = allWeekPlans()[0]->days();
    EXPECT_EQ(days.size(), 5u);
    EXPECT_FALSE(days.contains(Day::Saturday));
    EXPECT_FALSE(days.contains(Day::Sunday));
    EXPECT_EQ(days.at(Day::Monday).breakfast, allRecipes()[0]);
    EXPECT_EQ(days.at(Day::Tuesday).breakfast, allRecipes()[0]);
    EXPECT_EQ(days.at(Day::Thursday).breakfast, allRecipes()[0]);
    EXPECT_EQ(days.at(Day::Wednesday).breakfast, allRecipes()[1]);
    EXPECT_EQ(days.at(Day::Wednesday).lunch, allRecipes()[2]);
    EXPECT_EQ(days.at(Day::Friday).dinner, allRecipes()[3]);
    EXPECT_FALSE(days.at(Day::Friday).breakfast);

    EXPECT_EQ(allRecipes()[0]->ingredients()[2], (Ingredient{"Salt & pepper", ""}));
    EXPECT_EQ(allRecipes()[1]->ingredients()[3], (Ingredient{"Onion", ""}));
    EXPECT_EQ(shoppingCart().count(), 0);
}

TEST_F(Launched, SetsTheBarLooks) {
    launch();
    const auto& nav = UINavigationBar::appearance();
    ASSERT_TRUE(nav.barTintColor);
    EXPECT_EQ(UIColor::toByte(nav.barTintColor->red), 245);
    EXPECT_EQ(UIColor::toByte(nav.barTintColor->green), 81);
    EXPECT_EQ(UIColor::toByte(nav.barTintColor->blue), 108);
    EXPECT_EQ(nav.tintColor, UIColor::whiteColor());
    EXPECT_EQ(nav.titleTextAttributes.at(NSForegroundColorAttributeName), UIColor::whiteColor());
    EXPECT_EQ(UIApplication::sharedApplication()->statusBarStyle(), UIStatusBarStyle::BlackOpaque);

    const auto bar = UITabBar::appearance().barTintColor;
    ASSERT_TRUE(bar);
    EXPECT_EQ(UIColor::toByte(bar->red), 252);
    EXPECT_EQ(UIColor::toByte(bar->green), 98);
    EXPECT_EQ(UIColor::toByte(bar->blue), 119);
    const UIColor lightPink{1.0, 0.68, 0.73, 1};
    EXPECT_EQ(UITabBar::itemAppearance().titleColorForState(UIControlStateSelected),
              UIColor::whiteColor());
    EXPECT_EQ(UITabBar::itemAppearance().titleColorForState(UIControlStateNormal), lightPink);
}

TEST_F(Launched, GivesTheFourTabsLightPinkIconsThatKeepTheirColours) {
    launch();
    auto root = tabs();
    ASSERT_TRUE(root);
    const auto& items = root->tabBar()->items();
    ASSERT_EQ(items.size(), 4u);
    std::vector<std::string> titles;
    for (const auto& item : items) {
        titles.push_back(item->title().value_or(""));
        const auto& image = item->image();
        ASSERT_TRUE(image) << titles.back();
        EXPECT_EQ(image->renderingMode(), UIImageRenderingMode::AlwaysOriginal);
        EXPECT_DOUBLE_EQ(image->size().height, 24);
        const auto& bitmap = *image->cgImage();
        long opaque = 0;
        for (std::size_t y = 0; y < bitmap.height(); ++y) {
            for (std::size_t x = 0; x < bitmap.width(); ++x) {
                const CGPixel p = bitmap.pixel(x, y);
                if (p.alpha == 255) {
                    ++opaque;
                    EXPECT_EQ((std::array<int, 3>{p.red, p.green, p.blue}),
                              (std::array<int, 3>{255, 173, 186}));
                }
            }
        }
        EXPECT_GT(opaque, 0) << titles.back();
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Week", "Dishfolios", "Search", "Cart"}));
    EXPECT_EQ(root->tabBar()->titleColor(true), UIColor::whiteColor());
}

TEST_F(Launched, EachPictureIsAPNGFileOfThePixelsOfItsPictureFile) {
    launch();
    const std::vector<std::string> files{"scrambled-eggs.jpg", "Omelette.JPG", "hotpocket.jpg",
                                         "Grilled-Pepper-Steak.jpg"};
    ASSERT_EQ(allRecipes().size(), files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto& picture = allRecipes()[i]->picture();
        ASSERT_TRUE(picture) << files[i];
        const auto fromFile = UIImage::imageNamed(files[i]);
        ASSERT_TRUE(fromFile) << files[i];
        const auto fromPNG = decodePNG(picture->bytes());
        ASSERT_TRUE(fromPNG) << files[i] << ": the bytes are not a readable PNG file";
        EXPECT_TRUE(*fromPNG == *fromFile->cgImage()) << files[i];
        const auto shown = UIImage::initWithData(*picture);
        ASSERT_TRUE(shown) << files[i];
        EXPECT_TRUE(*shown->cgImage() == *fromFile->cgImage()) << files[i];
    }
}

// No screen has drawn anything yet, so no picture is decoded.
TEST_F(Launched, DecodesNoPictureBeforeAScreenDrawsIt) {
    launch();
    ASSERT_EQ(allRecipes().size(), 4u);
    for (const auto& recipe : allRecipes()) {
        ASSERT_TRUE(recipe->picture()) << recipe->name();
        EXPECT_EQ(recipe->picture()->sizeBeforeDecoding(), (PictureExtent{600, 400}))
            << recipe->name();
    }
}

TEST_F(Launched, AMissingOrBrokenPictureLeavesThatRecipeWithoutOne) {
    const fs::path dir =
        fs::temp_directory_path() / ("dishfolio-launch-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const auto& entry : fs::directory_iterator(resourceDirectory())) {
        if (entry.path().filename() != "hotpocket.jpg" &&
            entry.path().filename() != "Omelette.JPG") {
            fs::copy_file(entry.path(), dir / entry.path().filename(),
                          fs::copy_options::overwrite_existing);
        }
    }
    std::ofstream(dir / "Omelette.JPG") << "not a picture";
    setResourceDirectoryForTesting(dir);
    launch();
    ASSERT_EQ(allRecipes().size(), 4u);
    EXPECT_TRUE(isPNG(allRecipes()[0]->picture()));
    EXPECT_FALSE(allRecipes()[1]->picture());
    EXPECT_FALSE(allRecipes()[2]->picture());
    EXPECT_TRUE(isPNG(allRecipes()[3]->picture()));
    fs::remove_all(dir);
}

} // namespace
