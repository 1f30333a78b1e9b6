#include "host-web/Canvas2D.h"

#include "host-web/PagePictures.h"
#include "platform/graphics/CGImage.h"
#include "platform/text/WipedText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <emscripten/emscripten.h>

// The page's side: contexts by id (0 the screen's canvas, others pictures), bitmaps by id as
// canvases of their own. Colours come as 0...1 components.
// clang-format off
EM_JS(void, df_init, (), {
    if (!Module.df) {
        const screen = document.getElementById("screen");
        Module.df = {
            contexts: new Map([[0, screen.getContext("2d", { alpha: false })]]),
            pictures: new Map(),
            images: new Map(),
            family: "system-ui, -apple-system, \"Segoe UI\", Roboto, \"Helvetica Neue\", sans-serif",
            colour: (r, g, b, a) => "rgba(" + Math.round(r * 255) + "," + Math.round(g * 255) + "," +
                Math.round(b * 255) + "," + a + ")",
            font: (px, bold) => (bold ? "bold " : "") + px + "px " + Module.df.family,
            // Strokes the path with the six doubles strokeData writes: colour, width, round ends.
            stroke: (ctx, stroke) => {
                const s = HEAPF64.subarray(stroke >> 3, (stroke >> 3) + 6);
                ctx.strokeStyle = Module.df.colour(s[0], s[1], s[2], s[3]);
                ctx.lineWidth = s[4];
                ctx.lineCap = s[5] ? "round" : "square";
                ctx.lineJoin = s[5] ? "round" : "bevel";
                ctx.stroke();
            },
            canvas: (w, h) => (typeof OffscreenCanvas !== "undefined" ? new OffscreenCanvas(w, h)
                : Object.assign(document.createElement("canvas"), { width: w, height: h })),
        };
    }
});
EM_JS(void, df_begin_frame, (int width, int height), {
    const ctx = Module.df.contexts.get(0);
    if (ctx.canvas.width !== width || ctx.canvas.height !== height) {
        ctx.canvas.width = width;
        ctx.canvas.height = height;
    }
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.imageSmoothingEnabled = true;
    ctx.imageSmoothingQuality = "high";
});
EM_JS(void, df_save, (int c), { Module.df.contexts.get(c).save(); });
EM_JS(void, df_restore, (int c), { Module.df.contexts.get(c).restore(); });
EM_JS(void, df_transform, (int c, double a, double b, double cc, double d, double e, double f), {
    Module.df.contexts.get(c).transform(a, b, cc, d, e, f);
});
EM_JS(void, df_alpha, (int c, double alpha), { Module.df.contexts.get(c).globalAlpha = alpha; });
EM_JS(void, df_clip, (int c, double x, double y, double w, double h), {
    const ctx = Module.df.contexts.get(c);
    ctx.beginPath();
    ctx.rect(x, y, w, h);
    ctx.clip();
});
EM_JS(void, df_fill_rect, (int c, double x, double y, double w, double h, double r, double g,
                           double b, double a), {
    const ctx = Module.df.contexts.get(c);
    ctx.fillStyle = Module.df.colour(r, g, b, a);
    ctx.fillRect(x, y, w, h);
});
// kind: 0 a rectangle, 1 a rounded rectangle, 2 an ellipse in the rectangle.
EM_JS(void, df_shape, (int c, int kind, double x, double y, double w, double h, double radius,
                       const double* fill, const double* stroke), {
    const ctx = Module.df.contexts.get(c);
    ctx.beginPath();
    if (kind === 0) {
        ctx.rect(x, y, w, h);
    } else if (kind === 1) {
        ctx.roundRect(x, y, w, h, Math.max(0, Math.min(radius, w / 2, h / 2)));
    } else {
        ctx.ellipse(x + w / 2, y + h / 2, w / 2, h / 2, 0, 0, 2 * Math.PI);
    }
    if (fill) {
        const f = HEAPF64.subarray(fill >> 3, (fill >> 3) + 4);
        ctx.fillStyle = Module.df.colour(f[0], f[1], f[2], f[3]);
        ctx.fill();
    }
    if (stroke) {
        Module.df.stroke(ctx, stroke);
    }
});
EM_JS(void, df_polyline, (int c, const double* points, int count, const double* stroke), {
    const ctx = Module.df.contexts.get(c);
    const p = HEAPF64.subarray(points >> 3, (points >> 3) + 2 * count);
    ctx.beginPath();
    ctx.moveTo(p[0], p[1]);
    for (let i = 1; i < count; ++i) {
        ctx.lineTo(p[2 * i], p[2 * i + 1]);
    }
    Module.df.stroke(ctx, stroke);
});
// Straight (not premultiplied) RGBA rows, packed.
EM_JS(void, df_upload_image, (int id, const unsigned char* pixels, int width, int height), {
    const canvas = Module.df.canvas(width, height);
    const data = new Uint8ClampedArray(HEAPU8.subarray(pixels, pixels + width * height * 4));
    canvas.getContext("2d").putImageData(new ImageData(data, width, height), 0, 0);
    Module.df.images.set(id, canvas);
});
EM_JS(void, df_tint_image, (int id, int from, double r, double g, double b, double a), {
    const source = Module.df.images.get(from);
    const canvas = Module.df.canvas(source.width, source.height);
    const ctx = canvas.getContext("2d");
    ctx.drawImage(source, 0, 0);
    ctx.globalCompositeOperation = "source-in";
    ctx.fillStyle = Module.df.colour(r, g, b, a);
    ctx.fillRect(0, 0, source.width, source.height);
    Module.df.images.set(id, canvas);
});
EM_JS(void, df_forget_image, (int id), { Module.df.images.delete(id); });
EM_JS(void, df_draw_image, (int c, int id, double sx, double sy, double sw, double sh, double dx,
                            double dy, double dw, double dh), {
    const image = Module.df.images.get(id);
    if (image) {
        Module.df.contexts.get(c).drawImage(image, sx, sy, sw, sh, dx, dy, dw, dh);
    }
});
EM_JS(double, df_measure, (const char* text, int px, int bold), {
    const ctx = Module.df.contexts.get(0);
    ctx.font = Module.df.font(px, bold);
    return ctx.measureText(UTF8ToString(text)).width;
});
// Writes the font's ascent and descent.
EM_JS(void, df_font_metrics, (int px, int bold, double* out), {
    const ctx = Module.df.contexts.get(0);
    ctx.font = Module.df.font(px, bold);
    const m = ctx.measureText("Hg");
    HEAPF64[out >> 3] = m.fontBoundingBoxAscent;
    HEAPF64[(out >> 3) + 1] = m.fontBoundingBoxDescent;
});
EM_JS(void, df_text, (int c, const char* text, int px, int bold, double x, double y, double r,
                      double g, double b, double a), {
    const ctx = Module.df.contexts.get(c);
    ctx.font = Module.df.font(px, bold);
    ctx.textBaseline = "alphabetic";
    ctx.fillStyle = Module.df.colour(r, g, b, a);
    ctx.fillText(UTF8ToString(text), x, y);
});
EM_JS(void, df_new_picture, (int id, int width, int height, double scale), {
    const canvas = Module.df.canvas(width, height);
    const ctx = canvas.getContext("2d");
    ctx.setTransform(scale, 0, 0, scale, 0, 0);
    ctx.imageSmoothingEnabled = true;
    ctx.imageSmoothingQuality = "high";
    Module.df.pictures.set(id, canvas);
    Module.df.contexts.set(id, ctx);
});
EM_JS(void, df_forget_picture, (int id), {
    Module.df.pictures.delete(id);
    Module.df.contexts.delete(id);
});
EM_JS(void, df_draw_picture, (int c, int id, double x, double y, double w, double h), {
    Module.df.contexts.get(c).drawImage(Module.df.pictures.get(id), x, y, w, h);
});
// clang-format on

namespace {
int pixelSize(FontSpec font) {
    return std::max(1, static_cast<int>(std::lround(font.size)));
}

// A secret's line, measured and forgotten: the text handed to the page is wiped after.
double measureSecretLine(std::string_view text, FontSpec font) {
    std::string line(text);
    const WipedOnExit lineWiped(line);
    return df_measure(line.c_str(), pixelSize(font), font.bold ? 1 : 0);
}

double measureLine(std::string_view text, FontSpec font) {
    static std::map<std::tuple<std::string, int, bool>, double> widths;
    std::tuple<std::string, int, bool> key{std::string(text), pixelSize(font), font.bold};
    auto it = widths.find(key);
    if (it == widths.end()) {
        const double w = df_measure(std::get<0>(key).c_str(), pixelSize(font), font.bold ? 1 : 0);
        it = widths.emplace(std::move(key), w).first;
    }
    return it->second;
}

uint32_t packed(const UIColor& c) {
    return (uint32_t{UIColor::toByte(c.red)} << 24) | (uint32_t{UIColor::toByte(c.green)} << 16) |
           (uint32_t{UIColor::toByte(c.blue)} << 8) | UIColor::toByte(c.alpha);
}

bool opaque(const CGImage& bitmap) {
    const uint8_t* p = bitmap.data();
    for (std::size_t i = 3; i < bitmap.byteCount(); i += 4) {
        if (p[i] != 255) {
            return false;
        }
    }
    return true;
}

// Uploads the bitmap's pixels with straight alpha, as the page's image data holds them. An
// opaque bitmap (a photo) is the same either way and goes as it is.
void upload(int id, const CGImage& bitmap) {
    const int width = static_cast<int>(bitmap.width());
    const int height = static_cast<int>(bitmap.height());
    if (opaque(bitmap)) {
        df_upload_image(id, bitmap.data(), width, height);
    } else {
        const std::vector<uint8_t> straight = bitmap.straightRGBA();
        df_upload_image(id, straight.data(), width, height);
    }
}

struct Picture2D : CanvasPicture {
    int id = 0;
    double scale = 1;
    ~Picture2D() override { df_forget_picture(id); }
};

int nextPicture() {
    static int next = 1;
    return next++;
}

// The colour's components then, for a stroke, its width and whether its ends are round.
std::array<double, 6> strokeData(const Stroke& s) {
    return {s.color.red,  s.color.green,
            s.color.blue, std::clamp(s.color.alpha, 0.0, 1.0),
            s.width,      s.ends == LineEnds::Round ? 1.0 : 0.0};
}

Affine times(const Affine& m, const Affine& t) {
    // Points go through m first, then t.
    return {m.a * t.a + m.b * t.c, m.a * t.b + m.b * t.d,          m.c * t.a + m.d * t.c,
            m.c * t.b + m.d * t.d, m.tx * t.a + m.ty * t.c + t.tx, m.tx * t.b + m.ty * t.d + t.ty};
}
} // namespace

void prepareCanvas2D() {
    df_init();
}

CGFloat canvasTextWidth(std::string_view text, FontSpec font) {
    return measureLine(simplifiedText(text), font);
}

int Canvas2DStore::image(const std::shared_ptr<const CGImage>& bitmap,
                         const std::optional<UIColor>& tint) {
    if (!bitmap || bitmap->width() == 0 || bitmap->height() == 0) {
        return 0;
    }
    const ImageKey key{bitmap.get(), tint ? packed(*tint) | 1U : 0U};
    auto it = images_.find(key);
    if (it != images_.end() && it->second.bitmap.lock() != bitmap) {
        df_forget_image(it->second.id); // another bitmap now lives at that address
        images_.erase(it);
        it = images_.end();
    }
    if (it == images_.end()) {
        const int id = nextImage_++;
        if (tint) {
            const int plain = image(bitmap, std::nullopt);
            df_tint_image(id, plain, tint->red, tint->green, tint->blue,
                          std::clamp(tint->alpha, 0.0, 1.0));
        } else if (!adoptPagePicture(bitmap, id)) {
            upload(id, *bitmap);
        }
        it = images_.emplace(key, Image{bitmap, id, frame_}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.id;
}

std::pair<double, double> Canvas2DStore::lineMetrics(FontSpec font) {
    const std::pair<int, bool> key{pixelSize(font), font.bold};
    auto it = metrics_.find(key);
    if (it == metrics_.end()) {
        double m[2] = {0, 0};
        df_font_metrics(key.first, key.second ? 1 : 0, m);
        it = metrics_.emplace(key, std::make_pair(m[0], m[0] + m[1])).first;
    }
    return it->second;
}

double Canvas2DStore::width(std::string_view text, FontSpec font) {
    return measureLine(text, font);
}

const LaidText& Canvas2DStore::laidOut(const TextRun& run) {
    if (run.secret) {
        const FontSpec font = run.font;
        secrets_.push_back(layOutText(
            run, [&](std::string_view line) { return measureSecretLine(line, font); },
            lineMetrics(font).second));
        return secrets_.back();
    }
    // Widths are kept to a quarter point, so a view that moves by fractions reuses its entry.
    const TextKey key{run.text, pixelSize(run.font), run.font.bold,
                      static_cast<long>(std::lround(run.width * 4)), run.lines == 1};
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        const FontSpec font = run.font;
        LaidText laid = layOutText(
            run, [&](std::string_view line) { return width(line, font); },
            lineMetrics(font).second);
        it = texts_.emplace(key, Laid{std::move(laid), frame_}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.text;
}

void Canvas2DStore::endFrame() {
    for (LaidText& secret : secrets_) {
        for (LaidLine& line : secret.lines) {
            wipeText(line.text);
        }
    }
    secrets_.clear();
    ++frame_;
    for (auto it = images_.begin(); it != images_.end();) {
        if (it->second.bitmap.expired() || frame_ - it->second.lastUsed > kUnusedFramesKept) {
            df_forget_image(it->second.id);
            it = images_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(texts_,
                  [this](const auto& e) { return frame_ - e.second.lastUsed > kUnusedFramesKept; });
}

Canvas2D::Canvas2D(Canvas2DStore& store, int context, double scale)
    : store_(store), context_(context) {
    state_.push_back({Affine{scale, 0, 0, scale, 0, 0}, 1});
}

Canvas2D::~Canvas2D() = default;

std::unique_ptr<Canvas2D> Canvas2D::screen(Canvas2DStore& store, int width, int height,
                                           double scale) {
    df_begin_frame(width, height);
    df_transform(0, scale, 0, 0, scale, 0, 0);
    return std::unique_ptr<Canvas2D>(new Canvas2D(store, 0, scale));
}

void Canvas2D::save() {
    df_save(context_);
    state_.push_back(state_.back());
}

void Canvas2D::restore() {
    if (state_.size() > 1) {
        df_restore(context_);
        state_.pop_back();
    }
}

void Canvas2D::translate(double dx, double dy) {
    concat({1, 0, 0, 1, dx, dy});
}

void Canvas2D::concat(const Affine& t) {
    df_transform(context_, t.a, t.b, t.c, t.d, t.tx, t.ty);
    state_.back().transform = times(t, state_.back().transform);
}

void Canvas2D::multiplyOpacity(double factor) {
    state_.back().opacity = std::clamp(state_.back().opacity * factor, 0.0, 1.0);
    df_alpha(context_, state_.back().opacity);
}

void Canvas2D::clipRect(const CGRect& r) {
    df_clip(context_, r.minX(), r.minY(), r.width(), r.height());
}

void Canvas2D::fillRect(const CGRect& r, const UIColor& c) {
    df_fill_rect(context_, r.minX(), r.minY(), r.width(), r.height(), c.red, c.green, c.blue,
                 std::clamp(c.alpha, 0.0, 1.0));
}

void Canvas2D::shape(int kind, const CGRect& r, double radius, const ShapePaint& paint) {
    std::array<double, 4> fill{};
    if (paint.fill) {
        fill = {paint.fill->red, paint.fill->green, paint.fill->blue,
                std::clamp(paint.fill->alpha, 0.0, 1.0)};
    }
    const auto stroke = paint.stroke ? strokeData(*paint.stroke) : std::array<double, 6>{};
    df_shape(context_, kind, r.minX(), r.minY(), r.width(), r.height(), radius,
             paint.fill ? fill.data() : nullptr, paint.stroke ? stroke.data() : nullptr);
}

void Canvas2D::drawRect(const CGRect& rect, const ShapePaint& paint) {
    shape(0, rect, 0, paint);
}

void Canvas2D::drawRoundedRect(const CGRect& rect, double radius, const ShapePaint& paint) {
    shape(1, rect, radius, paint);
}

void Canvas2D::drawEllipse(CGPoint centre, double rx, double ry, const ShapePaint& paint) {
    shape(2, CGRectMake(centre.x - rx, centre.y - ry, 2 * rx, 2 * ry), 0, paint);
}

void Canvas2D::drawLine(CGPoint from, CGPoint to, const Stroke& stroke) {
    drawPolyline({from, to}, stroke);
}

void Canvas2D::drawPolyline(const std::vector<CGPoint>& points, const Stroke& stroke) {
    if (points.size() < 2) {
        return;
    }
    std::vector<double> flat;
    flat.reserve(points.size() * 2);
    for (const CGPoint& p : points) {
        flat.push_back(p.x);
        flat.push_back(p.y);
    }
    const auto s = strokeData(stroke);
    df_polyline(context_, flat.data(), static_cast<int>(points.size()), s.data());
}

void Canvas2D::drawImage(const CGRect& target, const std::shared_ptr<const CGImage>& image,
                         const CGRect& source, const std::optional<UIColor>& tint) {
    if (const int id = store_.image(image, tint)) {
        df_draw_image(context_, id, source.minX(), source.minY(), source.width(), source.height(),
                      target.minX(), target.minY(), target.width(), target.height());
    }
}

CGSize Canvas2D::textSize(const TextRun& run) {
    return store_.laidOut(run).size;
}

void Canvas2D::drawText(CGPoint topLeft, const TextRun& run, const UIColor& color) {
    const LaidText& laid = store_.laidOut(run);
    const auto [ascent, lineHeight] = store_.lineMetrics(run.font);
    double y = topLeft.y + ascent;
    for (const LaidLine& line : laid.lines) {
        double x = topLeft.x;
        if (run.lines != 1 && run.alignment == NSTextAlignment::Center) {
            x += (run.width - line.width) / 2;
        } else if (run.lines != 1 && run.alignment == NSTextAlignment::Right) {
            x += run.width - line.width;
        }
        if (!line.text.empty()) {
            df_text(context_, line.text.c_str(), pixelSize(run.font), run.font.bold ? 1 : 0, x, y,
                    color.red, color.green, color.blue, std::clamp(color.alpha, 0.0, 1.0));
        }
        y += lineHeight;
    }
}

std::unique_ptr<CanvasPicture> Canvas2D::makePicture(int width, int height, double scale) {
    auto picture = std::make_unique<Picture2D>();
    picture->id = nextPicture();
    picture->scale = scale;
    df_new_picture(picture->id, width, height, scale);
    return picture;
}

std::unique_ptr<Canvas> Canvas2D::paintInto(CanvasPicture& picture) {
    const auto& p = static_cast<Picture2D&>(picture);
    return std::unique_ptr<Canvas>(new Canvas2D(store_, p.id, p.scale));
}

void Canvas2D::drawPicture(const CGRect& target, const CanvasPicture& picture) {
    df_draw_picture(context_, static_cast<const Picture2D&>(picture).id, target.minX(),
                    target.minY(), target.width(), target.height());
}
