/*
 * Registers UIImageView under UIView through the ClassRegistry macro.
 */
#include "platform/views/UIImageView.h"

#include "platform/ClassRegistry.h"

DF_REGISTER_CLASS(UIImageView, UIView);
