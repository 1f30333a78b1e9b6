/*
 * Stores a shared image and the mode for fitting it; the setters only store their argument.
 */
#pragma once

#include "platform/graphics/UIImage.h"
#include "platform/views/UIView.h"

enum class UIViewContentMode { ScaleToFill, ScaleAspectFit, ScaleAspectFill, Center };

class UIImageView : public UIView {
  public:
    using UIView::UIView;

    /* Null until an image is set, so a reader checks it first. */
    const std::shared_ptr<UIImage>& image() const { return image_; }
    void setImage(std::shared_ptr<UIImage> image) { image_ = std::move(image); }
    UIViewContentMode contentMode() const { return contentMode_; }
    void setContentMode(UIViewContentMode mode) { contentMode_ = mode; }

    std::string kind() const override { return "image"; }

  private:
    std::shared_ptr<UIImage> image_;
    /* A new view starts with aspect fill, not with the enum's first value. */
    UIViewContentMode contentMode_ = UIViewContentMode::ScaleAspectFill;
};
