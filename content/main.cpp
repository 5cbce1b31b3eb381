// tailor-content: generates the game's content. Usage: tailor-content --out DIR [--only FAMILY]
// Exit code 0 on success; 1 with one line naming the family and the fault otherwise.
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>

#include "content/core/content_writer.h"
#include "content/core/family.h"

int main(int argc, char** argv) {
    std::string out;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--out") && i + 1 < argc)
            out = argv[++i];
        else if (!std::strcmp(argv[i], "--only") && i + 1 < argc)
            only = argv[++i];
        else {
            std::fprintf(stderr, "usage: tailor-content --out DIR [--only FAMILY]\n");
            return 2;
        }
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: tailor-content --out DIR [--only FAMILY]\n");
        return 2;
    }
    std::filesystem::create_directories(out);
    content::ContentWriter writer(out);
    for (const content::Family& family : content::Families()) {
        if (!only.empty() && family.name != only) continue;
        const size_t before = writer.written().size();
        try {
            family.generate(writer);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "content family %s failed: %s\n", family.name.c_str(), e.what());
            return 1;
        }
        writer.filesPerFamily[family.name] = int(writer.written().size() - before);
    }
    // Files a previous run made that this one did not are stale: remove them so the output is exactly this
    // run's (only for full runs, and only inside the generator's own output folders).
    if (only.empty()) {
        for (const char* folder : {"builtin", "bundles", "remote", "preview", "icons"}) {
            std::filesystem::path dir = std::filesystem::path(out) / folder;
            if (!std::filesystem::is_directory(dir)) continue;
            for (auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
                if (!entry.is_regular_file()) continue;
                std::string rel = std::filesystem::relative(entry.path(), out).generic_string();
                if (!writer.written().count(rel)) std::filesystem::remove(entry.path());
            }
        }
    }
    for (auto& [name, count] : writer.filesPerFamily)
        std::printf("content %-24s %d files\n", name.c_str(), count);
    return 0;
}
