// The device store's folder: SDL's per-user data folder of the app, claimed by one process at a time, and
// never another folder when SDL has none.
#include "engine/store/DeviceStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/store/InstanceLock.h"
#include "engine/store/TestFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Points SDL's per-user data folder into a test folder while alive (each test runs in a process of its own).
class DataHome {
public:
    explicit DataHome(const fs::path& path) { setenv("XDG_DATA_HOME", path.c_str(), 1); }
    ~DataHome() {
        unsetenv("XDG_DATA_HOME");
        DeviceStore::SetFolder("");
    }
};

}  // namespace

TEST(InstanceLock, OneHolderAtATimeUntilItLetsGo) {
    TestFolder folder;
    const std::string path = folder.File("app.lock");
    std::unique_ptr<InstanceLock> first, second;
    ASSERT_EQ(InstanceLock::Take(path, first), InstanceLock::Outcome::Held);
    std::string error;
    EXPECT_EQ(InstanceLock::Take(path, second, &error), InstanceLock::Outcome::HeldElsewhere);
    EXPECT_EQ(second, nullptr);
    EXPECT_NE(error.find(path), std::string::npos) << error;
    first.reset();
    EXPECT_EQ(InstanceLock::Take(path, second), InstanceLock::Outcome::Held);

    EXPECT_EQ(InstanceLock::Take(folder.File("missing/app.lock"), first, &error), InstanceLock::Outcome::Failed);
    EXPECT_NE(error.find("missing/app.lock"), std::string::npos) << error;
}

TEST(DeviceStore, AClaimHoldsTheAppFolderAgainstASecondClaim) {
    TestFolder folder;
    DataHome home(folder.Path());
    std::string error;
    ASSERT_TRUE(DeviceStore::Claim(error)) << error;
    const fs::path app = folder.Path() / "BallIsles" / "BallIsles";
    EXPECT_EQ(fs::path(DeviceStore::Folder()), app / "");
    EXPECT_TRUE(fs::exists(app / DeviceStore::kLockFileName));
    ASSERT_TRUE(DeviceStore::Get()->SetString("k", "v"));
    EXPECT_TRUE(fs::exists(app / DeviceStore::kFileName));

    // Another copy of the game (here: another claim, which opens the lock file again) is refused.
    EXPECT_FALSE(DeviceStore::Claim(error));
    EXPECT_NE(error.find("already running"), std::string::npos) << error;
    EXPECT_NE(error.find((app / DeviceStore::kLockFileName).string()), std::string::npos) << error;
    EXPECT_EQ(DeviceStore::Get()->Read("k").Value().value_or("<none>"), "v");  // the first claim's store stays

    DeviceStore::SetFolder("");  // lets go of the claim
    EXPECT_TRUE(DeviceStore::Claim(error)) << error;
}

TEST(DeviceStore, WithoutADataFolderNoStoreIsMadeAndTheNeededFolderIsNamed) {
    TestFolder folder;
    const fs::path notAFolder = folder.Path() / "file";
    std::ofstream(notAFolder) << "x";
    DataHome home(notAFolder);
    const fs::path working = fs::current_path();
    fs::current_path(folder.Path());

    std::string error;
    EXPECT_FALSE(DeviceStore::Claim(error));
    EXPECT_NE(error.find("no data folder for the save"), std::string::npos) << error;
    EXPECT_NE(error.find((notAFolder / "BallIsles" / "BallIsles").string() + "/"), std::string::npos) << error;
    EXPECT_THROW(DeviceStore::Get(), std::runtime_error);
    EXPECT_THROW(DeviceStore::Folder(), std::runtime_error);
    fs::current_path(working);
    EXPECT_FALSE(fs::exists(folder.Path() / DeviceStore::kFileName));
}
