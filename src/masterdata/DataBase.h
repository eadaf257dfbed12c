#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Manager.h"
#include "engine/task/Task.h"
#include "masterdata/SO_BaseUpgrade.h"
#include "masterdata/SO_DesignShopData.h"
#include "masterdata/SO_MaterialData.h"
#include "masterdata/SO_SoundData.h"
#include "masterdata/SO_Texture.h"
#include "masterdata/SO_WorldParameter.h"

// The one way to the master data: references to the data assets, the collider tags of the play field, and
// the reload of the level tables from the spreadsheet service. Readers fetch a table through Inst() at the
// moment of use; the reload replaces whole arrays inside the assets.
class DataBase : public engine::Manager<DataBase> {
public:
    static constexpr std::string_view TAG_ballPass = "BallPass";
    static constexpr std::string_view TAG_ballDelete = "BallDelete";

    // Built-in settings of the sheet reload.
    static constexpr std::string_view kDefaultServiceAddress = "https://sheets.ballisles.invalid";
    static constexpr std::string_view kDefaultSheetID = "BallIslesMasterData_000000000000000000000000";
    static_assert(kDefaultSheetID.size() == 44);

    // Ids of the art and sound bound to the shipped rows (the render and audio services map them):
    // an opening row's icon, a design's icon, a music clip; an effect clip's id is its index, a material's id
    // its line number in the material file.
    static constexpr int kGeneratorIconBase = 0;  // + generator index
    static constexpr int kIslandIconBase = 100;   // + island index
    static constexpr int kDesignIconBase = 200;   // + design index
    static constexpr int kMusicClipBase = 100;    // + music index

    // The data assets; the scene may share one set between scenes. Never null.
    std::shared_ptr<SO_WorldParameter> mSO_WorldParameter = std::make_shared<SO_WorldParameter>();
    std::shared_ptr<SO_BaseUpgrade> mSO_BaseUpgrade = std::make_shared<SO_BaseUpgrade>();
    std::shared_ptr<SO_Texture> mSO_Texture = std::make_shared<SO_Texture>();
    std::shared_ptr<SO_SoundData> mSO_SoundData = std::make_shared<SO_SoundData>();
    std::shared_ptr<SO_MaterialData> mSO_MaterialData = std::make_shared<SO_MaterialData>();
    std::shared_ptr<SO_DesignShopData> mSO_DesignShopData = std::make_shared<SO_DesignShopData>();

    // The shipped tables: "masterdata" in the game's data folder (engine::DataFolder).
    static std::filesystem::path ShippedFolder();
    // Fills every asset from the CSV files of a folder (the reload sheets plus the catalogue files) and binds
    // the art and sound by index. Throws CsvError or MasterDataError (a folder that cannot be read among
    // them), leaving the assets unchanged.
    void LoadFolder(const std::filesystem::path& folder);
    // LoadFolder of the shipped tables; false, with an error line and the reason in tablesProblem(), when
    // they do not load.
    bool LoadShipped();
    // Whether a LoadFolder has filled the assets (at start-up: the shipped tables).
    bool tablesLoaded() const { return tablesLoaded_; }
    // Why the shipped tables did not load, for the player; empty once they did.
    const std::string& tablesProblem() const { return tablesProblem_; }

    // The service base address (scheme and host) and the document identifier of the sheet reload.
    void SetSheetService(std::string serviceAddress, std::string sheetID);
    // The address of one sheet: base, "/spreadsheets/d/", id, "/gviz/tq?", tqx, "&sheet=", the name.
    std::string SheetAddress(std::string_view sheetName) const;

    // Reloads the six level tables and the two base-upgrade arrays, one sheet after another, into copies of
    // the tables; once every sheet has been read, the eight arrays are replaced together. The first failure
    // ends the reload with its error and leaves every table as it was, so play never sees old and new tables
    // mixed.
    engine::Task<> LoadData();
    // The steps, each reading its sheets into the given copy.
    engine::Task<> DataLoad_ParameterIslandOpenCost(std::shared_ptr<SO_WorldParameter> into);
    engine::Task<> DataLoad_ParameterBall(std::shared_ptr<SO_WorldParameter> into);
    engine::Task<> DataLoad_ParameterStage(std::shared_ptr<SO_WorldParameter> into);
    engine::Task<> DataLoad_ParameterGate(std::shared_ptr<SO_WorldParameter> into);
    engine::Task<> DataLoad_ParameterGateCount(std::shared_ptr<SO_WorldParameter> into);
    engine::Task<> DataLoad_ParameterSpike(std::shared_ptr<SO_WorldParameter> into);
    engine::Task<> DataLoad_BaseUpgradeData(std::shared_ptr<SO_BaseUpgrade> into);
    // The text of one sheet, fetched off the frame thread; logs the body, its control characters escaped, as
    // one info line.
    engine::Task<std::string> DataLoad(std::string _sheetName);

    // Routines of the reload belong to this component: they stop at their next wait once it is destroyed.

private:
    engine::Task<> LoadDataRoutine();
    // One step of the reload: reads a sheet and replaces one array of `table` with its rows, holding the
    // table for the whole step.
    template <typename Table, typename Row>
    engine::Task<> LoadSheet(std::shared_ptr<Table> table, std::vector<Row> Table::*array, std::string sheetName);

    std::string serviceAddress_{kDefaultServiceAddress};
    std::string SheetID{kDefaultSheetID};
    std::string tqx = "tqx=out:csv";
    bool tablesLoaded_ = false;
    std::string tablesProblem_;
};
