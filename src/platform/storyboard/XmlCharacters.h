#pragma once

#include "platform/storyboard/NodeReader.h"

#include <string_view>

// The characters a file may hold, written out or as references, which the XML parser decodes
// without asking whether they make characters at all. Allowed are XML's characters except the
// control characters other than tab, line feed and carriage return; the only entities are XML's
// own five (&lt; &gt; &amp; &apos; &quot;), and an '&' always begins a reference. The text must
// be well-formed UTF-8 that the XML parser read (so that comments and sections end).
void checkXmlCharacters(std::string_view xml, const SourceLines& lines,
                        const StoryboardDiagnostics& diagnostics);
