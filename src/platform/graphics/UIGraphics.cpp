#include "platform/graphics/UIGraphics.h"

#include <vector>

namespace {

// A context that could not be made stays on the stack as null, so Begin and End still pair.
std::vector<std::unique_ptr<CGContext>>& openContexts() {
    static std::vector<std::unique_ptr<CGContext>> contexts;
    return contexts;
}

} // namespace

void UIGraphicsBeginImageContextWithOptions(CGSize size, bool opaque, double scale) {
    openContexts().push_back(CGContext::make(size, opaque, scale == 0 ? 1 : scale));
}

CGContext* UIGraphicsGetCurrentContext() {
    const auto& contexts = openContexts();
    return contexts.empty() ? nullptr : contexts.back().get();
}

std::shared_ptr<UIImage> UIGraphicsGetImageFromCurrentImageContext() {
    CGContext* context = UIGraphicsGetCurrentContext();
    if (!context) {
        return nullptr;
    }
    return UIImage::imageWithCGImage(context->makeImage(), context->scale(),
                                     UIImageRenderingMode::Automatic);
}

void UIGraphicsEndImageContext() {
    auto& contexts = openContexts();
    if (!contexts.empty()) {
        contexts.pop_back();
    }
}
