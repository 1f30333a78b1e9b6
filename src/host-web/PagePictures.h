#pragma once

#include <memory>

class CGImage;

// Every picture the browser decoded for the page (page-pictures.js) and not held yet is held in
// DecodedPictures for the app to take in place of decoding its file: those in before the launch
// by then, each later one as it comes in (the page calls dishfolio_hold_pictures). A picture is
// held until the app takes it: each is a sample recipe's, which the app draws when it shows.
void holdPagePictures();
// The page's own bitmap of a picture the app took from the browser, handed to the canvas as its
// image `imageId` in place of uploading the pixels again. False when the bitmap is not one of
// them, or was handed over before.
bool adoptPagePicture(const std::shared_ptr<const CGImage>& bitmap, int imageId);
