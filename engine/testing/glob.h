#pragma once
// Glob patterns over "/"-separated relative paths, for the expect-file command: `*` matches any run of
// characters within one folder name, `?` one character other than "/", and `**` any number of whole folders
// ("a/**/b.png" matches "a/b.png" and "a/x/y/b.png"; a pattern of just "**" matches everything).
#include <string>
#include <string_view>
#include <vector>

namespace eng {

bool GlobMatch(std::string_view pattern, std::string_view path);

/// Paths (relative to `root`, "/"-separated, sorted) of the regular files below `root` that match
/// `pattern`. Hidden files and folders (names starting with ".") are skipped: they are writes in progress.
std::vector<std::string> GlobFiles(const std::string& root, std::string_view pattern);

} // namespace eng
