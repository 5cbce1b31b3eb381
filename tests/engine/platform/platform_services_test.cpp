/*
 * Runs the desktop services against the real file system, with a script in place of the program
 * that opens links and files, and checks what reaches it. Further tests cover how the pictures
 * folder is chosen, the clipboard and the safe area, and swapping the process-wide services for a
 * fake. The script reports through a file in the test's folder, which the fixture waits for, and
 * log lines are collected in a vector. The log sink, the environment and the current services are
 * shared by the process, so the code that changes them also resets them.
 */
#include "engine/platform/platform_services.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/base/log.h"
#include "engine/platform/desktop_platform_services.h"
#include "engine/platform/fake_platform_services.h"
#include "engine/platform/files.h"
#include "engine/platform/gallery.h"
#include "engine/platform/window.h"

namespace {

namespace fs = std::filesystem;

/// The desktop services with a stand-in opener: a script that writes each argument it gets on a line.
class DesktopServicesTest : public testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(TAILOR_BINARY_DIR) / "test-tmp" /
              ("platform-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        opener = (dir / "opener.sh").string();
        // The script writes to opened.tmp and then renames it. A rename within one folder is
        // atomic, so once "opened" exists it holds the complete list of arguments.
        std::ofstream(opener) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" +
                                     (dir / "opened.tmp").string() + "\"\nmv \"" + (dir / "opened.tmp").string() +
                                     "\" \"" + (dir / "opened").string() + "\"\n";
        // The script is started as a program, which needs the execute permission that a newly
        // written file lacks.
        fs::permissions(opener, fs::perms::owner_all);
        eng::DesktopPlatformServices::Options options;
        options.opener = opener;
        options.picturesFolder = (dir / "Pictures").string();
        services = std::make_unique<eng::DesktopPlatformServices>(options);
        // The sink captures this, so TearDown has to remove it before the fixture object is
        // destroyed.
        eng::Log::SetSink([this](eng::LogLevel, const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override {
        eng::Log::SetSink(nullptr);
        fs::remove_all(dir);
    }
    /// What the opener was given, one argument per line ("" when it did not run within 5 s).
    std::string Opened() {
        const fs::path file = dir / "opened";
        // The script may still be running when the service call returns, so the file is polled:
        // 500 tries of 10 ms.
        for (int i = 0; i < 500 && !fs::exists(file); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return eng::Files::ReadAllText(file.string()).value_or("");
    }

    fs::path dir;
    std::string opener;
    std::unique_ptr<eng::DesktopPlatformServices> services;
    std::vector<std::string> logged;
};

// The link reaches the opener as one argument, exactly as written: no shell ever reads it.
TEST_F(DesktopServicesTest, OpenUrlPassesTheLinkAsOneArgument) {
    // A shell would run the $(...) and backtick parts and split the text at & ; and |. ${IFS}
    // would give touch its blank without a space in the link. The file pwned is looked for in the
    // test folder and in the working directory.
    const std::string url = "https://example.org/a?x=1&y=$(touch${IFS}pwned);echo`id`|cat";
    ASSERT_TRUE(services->OpenUrl(url));
    EXPECT_EQ(Opened(), url + "\n");
    EXPECT_FALSE(fs::exists(dir / "pwned"));
    EXPECT_FALSE(fs::exists("pwned"));
}

TEST_F(DesktopServicesTest, OpenUrlRefusesOtherLinks) {
    // The list covers an empty link, other schemes, something shaped like an option, a blank and a
    // line break. Each refusal must return false and log exactly one line, hence the clear on each
    // round.
    for (const std::string url : {"", "javascript:alert(1)", "file:///etc/passwd", "--help", "https://a b.org",
                                  "https://example.org/\nsecond", "ftp://example.org/"}) {
        logged.clear();
        EXPECT_FALSE(services->OpenUrl(url)) << url;
        EXPECT_EQ(logged.size(), 1u) << url;
    }
    // An opener started by mistake gets a moment to write its file; checking at once could miss
    // it.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(fs::exists(dir / "opened"));
}

TEST_F(DesktopServicesTest, ShareFileHandsTheFileToTheOpener) {
    // The blank in the name shows that the path arrives as one argument: split, it would give two
    // lines.
    const std::string photo = (dir / "tailor capture.png").string();
    ASSERT_TRUE(eng::Files::WriteAllText(photo, "png"));
    EXPECT_FALSE(services->ShareFile((dir / "missing.png").string(), "", ""));
    ASSERT_TRUE(services->ShareFile(photo, "", ""));
    EXPECT_EQ(Opened(), photo + "\n");
}

TEST_F(DesktopServicesTest, SavedPicturesNeverReplaceEachOther) {
    EXPECT_TRUE(services->HasGalleryPermission());
    const std::vector<uint8_t> first = {1, 2, 3}, second = {4, 5};
    // Both calls use the same folder and name pattern, so the different paths come from what is
    // filled in for {0}.
    const std::string a = services->SaveImageToGallery("Gallerys", "My img {0}.png", first);
    const std::string b = services->SaveImageToGallery("Gallerys", "My img {0}.png", second);
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    EXPECT_NE(a, b);
    EXPECT_EQ(fs::path(a).parent_path(), dir / "Pictures" / "Gallerys");
    EXPECT_TRUE(fs::path(a).filename().string().starts_with("My img "));
    EXPECT_EQ(eng::Files::ReadAllBytes(a), first);
    EXPECT_EQ(eng::Files::ReadAllBytes(b), second);
    EXPECT_EQ(services->SaveImageToGallery("../Gallerys", "My img {0}.png", first), "");
    EXPECT_EQ(services->SaveImageToGallery("Gallerys", "../My img {0}.png", first), "");
    // The refused name "../My img {0}.png" would have landed directly in Pictures, where this
    // listing would show it.
    EXPECT_EQ(eng::Files::ListFolder((dir / "Pictures").string(), eng::ListKind::FilesAndFolders),
              std::vector<std::string>{"Gallerys"});
}

/// Sets environment variables for one test and puts the old values back.
class ScopedEnv {
public:
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // nullopt records that the variable was not set, which differs from set but empty. The
        // value is copied because the setenv below may invalidate old.
        saved.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() {
        // Newest first matters when a name was set more than once: the oldest record holds the
        // value from before the test and must be applied last.
        for (auto it = saved.rbegin(); it != saved.rend(); ++it)
            it->second ? setenv(it->first.c_str(), it->second->c_str(), 1) : unsetenv(it->first.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST_F(DesktopServicesTest, PicturesFolderFollowsTheUserDirs) {
    // Its destructor runs at the end of the test body, before TearDown removes the folders the
    // variables point to.
    ScopedEnv env;
    env.Set("HOME", dir.c_str());
    env.Set("XDG_CONFIG_HOME", (dir / "config").c_str());
    env.Set("XDG_PICTURES_DIR", (dir / "Bilder").c_str());
    EXPECT_EQ(eng::Gallery::PicturesFolder(), (dir / "Bilder").string() + "/");
    env.Set("XDG_PICTURES_DIR", nullptr);
    // With neither the variable nor a user-dirs file, the folder is Pictures below HOME.
    EXPECT_EQ(eng::Gallery::PicturesFolder(), (dir / "Pictures").string() + "/");
    fs::create_directories(dir / "config");
    std::ofstream(dir / "config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n";
    EXPECT_EQ(eng::Gallery::PicturesFolder(), (dir / "Fotos").string() + "/");
    // The file comes before the variable; without XDG_CONFIG_HOME it is ~/.config/user-dirs.dirs.
    env.Set("XDG_PICTURES_DIR", (dir / "Bilder").c_str());
    EXPECT_EQ(eng::Gallery::PicturesFolder(), (dir / "Fotos").string() + "/");
    env.Set("XDG_CONFIG_HOME", nullptr);
    // The file in config is no longer consulted and ~/.config does not exist yet, so the variable
    // decides again.
    EXPECT_EQ(eng::Gallery::PicturesFolder(), (dir / "Bilder").string() + "/");
    fs::create_directories(dir / ".config");
    std::ofstream(dir / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"/srv/photos\"\n";
    // An absolute entry is taken as it stands, without HOME in front, and this test never creates
    // the folder it names.
    EXPECT_EQ(eng::Gallery::PicturesFolder(), "/srv/photos/");
}

TEST(GalleryTest, UserDirsLinesAreReadAsTheDesktopWritesThem) {
    struct Case {
        const char* text;
        std::optional<std::string> folder;
    };
    // Of two matching lines the last wins, so A then B gives B. Leading blanks and a missing final
    // line break are accepted, but the name must match whole: XDG_PICTURES_DIRS is another
    // variable.
    const Case cases[] = {
        {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
         "/home/kid/Bilder/"},
        {"XDG_PICTURES_DIR=\"/media/photos\"", "/media/photos/"},
        {"  XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"$HOME/B\"\n", "/home/kid/B/"},
        {"XDG_PICTURES_DIR=\"$HOME/\"\n", std::nullopt}, // the home folder: none configured
        {"XDG_PICTURES_DIR=\"$HOME\"\n", std::nullopt},
        {"XDG_PICTURES_DIR=\"Pictures\"\n", std::nullopt},   // relative: not a folder of the file's form
        {"XDG_PICTURES_DIR=$HOME/Pictures\n", std::nullopt}, // unquoted
        {"# XDG_PICTURES_DIR=\"$HOME/Old\"\n", std::nullopt},
        {"XDG_PICTURES_DIRS=\"$HOME/Other\"\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eng::Gallery::PicturesFolderFromUserDirs(c.text, "/home/kid"), c.folder) << c.text;
}

TEST_F(DesktopServicesTest, TextGoesToTheClipboardAndSafeAreaIsTheWindow) {
    eng::Window::Options options;
    options.headless = true;
    options.width = 64;
    options.height = 32;
    // SafeArea takes its size from this window, and SDL's clipboard needs the video subsystem, so
    // the window has to live through the test.
    auto window = eng::Window::Create(options);
    ASSERT_TRUE(window);
    EXPECT_EQ(services->SafeArea(), eng::Rect(0, 0, 64, 32));
    ASSERT_TRUE(services->ShareText("Tailor", "Make clothes with me!"));
    char* text = SDL_GetClipboardText();
    EXPECT_STREQ(text, "Tailor\nMake clothes with me!");
    // SDL hands out a copy that the caller must release with SDL_free.
    SDL_free(text);
}

TEST(PlatformServicesTest, TestsSwapInTheFake) {
    auto fake = std::make_shared<eng::FakePlatformServices>();
    // Without permission the first save returns an empty path. The request then grants it, and the
    // next save fills {0} with 1, the refused attempt notwithstanding.
    fake->galleryPermission = false;
    eng::PlatformServices::Set(fake);
    auto& services = eng::PlatformServices::Current();
    EXPECT_EQ(services.SaveImageToGallery("Gallerys", "My img {0}.png", std::vector<uint8_t>{1}), "");
    services.RequestGalleryPermission();
    EXPECT_EQ(services.SaveImageToGallery("Gallerys", "My img {0}.png", std::vector<uint8_t>{1}),
              "fake-gallery/Gallerys/My img 1.png");
    services.ShareFile("tailorcapture.png");
    EXPECT_EQ(fake->permissionRequests, 1);
    ASSERT_EQ(fake->shared.size(), 1u);
    EXPECT_EQ(fake->shared[0].path, "tailorcapture.png");
    // The fake must not stay installed for later tests. The local shared_ptr keeps the object
    // itself alive until the end of the test.
    eng::PlatformServices::Set(nullptr);
    // Casting the address gives null, not an exception, when the current services are of another
    // type.
    EXPECT_EQ(dynamic_cast<eng::FakePlatformServices*>(&eng::PlatformServices::Current()), nullptr);
}

} // namespace
