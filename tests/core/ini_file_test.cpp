/*
 * Pins down how IniFile reads and writes a settings file: each test stores raw bytes with
 * WriteBytes, calls Read, Write, Load or Store, then compares the bytes read back with ReadBytes.
 * The fixture gives every test a fresh scratch folder and an IniFile bound to one file in it,
 * which need not exist yet. Reads are checked against a table of small file bodies. Writes are
 * checked for keeping every untouched byte, following the file's line ends, refusing text that
 * would not read back, and leaving no extra files behind whether they succeed or fail.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/file_size_limit.h"
#include "support/scratch_folder.h"
#include "services/ini_file.h"

namespace {

// Members are built in declaration order, so folder exists before file is formed from its path,
// and ini is bound to file before any test body runs; the file itself is only created by a test.
struct IniFileTest : ::testing::Test {
    ScratchFolder folder;
    std::filesystem::path file = folder.Path() / "Solitaire.ini";
    IniFile ini{file};
};

// One read case: the file body to store, the section and key to look up, and the value Read must
// return, with nullopt meaning no value. what labels the failure message.
struct ReadCase {
    const char* what;
    std::string contents;
    const char* section;
    const char* key;
    std::optional<std::string> expected;
};

TEST_F(IniFileTest, ReadsFollowTheProfileRules) {
    const std::string longValue(1000, 'x');
    // The cases cover case-blind names, trimming, both line-end styles, duplicates and the
    // byte-order mark. The last case shows that the mark counts only as the file's very first
    // bytes: placed before a later section it spoils that header, so S is not found.
    const ReadCase cases[] = {
        {"names match in any case", "[Klondike]\nDrawThree=True\n", "KLONDIKE", "drawthree", "True"},
        {"blanks around key and value trimmed", "[S]\n  Key \t=  spaced value \t\n", "S", "Key", "spaced value"},
        {"CRLF line ends", "[S]\r\nA=1\r\nB=2\r\n", "S", "B", "2"},
        {"quotes are part of the value", "[S]\nA=\"quoted\"\n", "S", "A", "\"quoted\""},
        {"only the first equals sign splits", "[S]\nA=x=y\n", "S", "A", "x=y"},
        {"empty value", "[S]\nA=\n", "S", "A", ""},
        {"long value read whole", "[S]\nA=" + longValue + "\n", "S", "A", longValue},
        {"keys before any section ignored", "A=orphan\n[S]\nB=1\n", "S", "A", std::nullopt},
        {"key of another section", "[T]\nA=1\n[S]\nB=2\n", "S", "A", std::nullopt},
        {"missing section", "[T]\nA=1\n", "S", "A", std::nullopt},
        {"comment line is no key", "[S]\n;A=1\n", "S", ";A", std::nullopt},
        {"last line without line end", "[S]\nA=last", "S", "A", "last"},
        {"first of duplicate keys", "[S]\nA=1\nA=2\n", "S", "A", "1"},
        {"byte-order mark before the first section", "\xEF\xBB\xBF[S]\nA=1\n", "S", "A", "1"},
        {"byte-order mark only at the very start", "[T]\n\xEF\xBB\xBF[S]\nA=1\n", "S", "A", std::nullopt},
    };
    // Every case overwrites the same file, so the one IniFile object must see each new body and
    // nothing left from the previous read.
    for (const ReadCase& c : cases) {
        WriteBytes(file, c.contents);
        EXPECT_EQ(ini.Read(c.section, c.key), c.expected) << c.what;
    }
}

// Reading the path before anything exists returns no value. The first Write must then create both
// missing folder levels and the file, writing a header and one key line with bare line feeds.
TEST_F(IniFileTest, FirstWriteCreatesFolderAndFile) {
    const auto nested = folder.Path() / "config" / "Tablewise" / "Solitaire.ini";
    IniFile fresh(nested);
    EXPECT_EQ(fresh.Read("Preferences", "CardSize"), std::nullopt);
    ASSERT_TRUE(fresh.Write("Preferences", "CardSize", "1"));
    EXPECT_EQ(ReadBytes(nested), "[Preferences]\nCardSize=1\n");
}

// Expected result: an existing key is rewritten in place with its stored spelling kept and the
// blanks around = dropped (DrawThree = True becomes DrawThree=False). A new key goes after the
// section's last key line, ahead of its blank line and any comment. A last line without a line end
// gains one. A new section is appended after a blank line.
TEST_F(IniFileTest, WriteChangesOnlyItsOwnLine) {
    WriteBytes(file,
               "; kept comment\n"
               "[MainWindow]\n"
               "NormPos=1,2,3,4\n"
               "\n"
               "[klondike]\n"
               "DrawThree = True\n"
               "Autoplay=False\n"
               "\n"
               "; belongs to Golf\n"
               "[Golf]\n"
               "KingStopsSequence=True");

    ASSERT_TRUE(ini.Write("KLONDIKE", "drawthree", "False"));      // existing key, other case
    ASSERT_TRUE(ini.Write("Klondike", "GamesAttempted", "1"));     // new key in a section
    ASSERT_TRUE(ini.Write("Golf", "GamesWon", "2"));               // section ends without line end
    ASSERT_TRUE(ini.Write("Spider", "SameSuitBuilds", "True"));    // new section

    EXPECT_EQ(ReadBytes(file),
              "; kept comment\n"
              "[MainWindow]\n"
              "NormPos=1,2,3,4\n"
              "\n"
              "[klondike]\n"
              "DrawThree=False\n"
              "Autoplay=False\n"
              "GamesAttempted=1\n"
              "\n"
              "; belongs to Golf\n"
              "[Golf]\n"
              "KingStopsSequence=True\n"
              "GamesWon=2\n"
              "\n"
              "[Spider]\n"
              "SameSuitBuilds=True\n");
}

// The file's CRLF is used for the added key line, the blank separator and the new section, so this
// file ends up with no bare line feed.
TEST_F(IniFileTest, NewLinesFollowTheFilesLineEnds) {
    WriteBytes(file, "[S]\r\nA=1\r\n");
    ASSERT_TRUE(ini.Write("S", "B", "2"));
    ASSERT_TRUE(ini.Write("T", "C", "3"));
    EXPECT_EQ(ReadBytes(file), "[S]\r\nA=1\r\nB=2\r\n\r\n[T]\r\nC=3\r\n");
}

// Each damaged body must survive reads, including empty names, and still take a write that reads
// back. The last check requires the write to leave the damaged bytes as an unchanged prefix of the
// file.
TEST_F(IniFileTest, DamagedFilesReadAndTakeWrites) {
    std::string junk;
    // Builds 4096 bytes from a fixed formula, so the body is the same on every run.
    for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 7919) % 256);
    // The bodies are: no section at all, a one-mebibyte key with a 64 KiB value, malformed and
    // empty headers with an empty key, and an embedded NUL. The explicit length 10 on the last
    // keeps the NUL and the B after it, which a C string would cut off.
    const std::string damaged[] = {
        junk,
        "no sections here\nA=1\n",
        std::string(1 << 20, 'k') + "=" + std::string(1 << 16, 'v'),
        "[S\nA=1\n[]\n=\n[S]]\n",
        std::string("[S]\nA=1\0\nB", 10),
    };
    for (const std::string& contents : damaged) {
        WriteBytes(file, contents);
        (void)ini.Read("S", "A");
        (void)ini.Read("", "");
        ASSERT_TRUE(ini.Write("Fresh", "Key", "value"));
        EXPECT_EQ(ini.Read("Fresh", "Key"), "value");
        EXPECT_EQ(ReadBytes(file).substr(0, contents.size()), contents) << "the old bytes stay in place";
    }
}

// The mark stays first and the section behind it is still recognised, so GamesAttempted is changed
// in place instead of a second Klondike section being appended.
TEST_F(IniFileTest, WritesBehindAByteOrderMarkKeepTheMarkAndTheSection) {
    WriteBytes(file, "\xEF\xBB\xBF[Klondike]\r\nGamesAttempted=4\r\n");
    ASSERT_TRUE(ini.Write("Klondike", "GamesAttempted", "5"));
    ASSERT_TRUE(ini.Write("Klondike", "GamesWon", "1"));
    EXPECT_EQ(ReadBytes(file), "\xEF\xBB\xBF[Klondike]\r\nGamesAttempted=5\r\nGamesWon=1\r\n");
}

// Load reads the file into an in-memory copy whose Write and Read behave like IniFile's, and Store
// writes that copy back. The same six writes, from the same start with mixed line ends and no
// final line end, must give identical bytes either way.
TEST_F(IniFileTest, StoredContentsEqualTheSameWritesOneByOne) {
    const std::string start = "; comment\n[Golf]\nKingStopsSequence=True\n[Klondike]\r\nDrawThree=True";
    const struct {
        const char *section, *key, *value;
    } writes[] = {
        {"Klondike", "GamesAttempted", "1"}, {"klondike", "drawthree", "False"}, {"Spider", "GamesWon", "2"},
        {"Golf", "GamesAttempted", "7"},     {"Klondike", "GamesAttempted", "2"}, {"Spider", "LastGame", "True"},
    };
    WriteBytes(file, start);
    for (const auto& w : writes) ASSERT_TRUE(ini.Write(w.section, w.key, w.value));
    const std::string oneByOne = ReadBytes(file);

    WriteBytes(file, start);
    auto contents = ini.Load();
    ASSERT_TRUE(contents);
    for (const auto& w : writes) ASSERT_TRUE(contents->Write(w.section, w.key, w.value));
    EXPECT_EQ(contents->Read("SPIDER", "lastgame"), "True") << "reads see the writes not yet stored";
    EXPECT_EQ(ReadBytes(file), start) << "nothing reaches the file before Store";
    ASSERT_TRUE(ini.Store(*contents));
    EXPECT_EQ(ReadBytes(file), oneByOne);
}

// Load fails when the path is a folder, but a missing file counts as loadable and empty.
TEST_F(IniFileTest, AnUnreadableFileTakesNoStore) {
    const auto aFolder = folder.Path() / "folder.ini";
    std::filesystem::create_directory(aFolder);
    EXPECT_FALSE(IniFile(aFolder).Load().has_value());
    EXPECT_TRUE(ini.Load()) << "a missing file loads empty";
}

// Each rejected write would store a line that reads back differently: a line break in the value, =
// in the key, ] in the section name, or an empty key or section. None of them may change the file.
TEST_F(IniFileTest, RefusesWhatWouldNotReadBack) {
    WriteBytes(file, "[S]\nA=1\n");
    EXPECT_FALSE(ini.Write("S", "B", "two\nlines"));
    EXPECT_FALSE(ini.Write("S", "B=C", "1"));
    EXPECT_FALSE(ini.Write("S]", "B", "1"));
    EXPECT_FALSE(ini.Write("S", "", "1"));
    EXPECT_FALSE(ini.Write("", "B", "1"));
    EXPECT_EQ(ReadBytes(file), "[S]\nA=1\n");
}

// Write returns false when a regular file stands where a parent folder should be, and when the
// target is a folder; that folder must survive the attempt.
TEST_F(IniFileTest, WriteThatCannotHappenReportsFailure) {
    const auto blocker = folder.Path() / "blocker";
    WriteBytes(blocker, "a regular file where a folder should be");
    IniFile underFile(blocker / "Solitaire.ini");
    EXPECT_EQ(underFile.Read("S", "A"), std::nullopt);
    EXPECT_FALSE(underFile.Write("S", "A", "1"));

    const auto aFolder = folder.Path() / "folder.ini";
    std::filesystem::create_directory(aFolder);
    EXPECT_FALSE(IniFile(aFolder).Write("S", "A", "1"));
    EXPECT_TRUE(std::filesystem::is_directory(aFolder));
}

// With a FileSizeLimit of old.size() + 4 in force, the write of a 200-character value is expected
// to fail. The old bytes must remain and no partial or temporary file may be left beside them.
TEST_F(IniFileTest, FailedWriteKeepsTheOldFileAndNoLeftovers) {
    const std::string old = "[Klondike]\nGamesWon=3\n";
    WriteBytes(file, old);
    {
        // The limit lives only in this block, so the checks after it run without it.
        FileSizeLimit limit(old.size() + 4);
        EXPECT_FALSE(ini.Write("Klondike", "GamesAttempted", std::string(200, '9')));
    }
    EXPECT_EQ(ReadBytes(file), old);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"Solitaire.ini"});
}

// Twenty writes over the five keys K0 to K4. i = 19 is the last write to K4 (19 % 5 = 4), so K4
// must read 19, here looked up in lower case.
TEST_F(IniFileTest, WritesLeaveNoTemporaryFiles) {
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(ini.Write("S", "K" + std::to_string(i % 5), std::to_string(i)));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"Solitaire.ini"});
    EXPECT_EQ(ini.Read("s", "k4"), "19");
}

// The write must reach the real file through the symbolic link and leave the link in place, not
// replace it with a regular file.
TEST_F(IniFileTest, WriteThroughALinkKeepsTheLink) {
    const auto real = folder.Path() / "real.ini";
    WriteBytes(real, "[S]\nA=1\n");
    const auto link = folder.Path() / "link.ini";
    std::filesystem::create_symlink(real, link);
    ASSERT_TRUE(IniFile(link).Write("S", "A", "2"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(real), "[S]\nA=2\n");
}

}  // namespace
