/*
 * Turns program arguments into options and a status, driven by one table of flags that also
 * produces the help text. ParseCommandLine splits each argument into name and value, finds the
 * name in Flags() and runs that row's apply on the options. The first error ends parsing. The help
 * and version flags only set the status and reading goes on, so a bad flag after them still gives
 * an error. A flag given twice is applied twice, so the later value holds.
 */
#include "engine/runtime/command_line.h"

#include <functional>

#include "engine/base/text_parse.h"

namespace eng {
namespace {

constexpr int kMaxWindowSide = 16384;

/// One flag: how it is written, the name of its value ("" = a switch), its help line and what it sets.
/// `apply` returns an error text, or "" when the value was good.
struct Flag {
    const char* name;
    // An empty string here is what makes ParseCommandLine refuse a value and the help omit one.
    const char* valueName;
    const char* help;
    // A switch is called with an empty value.
    std::function<std::string(AppOptions&, const std::string&)> apply;
};

// Splits at the first x or X, so "1280x720" gives 1280 and 720. Nothing is written to engine until
// both sides have passed.
std::string ParseSize(const std::string& value, EngineOptions& engine) {
    const size_t x = value.find_first_of("xX");
    int64_t w = 0, h = 0;
    if (x == std::string::npos || !ParseInt64(std::string_view(value).substr(0, x), w) ||
        !ParseInt64(std::string_view(value).substr(x + 1), h))
        return "--size wants WIDTHxHEIGHT (e.g. 1280x720), got '" + value + "'";
    // The range is checked in 64 bits before the casts; a width of 4294967297 cut down to int
    // first could pass as 1.
    if (w < 1 || h < 1 || w > kMaxWindowSide || h > kMaxWindowSide)
        return "--size: each side must be 1.." + std::to_string(kMaxWindowSide) + " pixels, got '" + value + "'";
    engine.width = int(w);
    engine.height = int(h);
    return "";
}

// Built on the first call and kept for the rest of the run, so pointers to its rows stay valid.
// The order of rows is the order of the help.
const std::vector<Flag>& Flags() {
    static const std::vector<Flag> flags = {
        {"--headless", "", "run without a window (offscreen rendering, fixed time step)",
         [](AppOptions& o, const std::string&) {
             o.engine.headless = true;
             return std::string();
         }},
        {"--size", "WxH", "window or offscreen size in pixels (default: as last time, else 1280x720)",
         [](AppOptions& o, const std::string& v) {
             // Cleared even when ParseSize then fails, but that failure already turns the result
             // into an error.
             o.engine.rememberWindow = false;
             return ParseSize(v, o.engine);
         }},
        {"--fullscreen", "", "open the window fullscreen",
         [](AppOptions& o, const std::string&) {
             o.engine.fullscreen = true;
             o.engine.rememberWindow = false;
             return std::string();
         }},
        {"--data-dir", "DIR", "keep the player's files and preferences in DIR instead of the user folder",
         [](AppOptions& o, const std::string& v) {
             // Wrapped in std::string because all returns of a lambda must deduce to the same
             // type; a bare literal would not compile beside the other return.
             if (v.empty()) return std::string("--data-dir wants a folder, got an empty value");
             o.engine.dataDir = v;
             return std::string();
         }},
        {"--seed", "N", "seed of the random generator (a whole number >= 0; default 1)",
         [](AppOptions& o, const std::string& v) {
             uint64_t seed = 0;
             if (!ParseUint64(v, seed)) return "--seed wants a whole number >= 0, got '" + v + "'";
             o.engine.seed = seed;
             return std::string();
         }},
        {"--fixed-dt", "S", "seconds per frame for every clock (0 < S <= 1; headless default 1/60)",
         [](AppOptions& o, const std::string& v) {
             double dt = 0;
             if (!ParseDouble(v, dt) || dt <= 0 || dt > 1)
                 return "--fixed-dt wants seconds with 0 < S <= 1, got '" + v + "'";
             o.engine.fixedDeltaTime = dt;
             return std::string();
         }},
        {"--script", "FILE", "run the automation script FILE ('-' = standard input); exit code 0/1/2",
         [](AppOptions& o, const std::string& v) {
             if (v.empty()) return std::string("--script wants a file name or '-', got an empty value");
             o.scriptPath = v;
             return std::string();
         }},
        {"--shots", "DIR", "write screenshots into DIR, one at every scene change (NNN_SceneName.png)",
         [](AppOptions& o, const std::string& v) {
             if (v.empty()) return std::string("--shots wants a folder, got an empty value");
             o.shotsDir = v;
             return std::string();
         }},
        {"--scene", "NAME", "start in scene NAME instead of the start scene",
         [](AppOptions& o, const std::string& v) {
             if (v.empty()) return std::string("--scene wants a scene name, got an empty value");
             o.scene = v;
             return std::string();
         }},
        {"--demo", "", "play the demo script by itself, writing screenshots into --shots",
         [](AppOptions& o, const std::string&) {
             o.demo = true;
             return std::string();
         }},
        {"--font", "PATH", "a .ttf file, or a folder of them, used before the installed fonts",
         [](AppOptions& o, const std::string& v) {
             if (v.empty()) return std::string("--font wants a file or folder, got an empty value");
             o.fontPath = v;
             return std::string();
         }},
        {"--max-frames", "N", "stop after N frames (N >= 1), exit code 0",
         [](AppOptions& o, const std::string& v) {
             int64_t n = 0;
             if (!ParseInt64(v, n) || n < 1) return "--max-frames wants a whole number >= 1, got '" + v + "'";
             o.maxFrames = n;
             return std::string();
         }},
        {"--content-url", "URL",
         "fetch remote content from URL (http://, https:// or file://; default: the build's own)",
         [](AppOptions& o, const std::string& v) {
             // The comparison is case-sensitive, so a scheme in capitals is refused.
             if (!v.starts_with("http://") && !v.starts_with("https://") && !v.starts_with("file://"))
                 return "--content-url wants an http://, https:// or file:// URL, got '" + v + "'";
             o.engine.contentUrl = v;
             return std::string();
         }},
        {"--offline", "", "download nothing; the game behaves as without internet",
         [](AppOptions& o, const std::string&) {
             o.engine.offline = true;
             return std::string();
         }},
        {"--version", "", "print the version, the content folder and the data folder, and exit",
         [](AppOptions&, const std::string&) { return std::string(); }},
        {"--help", "", "print this help and exit", [](AppOptions&, const std::string&) { return std::string(); }},
    };
    return flags;
}

} // namespace

CommandLineResult ParseCommandLine(std::span<const std::string> args) {
    CommandLineResult result;
    // Returns a copy of result, so the options read so far travel with the error. A bad flag reads
    // "tailor: unknown flag '--foo' (see --help)". It also replaces a Help or Version status set
    // earlier.
    auto fail = [&](std::string message) {
        result.status = CommandLineStatus::Error;
        result.error = "tailor: " + std::move(message) + " (see --help)";
        return result;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        // Tells "--font=" from "--font": the first has an empty value, which apply refuses, while
        // the second takes the next argument.
        bool hasInlineValue = false;
        if (name.starts_with("--")) {
            if (const size_t eq = name.find('='); eq != std::string::npos) {
                // The value is copied before the name is cut short. Only the first '=' splits, so
                // "--data-dir=a=b" gives the value "a=b".
                value = name.substr(eq + 1);
                name.resize(eq);
                hasInlineValue = true;
            }
        }
        // The short form has no row of its own. It is mapped after the split, which applies only
        // to "--" names, so "-h=1" remains an unknown flag.
        if (name == "-h") name = "--help";
        const Flag* flag = nullptr;
        for (const Flag& f : Flags())
            if (name == f.name) flag = &f;
        if (!flag) {
            if (!name.starts_with("-")) return fail("unexpected argument '" + args[i] + "'");
            return fail("unknown flag '" + name + "'");
        }
        const bool takesValue = flag->valueName[0] != '\0';
        if (!takesValue && hasInlineValue) return fail(name + " takes no value");
        if (takesValue && !hasInlineValue) {
            if (i + 1 >= args.size()) return fail(name + " wants a value " + flag->valueName);
            // The next argument is taken whatever it looks like. That lets "--script -" work, and
            // it also means "--shots --demo" names a folder "--demo" and does not switch the demo
            // on.
            value = args[++i];
        }
        // Help and version are handled here because apply sees only the options, not the status;
        // their table rows exist for lookup and help.
        if (name == "--help") {
            result.status = CommandLineStatus::Help;
            continue;
        }
        if (name == "--version") {
            // Help wins in either order: "--help --version" keeps Help, and "--version --help"
            // replaces Version.
            if (result.status != CommandLineStatus::Help) result.status = CommandLineStatus::Version;
            continue;
        }
        if (std::string error = flag->apply(result.options, value); !error.empty()) return fail(error);
    }
    // Checked after the loop so that the order of the two flags does not matter.
    if (result.options.demo && !result.options.scriptPath.empty())
        return fail("--demo plays its own script; use either --demo or --script");
    return result;
}

CommandLineResult ParseCommandLine(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // Starts at 1 because argv[0] is the program's name.
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return ParseCommandLine(args);
}

std::string CommandLineHelp() {
    std::string text = "usage: tailor [flags]\n\nflags:\n";
    for (const Flag& f : Flags()) {
        std::string left = std::string("  ") + f.name;
        if (f.valueName[0]) left += std::string(" ") + f.valueName;
        // Help texts start at column 22: "  --size WxH" has 12 characters and gets 10 spaces. An
        // entry of 22 or more gets two spaces instead, since resize would cut it.
        if (left.size() < 22)
            left.resize(22, ' ');
        else
            left += "  ";
        text += left + f.help + "\n";
    }
    text += "\nexit codes: 0 = done (every script expectation held), 1 = an expectation failed,\n"
            "2 = bad flags or a bad script. docs/AUTOMATION.md describes the script language.\n";
    return text;
}

} // namespace eng
