#pragma once

// The platform's text operations on UTF-8 std::string: lower-casing, canonical substring
// search and equality, UTF-16 ranges for text fields, printf-style formatting.
#include "platform/text/CanonicalText.h"
#include "platform/text/CaseMapping.h"
#include "platform/text/StringFormat.h"
#include "platform/text/Utf16Range.h"
#include "platform/text/Utf8.h"
