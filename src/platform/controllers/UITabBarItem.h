#pragma once

#include "platform/graphics/UIImage.h"

#include <optional>
#include <string>

class UITabBarItem : public NSObject {
  public:
    const std::optional<std::string>& title() const { return title_; }
    void setTitle(std::optional<std::string> title) { title_ = std::move(title); }
    const std::shared_ptr<UIImage>& image() const { return image_; }
    void setImage(std::shared_ptr<UIImage> image) { image_ = std::move(image); }
    const std::shared_ptr<UIImage>& selectedImage() const { return selectedImage_; }
    void setSelectedImage(std::shared_ptr<UIImage> image) { selectedImage_ = std::move(image); }

  private:
    std::optional<std::string> title_;
    std::shared_ptr<UIImage> image_;
    std::shared_ptr<UIImage> selectedImage_;
};
