// The game installed into a folder of its own runs from anywhere: it finds its tables beside its
// executable, or where BALLISLES_DATA_DIR points, and says so plainly when they are not there.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/store/TestFolder.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string output;  // standard output and error
    long long coins = -1;  // from the "coins N" line; -1 when there is none
};

// Runs a shell command and gathers what it prints.
Outcome Shell(const std::string& command) {
    Outcome run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    run.status = pclose(pipe);
    const std::size_t at = run.output.rfind("coins ");
    if (at != std::string::npos) run.coins = std::stoll(run.output.substr(at + 6));
    return run;
}

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

class InstalledGame : public testing::Test {
protected:
    void SetUp() override {
        const Outcome install = Shell(std::string(BALLISLES_CMAKE) + " --install " + Quoted(BALLISLES_BUILD_DIR) +
                                  " --prefix " + Quoted(game()));
        ASSERT_EQ(install.status, 0) << install.output;
        fs::create_directories(elsewhere());
    }
    fs::path game() const { return temp_.Path() / "game"; }
    fs::path elsewhere() const { return temp_.Path() / "elsewhere"; }

    // Starts the installed game headless from another folder, on a fresh save of its own, for `seconds` of
    // game time. `dataDir` sets BALLISLES_DATA_DIR (empty: unset).
    Outcome Play(int seconds, const std::string& dataDir = {}) const {
        const std::string env = dataDir.empty() ? "env -u BALLISLES_DATA_DIR" : "env BALLISLES_DATA_DIR=" + Quoted(dataDir);
        // Under the sanitizers, the GL driver's few bytes still held at exit are not the game's.
        const std::string leaks = " ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\"";
        return Shell("cd " + Quoted(elsewhere()) + " && " + env + leaks + " XDG_DATA_HOME=" + Quoted(temp_.Path() / "home") +
                     " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + Quoted(game() / "ballisles") +
                     " --play " + std::to_string(seconds));
    }

    TestFolder temp_;
};

}  // namespace

TEST_F(InstalledGame, HoldsTheGameAndItsTablesAndEarnsCoinsFromAnotherFolder) {
    EXPECT_TRUE(fs::is_regular_file(game() / "ballisles"));
    for (const char* table : {"Parameter_Ball.csv", "Parameter_IslandOpen.csv", "MaterialData.csv", "SoundData_SE.csv"})
        EXPECT_TRUE(fs::is_regular_file(game() / "data" / "masterdata" / table)) << table;

    const Outcome run = Play(30);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("master data not loaded"), std::string::npos) << run.output;
    EXPECT_GT(run.coins, 0) << run.output;
}

TEST_F(InstalledGame, AMissingTablesFolderIsAnErrorNamingItAndTheVariablePointsElsewhere) {
    const fs::path moved = temp_.Path() / "moved-data";
    fs::rename(game() / "data", moved);

    const Outcome missing = Play(1);
    const std::string folder = (game() / "data" / "masterdata").string();
    EXPECT_NE(missing.output.find("shipped master data not loaded: the tables folder " + folder + " cannot be read"),
              std::string::npos)
        << missing.output;
    EXPECT_NE(missing.output.find("BALLISLES_DATA_DIR"), std::string::npos);

    const Outcome pointed = Play(30, moved.string());
    EXPECT_EQ(pointed.output.find("master data not loaded"), std::string::npos) << pointed.output;
    EXPECT_GT(pointed.coins, 0) << pointed.output;
}
