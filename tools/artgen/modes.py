"""Mode-selection art (assets/modes): one picture per decorating mode, the card frame and the backdrop."""
import math
from svgkit import (Doc, INK, PAL, col, tint, shade, mix, f, rrect_d, poly_d, round_star_d, sparkle_d,
                    heart_d, rrect_poly, clip_convex, raised_body, phone_case, lens, Rand, scatter, drop_d)

CAM1 = (12, 12, 34, 34, 17, [(17, 17, 10)])
CAM2 = (12, 12, 34, 58, 17, [(17, 16, 9.5), (17, 42, 9.5)])


def backdrop(d, c):
    d.circle(130, 134, 118, fill=tint(c, 0.55))
    d.circle(130, 134, 118, fill="none", sw=5, stroke="#FFFFFF", op=0.8)


def band_poly(pts, width):
    """A stroke turned into a polygon (for shapes that must be clipped to a case)."""
    left, right = [], []
    for i, (x, y) in enumerate(pts):
        x0, y0 = pts[max(i - 1, 0)]
        x1, y1 = pts[min(i + 1, len(pts) - 1)]
        dx, dy = x1 - x0, y1 - y0
        l = math.hypot(dx, dy) or 1
        nx, ny = -dy / l * width / 2, dx / l * width / 2
        left.append((x + nx, y + ny))
        right.append((x - nx, y - ny))
    return left + right[::-1]


def mode_spray():
    d = Doc(260, 260)
    backdrop(d, PAL["sky"])
    x, y, w, h = 34, 52, 112, 190
    d.open(transform="rotate(-10 90 147)")

    def deco(clip):
        d.path(poly_d(clip_convex([(x - 5, y - 5), (x + w + 5, y - 5), (x + w + 5, y + h * 0.62), (x - 5, y + h * 0.5)], clip)),
               fill=d.vgrad(y, y + h * 0.6, [(0, PAL["sky"]), (1, PAL["pink"])]))
    phone_case(d, x, y, w, h, 24, PAL["cream"], cam=CAM1, sw=5, deco=deco, shadow=7)
    d.close()
    # mist: separate soft dots between nozzle and case (no overlaps)
    rng = Rand(11)
    for (mx, my, mr) in scatter(rng, 16, 112, 52, 186, 132, 3, 8, gap=4):
        d.circle(mx, my, mr, fill=rng.pick([PAL["pink"], PAL["sky"], "#FFFFFF"]), op=0.8)
    # spray can
    cx, top = 206, 92
    d.rect(cx - 30, top + 8, 60, 130, 18, fill=INK, op=0.2)
    d.rect(cx - 30, top, 60, 130, 18, fill=d.lin(cx - 30, 0, cx + 30, 0, [(0, PAL["pink"]), (0.5, PAL["pink"]), (0.55, PAL["berry"]), (1, PAL["berry"])]), sw=5)
    d.rect(cx - 30, top + 42, 60, 40, 0, fill=PAL["cream"])
    d.path("M%s %s H%s M%s %s H%s" % (f(cx - 30), f(top + 42), f(cx + 30), f(cx - 30), f(top + 82), f(cx + 30)), sw=4)
    d.path(heart_d(cx, top + 62, 11), fill=PAL["pink"], sw=3)
    d.rect(cx - 22, top - 18, 44, 22, 8, fill=mix(PAL["sky"], PAL["lilac"], 0.4), sw=5)
    d.rect(cx - 22, top - 34, 22, 20, 6, fill=PAL["cream"], sw=5)
    d.rect(cx - 22, top + 10, 10, 100, 5, fill="#FFFFFF", op=0.45)
    d.rect(cx - 30, top, 60, 130, 18, sw=5)
    d.path(sparkle_d(48, 40, 14, 3), fill=PAL["butter"], sw=4)
    d.save("modes/mode_spray")


def mode_acrylic():
    d = Doc(260, 260)
    backdrop(d, PAL["peach"])
    x, y, w, h = 40, 42, 112, 190
    d.open(transform="rotate(-8 96 137)")

    def deco(clip):
        for i, (c, yy) in enumerate(((PAL["pink"], 80), (PAL["butter"], 120), (PAL["mint"], 160), (PAL["lilac"], 200))):
            pts = [(x - 10 + t * 14, y + yy - 40 + 8 * math.sin(t * 0.9 + i)) for t in range(11)]
            d.path(poly_d(clip_convex(band_poly(pts, 34), clip)), fill=c)
    phone_case(d, x, y, w, h, 24, PAL["cream"], cam=CAM1, sw=5, deco=deco, shadow=7)
    d.close()
    # paint blobs
    for (bx, by, c, r) in ((176, 214, PAL["pink"], 22), (218, 190, PAL["butter"], 18), (222, 232, PAL["mint"], 14)):
        d.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %sZ" % (
            f(bx - r), f(by), f(bx - r), f(by - r * 1.1), f(bx + r * 0.2), f(by - r * 1.2), f(bx + r * 0.7), f(by - r * 0.7),
            f(bx + r * 1.3), f(by - r * 0.1), f(bx + r * 0.9), f(by + r * 0.8), f(bx), f(by + r * 0.7),
            f(bx - r * 0.6), f(by + r * 0.7), f(bx - r), f(by + r * 0.5), f(bx - r), f(by)), fill=c, sw=4)
        d.circle(bx - r * 0.35, by - r * 0.4, r * 0.22, fill="#FFFFFF", op=0.6)
    # brush
    d.open(transform="rotate(38 196 110)")
    bx, by = 196, 110
    d.rect(bx - 10, by, 20, 110, 10, fill=PAL["coral"], sw=5)
    d.rect(bx - 5, by + 10, 5, 80, 2.5, fill="#FFFFFF", op=0.45)
    d.rect(bx - 14, by - 34, 28, 38, 6, fill=mix(PAL["sky"], PAL["lilac"], 0.4), sw=5)
    d.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %sZ" % (
        f(bx - 14), f(by - 34), f(bx - 18), f(by - 66), f(bx - 4), f(by - 86), f(bx), f(by - 96),
        f(bx + 4), f(by - 86), f(bx + 18), f(by - 66), f(bx + 14), f(by - 34)), fill=PAL["pink"], sw=5)
    d.close()
    d.save("modes/mode_acrylic")


def mode_popit():
    d = Doc(260, 260)
    backdrop(d, PAL["lilac"])
    x, y, w, h = 64, 28, 132, 212
    rows = [PAL["pink"], PAL["peach"], PAL["butter"], PAL["mint"], PAL["sky"], PAL["lilac"]]

    def deco(clip):
        pass
    phone_case(d, x, y, w, h, 30, "#FFFFFF", cam=(12, 12, 40, 40, 20, [(20, 20, 12)]), sw=5, shadow=8, gloss=False)
    # bubbles: rainbow rows, one pressed in
    for ri in range(6):
        by = y + 72 + ri * 26
        for ci in range(4):
            bx = x + 26 + ci * 27
            if ri == 0 and ci < 2:
                continue
            c = rows[ri]
            pressed = (ri, ci) == (3, 1)
            d.circle(bx, by + 2, 11, fill=shade(c, 0.25))
            d.circle(bx, by, 11, fill=shade(c, 0.12) if pressed else c, sw=3)
            if pressed:
                d.circle(bx, by + 1, 6, fill=shade(c, 0.25))
            else:
                d.circle(bx - 3.5, by - 3.5, 3.5, fill="#FFFFFF", op=0.7)
    d.rect(x, y, w, h, 30, sw=5)
    # a fingertip pressing
    d.path(sparkle_d(36, 96, 14, 3), fill=PAL["butter"], sw=4)
    d.path(sparkle_d(222, 200, 12, 3), fill="#FFFFFF", sw=4)
    d.save("modes/mode_popit")


def mode_fillup():
    d = Doc(260, 260)
    backdrop(d, PAL["mint"])
    x, y, w, h = 34, 46, 118, 196
    fills = {(0, 1): PAL["pink"], (1, 0): PAL["butter"], (1, 2): PAL["sky"], (2, 1): PAL["mint"], (3, 0): PAL["lilac"], (3, 2): PAL["pink"],
             (2, 2): PAL["butter"]}

    def deco(clip):
        for r in range(4):
            for c in range(3):
                if r == 0 and c == 0:
                    continue
                cx, cy = x + 10 + c * 34, y + 16 + r * 44
                fc = fills.get((r, c), "#FFFFFF")
                d.rect(cx, cy, 30, 40, 10, fill=fc, sw=4, stroke=mix(INK, PAL["lilac"], 0.35))
                if fc != "#FFFFFF":
                    d.rect(cx + 5, cy + 5, 6, 14, 3, fill="#FFFFFF", op=0.55)
    phone_case(d, x, y, w, h, 24, mix(PAL["cream"], PAL["lilac"], 0.15), cam=(8, 10, 34, 44, 14, [(17, 22, 11)]), sw=5, deco=deco, shadow=7, gloss=False)
    # syringe, pointing down-left onto the case
    d.open(transform="translate(180 140) rotate(36) scale(0.82) translate(-180 -140)")
    sx, sy = 180, 140
    d.rect(sx - 6, sy - 112, 12, 36, 4, fill=PAL["cream"], sw=4)
    d.rect(sx - 22, sy - 82, 44, 10, 5, fill=PAL["cream"], sw=4)
    d.rect(sx - 26, sy - 120, 52, 12, 6, fill=PAL["lilac"], sw=4)
    d.rect(sx - 18, sy - 74, 36, 100, 10, fill="#FFFFFF", sw=5)
    d.rect(sx - 13, sy - 36, 26, 58, 6, fill=PAL["pink"])
    for k in range(4):
        d.path("M%s %s h10" % (f(sx + 4), f(sy - 60 + k * 18)), sw=3, stroke=mix(INK, PAL["lilac"], 0.35))
    d.rect(sx - 18, sy - 74, 36, 100, 10, sw=5)
    d.rect(sx - 8, sy + 26, 16, 12, 4, fill=PAL["lilac"], sw=4)
    d.path("M%s %s V%s" % (f(sx), f(sy + 38), f(sy + 64)), sw=10, stroke=INK)
    d.path("M%s %s V%s" % (f(sx), f(sy + 38), f(sy + 63)), sw=4, stroke=PAL["cream"])
    d.close()
    d.path(drop_d(150, 208, 8), fill=PAL["pink"], sw=4)
    d.save("modes/mode_fillup")


def mode_marble():
    d = Doc(260, 260)
    backdrop(d, PAL["pink"])
    x, y, w, h = 70, 30, 124, 206

    def deco(clip):
        bands = [(PAL["lilac"], 26, 0.0, 60), (PAL["pink"], 20, 1.6, 110), ("#FFFFFF", 12, 3.0, 150), (PAL["sky"], 22, 4.2, 186),
                 (PAL["pink"], 12, 5.0, 34)]
        for c, wd, ph, yy in bands:
            pts = []
            for i in range(31):
                t = i / 30
                pts.append((x - 20 + (w + 40) * t, y + yy + 18 * math.sin(t * math.pi * 2.2 + ph) + 10 * math.sin(t * 7 + ph)))
            d.path(poly_d(clip_convex(band_poly(pts, wd), clip)), fill=c)
        # thin veins
        for c, ph, yy in ((PAL["violet"], 0.8, 86), (PAL["berry"], 2.6, 132), (PAL["violet"], 4.0, 206)):
            pts = [(x - 10 + (w + 20) * i / 30, y + yy + 14 * math.sin(i / 30 * math.pi * 2.4 + ph)) for i in range(31)]
            d.path(poly_d(clip_convex(band_poly(pts, 4), clip)), fill=c, op=0.7)
    phone_case(d, x, y, w, h, 28, mix(PAL["cream"], PAL["lilac"], 0.12), cam=CAM2, sw=5, deco=deco, shadow=8)
    # a swirl stick
    d.path(drop_d(44, 196, 12), fill=PAL["lilac"], sw=4)
    d.path(drop_d(226, 156, 9), fill=PAL["pink"], sw=4)
    d.path(drop_d(38, 150, 7), fill=PAL["sky"], sw=4)
    d.path(sparkle_d(222, 56, 14, 3), fill=PAL["butter"], sw=4)
    d.path(sparkle_d(40, 96, 10, 2.5), fill="#FFFFFF", sw=3)
    d.save("modes/mode_marble")


def mode_card():
    d = Doc(300, 360)
    raised_body(d, 0, 0, 300, 360, 40, PAL["cream"], "#EBC8B4", "#FFFFFF", depth=8, sw=6, gloss=False)
    d.rect(20, 20, 260, 262, 30, fill=mix(PAL["cream"], PAL["lilac"], 0.14))
    d.rect(20, 20, 260, 262, 30, fill="none", sw=3, stroke=mix(PAL["cream"], PAL["lilac"], 0.45))
    d.save("modes/mode_card")


def shelf_items(d, y, rng, x0=30, x1=690, scale=1.0):
    """Little cases and paint jars standing on a shelf whose top is at y."""
    cols = [PAL["pink"], PAL["mint"], PAL["butter"], PAL["lilac"], PAL["sky"], PAL["peach"], PAL["coral"]]
    # lay the row out first so it can be centred between x0 and x1
    total, n = 0, 0
    while True:
        wnext = (58 + 18) if n % 3 in (0, 1) else (52 + 22)
        if x0 + total + wnext - 18 > x1:
            break
        total += wnext
        n += 1
    x = x0 + (x1 - x0 - (total - 18)) / 2
    k = 0
    while k < n:
        kind = k % 3
        c = cols[(k * 3) % len(cols)]
        if kind in (0, 1):
            w, h = 58, 100
            d.open(transform="rotate(%s %s %s)" % (f(rng.uni(-6, 6)), f(x + w / 2), f(y)))
            phone_case(d, x, y - h, w, h, 16, c, cam=(7, 7, 20, 20, 10, [(10, 10, 6)]), sw=4, shadow=0)
            if k % 2:
                d.path(heart_d(x + w / 2 + 4, y - h * 0.42, 9), fill="#FFFFFF", op=0.8)
            else:
                d.path(round_star_d(x + w / 2 + 4, y - h * 0.42, 11, 5), fill="#FFFFFF", op=0.8)
            d.close()
            x += w + 18
        else:
            w, h = 52, 56
            d.rect(x, y - h, w, h, 12, fill="#FFFFFF", sw=4)
            d.rect(x + 4, y - h * 0.62, w - 8, h * 0.62 - 4, 9, fill=c)
            d.rect(x - 3, y - h - 12, w + 6, 16, 7, fill=shade(c, 0.15), sw=4)
            d.rect(x + 8, y - h + 10, 8, 14, 4, fill="#FFFFFF", op=0.7)
            x += w + 22
        k += 1


def selection_bg():
    d = Doc(720, 1280)
    wall = mix(PAL["cream"], PAL["lilac"], 0.22)
    stripe = mix(PAL["cream"], PAL["lilac"], 0.3)
    d.rect(0, 0, 720, 1280, fill=wall)
    for xx in range(0, 720, 80):
        d.rect(xx + 40, 0, 40, 1280, fill=stripe)
    # bunting across the top
    d.path("M-10 40 Q360 120 730 40", sw=4, stroke=mix(INK, wall, 0.4))
    cols = [PAL["pink"], PAL["butter"], PAL["mint"], PAL["sky"], PAL["lilac"], PAL["peach"]]
    for i in range(11):
        t = (i + 0.5) / 11
        px = -10 + 740 * t
        py = (1 - t) ** 2 * 40 + 2 * (1 - t) * t * 120 + t ** 2 * 40
        d.path(poly_d([(px - 22, py - 2), (px + 22, py - 2), (px, py + 38)]), fill=cols[i % len(cols)], sw=4)
    rng = Rand(5)
    # top shelf
    sy = 300
    shelf_items(d, sy, rng)
    d.rect(10, sy + 10, 700, 26, 10, fill=INK, op=0.18)
    d.rect(10, sy, 700, 26, 10, fill=PAL["peach"], sw=5)
    d.rect(24, sy + 5, 300, 6, 3, fill="#FFFFFF", op=0.5)
    # bottom counter with jars and cases
    cy = 1140
    shelf_items(d, cy, rng, 40, 700)
    d.rect(0, cy, 720, 140, 0, fill=mix(PAL["peach"], PAL["cream"], 0.2))
    d.rect(0, cy, 720, 30, 0, fill=PAL["peach"])
    d.path("M0 %d H720 M0 %d H720" % (cy, cy + 30), sw=5)
    d.path("M0 %d H720" % (cy + 60), sw=3, stroke=mix(PAL["peach"], INK, 0.15))
    d.path("M0 %d H720" % (cy + 100), sw=3, stroke=mix(PAL["peach"], INK, 0.15))
    # calm everything down: a veil of wall colour keeps buttons on top readable
    d.rect(0, 0, 720, 1280, fill=wall, op=0.35)
    d.save("modes/selection_bg")


def build():
    mode_spray()
    mode_acrylic()
    mode_popit()
    mode_fillup()
    mode_marble()
    mode_card()
    selection_bg()


if __name__ == "__main__":
    build()
