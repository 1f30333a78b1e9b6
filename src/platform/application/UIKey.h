#pragma once

// The keys of a desktop keyboard that are not text.
enum class UIKey { Return, Escape, Tab, LeftArrow, RightArrow, UpArrow, DownArrow };
