"""The game's icon for the desktop (assets/icon/casestudio.svg): a decorated phone case on a
pink tile, drawn like the rest of the game; and the home screen's maskable icon
(assets/icon/casestudio_maskable.svg): the same case on a face that fills the square, the art
inside the middle circle that every mask shape keeps. The PNG sizes are rasterised from them at
build time."""
from svgkit import Doc, INK, PAL, tint, shade, heart_d, sparkle_d, round_star_d, phone_case

# A maskable icon may be cut to any shape that holds the circle of 40 % of its size around
# its middle; the art is scaled to lie well inside it.
MASK_SAFE_RADIUS = 0.4 * 512
MASK_ART_SCALE = 0.72


def face_gradient(d, y1, y2):
    return d.vgrad(y1, y2, [(0, tint(PAL["pink"], 0.45)), (0.48, tint(PAL["pink"], 0.45)),
                            (0.56, PAL["pink"]), (1, PAL["pink"])])


def art(d):
    # the case, tilted a little, with stickers on it
    def deco(_clip):
        d.path(heart_d(256, 300, 58), fill=PAL["berry"], sw=8)
        d.circle(232, 276, 9, fill="#FFFFFF", op=0.6)
        d.path(round_star_d(196, 378, 30, 14, k=0.16), fill=PAL["butter"], sw=7)
        d.circle(320, 384, 18, fill=PAL["mint"], sw=7)
        d.circle(318, 206, 12, fill=PAL["sky"], sw=6)
    d.open(transform="rotate(-8 256 270)")
    phone_case(d, 156, 96, 200, 352, 48, PAL["lilac"], sw=12, shadow=12, deco=deco,
               cam=(22, 22, 78, 110, 28, [(39, 32, 18), (39, 78, 18)]))
    d.close()

    # sparkles around it
    d.path(sparkle_d(412, 132, 34, 8), fill="#FFFFFF")
    d.path(sparkle_d(104, 380, 24, 6), fill=PAL["butter"])


def build():
    d = Doc(512, 512)
    # the tile: a soft shadow, a darker lip, the face with a lighter top half, the ink outline
    d.rect(24, 40, 464, 456, 104, fill=INK, op=0.2)
    d.rect(24, 24, 464, 456, 104, fill=PAL["berry"])
    d.rect(24, 24, 464, 440, 104, fill=face_gradient(d, 24, 464))
    d.rect(72, 46, 200, 22, 11, fill="#FFFFFF", op=0.5)
    d.circle(300, 57, 11, fill="#FFFFFF", op=0.5)
    d.rect(24, 24, 464, 456, 104, sw=12)
    art(d)
    d.save("icon/casestudio")


def build_maskable():
    d = Doc(512, 512)
    # the face to every edge (the mask gives the shape), the art shrunk around the middle
    d.rect(0, 0, 512, 512, 0, fill=face_gradient(d, 0, 512))
    d.open(transform="translate(256 256) scale(%g) translate(-256 -262)" % MASK_ART_SCALE)
    art(d)
    d.close()
    d.save("icon/casestudio_maskable")


if __name__ == "__main__":
    build()
    build_maskable()
