#include "host-qt/WipedQString.h"

#include <algorithm>

void wipeShared(QString& text) noexcept {
    QString::DataPointer& d = text.data_ptr();
    // A text without a header of its own is a literal or raw data, not a buffer Qt made.
    if (d.d_ptr() != nullptr) {
        char16_t* start = d.data() - d.freeSpaceAtBegin();
        std::fill_n(start, d.constAllocatedCapacity(), u'\0');
        asm volatile("" : : "r"(start) : "memory");
    }
    text = QString();
}
