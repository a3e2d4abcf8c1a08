"""The gallery of finished cases: its badge in the shop, the tiles of its grid and the backdrop
of a shared picture (assets/ui, assets/gallery)."""
import math
from svgkit import Doc, INK, PAL, col, tint, mix, f, rrect_d, raised_body, round_badge, sparkle_d, round_star_d
from ui import badge, ICON


def icon_gallery(d):
    # A framed picture of a phone case, a little tilted, with a heart on it.
    d.open(transform="rotate(-8 64 60)")
    d.rect(32, 28, 64, 66, 12, fill=ICON, sw=6)
    d.rect(48, 38, 32, 46, 9, fill=PAL["pink"], sw=5)
    d.circle(57, 47, 4, fill=INK)
    d.path("M64 76 C56 70 55 63 60 61 C62 60 64 62 64 63 C64 62 66 60 68 61 C73 63 72 70 64 76Z", fill=ICON)
    d.close()


def tile():
    """A tile of the grid at its own size (210 x 330): a cream card on a lilac edge with a soft
    well where the case stands."""
    d = Doc(210, 330)
    raised_body(d, 0, 0, 210, 330, 32, mix(PAL["lilac"], PAL["cream"], 0.8), mix(PAL["lilac"], PAL["violet"], 0.35),
                "#FFFFFF", depth=8, sw=6, gloss=False)
    d.rect(18, 16, 174, 252, 24, fill=mix(PAL["lilac"], PAL["cream"], 0.55), op=0.7)
    d.rect(40, 22, 90, 10, 5, fill="#FFFFFF", op=0.75)
    d.circle(146, 27, 5, fill="#FFFFFF", op=0.75)
    d.save("gallery/tile")


def facts():
    """The card of a case's facts under the large view (540 x 170): cream on a lilac edge."""
    d = Doc(540, 170)
    raised_body(d, 0, 0, 540, 170, 40, PAL["cream"], mix(PAL["lilac"], PAL["violet"], 0.35), "#FFFFFF",
                depth=8, sw=6, gloss=False)
    d.rect(40, 16, 150, 12, 6, fill="#FFFFFF", op=0.8)
    d.circle(208, 22, 6, fill="#FFFFFF", op=0.8)
    d.save("gallery/facts")


def stage():
    """The large view's stage (460 x 760): a lit lilac card behind the case."""
    d = Doc(460, 760)
    d.rect(6, 16, 448, 736, 48, fill=INK, op=0.2)
    g = d.vgrad(6, 746, [(0, tint(PAL["lilac"], 0.7)), (1, PAL["lilac"])])
    d.rect(6, 6, 448, 736, 48, fill=g, sw=6)
    d.circle(230, 330, 200, fill="#FFFFFF", op=0.35)
    d.ellipse(230, 690, 170, 26, fill=INK, op=0.15)
    for (x, y, r) in [(70, 90, 16), (390, 150, 12), (380, 560, 18), (80, 520, 10)]:
        d.path(sparkle_d(x, y, r), fill="#FFFFFF", op=0.8)
    d.save("gallery/stage")


def poster():
    """The backdrop of a shared picture (720 x 1280): the game's violet sky, soft bubbles and
    sparkles, a cream stage for the case and a ribbon that the game's name goes on."""
    d = Doc(720, 1280)
    sky = d.vgrad(0, 1280, [(0, PAL["violet"]), (0.55, PAL["lilac"]), (1, PAL["pink"])])
    d.rect(0, 0, 720, 1280, 0, fill=sky)
    for (x, y, r, c) in [(90, 260, 120, "sky"), (640, 420, 150, "pink"), (120, 900, 140, "mint"),
                         (620, 1060, 110, "butter"), (360, 640, 300, "cream")]:
        d.circle(x, y, r, fill=PAL[c], op=0.25)
    for (x, y, r) in [(120, 420, 22), (600, 260, 18), (640, 820, 26), (90, 1080, 16), (520, 1180, 14), (200, 640, 12)]:
        d.path(sparkle_d(x, y, r), fill="#FFFFFF", op=0.85)
    # The stage the case stands on.
    d.ellipse(360, 1096, 250, 52, fill=INK, op=0.2)
    d.ellipse(360, 1084, 250, 52, fill=PAL["cream"], sw=6)
    d.ellipse(330, 1070, 150, 18, fill="#FFFFFF", op=0.6)
    # The ribbon the name is written on.
    band = d.vgrad(70, 190, [(0, "#FFBFD2"), (0.46, "#FFBFD2"), (0.56, PAL["pink"]), (1, PAL["pink"])])
    d.path("M40 150 L90 130 L90 210 L40 230 L62 190Z", fill=PAL["berry"], sw=6)
    d.path("M680 150 L630 130 L630 210 L680 230 L658 190Z", fill=PAL["berry"], sw=6)
    d.rect(80, 80, 560, 130, 36, fill=INK, op=0.2)
    d.rect(80, 70, 560, 130, 36, fill=band, sw=6)
    d.rect(130, 84, 300, 14, 7, fill="#FFFFFF", op=0.55)
    d.save("gallery/poster")


def build():
    badge("gallery", PAL["lilac"], PAL["violet"], icon_gallery)
    tile()
    facts()
    stage()
    poster()


if __name__ == "__main__":
    build()
