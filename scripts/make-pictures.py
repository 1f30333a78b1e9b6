#!/usr/bin/env python3
"""Paints the four sample recipe pictures into resources/.

A developer tool, not part of the build: run it by hand when the pictures
need to change, then keep the JPEG files it writes. It paints with the Python
standard library alone and hands the pixels to `cjpeg` for encoding, which
comes from the Debian package libjpeg-turbo-progs
(`apt-get install -y libjpeg-turbo-progs`).

Usage: scripts/make-pictures.py [OUTPUT_DIR]   (default: resources/)

Every dish is a stack of soft shapes given as signed distance functions. Each
shape becomes a small height field (a rounded edge plus texture), which is lit
from the upper left, so curds, pastry and meat get volume and gloss without
any image library. All randomness comes from fixed seeds: the output is the
same on every run.
"""

import math
import multiprocessing
import random
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

WIDTH, HEIGHT = 600, 400
JPEG_QUALITY = 80


# ---------------------------------------------------------------- small maths


def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def smoothstep(e0, e1, v):
    t = clamp((v - e0) / (e1 - e0))
    return t * t * (3.0 - 2.0 * t)


def mix(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t)


def scale(c, k):
    return (c[0] * k, c[1] * k, c[2] * k)


def normalise(v):
    n = math.sqrt(sum(c * c for c in v))
    return tuple(c / n for c in v)


class ValueNoise:
    """Smooth lattice noise in [0, 1]; fbm() layers octaves for natural texture."""

    def __init__(self, seed):
        rng = random.Random(seed)
        self.v = [rng.random() for _ in range(256 * 256)]

    def at(self, x, y):
        xf, yf = math.floor(x), math.floor(y)
        fx, fy = x - xf, y - yf
        x0, y0 = xf & 255, (yf & 255) << 8
        x1, y1 = (x0 + 1) & 255, ((yf + 1) & 255) << 8
        v = self.v
        sx = fx * fx * (3.0 - 2.0 * fx)
        sy = fy * fy * (3.0 - 2.0 * fy)
        top = v[y0 + x0] + (v[y0 + x1] - v[y0 + x0]) * sx
        bottom = v[y1 + x0] + (v[y1 + x1] - v[y1 + x0]) * sx
        return top + (bottom - top) * sy

    def fbm(self, x, y, octaves=3):
        total, amp, norm = 0.0, 1.0, 0.0
        for i in range(octaves):
            total += amp * self.at(x + i * 17.3, y + i * 31.7)
            norm += amp
            amp *= 0.5
            x *= 2.03
            y *= 2.03
        return total / norm


NOISE = ValueNoise(20240601)


# --------------------------------------------------------------------- shapes


class Shape:
    """A signed distance function (negative inside, in pixels) and its bounding box.

    A bbox of None means unbounded (half-planes); combinators narrow it down.
    """

    def __init__(self, d, bbox):
        self.d = d
        self.bbox = bbox


def ellipse(cx, cy, rx, ry, angle=0.0):
    c, s = math.cos(angle), math.sin(angle)
    irx, iry = 1.0 / rx, 1.0 / ry

    def d(x, y):
        px, py = x - cx, y - cy
        lx = (px * c + py * s) * irx
        ly = (py * c - px * s) * iry
        k0 = math.sqrt(lx * lx + ly * ly)
        k1 = math.sqrt(lx * lx * irx * irx + ly * ly * iry * iry)
        return k0 * (k0 - 1.0) / k1 if k1 > 1e-9 else -min(rx, ry)

    r = max(rx, ry)
    return Shape(d, (cx - r, cy - r, cx + r, cy + r))


def rounded_rect(cx, cy, hw, hh, radius, angle=0.0):
    c, s = math.cos(angle), math.sin(angle)

    def d(x, y):
        px, py = x - cx, y - cy
        qx = abs(px * c + py * s) - hw + radius
        qy = abs(py * c - px * s) - hh + radius
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - radius

    r = math.hypot(hw, hh)
    return Shape(d, (cx - r, cy - r, cx + r, cy + r))


def arc(cx, cy, radius, a0, a1, half_width):
    """A strip bent along a circle from angle a0 to a1, with round ends."""
    mid, half = (a0 + a1) / 2.0, (a1 - a0) / 2.0
    ends = [(cx + radius * math.cos(a), cy + radius * math.sin(a)) for a in (a0, a1)]

    def d(x, y):
        px, py = x - cx, y - cy
        off = (math.atan2(py, px) - mid + math.pi) % (2.0 * math.pi) - math.pi
        if abs(off) <= half:
            return abs(math.hypot(px, py) - radius) - half_width
        ex, ey = ends[0] if off < 0 else ends[1]
        return math.hypot(x - ex, y - ey) - half_width

    r = radius + half_width
    return Shape(d, (cx - r, cy - r, cx + r, cy + r))


def halfplane(px, py, nx, ny):
    """Everything on the side opposite the normal (nx, ny) of the line through (px, py)."""
    nx, ny = normalise((nx, ny))
    return Shape(lambda x, y: (x - px) * nx + (y - py) * ny, None)


def _bbox_meet(a, b):
    if a is None:
        return b
    if b is None:
        return a
    return (max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3]))


def _bbox_grow(b, left, top, right, bottom):
    return (b[0] - left, b[1] - top, b[2] + right, b[3] + bottom)


def intersect(a, b):
    return Shape(lambda x, y: max(a.d(x, y), b.d(x, y)), _bbox_meet(a.bbox, b.bbox))


def translate(shape, dx, dy):
    return Shape(lambda x, y: shape.d(x - dx, y - dy), _bbox_grow(shape.bbox, -dx, -dy, dx, dy))


def warp(shape, amount, size, seed=0.0):
    """Wobbles the outline by up to `amount` pixels, in bumps about `size` pixels wide."""
    f = 1.0 / size

    def d(x, y):
        return shape.d(x, y) + amount * (2.0 * NOISE.fbm(x * f + seed, y * f - seed, 2) - 1.0)

    return Shape(d, _bbox_grow(shape.bbox, amount, amount, amount, amount))


def squash(shape, cy, k):
    """Lays a shape drawn as if seen from straight above onto the tilted table."""

    def d(x, y):
        return shape.d(x, cy + (y - cy) / k) * k

    b = shape.bbox
    return Shape(d, (b[0], cy + (b[1] - cy) * k, b[2], cy + (b[3] - cy) * k))


def sweep_down(shape, depth, step=3.0):
    """The space the shape passes through when pushed `depth` pixels down: a solid's sides."""
    n = max(1, round(depth / step))
    shifts = [i * depth / n for i in range(n + 1)]
    return Shape(
        lambda x, y: min(shape.d(x, y - k) for k in shifts), _bbox_grow(shape.bbox, 0, 0, 0, depth)
    )


# ---------------------------------------------------------------- the canvas


LIGHT = normalise((-0.5, -0.65, 0.8))
HALFWAY = normalise((LIGHT[0], LIGHT[1], LIGHT[2] + 1.0))


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.r = [0.0] * (w * h)
        self.g = [0.0] * (w * h)
        self.b = [0.0] * (w * h)

    def span(self, bbox, pad):
        """Integer pixel rectangle (x0, y0, x1, y1) covering bbox, clipped to the canvas."""
        x0 = max(0, int(math.floor(bbox[0])) - pad)
        y0 = max(0, int(math.floor(bbox[1])) - pad)
        x1 = min(self.w, int(math.ceil(bbox[2])) + pad)
        y1 = min(self.h, int(math.ceil(bbox[3])) + pad)
        return x0, y0, x1, y1

    def paint(self, colour_at):
        """Sets every pixel from colour_at(x, y); used for backgrounds."""
        for y in range(self.h):
            base = y * self.w
            for x in range(self.w):
                self.put(base + x, colour_at(x + 0.5, y + 0.5), 1.0)

    def put(self, i, c, a):
        self.r[i] += (c[0] - self.r[i]) * a
        self.g[i] += (c[1] - self.g[i]) * a
        self.b[i] += (c[2] - self.b[i]) * a

    def darken(self, i, k):
        self.r[i] *= k
        self.g[i] *= k
        self.b[i] *= k

    def to_ppm(self):
        out = bytearray(b"P6 %d %d 255\n" % (self.w, self.h))
        for r, g, b in zip(self.r, self.g, self.b):
            out += bytes((int(clamp(r, 0, 255)), int(clamp(g, 0, 255)), int(clamp(b, 0, 255))))
        return bytes(out)


def layer(
    cv,
    shape,
    albedo,
    bevel,
    relief=None,
    gloss=0.15,
    shininess=24.0,
    ambient=0.45,
    occlusion=0.25,
    warm=0.0,
):
    """Paints a lit solid.

    Its height rises from the outline over `bevel` pixels (a quarter circle),
    plus relief(x, y, inside) for texture; albedo(x, y, inside) gives the
    colour, where `inside` is the distance in from the outline. `warm` makes
    shadows redden rather than grey, as light does inside food; without it a
    shaded yellow turns olive.
    """
    pr, pg, pb = 1.0 - 0.35 * warm, 1.0 + 0.1 * warm, 1.0 + 0.5 * warm
    x0, y0, x1, y1 = cv.span(shape.bbox, 2)
    if x1 <= x0 or y1 <= y0:
        return
    xs = [x + 0.5 for x in range(x0, x1)]
    dist = [[shape.d(x, y + 0.5) for x in xs] for y in range(y0, y1)]
    heights = []
    for row, y in zip(dist, range(y0, y1)):
        hrow = []
        for d, x in zip(row, xs):
            t = -d
            if t <= 0.0:
                hrow.append(0.0)
                continue
            h = bevel if t >= bevel else math.sqrt(t * (2.0 * bevel - t))
            hrow.append(h + relief(x, y + 0.5, t) if relief else h)
        heights.append(hrow)

    lx, ly, lz = LIGHT
    hx_, hy_, hz_ = HALFWAY
    last_col, last_row = x1 - x0 - 1, y1 - y0 - 1
    for j in range(y1 - y0):
        drow, hrow = dist[j], heights[j]
        up, down = heights[max(j - 1, 0)], heights[min(j + 1, last_row)]
        y = y0 + j + 0.5
        base = (y0 + j) * cv.w + x0
        for i, d in enumerate(drow):
            if d >= 0.5:
                continue
            gx = (hrow[min(i + 1, last_col)] - hrow[max(i - 1, 0)]) * 0.5
            gy = (down[i] - up[i]) * 0.5
            inv = 1.0 / math.sqrt(gx * gx + gy * gy + 1.0)
            nx, ny, nz = -gx * inv, -gy * inv, inv
            t = -d
            diffuse = max(0.0, nx * lx + ny * ly + nz * lz) / lz
            shade = ambient + (1.0 - ambient) * diffuse
            if t < bevel:
                shade *= 1.0 - occlusion * (1.0 - max(t, 0.0) / bevel)
            s = nx * hx_ + ny * hy_ + nz * hz_
            highlight = gloss * 255.0 * s**shininess if s > 0.0 else 0.0
            c = albedo(xs[i], y, t)
            lit = (c[0] * shade**pr + highlight, c[1] * shade**pg + highlight, c[2] * shade**pb + highlight)
            cv.put(base + i, lit, min(1.0, 0.5 - d))


def shadow(cv, shape, dx, dy, blur, strength):
    """Darkens under a shape moved by (dx, dy), fading over `blur` pixels each way."""
    moved = translate(shape, dx, dy)
    x0, y0, x1, y1 = cv.span(_bbox_grow(moved.bbox, blur, blur, blur, blur), 1)
    for y in range(y0, y1):
        base = y * cv.w
        for x in range(x0, x1):
            d = moved.d(x + 0.5, y + 0.5)
            if d < blur:
                cv.darken(base + x, 1.0 - strength * smoothstep(blur, -blur, d))


def solid(cv, top, top_albedo, side_albedo, depth, bevel, front=None, **look):
    """A thick object lying on the plate: its shadow, its sides swept down by
    `depth`, front(cv) for anything seen on the sides, then its lit top."""
    shadow(cv, translate(top, 0.0, depth), 4.0, 6.0, 10.0, 0.5)
    layer(cv, sweep_down(top, depth), side_albedo, bevel=6.0, gloss=0.1, warm=look.get("warm", 0.0))
    if front:
        front(cv)
    layer(cv, top, top_albedo, bevel=bevel, **look)


def mottled(colour_a, colour_b, size, seed=0.0, contrast=1.0):
    """Albedo that wanders between two colours in blotches about `size` pixels wide."""
    f = 1.0 / size

    def albedo(x, y, _t):
        n = clamp(0.5 + (NOISE.fbm(x * f + seed, y * f + seed) - 0.5) * 2.0 * contrast)
        return mix(colour_a, colour_b, n)

    return albedo


def bumps(amount, size, seed=0.0):
    """Relief: a surface texture about `size` pixels across, `amount` pixels high."""
    f = 1.0 / size
    return lambda x, y, _t: amount * NOISE.fbm(x * f + seed, y * f - seed, 2)


def vignette(cv, strength=0.35):
    cx, cy = cv.w / 2.0, cv.h / 2.0
    for y in range(cv.h):
        dy = (y - cy) / cy
        base = y * cv.w
        for x in range(cv.w):
            dx = (x - cx) / cx
            cv.darken(base + x, 1.0 - strength * smoothstep(0.35, 1.5, dx * dx + dy * dy))


# ------------------------------------------------------------ table and plate


def tablecloth(cv, colour, period=44.0):
    """Gingham: white, a tint where one set of stripes runs, full colour where both cross."""
    white = (246.0, 242.0, 232.0)
    tint = mix(white, colour, 0.5)

    def stripe(v, px):
        f = v - math.floor(v)
        e = 1.2 / px
        return smoothstep(-e, e, f) * smoothstep(0.5 + e, 0.5 - e, f) + smoothstep(1.0 - e, 1.0 + e, f)

    def at(x, y):
        # Checks shrink towards the back of the table.
        k = 0.72 + 0.28 * y / cv.h
        px = period * k
        u = (x - cv.w / 2.0) / px
        v = y / px
        a, b = stripe(u, px), stripe(v, px)
        c = mix(mix(white, tint, max(a, b)), colour, a * b)
        thread = 1.0 + 0.05 * (NOISE.at(x * 0.8, y * 0.8) - 0.5) + 0.03 * ((int(x) + int(y)) % 2)
        fold = 0.88 + 0.22 * NOISE.fbm(x / 160.0, y / 110.0)
        return scale(c, thread * fold)

    cv.paint(at)


def wood_table(cv, light, dark, plank=72.0):
    """Boards running across the picture, with grain and dark joins."""

    def at(x, y):
        k = 0.75 + 0.25 * y / cv.h
        v = y / (plank * k)
        board = math.floor(v)
        f = v - board
        tone = NOISE.at(board * 7.1, 3.3)
        wobble = NOISE.fbm(x / 220.0 + board * 5.0, f * 2.0) * 9.0
        grain = 0.5 + 0.5 * math.sin((f * 6.0 + wobble) * math.pi * 2.0)
        fine = NOISE.at(x / 3.0 + board * 11.0, y * 1.3)
        c = mix(light, dark, clamp(0.25 + 0.4 * grain * grain + 0.35 * tone + 0.12 * fine))
        join = smoothstep(0.0, 0.04, f) * smoothstep(1.0, 0.96, f)
        return scale(c, 0.45 + 0.55 * join)

    cv.paint(at)


def plate(cv, cx, cy, rx, ry, band=None):
    """A white plate seen at an angle: shadow, visible front edge, rim and a sunken well."""
    outline = ellipse(cx, cy, rx, ry)
    shadow(cv, outline, 14.0, 18.0, 26.0, 0.45)
    shadow(cv, outline, 3.0, 8.0, 6.0, 0.4)
    layer(cv, translate(outline, 0.0, 8.0), lambda x, y, t: (196.0, 196.0, 204.0), bevel=5.0)
    white = (247.0, 246.0, 242.0)
    well = 0.66

    def ring(x, y):
        return math.hypot((x - cx) / rx, (y - cy) / ry)

    def relief(x, y, _t):
        return -12.0 * smoothstep(well + 0.1, well, ring(x, y))

    def albedo(x, y, _t):
        q = ring(x, y)
        c = mix(white, (232.0, 232.0, 236.0), smoothstep(0.0, well, q) * 0.6)
        if band:
            c = mix(c, band, smoothstep(0.86, 0.875, q) * smoothstep(0.905, 0.89, q))
        return c

    layer(cv, outline, albedo, bevel=12.0, relief=relief, gloss=0.55, shininess=70.0, ambient=0.6)


# ------------------------------------------------------------------- garnish


def sprinkle(cv, rng, count, area, size, colours, elongation=1.0, bevel=None, gloss=0.2, cast=True):
    """Scatters `count` small pieces inside `area` (an ellipse cx, cy, rx, ry)."""
    cx, cy, rx, ry = area
    for _ in range(count):
        a = rng.uniform(0.0, 2.0 * math.pi)
        r = math.sqrt(rng.random())
        x, y = cx + math.cos(a) * r * rx, cy + math.sin(a) * r * ry
        s = size * rng.uniform(0.7, 1.3)
        piece = ellipse(x, y, s * elongation, s, rng.uniform(0.0, math.pi))
        if cast:
            shadow(cv, piece, 1.0, 1.5, 1.5, 0.35)
        colour = rng.choice(colours)
        layer(cv, piece, lambda _x, _y, _t, c=colour: c, bevel=bevel or s, gloss=gloss, shininess=30.0)


def cherry_tomato(cv, x, y, r):
    ball = ellipse(x, y, r, r * 0.92)
    shadow(cv, ball, 3.0, 5.0, 5.0, 0.45)
    layer(cv, ball, mottled((215.0, 40.0, 25.0), (170.0, 20.0, 15.0), r), bevel=r, gloss=0.9, shininess=80.0)
    for k in range(5):
        a = k * 2.0 * math.pi / 5.0 + 0.3
        leaf = ellipse(x + math.cos(a) * r * 0.18, y - r * 0.25 + math.sin(a) * r * 0.15, r * 0.22, r * 0.06, a)
        layer(cv, leaf, lambda _x, _y, _t: (70.0, 120.0, 40.0), bevel=1.5, gloss=0.1)


CHIVES = [(60.0, 130.0, 40.0), (88.0, 152.0, 55.0)]
GROUND_PEPPER = [(40.0, 34.0, 30.0), (70.0, 60.0, 50.0)]


# --------------------------------------------------------------------- dishes


def scrambled_eggs(cv, rng):
    tablecloth(cv, (196.0, 38.0, 44.0))
    plate(cv, 300.0, 212.0, 268.0, 176.0)
    cx, cy, rx, ry = 294.0, 200.0, 148.0, 84.0
    shadow(cv, ellipse(cx, cy + 12.0, rx + 12.0, ry + 8.0), 6.0, 8.0, 16.0, 0.35)
    curds = []
    for _ in range(80):
        a = rng.uniform(0.0, 2.0 * math.pi)
        r = math.sqrt(rng.random())
        size = rng.uniform(20.0, 36.0) * (1.15 - 0.4 * r)
        curds.append((cy + math.sin(a) * r * ry, cx + math.cos(a) * r * rx, size))
    curds.sort()
    creamy, yolk, deep = (255.0, 236.0, 150.0), (255.0, 212.0, 70.0), (248.0, 184.0, 40.0)
    for y, x, size in curds:
        curd = warp(
            ellipse(x, y, size * rng.uniform(1.1, 1.6), size * rng.uniform(0.6, 0.8), rng.uniform(-0.6, 0.6)),
            size * 0.22,
            size * 0.6,
            rng.uniform(0.0, 100.0),
        )
        shadow(cv, curd, 2.0, 4.0, 6.0, 0.25)
        tone = mix(yolk, rng.choice((creamy, deep, yolk)), rng.uniform(0.2, 0.8))
        seed = rng.uniform(0.0, 100.0)
        layer(
            cv,
            curd,
            lambda px, py, t, c=tone, s=seed: mix(c, creamy, 0.6 * NOISE.fbm(px / 9.0 + s, py / 9.0)),
            bevel=size * 0.6,
            relief=bumps(2.0, 9.0, seed),
            gloss=0.3,
            shininess=26.0,
            ambient=0.6,
            occlusion=0.2,
            warm=1.0,
        )
    area = (cx, cy - 6.0, rx * 0.85, ry * 0.8)
    sprinkle(cv, rng, 26, area, 2.2, CHIVES, elongation=3.2, bevel=1.6)
    sprinkle(cv, rng, 90, area, 0.9, GROUND_PEPPER, bevel=0.8, cast=False)


def omelette(cv, rng):
    tablecloth(cv, (42.0, 84.0, 168.0))
    plate(cv, 300.0, 212.0, 268.0, 176.0, band=(60.0, 95.0, 170.0))
    cx, cy, rx, ry, angle = 290.0, 160.0, 205.0, 150.0, -0.12
    c, s = math.cos(angle), math.sin(angle)
    # Folded along the long axis: the half nearer the camera stays.
    moon = warp(intersect(ellipse(cx, cy, rx, ry, angle), halfplane(cx, cy, s, -c)), 3.0, 30.0, 4.0)
    # Diced filling showing at the open, curved edge.
    for _ in range(22):
        a = rng.uniform(0.3, math.pi - 0.3)
        ex, ey = math.cos(a) * rx * 1.02, math.sin(a) * ry * 1.02
        px, py = cx + ex * c - ey * s, cy + ex * s + ey * c
        colour = rng.choice([(205.0, 40.0, 30.0), (80.0, 150.0, 45.0), (240.0, 236.0, 215.0), (226.0, 150.0, 140.0)])
        side = rng.uniform(5.0, 8.0)
        bit = rounded_rect(px, py, side, side * 0.7, 2.5, rng.uniform(0.0, math.pi))
        shadow(cv, bit, 2.0, 3.0, 3.0, 0.3)
        layer(cv, bit, lambda _x, _y, _t, c=colour: c, bevel=3.0, gloss=0.5, shininess=30.0)
    shadow(cv, moon, 5.0, 9.0, 12.0, 0.45)
    golden = mottled((250.0, 196.0, 66.0), (255.0, 218.0, 110.0), 30.0, 9.0)
    browned = (200.0, 122.0, 40.0)

    def albedo(x, y, t):
        spots = smoothstep(0.45, 0.68, NOISE.fbm(x / 22.0 + 50.0, y / 22.0))
        egg = mix(golden(x, y, t), browned, spots * 0.6 * smoothstep(4.0, 30.0, t))
        # The thin rim sets paler than the middle.
        return mix(egg, (255.0, 232.0, 150.0), smoothstep(6.0, 0.0, t) * 0.4)

    layer(
        cv, moon, albedo, bevel=42.0, relief=bumps(3.0, 18.0, 3.0), gloss=0.35, shininess=22.0, ambient=0.55, warm=1.0
    )
    sprinkle(cv, rng, 30, (cx, cy + 60.0, 150.0, 50.0), 2.2, CHIVES, elongation=3.2, bevel=1.6)
    sprinkle(cv, rng, 60, (cx, cy + 60.0, 160.0, 55.0), 0.9, GROUND_PEPPER, bevel=0.8, cast=False)
    for x, y in ((428.0, 302.0), (466.0, 272.0), (392.0, 330.0)):
        cherry_tomato(cv, x, y, 22.0)


def pastry(cv, cx, cy, length, width, depth, angle, cut):
    """A hot pocket lying on the plate; `cut` slices off its right end to show the filling."""
    k = 0.72  # how flat the table looks from the camera
    c, s = math.cos(angle), math.sin(angle)
    top = rounded_rect(cx, cy, length / 2.0 + (14.0 if cut else 0.0), width / 2.0, 14.0, angle)
    if cut:
        top = intersect(top, halfplane(cx + c * length / 2.0, cy + s * length / 2.0, c, s))
    top = squash(top, cy, k)

    def local(x, y):
        gx, gy = x - cx, (y - cy) / k
        return gx * c + gy * s, gy * c - gx * s

    toasted = (168.0, 92.0, 34.0)
    baked = mottled((222.0, 146.0, 62.0), (238.0, 180.0, 96.0), 20.0, 21.0)

    def top_albedo(x, y, t):
        col = baked(x, y, t)
        col = mix(col, toasted, 0.45 * smoothstep(0.55, 0.75, NOISE.fbm(x / 9.0, y / 9.0 + 40.0)))
        return mix(col, toasted, 0.7 * smoothstep(16.0, 2.0, t))

    texture = bumps(1.0, 10.0, 13.0)

    def relief(x, y, t):
        u, v = local(x, y)
        pillow = 8.0 * max(0.0, 1.0 - (2.0 * u / length) ** 2) * max(0.0, 1.0 - (2.0 * v / width) ** 2)
        along = u if length / 2.0 - abs(u) > width / 2.0 - abs(v) else v
        fold = smoothstep(16.0, 6.0, t) * (0.0 if cut and u > length / 2.0 - 18.0 else 1.0)
        return pillow + texture(x, y, t) - 3.0 * fold * math.sin(along * 0.55) ** 2

    def side_albedo(x, y, t):
        return mix((186.0, 112.0, 44.0), (130.0, 70.0, 28.0), NOISE.fbm(x / 6.0, y / 6.0))

    def filling(cv):
        cut_face(cv, cx + c * length / 2.0, cy + s * length / 2.0 * k, angle, k, width, depth)

    solid(
        cv,
        top,
        top_albedo,
        side_albedo,
        depth,
        bevel=14.0,
        front=filling if cut else None,
        relief=relief,
        gloss=0.3,
        shininess=18.0,
        ambient=0.5,
        warm=1.0,
    )


def cut_face(cv, ex, ey, angle, k, width, depth):
    """The sliced end of a pastry: crust round a red sauce and melted cheese filling.

    A point on the face is (v, z): v across the pastry, z down from its top.
    It shows on screen at (ex, ey) + v * (-sin a, k cos a) + (0, z), which
    inverts directly.
    """
    sa, kc = -math.sin(angle), k * math.cos(angle)

    def face(x, y):
        v = (x - ex) / sa
        return v, (y - ey) - kc * v

    section = rounded_rect(0.0, depth / 2.0, width / 2.0, depth / 2.0, depth / 2.0 - 1.0)
    corners = [(ex + sa * v, ey + kc * v + z) for v in (-width / 2.0, width / 2.0) for z in (0.0, depth)]
    xs, ys = [p[0] for p in corners], [p[1] for p in corners]
    blob = Shape(lambda x, y: section.d(*face(x, y)) * abs(sa), (min(xs), min(ys), max(xs), max(ys)))
    bread, sauce, cheese, meat = (240.0, 214.0, 160.0), (186.0, 40.0, 22.0), (255.0, 204.0, 84.0), (150.0, 42.0, 34.0)

    def albedo(x, y, _t):
        v, z = face(x, y)
        inward = -section.d(v, z)
        if inward < 5.0:
            return mix((176.0, 100.0, 38.0), bread, smoothstep(0.0, 2.5, inward))
        n = NOISE.fbm(v / 11.0 + 70.0, z / 6.0)
        c = mix(sauce, cheese, smoothstep(0.44, 0.56, n))
        c = mix(c, meat, smoothstep(0.6, 0.66, NOISE.fbm(v / 8.0, z / 8.0 + 90.0, 2)))
        return mix(bread, c, smoothstep(5.0, 8.0, inward))

    layer(cv, blob, albedo, bevel=4.0, relief=bumps(2.0, 5.0, 5.0), gloss=0.5, shininess=30.0, ambient=0.65)
    ooze = warp(ellipse(ex + 12.0, ey + depth + 2.0, 30.0, 9.0, 0.15), 4.0, 12.0, 8.0)
    layer(cv, ooze, mottled(cheese, (250.0, 170.0, 50.0), 10.0), bevel=5.0, gloss=0.7, shininess=40.0, warm=1.0)


def hot_pocket(cv, rng):
    tablecloth(cv, (52.0, 132.0, 72.0), period=52.0)
    plate(cv, 300.0, 212.0, 272.0, 178.0)
    pastry(cv, 250.0, 150.0, 250.0, 130.0, 30.0, -0.12, cut=False)
    pastry(cv, 345.0, 200.0, 150.0, 130.0, 36.0, 1.0, cut=True)
    sprinkle(cv, rng, 40, (300.0, 190.0, 150.0, 90.0), 0.8, [(250.0, 240.0, 220.0)], bevel=0.6, cast=False)


def pepper_strips(cv, rng, area, count):
    """Grilled bell pepper strips: glossy curved slivers with charred patches."""
    cx, cy, rx, ry = area
    colours = [(205.0, 34.0, 26.0), (70.0, 150.0, 46.0), (240.0, 190.0, 30.0)]
    for i in range(count):
        x, y = cx + rng.uniform(-rx, rx), cy + rng.uniform(-ry, ry)
        start = rng.uniform(0.0, 2.0 * math.pi)
        radius = rng.uniform(90.0, 150.0)
        sweep = rng.uniform(60.0, 95.0) / radius
        bend = (x - math.cos(start + sweep / 2.0) * radius, y - math.sin(start + sweep / 2.0) * radius)
        strip = squash(arc(bend[0], bend[1], radius, start, start + sweep, rng.uniform(8.0, 10.0)), y, 0.75)
        colour = colours[i % len(colours)]
        shadow(cv, strip, 3.0, 5.0, 5.0, 0.4)
        layer(
            cv,
            strip,
            lambda px, py, t, c=colour: mix(
                c, (60.0, 36.0, 20.0), 0.7 * smoothstep(0.62, 0.76, NOISE.fbm(px / 9.0, py / 9.0 + 20.0))
            ),
            bevel=4.0,
            gloss=0.8,
            shininess=60.0,
            warm=0.5,
        )


def pepper_steak(cv, rng):
    wood_table(cv, (150.0, 98.0, 58.0), (88.0, 52.0, 30.0))
    plate(cv, 300.0, 212.0, 272.0, 178.0)
    sauce = warp(ellipse(250.0, 232.0, 165.0, 85.0, 0.1), 10.0, 40.0, 6.0)
    layer(
        cv,
        sauce,
        mottled((176.0, 116.0, 62.0), (146.0, 90.0, 46.0), 20.0, 12.0),
        bevel=5.0,
        relief=bumps(1.5, 14.0, 7.0),
        gloss=0.6,
        shininess=50.0,
        ambient=0.6,
        warm=0.5,
    )
    peppercorns = [(80.0, 110.0, 40.0), (40.0, 32.0, 26.0)]
    sprinkle(cv, rng, 30, (250.0, 232.0, 160.0, 80.0), 2.6, peppercorns, bevel=2.6, gloss=0.6)
    pepper_strips(cv, rng, (440.0, 220.0, 35.0, 50.0), 6)
    cx, cy, angle = 262.0, 190.0, 0.15
    steak = warp(ellipse(cx, cy, 140.0, 88.0, angle), 12.0, 60.0, 2.0)
    seared = mottled((160.0, 82.0, 44.0), (120.0, 56.0, 30.0), 18.0, 31.0)
    crust, char = (76.0, 38.0, 22.0), (36.0, 22.0, 14.0)
    texture = bumps(3.0, 5.0, 41.0)
    bars = [(math.cos(0.75), math.sin(0.75), 1.0), (math.cos(-0.7), math.sin(-0.7), 0.55)]

    def grill(x, y):
        """1 on a grill bar's mark, 0 between them; the bars char unevenly."""
        mark = 0.0
        for c, s, strength in bars:
            f = ((x * c + y * s) / 36.0) % 1.0
            mark = max(mark, strength * smoothstep(0.18, 0.07, abs(f - 0.5)))
        return mark * (0.6 + 0.4 * NOISE.fbm(x / 10.0, y / 10.0 + 60.0))

    def top_albedo(x, y, t):
        c = mix(seared(x, y, t), crust, smoothstep(18.0, 2.0, t))
        return mix(c, char, grill(x, y))

    def relief(x, y, t):
        return texture(x, y, t) - 2.5 * grill(x, y)

    solid(
        cv,
        steak,
        top_albedo,
        lambda x, y, t: mix((96.0, 50.0, 28.0), (60.0, 30.0, 18.0), NOISE.fbm(x / 5.0, y / 5.0)),
        depth=18.0,
        bevel=22.0,
        relief=relief,
        gloss=0.35,
        shininess=30.0,
        ambient=0.5,
    )
    pepper_strips(cv, rng, (400.0, 250.0, 50.0, 50.0), 5)
    area = (cx, cy - 4.0, 115.0, 68.0)
    cracked = [(34.0, 28.0, 24.0), (58.0, 46.0, 36.0), (90.0, 80.0, 62.0)]
    sprinkle(cv, rng, 55, area, 3.0, cracked, elongation=1.3, bevel=2.5, gloss=0.7)
    sprinkle(cv, rng, 120, area, 0.9, GROUND_PEPPER, bevel=0.8, cast=False)
    sprinkle(cv, rng, 20, area, 1.1, [(250.0, 250.0, 245.0)], bevel=1.0, gloss=0.6, cast=False)


DISHES = {
    "scrambled-eggs.jpg": (scrambled_eggs, 1),
    "Omelette.JPG": (omelette, 2),
    "hotpocket.jpg": (hot_pocket, 3),
    "Grilled-Pepper-Steak.jpg": (pepper_steak, 4),
}


# --------------------------------------------------------------------- output


def render(name):
    draw, seed = DISHES[name]
    cv = Canvas(WIDTH, HEIGHT)
    draw(cv, random.Random(seed))
    vignette(cv)
    return cv.to_ppm()


def write_jpeg(ppm, path):
    with tempfile.NamedTemporaryFile(suffix=".ppm") as tmp:
        tmp.write(ppm)
        tmp.flush()
        subprocess.run(
            ["cjpeg", "-quality", str(JPEG_QUALITY), "-optimize", "-outfile", str(path), tmp.name], check=True
        )


def main(argv):
    if shutil.which("cjpeg") is None:
        sys.exit("make-pictures: cjpeg not found; install it with: apt-get install -y libjpeg-turbo-progs")
    if len(argv) > 2:
        sys.exit("usage: make-pictures.py [OUTPUT_DIR]")
    out = Path(argv[1]) if len(argv) == 2 else Path(__file__).resolve().parent.parent / "resources"
    out.mkdir(parents=True, exist_ok=True)
    names = list(DISHES)
    # One process per dish: each draws from its own seed, so the result does not depend on order.
    with multiprocessing.Pool(len(names)) as pool:
        images = pool.map(render, names)
    for name, ppm in zip(names, images):
        path = out / name
        write_jpeg(ppm, path)
        print(f"{path}: {path.stat().st_size // 1024} KB")


if __name__ == "__main__":
    main(sys.argv)
