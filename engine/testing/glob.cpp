/*
 * Tests slash-separated paths against glob patterns by recursive backtracking, and lists the files
 * of a folder tree whose path matches. GlobFiles walks the tree, makes each visible regular file's
 * path relative to the root and hands it to GlobMatch. The list is sorted at the end, so it does
 * not depend on directory order. A root that cannot be opened gives an empty list.
 */
#include "engine/testing/glob.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace eng {

bool GlobMatch(std::string_view p, std::string_view s) {
    while (!p.empty()) {
        if (p.starts_with("**")) {
            std::string_view rest = p.substr(2);
            if (rest.starts_with("/")) {
                // "**/": zero or more whole folders.
                rest.remove_prefix(1);
                if (GlobMatch(rest, s)) return true;
                for (size_t i = 0; i < s.size(); ++i)
                    if (s[i] == '/' && GlobMatch(rest, s.substr(i + 1))) return true;
                return false;
            }
            for (size_t i = 0; i <= s.size(); ++i)
                if (GlobMatch(rest, s.substr(i))) return true;
            return false;
        }
        if (p.front() == '*') {
            std::string_view rest = p.substr(1);
            // The end of the text is tried too, since a star may match everything left. The break
            // follows the attempt, so the star can stop before a "/" but not cross it.
            for (size_t i = 0; i <= s.size(); ++i) {
                if (GlobMatch(rest, s.substr(i))) return true;
                if (i < s.size() && s[i] == '/') break;
            }
            return false;
        }
        if (s.empty()) return false;
        if (p.front() == '?' ? s.front() == '/' : p.front() != s.front()) return false;
        p.remove_prefix(1);
        s.remove_prefix(1);
    }
    return s.empty();
}

std::vector<std::string> GlobFiles(const std::string& root, std::string_view pattern) {
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    std::error_code ec;
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(".")) {
            // Skipping the entry alone would still let the walk go into the hidden folder.
            if (it->is_directory(ec)) it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file(ec)) continue;
        const std::string relative = it->path().lexically_relative(root).generic_string();
        if (GlobMatch(pattern, relative)) out.push_back(relative);
    }
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace eng
