#pragma once
// File modes as a player's machine applies them. Root ignores them, so while an OrdinaryUser lives the
// process acts as the unprivileged user "nobody" (the effective ids of every thread; root again at the end).
// Run as an ordinary user already, it changes nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

class OrdinaryUser {
public:
    static constexpr uid_t kNobody = 65534;

    OrdinaryUser() {
        if (geteuid() != 0) return;
        switched_ = setegid(kNobody) == 0 && seteuid(kNobody) == 0;
        EXPECT_TRUE(switched_) << "cannot act as an ordinary user";
    }
    ~OrdinaryUser() {
        if (!switched_) return;
        EXPECT_EQ(seteuid(0), 0);
        EXPECT_EQ(setegid(0), 0);
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

    // Made before the switch: hands a file or folder to the user the process will act as, with these modes.
    static void Give(const std::filesystem::path& path, mode_t mode) {
        if (geteuid() == 0) {
            ASSERT_EQ(chown(path.c_str(), kNobody, kNobody), 0) << path;
        }
        ASSERT_EQ(chmod(path.c_str(), mode), 0) << path;
    }

private:
    bool switched_ = false;
};
