/*
 * Turns the command line into one run and its exit code: help and version are answered before a
 * session is built, and refused options or a refused scene end with 2.
 */
#include <cstdio>
#include <string>

#include "app/MemoryTrim.h"
#include "app/Options.h"
#include "app/Session.h"
#include "game/shell/Version.h"

int main(int argc, char** argv) {
    cs::app::settleAllocator();
    std::string error;
    auto options = cs::app::parseOptions(argc, argv, error);
    // Tested only when parsing succeeded; the reset lets both failures share the error branch
    // below.
    if (options && !cs::app::checkOutputPaths(*options, error)) options.reset();
    if (!options) {
        std::fprintf(stderr, "casestudio: %s\n\n%s", error.c_str(), cs::app::usageText());
        return 2;
    }
    if (options->help) {
        std::fputs(cs::app::usageText(), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("casestudio %s\n", cs::gameVersion());
        return 0;
    }
    cs::app::Session session(*options);
    if (!session.checkScene(error)) {
        std::fprintf(stderr, "casestudio: %s\n", error.c_str());
        return 2;
    }
    if (options->dumpSettings) return session.dumpSettings();
    return options->headless ? session.runHeadless() : session.runWindowed();
}
