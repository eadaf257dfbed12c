// The game installed into a folder of its own runs from anywhere: it finds its tables beside its
// executable, or where BALLISLES_DATA_DIR points, and says so plainly when they are not there. It keeps its
// save in the user's data folder only, one copy at a time, and a quit saves what was earned.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/SaveDataJson.h"
#include "engine/store/TestFolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;       // the exit status; 128 + the signal that ended it
    std::string output;    // standard output and error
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
    return run;
}

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// The environment of a run: this one's, with the given variables set (an empty value unsets one).
std::vector<std::string> Environment(const std::map<std::string, std::string>& changes) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (!changes.count(entry.substr(0, entry.find('=')))) env.push_back(entry);
    }
    for (const auto& [name, value] : changes)
        if (!value.empty()) env.push_back(name + "=" + value);
    return env;
}

// One start of the game, in a folder of its own, its output going to a file.
class GameRun {
public:
    GameRun(const fs::path& binary, const std::vector<std::string>& args, const fs::path& folder,
            const std::vector<std::string>& environment, const fs::path& outputFile)
        : outputFile_(outputFile) {
        std::vector<std::string> argStrings{binary.string()};
        argStrings.insert(argStrings.end(), args.begin(), args.end());
        std::vector<char*> argv, envp;
        for (std::string& a : argStrings) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> envStrings = environment;
        for (std::string& e : envStrings) envp.push_back(e.data());
        envp.push_back(nullptr);
        const std::string dir = folder.string(), out = outputFile.string();
        pid_ = fork();
        if (pid_ == 0) {
            // Only async-signal-safe calls until the game starts. Signals act as they would from a terminal.
            std::signal(SIGINT, SIG_DFL);
            std::signal(SIGTERM, SIG_DFL);
            const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0 || ::chdir(dir.c_str()) != 0) _exit(127);
            ::dup2(fd, 1);
            ::dup2(fd, 2);
            ::execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
    }
    ~GameRun() {
        if (pid_ > 0 && !waited_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    bool Started() const { return pid_ > 0; }
    void Signal(int signal) const { ::kill(pid_, signal); }
    // Whether the game has ended (without waiting for it).
    bool Ended() { return Reap(WNOHANG); }
    bool Running() { return !Ended(); }
    // What it has printed so far.
    std::string Output() const {
        std::ifstream in(outputFile_);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Waits until it has printed `text`; false after a minute without.
    bool Prints(const std::string& text) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (std::chrono::steady_clock::now() < deadline) {
            if (Output().find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    Outcome Wait() {
        Outcome run;
        if (Reap(0)) run.status = WIFEXITED(status_) ? WEXITSTATUS(status_) : 128 + WTERMSIG(status_);
        run.output = Output();
        std::istringstream lines(run.output);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("coins ", 0) == 0) run.coins = std::stoll(line.substr(6));
        return run;
    }

private:
    bool Reap(int flags) {
        if (!waited_ && pid_ > 0 && ::waitpid(pid_, &status_, flags) == pid_) waited_ = true;
        return waited_;
    }

    fs::path outputFile_;
    pid_t pid_ = -1;
    bool waited_ = false;
    int status_ = 0;
};

// A display that takes connections and never answers them, as a display server that is there but slow would:
// a program that opens it waits until the connection is closed. DISPLAY=name() points X clients at it.
class SilentDisplay {
public:
    SilentDisplay() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(listener_, 4) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        port_ = ntohs(address.sin_port);  // an ephemeral port, above the 6000 of display 0
    }
    ~SilentDisplay() {
        if (listener_ >= 0) ::close(listener_);
    }
    SilentDisplay(const SilentDisplay&) = delete;
    SilentDisplay& operator=(const SilentDisplay&) = delete;

    bool Listening() const { return port_ >= 6000; }
    std::string Name() const { return "127.0.0.1:" + std::to_string(port_ - 6000); }
    // Whether a client has connected: takes the connection and closes it at once, which fails its opening.
    bool TakeConnection() {
        pollfd waiting{listener_, POLLIN, 0};
        if (::poll(&waiting, 1, 0) != 1) return false;
        const int c = ::accept(listener_, nullptr, nullptr);
        if (c < 0) return false;
        ::close(c);
        return true;
    }

private:
    int listener_ = -1;
    int port_ = 0;
};

// The balance in a store file, read as another program would (read-only, beside the game that writes it);
// none while there is no record yet.
std::optional<long long> StoredCoins(const fs::path& storeFile) {
    if (!fs::exists(storeFile)) return std::nullopt;
    sqlite3* db = nullptr;
    std::optional<long long> coins;
    if (sqlite3_open_v2(storeFile.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 1000);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = 'key_playerSaveData'", -1, &st, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW) {
            const std::string text(static_cast<const char*>(sqlite3_column_blob(st, 0)),
                                   static_cast<std::size_t>(sqlite3_column_bytes(st, 0)));
            if (const auto record = SaveDataJson::FromText(text)) coins = record->coin;
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return coins;
}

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
    fs::path home() const { return temp_.Path() / "home"; }
    // Where SDL puts the app's data folder under home().
    fs::path saveFolder() const { return home() / "BallIsles" / "BallIsles"; }
    fs::path storeFile() const { return saveFolder() / "store.sqlite"; }

    // Starts the installed game headless from another folder, its save under `dataHome` (XDG_DATA_HOME).
    // `dataDir` sets BALLISLES_DATA_DIR (empty: unset); `more` sets other variables, or unsets them (empty).
    std::unique_ptr<GameRun> Start(const std::vector<std::string>& args, const std::string& dataDir = {},
                                   const fs::path& dataHome = {}, const std::map<std::string, std::string>& more = {}) {
        const char* asan = std::getenv("ASAN_OPTIONS");
        std::map<std::string, std::string> changes = {
            {"BALLISLES_DATA_DIR", dataDir},
            {"XDG_DATA_HOME", (dataHome.empty() ? home() : dataHome).string()},
            {"SDL_VIDEODRIVER", "offscreen"},
            {"SDL_AUDIODRIVER", "dummy"},
            // Under the sanitizers, the GL driver's few bytes still held at exit are not the game's.
            {"ASAN_OPTIONS", std::string(asan && *asan ? std::string(asan) + ":" : "") + "detect_leaks=0"},
        };
        for (const auto& [name, value] : more) changes[name] = value;
        const std::vector<std::string> env = Environment(changes);
        const fs::path output = temp_.Path() / ("output-" + std::to_string(++runs_) + ".txt");
        auto run = std::make_unique<GameRun>(game() / "ballisles", args, elsewhere(), env, output);
        EXPECT_TRUE(run->Started());
        return run;
    }
    Outcome Run(const std::vector<std::string>& args, const std::string& dataDir = {}, const fs::path& dataHome = {}) {
        return Start(args, dataDir, dataHome)->Wait();
    }
    // Plays `seconds` of game time on the save under home().
    Outcome Play(int seconds, const std::string& dataDir = {}) { return Run({"--play", std::to_string(seconds)}, dataDir); }

    // Waits until the game has stored a balance above 0; false after a minute without one.
    bool StoredCoinsAppear() const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (std::chrono::steady_clock::now() < deadline) {
            if (StoredCoins(storeFile()).value_or(0) > 0) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    TestFolder temp_;
    int runs_ = 0;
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
    // What it printed is what it stored.
    EXPECT_EQ(StoredCoins(storeFile()), run.coins);
}

TEST_F(InstalledGame, AMissingTablesFolderIsAnErrorNamingItAndTheVariablePointsElsewhere) {
    const fs::path moved = temp_.Path() / "moved-data";
    fs::rename(game() / "data", moved);

    const Outcome missing = Play(1);
    EXPECT_NE(missing.status, 0) << missing.output;
    EXPECT_EQ(missing.coins, -1) << missing.output;  // no balance from a run without its tables
    EXPECT_NE(missing.output.find("the shipped tables did not load"), std::string::npos) << missing.output;
    const std::string folder = (game() / "data" / "masterdata").string();
    EXPECT_NE(missing.output.find("shipped master data not loaded: the tables folder " + folder + " cannot be read"),
              std::string::npos)
        << missing.output;
    EXPECT_NE(missing.output.find("BALLISLES_DATA_DIR"), std::string::npos);
    EXPECT_FALSE(fs::exists(storeFile()));  // it stopped before it played or saved

    const Outcome pointed = Play(30, moved.string());
    EXPECT_EQ(pointed.output.find("master data not loaded"), std::string::npos) << pointed.output;
    EXPECT_GT(pointed.coins, 0) << pointed.output;
}

// The coins earned since the last auto-save are saved when the game is told to stop, and the next start
// has them.
TEST_F(InstalledGame, CoinsEarnedThenASignalToStopAreThereAtTheNextStart) {
    for (const int signal : {SIGTERM, SIGINT}) {
        fs::remove_all(home());
        auto game = Start({"--play", "86400"});
        ASSERT_TRUE(StoredCoinsAppear()) << signal;
        game->Signal(signal);
        const Outcome stopped = game->Wait();
        EXPECT_EQ(stopped.status, 0) << stopped.output;
        ASSERT_GT(stopped.coins, 0) << stopped.output;
        EXPECT_EQ(StoredCoins(storeFile()), stopped.coins) << signal;

        // A second of play earns nothing yet: the balance it reports is the one it found.
        const Outcome restarted = Play(1);
        EXPECT_EQ(restarted.status, 0) << restarted.output;
        EXPECT_EQ(restarted.coins, stopped.coins) << restarted.output;
    }
}

TEST_F(InstalledGame, ASecondCopyOnTheSameSaveIsRefusedAndAnotherSaveRunsBeside) {
    auto first = Start({"--play", "86400"});
    ASSERT_TRUE(StoredCoinsAppear());

    const Outcome second = Play(1);
    EXPECT_EQ(second.status, 1) << second.output;
    EXPECT_NE(second.output.find("the game is already running"), std::string::npos) << second.output;
    EXPECT_NE(second.output.find((saveFolder() / "store.lock").string()), std::string::npos) << second.output;
    EXPECT_EQ(second.coins, -1) << second.output;

    const Outcome beside = Run({"--play", "1"}, {}, temp_.Path() / "other-home");
    EXPECT_EQ(beside.status, 0) << beside.output;
    EXPECT_EQ(beside.coins, 0) << beside.output;

    first->Signal(SIGTERM);
    const Outcome stopped = first->Wait();
    EXPECT_EQ(stopped.status, 0) << stopped.output;
    EXPECT_EQ(StoredCoins(storeFile()), stopped.coins);
}

// The save file deleted or renamed, or its folder removed, while the game runs: the saves after it, and the
// one on quitting, go to a new store at the path, with the lock taken there again, and the next start has them.
TEST_F(InstalledGame, SavesFollowTheirFileWhenItOrItsFolderGoesMidRun) {
    struct Case {
        const char* name;
        std::function<void()> fault;
        const char* logged;
    };
    const Case cases[] = {
        {"deleted", [&] { fs::remove(storeFile()); }, "store.sqlite was deleted or moved while the game ran"},
        {"renamed", [&] { fs::rename(storeFile(), temp_.Path() / "moved.sqlite"); },
         "store.sqlite was deleted or moved while the game ran"},
        {"folder removed", [&] { fs::remove_all(saveFolder()); }, "was removed while the game ran"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(home());
        auto game = Start({"--play", "86400"});
        ASSERT_TRUE(StoredCoinsAppear());
        c.fault();
        ASSERT_TRUE(StoredCoinsAppear());  // a save in play made the store again

        // A second copy started now is refused: the first holds the lock at the path again.
        const Outcome second = Play(1);
        EXPECT_EQ(second.status, 1) << second.output;
        EXPECT_NE(second.output.find("the game is already running"), std::string::npos) << second.output;

        game->Signal(SIGTERM);
        const Outcome stopped = game->Wait();
        EXPECT_EQ(stopped.status, 0) << stopped.output;
        ASSERT_GT(stopped.coins, 0) << stopped.output;
        EXPECT_NE(stopped.output.find(c.logged), std::string::npos) << stopped.output;
        EXPECT_EQ(StoredCoins(storeFile()), stopped.coins);
        const Outcome restarted = Play(1);
        EXPECT_EQ(restarted.coins, stopped.coins) << restarted.output;
    }
}

// The folder removed while the game was held up, and another copy started on the path meanwhile: the first
// stops saving, says why and never writes over the other copy's save.
TEST_F(InstalledGame, ACopyThatTookTheSaveOverIsNeverWrittenOver) {
    auto first = Start({"--play", "86400"});
    ASSERT_TRUE(StoredCoinsAppear());
    first->Signal(SIGSTOP);
    fs::remove_all(saveFolder());
    auto second = Start({"--play", "86400"});
    ASSERT_TRUE(StoredCoinsAppear());
    first->Signal(SIGCONT);
    ASSERT_TRUE(first->Prints("another copy of the game holds " + (saveFolder() / "store.lock").string()));

    second->Signal(SIGTERM);
    const Outcome secondStopped = second->Wait();
    EXPECT_EQ(secondStopped.status, 0) << secondStopped.output;
    ASSERT_GT(secondStopped.coins, 0) << secondStopped.output;
    ASSERT_TRUE(first->Running());
    first->Signal(SIGTERM);
    const Outcome firstStopped = first->Wait();
    EXPECT_EQ(firstStopped.status, 1) << firstStopped.output;
    EXPECT_NE(firstStopped.output.find("the last save failed: another copy of the game is playing on this save"),
              std::string::npos)
        << firstStopped.output;
    EXPECT_EQ(firstStopped.coins, -1);
    EXPECT_EQ(StoredCoins(storeFile()), secondStopped.coins);
    EXPECT_EQ(Play(1).coins, secondStopped.coins);
}

// Without a data folder the save is made nowhere else (it would be lost to every later start).
TEST_F(InstalledGame, WithoutADataFolderItNamesTheFolderNeededAndStops) {
    const fs::path notAFolder = temp_.Path() / "not-a-folder";
    std::ofstream(notAFolder) << "a file";
    const Outcome run = Run({"--play", "1"}, {}, notAFolder);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("no data folder for the save"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find((notAFolder / "BallIsles" / "BallIsles").string() + "/"), std::string::npos) << run.output;
    EXPECT_EQ(run.coins, -1);
    EXPECT_TRUE(fs::is_empty(elsewhere()));  // nothing in the working folder
}

TEST_F(InstalledGame, ARunWhoseSaveNeverLoadsReportsNoCoins) {
    fs::create_directories(storeFile());  // a folder where the store file should be: it never opens
    const Outcome run = Play(2);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("the save never loaded"), std::string::npos) << run.output;
    EXPECT_EQ(run.coins, -1) << run.output;
}

// A game that cannot start says why on standard error and, where a display is there, in a box too before it
// exits; a --play run or a window on the off-screen driver never waits on a display for one. The display
// here takes connections and never answers, so a box shows as a connection (closed at once: the box fails).
TEST_F(InstalledGame, AStartFailureIsShownInABoxOnlyWhereADisplayIsThere) {
    const fs::path notAFolder = temp_.Path() / "not-a-folder";
    std::ofstream(notAFolder) << "a file";
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* videoDriver;  // empty: unset
        bool box;
    };
    const Case cases[] = {
        {"a window on a display", {}, "", true},
        {"--play on a display", {"--play", "5"}, "", false},
        {"a window on the off-screen driver", {}, "offscreen", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SilentDisplay display;
        ASSERT_TRUE(display.Listening());
        auto run = Start(c.args, {}, notAFolder,
                         {{"SDL_VIDEODRIVER", c.videoDriver}, {"DISPLAY", display.Name()}, {"WAYLAND_DISPLAY", ""}});
        bool connected = false;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!run->Ended() && std::chrono::steady_clock::now() < deadline) {
            connected = display.TakeConnection() || connected;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        connected = display.TakeConnection() || connected;
        ASSERT_TRUE(run->Ended()) << "still running after 30 s";
        const Outcome outcome = run->Wait();
        EXPECT_EQ(outcome.status, 1) << outcome.output;
        EXPECT_NE(outcome.output.find("ballisles: no data folder for the save"), std::string::npos) << outcome.output;
        EXPECT_EQ(connected, c.box);
    }
}

// A time the run cannot play, shorter than one frame or none at all, is refused as every bad argument is.
TEST_F(InstalledGame, APlayTimeOutsideOneFrameToADayIsAUsageError) {
    for (const char* value : {"1e-300", "0.01", "0", "-1", "nan", "inf", "86401"}) {
        const Outcome run = Run({"--play", value});
        EXPECT_EQ(run.status, 2) << value << ": " << run.output;
        EXPECT_NE(run.output.find(std::string("ballisles: --play needs a number of seconds from one frame (1/45 s) up "
                                              "to 86400, not '") + value + "'"),
                  std::string::npos)
            << run.output;
        EXPECT_NE(run.output.find("usage: ballisles"), std::string::npos) << run.output;
        EXPECT_FALSE(fs::exists(saveFolder())) << value;  // it claimed no save
    }
    EXPECT_EQ(Run({"--play", "0.023"}).coins, 0);  // one frame plays
    // One frame on a stored save too: the run ends once the start-up has put the record in place.
    const Outcome earned = Play(30);
    ASSERT_GT(earned.coins, 0) << earned.output;
    const Outcome oneFrame = Run({"--play", "0.023"});
    EXPECT_EQ(oneFrame.status, 0) << oneFrame.output;
    EXPECT_EQ(oneFrame.coins, earned.coins) << oneFrame.output;
}

TEST_F(InstalledGame, HelpPrintsTheUsage) {
    for (const char* help : {"--help", "-h"}) {
        const Outcome run = Run({help});
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output.rfind("usage: ballisles", 0), 0u) << run.output;
    }
}
