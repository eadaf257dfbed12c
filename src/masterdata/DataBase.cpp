/*
 * Fills the data assets by two routes: CSV files read straight from a folder, and sheets fetched
 * over HTTP by coroutines. Both pass their text through CSVSerializer into tables held aside, and
 * move these into the assets only after the last read has succeeded. The folder route replaces
 * whole assets and also works out icon, clip and material ids; the sheet route runs from LoadData
 * through one step after another, each going through LoadSheet to DataLoad. New contents go into
 * the objects behind the shared pointers, not into new objects, so everyone sharing an asset sees
 * the change.
 */
#include "masterdata/DataBase.h"

#include <cstdint>
#include <exception>
#include <fstream>
#include <limits>
#include <sstream>
#include <utility>

#include "engine/app/DataFolder.h"
#include "engine/log/EscapeControlCharacters.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "masterdata/CSVSerializer.h"
#include "masterdata/MasterDataError.h"
#include "masterdata/MaterialEntry.h"

namespace {

// Binary mode hands the bytes to the parser as they are, without line-end translation. An empty
// file gives an empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw MasterDataError("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

template <typename Row>
std::vector<Row> ReadTable(const std::filesystem::path& folder, const char* name) {
    const auto path = folder / (std::string(name) + ".csv");
    try {
        return CSVSerializer::Deserialize<Row>(ReadFile(path));
    } catch (const CsvError& e) {
        // The parser knows only rows and fields, so the file name is put in front here, where it
        // is still known.
        throw CsvError(path.filename().string() + ": " + e.what());
    }
}

// The id of the art or sound bound to a row: `base` + the row's index. An id beyond the 32-bit range is a
// data error of that row.
int BoundId(int base, std::int64_t index, const char* file) {
    // The sum is made in 64 bits so that it can be compared before narrowing: base 200 with index
    // 2147483647 gives 2147483847, which is refused instead of overflowing an int.
    const std::int64_t id = std::int64_t{base} + index;
    if (id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max())
        throw MasterDataError(std::string(file) + ".csv: the row with index " + std::to_string(index) +
                              " gives an id beyond the 32-bit range");
    return static_cast<int>(id);
}

// Unreserved characters stay; every other byte becomes %XX.
std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : text) {
        // Without the cast a byte above 0x7F could be negative and index kHex out of bounds. Byte
        // 0xE3 becomes "%E3": 0xE3 >> 4 is 14, 'E', and 0xE3 & 0xF is 3.
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

std::string Masked(std::string text, const std::string& secret) {
    // An empty search text is found at every position, so the loop below would insert stars
    // without end. The loop resumes at + 3, just past the stars it wrote, and so never searches
    // its own output.
    if (secret.empty()) return text;
    for (std::size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 3))
        text.replace(at, secret.size(), "***");
    return text;
}

}  // namespace

std::filesystem::path DataBase::ShippedFolder() { return engine::DataFolder::Path() / "masterdata"; }

bool DataBase::LoadShipped() {
    try {
        LoadFolder(ShippedFolder());
        // Reached only when LoadFolder did not throw, so an earlier problem text stays until a
        // load succeeds.
        tablesProblem_.clear();
        return true;
    } catch (const std::exception& e) {
        const std::string why = std::string(e.what()) + " (" + engine::DataFolder::kEnvironmentVariable +
                                " names another data folder)";
        engine::Log::Error("shipped master data not loaded: " + why);
        tablesProblem_ = "the shipped tables did not load: " + why;
        return false;
    }
}

void DataBase::LoadFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    // The listing is never walked; opening it tests the folder, so a missing one is reported as
    // such and not as its first unreadable table.
    std::filesystem::directory_iterator listing(folder, ec);
    if (ec) throw MasterDataError("the tables folder " + folder.string() + " cannot be read: " + ec.message());
    SO_WorldParameter world;
    world.parameter_IslandOpens = ReadTable<Parameter_IslandOpen>(folder, "Parameter_IslandOpen");
    world.parameter_balls = ReadTable<Parameter_Ball>(folder, "Parameter_Ball");
    world.parameter_stages = ReadTable<Parameter_Stage>(folder, "Parameter_Stage");
    world.parameter_gates = ReadTable<Parameter_Gate>(folder, "Parameter_Gate");
    world.parameter_GateCounts = ReadTable<Parameter_GateCount>(folder, "Parameter_GateCount");
    world.parameter_Spikes = ReadTable<Parameter_Spike>(folder, "Parameter_Spike");
    // Islands and generators share one id space: an Island row with index 3 gets icon 103, a row
    // of any other type with index 3 gets icon 3.
    for (Parameter_IslandOpen& row : world.parameter_IslandOpens)
        row.icon.id = BoundId(row.type == EnhanceMenuType::Island ? kIslandIconBase : kGeneratorIconBase, row.index,
                              "Parameter_IslandOpen");

    SO_BaseUpgrade baseUpgrade;
    baseUpgrade.baseUpgradeDatas = ReadTable<BaseUpgradeData>(folder, "BaseUpgrade");
    baseUpgrade.upgradeParams = ReadTable<UpgradeParam>(folder, "Parameter_BaseUpgrade");

    SO_DesignShopData designs;
    designs.ShopDatas_Ball = ReadTable<DesignShopData>(folder, "DesignShopData");
    for (DesignShopData& row : designs.ShopDatas_Ball) row.icon.id = BoundId(kDesignIconBase, row.Index, "DesignShopData");

    SO_SoundData sounds;
    sounds.SoundData_BGM = ReadTable<SO_SoundElement>(folder, "SoundData_BGM");
    sounds.SoundData_SE = ReadTable<SO_SoundElement>(folder, "SoundData_SE");
    for (SO_SoundElement& row : sounds.SoundData_BGM) row.clip.id = BoundId(kMusicClipBase, row.index, "SoundData_BGM");
    for (SO_SoundElement& row : sounds.SoundData_SE) row.clip.id = row.index;

    SO_MaterialData materials;
    const auto entries = ReadTable<MaterialEntry>(folder, "MaterialData");
    // Counts data rows from 0, without the header row. Special rows use up a number too, so moving
    // a row in the file changes material ids.
    for (std::size_t line = 0; line < entries.size(); ++line) {
        const MaterialEntry& e = entries[line];
        const MaterialRef material{static_cast<int>(line), {e.r, e.g, e.b, 1.0f}, {e.r2, e.g2, e.b2}, e.stripes, e.metal,
                                   e.glow};
        // A special row skips the design and generator checks below; if several rows are special,
        // the last one stays.
        if (e.isSpecial) {
            materials.SPballMaterial = material;
            continue;
        }
        auto* array = materials.Design(e.design);
        if (!array || e.generator < 1 || e.generator > SO_MaterialData::kSpecialPosition)
            throw MasterDataError("MaterialData.csv: no place for design " + std::to_string(e.design) +
                                  ", generator " + std::to_string(e.generator));
        // Generators count from 1, positions from 0. Rows may come in any order: generator 4
        // arriving at an array of one grows it to four, and the gap holds default materials until
        // their rows come. A repeated generator overwrites the earlier one.
        const auto position = static_cast<std::size_t>(e.generator - 1);
        if (array->size() <= position) array->resize(position + 1);
        (*array)[position] = material;
    }

    *mSO_WorldParameter = std::move(world);
    *mSO_BaseUpgrade = std::move(baseUpgrade);
    *mSO_DesignShopData = std::move(designs);
    *mSO_SoundData = std::move(sounds);
    *mSO_MaterialData = std::move(materials);
    *mSO_Texture = SO_Texture{};
    // Never set back to false: a later failed load leaves the earlier tables in place and still
    // usable.
    tablesLoaded_ = true;
}

// Addresses are built sheet by sheet, so a change during a reload applies from the next sheet
// requested.
void DataBase::SetSheetService(std::string serviceAddress, std::string sheetID) {
    serviceAddress_ = std::move(serviceAddress);
    SheetID = std::move(sheetID);
}

// Only the sheet name is percent-encoded; the other parts go in as they stand. A space in the name
// becomes "%20".
std::string DataBase::SheetAddress(std::string_view sheetName) const {
    return serviceAddress_ + "/spreadsheets/d/" + SheetID + "/gviz/tq?" + tqx + "&sheet=" + PercentEncode(sheetName);
}

// A plain function, not a coroutine, so the owner scope covers just the call that makes the
// routine's task and does not stay open across its waits.
engine::Task<> DataBase::LoadData() {
    engine::TaskScheduler::OwnerScope owner(Watch());
    return LoadDataRoutine();
}

engine::Task<> DataBase::LoadDataRoutine() {
    // The steps write to these copies, so an exception from any co_await below leaves the routine
    // before the live tables are touched.
    auto world = std::make_shared<SO_WorldParameter>(*mSO_WorldParameter);
    auto upgrades = std::make_shared<SO_BaseUpgrade>(*mSO_BaseUpgrade);
    // Each step's task is made before it is awaited (see LoadSheet).
    auto islandOpens = DataLoad_ParameterIslandOpenCost(world);
    co_await islandOpens;
    auto balls = DataLoad_ParameterBall(world);
    co_await balls;
    auto stages = DataLoad_ParameterStage(world);
    co_await stages;
    auto gates = DataLoad_ParameterGate(world);
    co_await gates;
    auto gateCounts = DataLoad_ParameterGateCount(world);
    co_await gateCounts;
    auto spikes = DataLoad_ParameterSpike(world);
    co_await spikes;
    auto baseUpgrades = DataLoad_BaseUpgradeData(upgrades);
    co_await baseUpgrades;
    // Every sheet was read: the arrays change together, between two lookups.
    SO_WorldParameter& w = *mSO_WorldParameter;
    // Arrays are moved one by one, so other members of the assets keep their present values. There
    // is no co_await from here to the end, which keeps the swap in one piece. References to rows
    // taken earlier must not be used afterwards.
    w.parameter_IslandOpens = std::move(world->parameter_IslandOpens);
    w.parameter_balls = std::move(world->parameter_balls);
    w.parameter_stages = std::move(world->parameter_stages);
    w.parameter_gates = std::move(world->parameter_gates);
    w.parameter_GateCounts = std::move(world->parameter_GateCounts);
    w.parameter_Spikes = std::move(world->parameter_Spikes);
    mSO_BaseUpgrade->baseUpgradeDatas = std::move(upgrades->baseUpgradeDatas);
    mSO_BaseUpgrade->upgradeParams = std::move(upgrades->upgradeParams);
}

// A step builds the whole new array before it replaces the old one of the copy in one assignment. Awaited tasks
// are made before their co_await: GCC 12 may destroy a temporary argument inside a co_await expression twice.
template <typename Table, typename Row>
engine::Task<> DataBase::LoadSheet(std::shared_ptr<Table> table, std::vector<Row> Table::*array,
                                   std::string sheetName) {
    auto textLoad = DataLoad(std::move(sheetName));
    const std::string text = co_await textLoad;
    (*table).*array = CSVSerializer::Deserialize<Row>(text);
}

// The member pointer alone selects the record type, as LoadSheet deduces Row from it. This and the
// similar steps just pass on LoadSheet's task.
engine::Task<> DataBase::DataLoad_ParameterIslandOpenCost(std::shared_ptr<SO_WorldParameter> into) {
    return LoadSheet(std::move(into), &SO_WorldParameter::parameter_IslandOpens, "Parameter_IslandOpen");
}

engine::Task<> DataBase::DataLoad_ParameterBall(std::shared_ptr<SO_WorldParameter> into) {
    return LoadSheet(std::move(into), &SO_WorldParameter::parameter_balls, "Parameter_Ball");
}

engine::Task<> DataBase::DataLoad_ParameterStage(std::shared_ptr<SO_WorldParameter> into) {
    return LoadSheet(std::move(into), &SO_WorldParameter::parameter_stages, "Parameter_Stage");
}

engine::Task<> DataBase::DataLoad_ParameterGate(std::shared_ptr<SO_WorldParameter> into) {
    return LoadSheet(std::move(into), &SO_WorldParameter::parameter_gates, "Parameter_Gate");
}

engine::Task<> DataBase::DataLoad_ParameterGateCount(std::shared_ptr<SO_WorldParameter> into) {
    return LoadSheet(std::move(into), &SO_WorldParameter::parameter_GateCounts, "Parameter_GateCount");
}

engine::Task<> DataBase::DataLoad_ParameterSpike(std::shared_ptr<SO_WorldParameter> into) {
    return LoadSheet(std::move(into), &SO_WorldParameter::parameter_Spikes, "Parameter_Spike");
}

engine::Task<> DataBase::DataLoad_BaseUpgradeData(std::shared_ptr<SO_BaseUpgrade> into) {
    // `into` is copied, not moved, because the second sheet needs it too.
    auto upgradesLoad = LoadSheet(into, &SO_BaseUpgrade::baseUpgradeDatas, "BaseUpgrade");
    co_await upgradesLoad;
    auto paramsLoad = LoadSheet(into, &SO_BaseUpgrade::upgradeParams, "Parameter_BaseUpgrade");
    co_await paramsLoad;
}

engine::Task<std::string> DataBase::DataLoad(std::string _sheetName) {
    const std::string address = SheetAddress(_sheetName);
    // Copied before the wait: SetSheetService may change SheetID while the request runs, and the
    // mask must match the id that went into this address.
    const std::string secret = SheetID;
    auto request = engine::HttpClient::GetAsync(address);
    engine::HttpResponse response = co_await request;
    if (!response.ok) {
        const std::string error = "Sheet " + _sheetName + " failed: " + Masked(response.error, secret);
        engine::Log::Error(error);
        throw MasterDataError(error);
    }
    engine::Log::Info(engine::EscapeControlCharacters(response.body));
    // Logging comes first because the move gives the body away. A member is not moved implicitly
    // by co_return, so without std::move the text would be copied.
    co_return std::move(response.body);
}
