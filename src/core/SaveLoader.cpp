/*
 * Loads the save record into saveData_loaded, hands out values and entries from it, and writes the
 * whole record back as one text. The first frame starts the load, which repeats until a record is
 * loaded or a new one is made; the state is then Idling, which the wallet waits for. Changes go
 * into the live record first, and Save then waits its turn behind a save in the Doing state.
 * Pausing the app writes at once through SaveAndWait. A debug delete closes the old record to
 * further saves and, when it succeeds, ends with a fresh stored one.
 */
#include "core/SaveLoader.h"

#include <stdexcept>

#include "core/DateStamp.h"
#include "core/SaveDataJson.h"
#include "core/SaveStatusHooks.h"
#include "engine/clock/WallClock.h"
#include "engine/log/Log.h"
#include "engine/store/DeviceStore.h"
#include "engine/task/TaskScheduler.h"
#include "engine/time/Time.h"

#include <stdexcept>
#include <string>
#include <vector>

using engine::Task;

namespace {

// Island 1 starts open with its levels at 1; another index starts closed at 0, so index 3 gives
// {3, false, 0, 0, 0, 0}. The values are positional and follow the field order of IslandData.
IslandData InitialIsland(std::int32_t index) {
    const bool first = index == 1;
    const std::int32_t level = first ? 1 : 0;
    return IslandData{index, first, level, level, level, level};
}

GeneratorData InitialGenerator(std::int32_t index) {
    const bool first = index == 1;
    const std::int32_t level = first ? 1 : 0;
    return GeneratorData{index, first, level, level, level};
}


// Gives a pointer into the list, or null when nothing matches; with duplicate keys the earliest
// entry wins. The cast gives the null the same type as &e, which the deduced return type needs.
template <typename List, typename Pred>
auto* FindFirst(List& list, Pred pred) {
    for (auto& e : list)
        if (pred(e)) return &e;
    return static_cast<typename List::value_type*>(nullptr);
}

// A save of an entry that the lookups never created: an error for the routine that asked, not a quiet success.
[[noreturn]] void MissingRecord(const char* kind, std::int32_t index) {
    const std::string text = "save data: no " + std::string(kind) + " record " + std::to_string(index) + " to save";
    engine::Log::Error(text);
    throw std::runtime_error(text);
}

}  // namespace

// ---- hooks ----

void SaveLoader::OnFirstFrame() {
    currentState_ = state::InitialLoad;
    SaveData_InitialLoad();
}

// Once duration_autoSave has passed, the flag stays up and the timer rests until Save_ModCoin
// takes the flag. This spaces out the coin saves that are not forced.
void SaveLoader::OnFrame() {
    if (autoSaveReady) return;
    timer += engine::Time::deltaTime();
    if (timer >= duration_autoSave) {
        autoSaveReady = true;
        timer = 0.0f;
    }
}

engine::StoreWriter& SaveLoader::Writer() {
    if (!writer_) {
        if (!store) store = engine::DeviceStore::Get();
        writer_ = std::make_unique<engine::StoreWriter>(store);
    }
    return *writer_;
}

// ---- load and save ----

Task<> SaveLoader::SaveData_InitialLoad() {
    loading_ = true;
    // There is no last attempt: a store that cannot be read must not be taken for an empty one, or
    // a new record would replace the old save.
    for (int attempt = 1;; ++attempt) {
        auto load = Load();
        const LoadResult result = co_await load;
        if (result != LoadResult::Failed) {
            ShowLoadProblem({});
            if (result == LoadResult::NoRecord) {
                auto create = StoreNewRecord();
                co_await create;
            }
            break;
        }
        ShowLoadProblem(StoreProblemOr("the save cannot be read"));
        auto wait = WaitToRetry(attempt, "initial load failed");
        co_await wait;
    }
    loading_ = false;
    currentState_ = state::Idling;
}

Task<> SaveLoader::StoreNewRecord() {
    auto fresh = std::make_shared<SaveData>();
    fresh->lastSaveDate = DateStamp::Now();
    lastSaveDate_atLoad = fresh->lastSaveDate;
    if (!closedForDelete_) {
        saveData_loaded = fresh;
        // The result is not tested: if this write fails, the record stays live in memory and a
        // later save writes it.
        co_await Save(fresh);
        co_return;
    }
    // The debug delete: the old scene plays on until the reload, so the fresh record stays out of its reach
    // until it is stored, and it is the only record still written. The old one is gone: it is written until
    // it lands.
    freshRecord_ = fresh;
    for (int attempt = 1;; ++attempt) {
        auto save = Save(fresh);
        if (co_await save) break;
        auto wait = WaitToRetry(attempt, "the fresh record was not stored");
        co_await wait;
    }
    freshRecord_.reset();
    saveData_loaded = fresh;
}

Task<> SaveLoader::WaitToRetry(int attempt, std::string what) {
    const int waitMs = attempt < kRetryFastAttempts ? kRetryFastMs : kRetrySlowMs;
    engine::Log::Error("save data: " + what + " (try " + std::to_string(attempt) + "); trying again in " +
                       std::to_string(waitMs) + " ms");
    // Unscaled time keeps the retries going while the game's time scale is 0.
    co_await engine::Delay(waitMs, engine::TimeKind::Unscaled);
}

engine::StoreProblem SaveLoader::StoreProblemOr(const char* otherwise) {
    engine::StoreProblem problem = Writer().store().Problem();
    return problem.empty() ? engine::StoreProblem{otherwise, ""} : problem;
}

void SaveLoader::ShowLoadProblem(engine::StoreProblem problem) {
    // The retry loop reports on each attempt; comparing first means the hook hears of a problem
    // once, then again when it changes or an empty one clears it.
    if (problem == loadProblem_) return;
    loadProblem_ = std::move(problem);
    if (SaveStatusHooks::LoadProblem) SaveStatusHooks::LoadProblem(loadProblem_);
}

void SaveLoader::ShowSaveProblem(engine::StoreProblem problem) {
    if (problem == saveProblem_) return;
    saveProblem_ = std::move(problem);
    if (SaveStatusHooks::SaveProblem) SaveStatusHooks::SaveProblem(saveProblem_);
}

// NoRecord lets the caller write a new record over the key, so it is returned just when nothing is
// stored or the unreadable text has been kept under another key. Failed makes the caller try again
// and leaves the stored text in place.
Task<SaveLoader::LoadResult> SaveLoader::Load() {
    const engine::StoreRead read = Writer().store().Read(key_playerSaveData);
    if (read.status == engine::StoreRead::Status::Missing) co_return LoadResult::NoRecord;
    if (read.failed()) {
        engine::Log::Error("save data: the stored record could not be read (" + read.error + ")");
        co_return LoadResult::Failed;
    }
    std::string why;
    std::vector<std::string> wrongKind;
    std::optional<SaveData> data = SaveDataJson::FromText(read.value, &why, &wrongKind);
    if (!data) {
        auto keep = PreserveUnreadable(read.value, "cannot be read (" + why + ")", "a new record replaces it");
        const bool kept = co_await keep;
        co_return kept ? LoadResult::NoRecord : LoadResult::Failed;
    }
    // The next save would write defaults over the members that did not read, so the original text
    // is put aside before the rest is loaded. If it cannot be kept, the load counts as failed.
    if (!wrongKind.empty()) {
        std::string names;
        for (const std::string& name : wrongKind) names += (names.empty() ? "" : ", ") + name;
        auto keep = PreserveUnreadable(read.value, "has members of the wrong kind (" + names + ")",
                                       "the members that read are loaded");
        if (!co_await keep) co_return LoadResult::Failed;
    }
    // Copied before the next line moves data away. Later saves restamp the record's own date but
    // leave this one alone.
    lastSaveDate_atLoad = data->lastSaveDate;
    saveData_loaded = std::make_shared<SaveData>(std::move(*data));
    co_await engine::Delay(10, engine::TimeKind::Unscaled);
    co_return LoadResult::Loaded;
}

// Copies the text to a side key and gives true just when the copy is confirmed. The strings are
// taken by value because the routine still needs them after its wait.
Task<bool> SaveLoader::PreserveUnreadable(std::string text, std::string fault, std::string then) {
    engine::KeyValueStore& kv = Writer().store();
    const std::string record = "save data: the stored record " + fault;
    // The first side key that is free; one that already holds this very text (a start that kept it and
    // stopped before anything replaced it) is kept as it is.
    std::string key;
    for (int n = 1;; ++n) {
        key = n == 1 ? std::string(kUnreadableKey) : std::string(kUnreadableKey) + "_" + std::to_string(n);
        const engine::StoreRead side = kv.Read(key);
        if (side.failed()) {
            engine::Log::Error(record + " and " + key + " could not be read (" + side.error +
                               "); the record stays in place");
            co_return false;
        }
        if (!side.found()) break;
        if (side.value == text) {
            engine::Log::Error(record + "; it is already kept under " + key + " and " + then);
            co_return true;
        }
    }
    auto write = Writer().Write(key, text);
    const bool written = co_await write;
    // Reading back and comparing catches a write that was reported as done but whose text differs.
    // A failed write is turned into a failed read, so one test covers both.
    const engine::StoreRead back = written ? kv.Read(key) : engine::StoreRead::Failed("not written");
    if (!back.found() || back.value != text) {
        engine::Log::Error(record + " and could not be kept under " + key + " (" +
                           (back.failed() ? back.error : std::string("read back differs")) +
                           "); the record stays in place");
        co_return false;
    }
    engine::Log::Error(record + "; it is kept under " + key + " and " + then);
    co_return true;
}

// Returns the task without awaiting it, so the owner scope covers just the call that starts the
// routine, not the waits inside it.
Task<bool> SaveLoader::Save(std::shared_ptr<SaveData> data) {
    engine::TaskScheduler::OwnerScope owner(Watch());
    return SaveRoutine(std::move(data));
}

Task<bool> SaveLoader::SaveRoutine(std::shared_ptr<SaveData> data) {
    // Saves take turns: nothing waits between this check and the setting of Doing, so two saves do
    // not overlap. The delete flag is tested after the wait because it may have been set
    // meanwhile.
    co_await engine::WaitUntil([this] { return currentState_ != state::Doing; });
    if (closedForDelete_ && data != freshRecord_) co_return false;  // not written: a debug delete has begun
    currentState_ = state::Doing;
    // The text is made at this save's turn, not when Save was called, so it includes changes made
    // while it waited.
    const bool ok = co_await Writer().Write(key_playerSaveData, StampedText(*data));
    if (ok) {
        ShowSaveProblem({});
    } else {
        const engine::StoreProblem problem = StoreProblemOr("the save cannot be written");
        engine::Log::Error("save data: the record was not written (" + problem.Text() +
                           "); the live record stays in memory");
        ShowSaveProblem(problem);
    }
    co_await engine::Delay(10, engine::TimeKind::Unscaled);
    currentState_ = state::Idling;
    co_return ok;
}

std::string SaveLoader::StampedText(SaveData& data) {
    data.lastSaveDate = DateStamp::Now();
    return SaveDataJson::ToText(data);
}

// ---- the last save ----

void SaveLoader::OnAppPause(bool paused) {
    if (paused) SaveAndWait();
}

bool SaveLoader::SaveAndWait(std::chrono::milliseconds limit) {
    // Nothing is written during the first load, when the record may not be complete, or once a
    // delete has begun, when the old record must not come back.
    if (!saveData_loaded || currentState_ == state::InitialLoad || closedForDelete_) return false;
    // Queued behind any write under way, so it lands last: the live record holds every change made so far.
    switch (Writer().WriteAndWait(key_playerSaveData, StampedText(*saveData_loaded), limit)) {
        case engine::StoreWriter::Wait::Landed:
            return true;
        case engine::StoreWriter::Wait::Failed:
            engine::Log::Error("save data: the last save failed: " +
                               StoreProblemOr("the store did not take the write").Text() +
                               "; the progress since the save before it is lost");
            return false;
        case engine::StoreWriter::Wait::Unfinished:
            break;
    }
    engine::Log::Error("save data: the last save did not land within " + std::to_string(limit.count()) +
                       " ms; the progress since the save before it may be lost");
    return false;
}

// ---- coin, gem, dates ----

bool SaveLoader::TakesChange(const char* what) const {
    if (saveData_loaded) return true;
    engine::Log::Info(std::string("save data: the ") + what + " change is refused: the record is not loaded yet");
    return false;
}

Task<> SaveLoader::Save_ModCoin(std::int64_t _coinNow, bool _isForceSave) {
    if (!TakesChange("coin")) co_return;
    // The balance reaches the live record even when no write follows. An unforced change made
    // while autoSaveReady is false is stored by the next save of whatever kind, since a save
    // writes the whole record.
    saveData_loaded->coin = _coinNow;
    if (_isForceSave) {
        co_await Save(saveData_loaded);
    } else if (autoSaveReady) {
        // Cleared before the wait, so a second unforced coin change during this save does not
        // start another. OnFrame then counts from 0 again.
        autoSaveReady = false;
        co_await Save(saveData_loaded);
    }
}

Task<> SaveLoader::Save_ModGem(std::int32_t _gemNow) {
    if (!TakesChange("gem")) co_return;
    saveData_loaded->gem = _gemNow;
    co_await Save(saveData_loaded);
}

Task<> SaveLoader::Save_ModCoinGem(std::int64_t _coinNow, std::int32_t _gemNow) {
    if (!TakesChange("coin and gem")) co_return;
    // Both balances change before the one save, so a stored text cannot hold one half of an
    // exchange without the other.
    saveData_loaded->coin = _coinNow;
    saveData_loaded->gem = _gemNow;
    co_await Save(saveData_loaded);
}

std::int64_t SaveLoader::Get_Coin() const { return saveData_loaded->coin; }

void SaveLoader::Set_SaveDate(std::string _time) { saveData_loaded->lastSaveDate = std::move(_time); }

std::int64_t SaveLoader::Get_LastSaveDate() {
    // Filling in an empty date keeps ReadLocal from giving nullopt, which the next line
    // dereferences. The result is in local ticks; a text that is no stamp throws DateStampError.
    if (saveData_loaded->lastSaveDate.empty()) saveData_loaded->lastSaveDate = DateStamp::Now();
    return *DateStamp::ReadLocal(saveData_loaded->lastSaveDate);
}

std::int64_t SaveLoader::Get_LastSaveDate_AtLoad() const {
    // These are UTC ticks, unlike the local ticks of Get_LastSaveDate: at an offset of +9 hours
    // the two scales differ by 324000000000, so values from them must not be mixed. Without a date
    // the present moment stands in.
    if (const auto utc = DateStamp::ReadUtc(lastSaveDate_atLoad)) return *utc;
    return engine::WallClock::Current().UtcNowTicks();
}

// ---- entries ----

Task<std::reference_wrapper<IslandData>> SaveLoader::Get_IslandData(std::int32_t _islandIndex) {
    auto& list = saveData_loaded->levelData_island;
    if (auto* e = FindFirst(list, [&](const IslandData& d) { return d.islandIndex == _islandIndex; }))
        co_return std::ref(*e);
    list.push_back(InitialIsland(_islandIndex));
    co_return std::ref(list.back());
}

// Just the index of the argument is used, to check that the entry exists; changes must be made
// through the reference from Get_IslandData. An index without an entry ends quietly with no save.
Task<> SaveLoader::Save_IslandData(const IslandData& _saveData) {
    const std::int32_t index = _saveData.islandIndex;
    auto data = saveData_loaded;
    if (FindFirst(data->levelData_island, [&](const IslandData& d) { return d.islandIndex == index; }))
        co_await Save(data);
}

Task<std::reference_wrapper<GeneratorData>> SaveLoader::Get_GeneratorData(std::int32_t _index) {
    auto& list = saveData_loaded->levelData_generator;
    if (auto* e = FindFirst(list, [&](const GeneratorData& d) { return d.index == _index; })) co_return std::ref(*e);
    list.push_back(InitialGenerator(_index));
    co_return std::ref(list.back());
}

Task<> SaveLoader::Save_GeneratorData(const GeneratorData& _saveData) {
    const std::int32_t index = _saveData.index;
    auto data = saveData_loaded;
    if (FindFirst(data->levelData_generator, [&](const GeneratorData& d) { return d.index == index; }))
        co_await Save(data);
}

Task<std::reference_wrapper<S_BaseUpgrade>> SaveLoader::Get_BaseUpgradeData(std::int32_t _index) {
    auto data = saveData_loaded;
    auto& list = data->levelData_baseUpgrade;
    if (auto* e = FindFirst(list, [&](const S_BaseUpgrade& d) { return d.index == _index; })) co_return std::ref(*e);
    list.push_back(S_BaseUpgrade{_index, 0});
    // The reference is taken before the save. Entries that other callers append during the wait do
    // not move it, and `data` keeps the record alive.
    S_BaseUpgrade& created = list.back();
    co_await Save(data);
    co_return std::ref(created);
}

Task<> SaveLoader::Save_BaseUpgradeData(std::int32_t _index, std::int32_t _level) {
    auto data = saveData_loaded;
    auto* e = FindFirst(data->levelData_baseUpgrade, [&](const S_BaseUpgrade& d) { return d.index == _index; });
    // Get_BaseUpgradeData must have created the entry, or a stored text must have held it;
    // otherwise the caller gets an exception and nothing changes.
    if (!e) MissingRecord("base upgrade", _index);
    e->level = _level;
    co_await Save(data);
}

MiniIslandRewardDate SaveLoader::Get_MiniIslandGetDate(std::int32_t _miniIslandIndex) const {
    for (const auto& e : saveData_loaded->miniIslandData_rewardDate)
        if (e.miniIslandIndex == _miniIslandIndex) return e;
    // An island without an entry gets an empty date, and the list stays as it is;
    // Save_MiniIslandGetDate is what adds the entry.
    return MiniIslandRewardDate{_miniIslandIndex, ""};
}

Task<> SaveLoader::Save_MiniIslandGetDate(std::int32_t _miniIslandIndex, std::string _setDate) {
    auto data = saveData_loaded;
    auto& list = data->miniIslandData_rewardDate;
    if (auto* e = FindFirst(list, [&](const MiniIslandRewardDate& d) { return d.miniIslandIndex == _miniIslandIndex; }))
        e->rewardGetDate = std::move(_setDate);
    else
        list.push_back(MiniIslandRewardDate{_miniIslandIndex, std::move(_setDate)});
    co_await Save(data);
}

std::int32_t SaveLoader::Get_SelectedBallDesignIndex() const { return saveData_loaded->ballDesignIndex; }

Task<> SaveLoader::Save_BallDesignIndex(std::int32_t _selectIndex) {
    saveData_loaded->ballDesignIndex = _selectIndex;
    co_await Save(saveData_loaded);
}

bool SaveLoader::Get_BallDesignIsAlreadyGet(std::int32_t _index, bool& _isDataAdd) {
    auto& list = saveData_loaded->itemData_ball;
    if (auto* e = FindFirst(list, [&](const S_BallDesign& d) { return d.index == _index; })) {
        _isDataAdd = false;
        return e->isGet;
    }
    // Design 0 is owned from the start, the others are not. _isDataAdd tells the caller that the
    // entry is new and so far just in memory.
    list.push_back(S_BallDesign{_index, _index == 0});
    _isDataAdd = true;
    return list.back().isGet;
}

Task<> SaveLoader::Save_BallDesignState(std::int32_t _index, bool _isPurchase) {
    auto data = saveData_loaded;
    auto* e = FindFirst(data->itemData_ball, [&](const S_BallDesign& d) { return d.index == _index; });
    if (!e) MissingRecord("ball design", _index);
    e->isGet = _isPurchase;
    co_await Save(data);
}

Task<std::reference_wrapper<S_Setting>> SaveLoader::Get_SettingData() {
    auto data = saveData_loaded;
    if (data->setting) co_return std::ref(*data->setting);
    data->setting = S_Setting{};
    co_await Save(data);
    co_return std::ref(*data->setting);
}

Task<bool> SaveLoader::Save_SettingData(const S_Setting& _saveData) {
    auto data = saveData_loaded;
    // The new settings stand in memory even when the result is false; the result tells whether
    // they were written.
    data->setting = _saveData;
    co_return co_await Save(data);
}

// ---- debug ----

Task<bool> SaveLoader::DEBUG_SaveDataDelete() {
    if (!saveData_loaded || loading_ || deleting_) {
        engine::Log::Info("save data: the delete is refused: the record is still being loaded or deleted");
        co_return false;
    }
    // Writes asked for before this land first (the writer keeps their order); none asked for later does.
    deleting_ = true;
    // Set before the removal is queued, so saves still waiting in SaveRoutine are turned away when
    // their turn comes.
    closedForDelete_ = true;
    currentState_ = state::InitialLoad;
    auto removal = Writer().Delete(key_playerSaveData);
    const bool deleted = co_await removal;
    if (!deleted) {
        // The old record stays in force, and so does the game on it.
        deleting_ = false;
        closedForDelete_ = false;
        currentState_ = state::Idling;
        engine::Log::Error("save data: the stored record could not be deleted");
        throw std::runtime_error("save data: the stored record could not be deleted");
    }
    // References handed out earlier, such as those from Get_IslandData, point into the old record;
    // holding it here keeps them valid after saveData_loaded changes.
    if (saveData_loaded) replaced_.push_back(saveData_loaded);
    // With the key gone, the load finds no record, and StoreNewRecord repeats until the fresh one
    // is stored. closedForDelete_ stays set afterwards, so the old scene saves nothing more.
    co_await SaveData_InitialLoad();
    deleting_ = false;
    currentState_ = state::Idling;
    co_return true;
}
