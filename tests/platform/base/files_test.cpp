/*
 * Checks file handling against a real temporary folder. Names are first made fit to stay within a
 * folder, then files are written or moved so that a reader meets the old content or the new.
 * Further tests cover what a failed or killed writer leaves behind, damaged files set aside, and a
 * mapped file that gives its memory back. The last one reads the log of the crash reporter while
 * the reporter is still alive, so entries must reach the file at once.
 */
#include "platform/base/files.h"

#include <cstdio>
#include <fstream>

#include <unistd.h>

#include "platform/base/crash_reporter.h"
#include "platform/base/error.h"
#include "support/matchers.h"

namespace VRK::Testing {
namespace {

TEST(FileName, CannotLeaveItsFolder) {
    // Separators, control characters and the zero byte each become one underscore. A name of two
    // dots is replaced too, while the dot before an extension stays. The length 3 is given because
    // the constructor would otherwise stop at the zero.
    const std::pair<std::string, std::string> cases[] = {
        {"12_3", "12_3"}, {"Blåbær 2.png", "Blåbær 2.png"},
        {"../x", "___x"}, {"/etc/passwd", "_etc_passwd"},
        {"..", "__"},     {"a\\b\n", "a_b_"},
        {"", "_"},        {std::string("a\0b", 3), "a_b"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(FileName(text).Text(), expected);
}

TEST(FileName, ShortensBetweenCharactersAndKeepsTheExtension) {
    std::string text = "a";
    // Each of these letters takes two bytes, so the text has 1 + 600 + 4 = 605. With four bytes
    // kept for the extension, 220 of the 224 remain, and after the single "a" a cut there would
    // fall inside a letter. The pattern accepts whole letters only.
    for (int i = 0; i < 300; ++i) text += "ø";
    const std::string name = FileName(text + ".png").Text();

    EXPECT_LE(name.size(), 224u);
    EXPECT_THAT(name, testing::MatchesRegex("a(ø)+\\.png"));
}

TEST(Files, AreReplacedWholeOrNotAtAll) {
    const TemporaryFolder folder;
    WriteFileAtomically(folder / "a/b.txt", "one");
    WriteFileAtomically(folder / "a/b.txt", "two", folder / "staging");
    EXPECT_EQ(ReadFile(folder / "a/b.txt"), "two");

    // The parent of this path is a file, so the write has to fail, and it must not leave its
    // partial file in the staging folder.
    EXPECT_ANY_THROW(WriteFileAtomically(folder / "a/b.txt/c", "below a file", folder / "staging"));
    EXPECT_TRUE(std::filesystem::is_empty(folder / "staging"));
    EXPECT_THAT([&] { ReadFile(folder / "missing"); }, FailsWith("Cannot read"));
}

TEST(Files, RefuseAFolderInTheirPlaceUnlessTheirStoreOwnsIt) {
    const TemporaryFolder folder;
    for (const bool isMoved : {false, true}) {
        for (const FolderInPlace inPlace : {FolderInPlace::Refuse, FolderInPlace::Remove}) {
            SCOPED_TRACE(fmt::format("{}, {}", isMoved ? "moved" : "written",
                                     inPlace == FolderInPlace::Refuse ? "refused" : "removed"));
            const Path file = folder / "cache/12_3";
            // Writing a file below it makes the target a folder that is not empty, which a plain
            // rename or remove could not replace.
            WriteFileAtomically(file / "inside/deeper.txt", "a folder of folders");
            const auto write = [&] {
                if (!isMoved) return WriteFileAtomically(file, "the model", {}, inPlace);
                WriteFileAtomically(folder / "incoming", "the model");
                MoveFileAtomically(folder / "incoming", file, inPlace);
            };
            if (inPlace == FolderInPlace::Refuse) {
                EXPECT_THAT(write, FailsWith("a folder of that name is in the way"));
                EXPECT_EQ(ReadFile(file / "inside/deeper.txt"), "a folder of folders");
                // A refused move also removes its source, and the count below shows that no
                // partial file was left beside the target.
                EXPECT_FALSE(std::filesystem::exists(folder / "incoming"));
                EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "cache"), {}), 1);
                std::filesystem::remove_all(file);
            } else {
                write();
                EXPECT_EQ(ReadFile(file), "the model");
                std::filesystem::remove(file);
            }
        }
    }
}

TEST(Files, AreSetAsideInPlaceOfWhatWasSetAsideBefore) {
    const TemporaryFolder folder;
    // The second round meets the folder set aside by the first, and its content has to take that
    // place.
    for (const std::string_view content : {"first", "second"}) {
        WriteFileAtomically(folder / "device-id" / "inside", content);
        SetAside(folder / "device-id");
        EXPECT_FALSE(std::filesystem::exists(folder / "device-id"));
        EXPECT_EQ(ReadFile(folder / "device-id.damaged/inside"), content);
    }
}

TEST(Files, LeftByAKilledWriterAreRemovedButNotThoseOfALiveOne) {
    const TemporaryFolder folder;
    // A partial file carries the number of the process that writes it. This one bears our own, so
    // its writer is alive. 2147483647 is above any process number Linux gives out, so that writer
    // counts as dead. A file without the prefix is left alone.
    const std::string live = fmt::format(".partial-{}-1", getpid());
    for (const std::string& name : {std::string(".partial-2147483647-1"), live, std::string("b.txt")}) {
        WriteFileAtomically(folder / name, "part");
    }
    RemoveAbandonedWrites(folder.GetPath());
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.GetPath()))
        left.push_back(entry.path().filename());
    EXPECT_THAT(left, testing::UnorderedElementsAre(live, "b.txt"));
}

/// In bytes: what the process holds of the mapping that begins at `start`.
std::int64_t HeldOfMapping(const void* start) {
    std::ifstream maps("/proc/self/smaps");
    bool isIt = false;
    for (std::string line; std::getline(maps, line);) {
        std::uintptr_t from = 0;
        // A header line starts with an address range, so its dash comes before its first blank.
        // The check is needed because a field such as "Anonymous:" also starts with a hexadecimal
        // digit and would be read as an address.
        if (std::sscanf(line.c_str(), "%lx-", &from) == 1 && line.find(' ') > line.find('-')) {
            isIt = from == reinterpret_cast<std::uintptr_t>(start);
        } else if (isIt && line.starts_with("Rss:")) {
            // The figure is in units of 1024 bytes.
            return std::stoll(line.substr(4)) * 1024;
        }
    }
    return -1;
}

TEST(MappedFile, GivesBackThePagesOfWhatIsLetGoAndReadsThemAgainAsTheyWere) {
    const TemporaryFolder folder;
    std::string content;
    for (int i = 0; i < 256 * 1024; ++i) content += static_cast<char>('a' + i * 7 % 26);
    WriteFileAtomically(folder / "file", content);

    const MappedFile mapped(folder / "file");
    const std::string_view bytes = mapped.View();
    // The comparison also reads every byte, which brings all pages into memory before they are
    // counted.
    ASSERT_EQ(bytes, content);
    const std::int64_t whole = HeldOfMapping(bytes.data());
    EXPECT_GE(whole, 256 * 1024);

    // All but the pages that the part only touches.
    mapped.LetGo(bytes.substr(1000, 200 * 1024));
    EXPECT_LE(HeldOfMapping(bytes.data()), whole - 190 * 1024);
    // Bytes outside the mapping are ignored. The comparison after it reads the released pages from
    // the file again.
    mapped.LetGo("elsewhere");
    EXPECT_EQ(bytes, content);
}

TEST(CrashReporter, KeepsOnlyReportsAndExceptions) {
    const TemporaryFolder folder;
    const CrashReporter reporter(folder / "data");
    Log::Warning("Harmless");
    Log::Error("Noticed");
    Log::Report("Refused");
    // Guarded catches the exception and logs it, so it reaches the file in the same form as a
    // report, with the time in front. The pattern must match the whole file, so a line for the
    // warning or the error would fail it.
    Guarded([] { throw Error("Broken {}", 7); });

    EXPECT_THAT(ReadFile(reporter.File()), testing::MatchesRegex("[-0-9T:]+Z Refused\n[-0-9T:]+Z Broken 7\n"));
}

} // namespace
} // namespace VRK::Testing
