/*
 * Checks a settings profile bound to one section of an ini file, here Klondike in a scratch
 * folder's Solitaire.ini. There are two ways in: GetText, GetValue, GetState and the Set calls act
 * on the key held in Entry, while the Read and Write calls name their key each time. The tests
 * expect section and key names to match without regard to case, and the exact text None to read as
 * absent. They also expect each read to see the file as it now stands, and a ProfileUpdate to hold
 * writes back until its Commit.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/scratch_folder.h"
#include "services/profile.h"

namespace {

struct ProfileTest : ::testing::Test {
    ScratchFolder folder;
    std::filesystem::path file = folder.Path() / "Solitaire.ini";
    TProfile profile{"Klondike", file};
};

TEST_F(ProfileTest, NoneReadsLikeAMissingKeyForEveryReader) {
    WriteBytes(file, "[Klondike]\nDrawThree=None\nAutoplay=none\n");
    for (const char* key : {"DrawThree", "Missing"}) {
        EXPECT_EQ(profile.ReadText(key), std::nullopt) << key;
        EXPECT_EQ(profile.ReadInteger(key), std::nullopt) << key;
        EXPECT_EQ(profile.ReadBoolean(key), std::nullopt) << key;
        profile.Entry = key;
        // The Entry readers fall back to None, 0 and false, whether the key holds None or is
        // missing.
        EXPECT_EQ(profile.GetText(), "None");
        EXPECT_EQ(profile.GetValue(), 0);
        EXPECT_FALSE(profile.GetState());
    }
    // Only the exact spelling marks an absent value.
    EXPECT_EQ(profile.ReadBoolean("Autoplay"), false);
    EXPECT_EQ(profile.ReadText("Autoplay"), "none");
}

TEST_F(ProfileTest, TypedReadsConvertTheStoredText) {
    const struct {
        const char* stored;
        int value;
        bool state;
    } cases[] = {
        {"True", 1, true}, {"abc", 0, false}, {"17", 17, false}, {"-3", -3, false}, {"1", 1, true},
        {"yes", 1, true},  {"Yes", 1, true},  {"T", 0, false},   {"on", 0, false},  {"2", 2, false},
    };
    for (const auto& c : cases) {
        WriteBytes(file, std::string("[Klondike]\nKey=") + c.stored + "\n");
        // The file holds Key, while Entry says key and the reads say KEY, so a key's case never
        // matters.
        profile.Entry = "key";
        EXPECT_EQ(profile.GetValue(), c.value) << c.stored;
        EXPECT_EQ(profile.GetState(), c.state) << c.stored;
        EXPECT_EQ(profile.ReadInteger("KEY"), c.value) << c.stored;
        EXPECT_EQ(profile.ReadBoolean("KEY"), c.state) << c.stored;
        // LastText keeps the stored text as read, before any conversion.
        EXPECT_EQ(profile.LastText(), c.stored);
    }
}

TEST_F(ProfileTest, WritesUseTheFixedSpellings) {
    profile.WriteInteger("GamesWon", -5);
    profile.WriteBoolean("DrawThree", true);
    profile.WriteBoolean("Autoplay", false);
    profile.WriteText("CustomImage", "/home/me/back.png");
    profile.WriteNone("AvgScore");
    EXPECT_EQ(ReadBytes(file),
              "[Klondike]\nGamesWon=-5\nDrawThree=True\nAutoplay=False\nCustomImage=/home/me/back.png\nAvgScore=None\n");
    EXPECT_EQ(profile.LastText(), "None");
}

TEST_F(ProfileTest, EveryReadSeesTheLatestWriteOfAnyInstance) {
    TProfile other("KLONDIKE", file);
    profile.WriteInteger("GamesAttempted", 1);
    EXPECT_EQ(other.ReadInteger("gamesattempted"), 1);
    other.WriteInteger("GamesAttempted", 2);
    EXPECT_EQ(profile.ReadInteger("GamesAttempted"), 2);
    // A read after an outside edit sees the new value, so nothing is kept between reads.
    WriteBytes(file, "[Klondike]\nGamesAttempted=9\n");  // edited behind their backs
    EXPECT_EQ(profile.ReadInteger("GamesAttempted"), 9);
}

TEST_F(ProfileTest, AnUnaddressedProfileNeitherReadsNorWrites) {
    WriteBytes(file, "[Klondike]\nKey=stored\n");
    profile.Entry = "Key";
    EXPECT_EQ(profile.GetText(), "stored");

    // With no section name, reads give empty text and writes fail; a cleared Entry does the same
    // and leaves the file as it was.
    TProfile noSection({}, file);
    noSection.Entry = "Key";
    EXPECT_EQ(noSection.GetText(), "");
    EXPECT_FALSE(noSection.SetText("x"));

    profile.Entry.clear();
    EXPECT_EQ(profile.GetText(), "");
    EXPECT_EQ(profile.LastText(), "");
    EXPECT_FALSE(profile.SetValue(3));
    EXPECT_EQ(ReadBytes(file), "[Klondike]\nKey=stored\n");
}

TEST_F(ProfileTest, AFailedWriteKeepsTheLastText) {
    // A plain file named blocker stands where a folder is needed, so the settings file cannot be
    // written; the read answers None, as for a missing key.
    WriteBytes(folder.Path() / "blocker", "");
    TProfile blocked("Klondike", folder.Path() / "blocker" / "Solitaire.ini");
    blocked.Entry = "Key";
    EXPECT_EQ(blocked.GetText(), "None");
    EXPECT_FALSE(blocked.SetText("new"));
    EXPECT_EQ(blocked.LastText(), "None");
}

TEST_F(ProfileTest, AnUpdateGathersItsWritesIntoOneReplacement) {
    WriteBytes(file, "[Klondike]\nGamesWon=3\n");
    {
        ProfileUpdate update(profile);
        EXPECT_TRUE(profile.WriteInteger("GamesWon", 4));
        EXPECT_TRUE(profile.WriteBoolean("LastGame", true));
        EXPECT_EQ(profile.ReadInteger("GamesWon"), 4) << "reads see the gathered writes";
        EXPECT_EQ(ReadBytes(file), "[Klondike]\nGamesWon=3\n") << "nothing written before the commit";
        // Inside the update, writes succeed and reads see them, but the file changes only at
        // Commit; leaving the scope without Commit drops them.
        EXPECT_TRUE(update.Commit());
    }
    EXPECT_EQ(ReadBytes(file), "[Klondike]\nGamesWon=4\nLastGame=True\n");
    EXPECT_TRUE(profile.WriteInteger("GamesWon", 5)) << "writes go to the file again after the commit";
    EXPECT_EQ(ReadBytes(file), "[Klondike]\nGamesWon=5\nLastGame=True\n");

    {
        ProfileUpdate dropped(profile);
        profile.WriteInteger("GamesWon", 99);
    }
    EXPECT_EQ(profile.ReadInteger("GamesWon"), 5) << "an update never committed writes nothing";
}

TEST_F(ProfileTest, AnUpdateOfAnUnreadableFileWritesNothing) {
    const auto aFolder = folder.Path() / "folder.ini";
    // A folder stands in place of the file: writes report false, the read finds nothing, Commit
    // fails and the folder is left in place.
    std::filesystem::create_directory(aFolder);
    TProfile unreadable("Klondike", aFolder);
    ProfileUpdate update(unreadable);
    EXPECT_FALSE(unreadable.WriteInteger("GamesWon", 1));
    EXPECT_EQ(unreadable.ReadText("GamesWon"), std::nullopt);
    EXPECT_FALSE(update.Commit());
    EXPECT_TRUE(std::filesystem::is_directory(aFolder));
}

}  // namespace
