#include "engine/platform/ResidentCode.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <elf.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#endif

namespace cs {

#if defined(__linux__) && !defined(__EMSCRIPTEN__)

namespace {

struct Search {
    std::string_view prefix;
    std::size_t released = 0;
};

std::string_view baseName(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// A library whose code the loader patched in place holds pages of its own in its code
// segment: those are not the file's, and dropping them would undo the patch.
bool codeIsPatched(const dl_phdr_info& lib) {
    for (int i = 0; i < lib.dlpi_phnum; ++i) {
        const ElfW(Phdr)& ph = lib.dlpi_phdr[i];
        if (ph.p_type != PT_DYNAMIC) continue;
        for (auto* d = reinterpret_cast<const ElfW(Dyn)*>(lib.dlpi_addr + ph.p_vaddr); d->d_tag != DT_NULL; ++d)
            if (d->d_tag == DT_TEXTREL || (d->d_tag == DT_FLAGS && (d->d_un.d_val & DF_TEXTREL))) return true;
    }
    return false;
}

int releaseLibraryCode(dl_phdr_info* lib, std::size_t, void* data) {
    auto& search = *static_cast<Search*>(data);
    if (!lib->dlpi_name || !baseName(lib->dlpi_name).starts_with(search.prefix) || codeIsPatched(*lib)) return 0;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    for (int i = 0; i < lib->dlpi_phnum; ++i) {
        const ElfW(Phdr)& ph = lib->dlpi_phdr[i];
        if (ph.p_type != PT_LOAD || !(ph.p_flags & PF_X) || (ph.p_flags & PF_W)) continue;
        // Whole pages inside the segment only: a page it shares with its written neighbour
        // holds that neighbour's data.
        const std::uintptr_t begin = (lib->dlpi_addr + ph.p_vaddr + page - 1) / page * page;
        const std::uintptr_t end = (lib->dlpi_addr + ph.p_vaddr + ph.p_filesz) / page * page;
        if (end <= begin) continue;
        // Drops the page-table entries only: each page is the file's, read back as it was.
        if (madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED) == 0) search.released += end - begin;
    }
    return 0;
}

}  // namespace

std::size_t releaseResidentCode(std::string_view libraryPrefix) {
    if (libraryPrefix.empty()) return 0;
    Search search{libraryPrefix};
    dl_iterate_phdr(releaseLibraryCode, &search);
    return search.released;
}

#else

std::size_t releaseResidentCode(std::string_view) { return 0; }

#endif

std::size_t releaseShaderCompilerCode() { return releaseResidentCode("libLLVM"); }

}  // namespace cs
