"""The game's icon for the desktop (assets/icon/casestudio.svg): a decorated phone case on a
pink tile, drawn like the rest of the game. The installed PNG sizes are rasterised from it at
build time."""
from svgkit import Doc, INK, PAL, tint, shade, heart_d, sparkle_d, round_star_d, phone_case


def build():
    d = Doc(512, 512)
    # the tile: a soft shadow, a darker lip, the face with a lighter top half, the ink outline
    d.rect(24, 40, 464, 456, 104, fill=INK, op=0.2)
    d.rect(24, 24, 464, 456, 104, fill=PAL["berry"])
    g = d.vgrad(24, 464, [(0, tint(PAL["pink"], 0.45)), (0.48, tint(PAL["pink"], 0.45)),
                          (0.56, PAL["pink"]), (1, PAL["pink"])])
    d.rect(24, 24, 464, 440, 104, fill=g)
    d.rect(72, 46, 200, 22, 11, fill="#FFFFFF", op=0.5)
    d.circle(300, 57, 11, fill="#FFFFFF", op=0.5)
    d.rect(24, 24, 464, 456, 104, sw=12)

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
    d.save("icon/casestudio")


if __name__ == "__main__":
    build()
