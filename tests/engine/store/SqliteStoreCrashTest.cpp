// A writer process killed at random moments must leave the store holding one whole record: the last
// committed one or a later one, never a torn, empty or older one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <thread>

#include "engine/store/SqliteStore.h"
#include "engine/store/TestFolder.h"

namespace {

constexpr const char* kKey = "key_record";

// "seq:<n>;len:<L>;" then L bytes derived from n, then ";end". Sizes vary so a torn write would show.
std::string MakeRecord(std::int64_t seq) {
    // Lengths run from 200,000 (seq 0) to 560,000 (seq 6) and start over at seq 7, so neighbouring
    // records always differ in size.
    const std::size_t length = 200'000 + static_cast<std::size_t>(seq % 7) * 60'000;
    std::string r = "seq:" + std::to_string(seq) + ";len:" + std::to_string(length) + ";";
    r.reserve(r.size() + length + 4);
    // Seeded from seq alone, so ParseRecord can rebuild the same bytes. The + 1 matters for seq 0:
    // xorshift started at zero stays zero and would give only 'a'.
    std::uint32_t x = static_cast<std::uint32_t>(seq) * 2654435761u + 1u;
    for (std::size_t i = 0; i < length; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        r.push_back(static_cast<char>('a' + x % 26));
    }
    r += ";end";
    return r;
}

// The record's sequence number when the text is exactly a record, else -1.
std::int64_t ParseRecord(const std::string& text) {
    if (text.rfind("seq:", 0) != 0) return -1;
    const std::size_t semi = text.find(';');
    if (semi == std::string::npos) return -1;
    std::int64_t seq = -1;
    try {
        // stoll throws on missing digits or a number out of range, which counts as no record.
        // Trailing junk it accepts is caught by the full comparison below.
        seq = std::stoll(text.substr(4, semi - 4));
    } catch (...) {
        return -1;
    }
    // Rebuilds the whole record and compares every byte, so one missing or stale byte gives -1.
    return seq >= 0 && text == MakeRecord(seq) ? seq : -1;
}

// Runs in the forked child and leaves only through _exit or a signal, so the exit handlers and
// buffered output copied from the parent are not run twice.
[[noreturn]] void RunWriter(const std::string& path, std::int64_t firstSeq, int ackFd) {
    alarm(30);  // never outlive a parent that stopped killing
    engine::SqliteStore store(path);
    const std::int64_t ready = -1;
    // Sent once the store is open, so the parent's delay does not include start-up. No sequence
    // number is negative, so -1 cannot be mistaken for one.
    if (write(ackFd, &ready, sizeof ready) != static_cast<ssize_t>(sizeof ready)) _exit(3);
    for (std::int64_t seq = firstSeq;; ++seq) {
        if (!store.SetString(kKey, MakeRecord(seq))) _exit(2);
        if (write(ackFd, &seq, sizeof seq) != static_cast<ssize_t>(sizeof seq)) _exit(3);
    }
}

}  // namespace

TEST(SqliteStoreCrash, KilledWriterLeavesOneWholeRecord) {
    TestFolder folder;
    const std::string path = folder.File("crash.sqlite");
    {
        // The block closes the store before any fork, as an open SQLite connection must not be
        // carried into a child.
        engine::SqliteStore store(path);
        ASSERT_TRUE(store.SetString(kKey, MakeRecord(0)));
    }

    // Kill within about two writes of the writer starting, however fast this build writes.
    const auto t0 = std::chrono::steady_clock::now();
    {
        engine::SqliteStore store(path);
        // Four writes are timed, hence the division by 4. The last puts record 0 back, to match
        // lastSeen below.
        for (int i = 1; i <= 3; ++i) ASSERT_TRUE(store.SetString(kKey, MakeRecord(i)));
        ASSERT_TRUE(store.SetString(kKey, MakeRecord(0)));
    }
    const auto oneWrite = std::chrono::duration_cast<std::chrono::microseconds>(
                              std::chrono::steady_clock::now() - t0) / 4;
    std::mt19937 rng(12345);
    // A 5,000 us write gives delays of 0 to 10,000 us; anything faster than 1,000 us is treated as
    // 1,000.
    std::uniform_int_distribution<long> delayUs(0, 2 * std::max<long>(oneWrite.count(), 1000));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    constexpr int kKills = 300;

    std::int64_t lastSeen = 0;
    int kills = 0;
    int killsAfterAWrite = 0;
    for (; kills < kKills && std::chrono::steady_clock::now() < deadline; ++kills) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            RunWriter(path, lastSeen + 1, fds[1]);
        }
        // With the parent's write end closed, a child that dies early makes the read below return
        // 0 instead of blocking forever.
        close(fds[1]);
        std::int64_t signal = 0;
        ASSERT_EQ(read(fds[0], &signal, sizeof signal), static_cast<ssize_t>(sizeof signal));
        ASSERT_EQ(signal, -1);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer stopped by itself, status " << status;

        // The last write the writer saw committed.
        std::int64_t acked = lastSeen;
        fcntl(fds[0], F_SETFL, O_NONBLOCK);
        std::int64_t seq = 0;
        while (read(fds[0], &seq, sizeof seq) == static_cast<ssize_t>(sizeof seq)) acked = seq;
        close(fds[0]);
        if (acked > lastSeen) ++killsAfterAWrite;

        engine::SqliteStore store(path);
        ASSERT_TRUE(store.IsOpen());
        const auto text = store.Read(kKey).Value();
        ASSERT_TRUE(text.has_value()) << "record gone after kill " << kills;
        const std::int64_t found = ParseRecord(*text);
        ASSERT_GE(found, 0) << "torn record after kill " << kills << ", " << text->size() << " bytes";
        // If the writer acknowledged 6, both 6 and 7 are right: the kill may fall after 7 was
        // committed but before its number reached the pipe.
        ASSERT_GE(found, acked) << "a committed write was lost at kill " << kills;
        ASSERT_LE(found, acked + 1) << "record from the future at kill " << kills;
        // The next writer continues from here, so numbers only grow and an older record shows up
        // as a smaller one.
        lastSeen = found;
    }
    EXPECT_GE(kills, 100) << "too few kills within the time bound";
    // Without one kill after an acknowledged write, the check for lost writes would have tested
    // nothing.
    EXPECT_GT(killsAfterAWrite, 0);
    RecordProperty("kills", kills);
    RecordProperty("oneWriteUs", static_cast<int>(oneWrite.count()));
    RecordProperty("killsAfterAWrite", killsAfterAWrite);
}
