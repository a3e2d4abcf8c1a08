// Rasterises one of the game's SVG icons into PNG sizes (the desktop icon theme's, the web app's):
//   iconpng <name.svg> <out dir> <size>...   writes <out dir>/<size>x<size>/<name>.png
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

// Draws the SVG anew for each size instead of resizing one bitmap, so small icons come from the
// vectors too. The first failure ends the run, and sizes already written stay.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: iconpng <icon.svg> <out dir> <size>...\n");
        return 2;
    }
    const std::string svg = argv[1], out = argv[2];
    for (int i = 3; i < argc; ++i) {
        // atoi() gives 0 for text that does not start with a number, which the next test refuses.
        int size = std::atoi(argv[i]);
        if (size <= 0) {
            std::fprintf(stderr, "iconpng: not a size: %s\n", argv[i]);
            return 2;
        }
        SDL_RWops* in = SDL_RWFromFile(svg.c_str(), "rb");
        SDL_Surface* picture = in ? IMG_LoadSizedSVG_RW(in, size, size) : nullptr;
        // The loader leaves the stream open, so it is closed here whether or not the picture was
        // read.
        if (in) SDL_RWclose(in);
        if (!picture) {
            std::fprintf(stderr, "iconpng: cannot read %s: %s\n", svg.c_str(), IMG_GetError());
            return 1;
        }
        // Size 64 of "art/shop.svg" goes to <out>/64x64/shop.png.
        const std::string dir = out + "/" + std::to_string(size) + "x" + std::to_string(size);
        std::filesystem::create_directories(dir);
        const std::string png = dir + "/" + std::filesystem::path(svg).stem().string() + ".png";
        int saved = IMG_SavePNG(picture, png.c_str());
        // Freed before the result is tested, so the error return does not leak it.
        SDL_FreeSurface(picture);
        if (saved != 0) {
            std::fprintf(stderr, "iconpng: cannot write %s: %s\n", png.c_str(), IMG_GetError());
            return 1;
        }
    }
    return 0;
}
