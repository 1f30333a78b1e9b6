#pragma once

#include <QString>

// Overwrites the characters of the text's buffer where it lies, and so of every QString that
// shares it (Qt's copies share one buffer until one of them changes), then lets go of it. For
// what a payment row held: Qt frees a buffer as it is.
void wipeShared(QString& text) noexcept;
