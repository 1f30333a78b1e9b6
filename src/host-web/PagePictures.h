#pragma once

#include <memory>

class CGImage;

// Before the launch: every picture the browser decoded for the page (page-pictures.js) is held
// in DecodedPictures for the app to take in place of decoding its file.
void holdPagePictures();
// After the launch: what the app did not take is dropped, here and in the page.
void dropUntakenPagePictures();
// The page's own bitmap of a picture the app took from the browser, handed to the canvas as its
// image `imageId` in place of uploading the pixels again. False when the bitmap is not one of
// them, or was handed over before.
bool adoptPagePicture(const std::shared_ptr<const CGImage>& bitmap, int imageId);
