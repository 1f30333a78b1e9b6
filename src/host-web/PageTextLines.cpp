// The page's wrapping of a text, asked from outside: the lines the canvas would show for a text
// in a font at a width, so the hosts' shared wrap table can be checked in every engine.
#include "host-web/Canvas2D.h"
#include "platform/text/JsonText.h"

#include <emscripten/emscripten.h>
#include <string>

extern "C" {

// As JSON: [{"text": line, "width": its width}, ...].
EMSCRIPTEN_KEEPALIVE const char* dishfolio_text_lines(const char* text, double size, int bold,
                                                      double width) {
    static Canvas2DStore store;
    static std::string answer;
    const LaidText& laid =
        store.laidOut({text, {size, bold != 0}, width, 0, NSTextAlignment::Left});
    answer = "[";
    for (const LaidLine& line : laid.lines) {
        answer += answer.size() > 1 ? ",{\"text\":" : "{\"text\":";
        answer += jsonString(line.text) + ",\"width\":" + std::to_string(line.width) + "}";
    }
    answer += "]";
    return answer.c_str();
}
}
