// Loading a folder of tables: what a bad folder or a bad row does to the tables in force.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app/Runtime.h"
#include "engine/store/TestFolder.h"
#include "masterdata/DataBase.h"
#include "masterdata/MasterDataError.h"

namespace {

class TableFolder : public testing::Test {
protected:
    void SetUp() override {
        rt_.LoadScene([&](engine::Scene& s) { db_ = &s.CreateObject("master").AddComponent<DataBase>(); });
        db_->LoadFolder(DataBase::ShippedFolder());
        CopyShipped();
    }
    // The copy holds the shipped tables again.
    void CopyShipped() {
        std::filesystem::copy(DataBase::ShippedFolder(), copy_.Path(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    // Adds a line at the end of one table of the copy.
    void Append(const std::string& table, const std::string& line) {
        std::ofstream out(copy_.Path() / (table + ".csv"), std::ios::app | std::ios::binary);
        out << line << "\n";
    }

    engine::Runtime rt_;
    DataBase* db_ = nullptr;
    TestFolder copy_;
};

}  // namespace

// An art or sound id is a fixed base plus the row's index: an index whose id passes the 32-bit limit is a
// data error of its row, and the tables in force stay as they were.
TEST_F(TableFolder, AnIndexWhoseIdPassesTheLimitFailsTheLoadAndChangesNothing) {
    struct Case {
        const char* table;
        std::string line;
    };
    const Case cases[] = {
        {"Parameter_IslandOpen", "2147483548,Island,1,1,Far Isle,,TRUE"},
        {"Parameter_IslandOpen", "2147483647,Island,1,1,Far Isle,,TRUE"},
        {"DesignShopData", "2147483448,Far,,Coin,1"},
        {"SoundData_BGM", "2147483600,far theme,,0.5"},
    };
    const std::size_t opens = db_->mSO_WorldParameter->parameter_IslandOpens.size();
    const std::size_t designs = db_->mSO_DesignShopData->ShopDatas_Ball.size();
    const std::size_t music = db_->mSO_SoundData->SoundData_BGM.size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        CopyShipped();
        Append(c.table, c.line);
        try {
            db_->LoadFolder(copy_.Path());
            ADD_FAILURE() << "loaded";
        } catch (const MasterDataError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string(c.table) + ".csv"), std::string::npos) << e.what();
        }
        EXPECT_EQ(db_->mSO_WorldParameter->parameter_IslandOpens.size(), opens);
        EXPECT_EQ(db_->mSO_DesignShopData->ShopDatas_Ball.size(), designs);
        EXPECT_EQ(db_->mSO_SoundData->SoundData_BGM.size(), music);
    }
}

TEST_F(TableFolder, TheLastIndexThatFitsGivesTheLastId) {
    Append("Parameter_IslandOpen", "2147483547,Island,1,1,Far Isle,,TRUE");
    Append("DesignShopData", "2147483447,Far,,Coin,1");
    db_->LoadFolder(copy_.Path());
    EXPECT_EQ(db_->mSO_WorldParameter->parameter_IslandOpens.back().icon.id, 2147483647);
    EXPECT_EQ(db_->mSO_DesignShopData->ShopDatas_Ball.back().icon.id, 2147483647);
}
