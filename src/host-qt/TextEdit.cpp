#include "host-qt/TextEdit.h"

#include "platform/text/Utf16Edit.h"
#include "platform/text/Utf8.h"

#include <QStringView>
#include <algorithm>

namespace {
std::u16string_view units(const QString& text) {
    return {QStringView(text).utf16(), static_cast<std::size_t>(text.size())};
}
} // namespace

TextEdit textEditBetween(const QString& before, const QString& after, qsizetype cursor) {
    const Utf16Edit edit = utf16EditBetween(
        units(before), units(after), static_cast<std::size_t>(std::max<qsizetype>(cursor, 0)));
    return {edit.replaced, after.mid(edit.inserted.location, edit.inserted.length)};
}

std::string typedText(const QString& text) {
    return utf8FromUtf16(units(text));
}
