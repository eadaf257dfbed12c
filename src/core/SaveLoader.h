#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/SaveData.h"
#include "engine/scene/Manager.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreWriter.h"
#include "engine/task/Task.h"

// Owns the live save record: loads it on the first frame (or creates and stores a new one), writes it
// whole, one write at a time, and lets ordinary coin income write at most once per auto-save interval.
// Lookups hand out the live entries; callers change them in place and then ask for a save.
// A store that cannot be read at start-up is never taken for a missing record: the initial load logs it
// and tries again (every kRetryFastMs for kRetryFastAttempts tries, then every kRetrySlowMs) and writes
// nothing meanwhile. A stored record that cannot be read whole (not JSON, or a member of the wrong kind) is
// kept under a side key before anything replaces it. What keeps the store from working is told to the player
// through SaveStatusHooks: while the start-up load retries, and while saves in play fail.
class SaveLoader : public engine::Manager<SaveLoader> {
public:
    enum class state { InitialLoad = 0, Idling = 1, Doing = 2 };

    // A stored record that cannot be read whole is kept under this key before anything replaces it; a later
    // one goes under the first free of kUnreadableKey + "_2", "_3", ...
    static constexpr const char* kUnreadableKey = "key_playerSaveData_unreadable";
    // Waits of unscaled time between tries of an initial load that could not read the store.
    static constexpr int kRetryFastMs = 250;
    static constexpr int kRetryFastAttempts = 8;
    static constexpr int kRetrySlowMs = 3000;

    // The live record; set on the first frame and replaced by the debug delete.
    std::shared_ptr<SaveData> saveData_loaded;
    // Auto-save gate interval in seconds of scaled time (set in the scene).
    float duration_autoSave = 5.0f;
    // The store the record lives in (set in the scene); the device store when left empty.
    std::shared_ptr<engine::KeyValueStore> store;

    state currentState() const { return currentState_; }
    // What keeps the start-up load from using the store while it retries; empty once it could.
    const engine::StoreProblem& loadProblem() const { return loadProblem_; }
    // What kept the last save from landing; empty once a save has landed.
    const engine::StoreProblem& saveProblem() const { return saveProblem_; }

    // Whether the record takes a change of `what` (the coin or gem balance): not before the start-up load
    // has a record, which it refuses with an info line.
    bool TakesChange(const char* what) const;

    // Each refuses the change (as TakesChange) while there is no record yet.
    engine::Task<> Save_ModCoin(std::int64_t _coinNow, bool _isForceSave);
    engine::Task<> Save_ModGem(std::int32_t _gemNow);
    engine::Task<> Save_ModCoinGem(std::int64_t _coinNow, std::int32_t _gemNow);
    std::int64_t Get_Coin() const;

    void Set_SaveDate(std::string _time);
    // lastSaveDate as local ticks; an empty one is first set to now (in memory). Throws DateStampError
    // (after an error line) when it is no valid stamp.
    std::int64_t Get_LastSaveDate();
    // The lastSaveDate that the initial load found (the new record's stamp when it created one), as the UTC
    // instant; an empty one counts as now. Later saves do not change it. Throws DateStampError (after an
    // error line) when it is no valid stamp.
    std::int64_t Get_LastSaveDate_AtLoad() const;

    engine::Task<std::reference_wrapper<IslandData>> Get_IslandData(std::int32_t _islandIndex);
    engine::Task<> Save_IslandData(const IslandData& _saveData);
    engine::Task<std::reference_wrapper<GeneratorData>> Get_GeneratorData(std::int32_t _index);
    engine::Task<> Save_GeneratorData(const GeneratorData& _saveData);
    engine::Task<std::reference_wrapper<S_BaseUpgrade>> Get_BaseUpgradeData(std::int32_t _index);
    // Sets the level of the upgrade's record and writes it; a record the lookup never created fails the
    // task with an error line (nothing is written).
    engine::Task<> Save_BaseUpgradeData(std::int32_t _index, std::int32_t _level);
    // The stored entry, or a detached empty one (not added) when there is none.
    MiniIslandRewardDate Get_MiniIslandGetDate(std::int32_t _miniIslandIndex) const;
    engine::Task<> Save_MiniIslandGetDate(std::int32_t _miniIslandIndex, std::string _setDate);
    std::int32_t Get_SelectedBallDesignIndex() const;
    engine::Task<> Save_BallDesignIndex(std::int32_t _selectIndex);
    bool Get_BallDesignIsAlreadyGet(std::int32_t _index, bool& _isDataAdd);
    // Marks the design's record and writes it; fails like Save_BaseUpgradeData when there is no record.
    engine::Task<> Save_BallDesignState(std::int32_t _index, bool _isPurchase);
    engine::Task<std::reference_wrapper<S_Setting>> Get_SettingData();
    // Stores the setting in the record and writes it; gives false when the store did not take the write.
    engine::Task<bool> Save_SettingData(const S_Setting& _saveData);
    // Deletes the stored record and stores a fresh one, trying again until it lands; gives true then. From its
    // start the loader takes no further change: nothing but the fresh record is written, and it is out of
    // reach until stored (the old scene plays on until the debug menu reloads it). Gives false at once, with an
    // info line, while the record is still loading or another delete runs. Fails, with the loader open again
    // on the old record, when the store cannot delete.
    engine::Task<bool> DEBUG_SaveDataDelete();
    // A debug delete has begun: the record takes no more changes until the scene is loaded again.
    bool closedForDelete() const { return closedForDelete_; }

    // The longest wait for the last save when the app quits or goes to the background.
    static constexpr std::chrono::milliseconds kLastSaveLimit{2000};
    // Writes the live record now and blocks until it has landed or `limit` has passed: for quitting and going
    // to the background, when no later frame may finish a save routine. Writes nothing before the initial
    // load has given a record, nor once a debug delete has begun. True once the write has landed; otherwise an
    // error line says whether it failed (and why) or did not land in time.
    bool SaveAndWait(std::chrono::milliseconds limit = kLastSaveLimit);

    void OnFirstFrame() override;
    void OnFrame() override;
    // Going to the background saves: the system may end a paused app without another frame.
    void OnAppPause(bool paused) override;

private:
    const std::string key_playerSaveData = "key_playerSaveData";

    enum class LoadResult { Loaded, NoRecord, Failed };

    engine::Task<> SaveData_InitialLoad();
    // Reads the stored record. NoRecord: there is none, or it was unreadable and is now kept aside; Failed
    // (logged): the store could not be read or the record could not be kept aside. A record with members of
    // the wrong kind is Loaded (those members at their defaults) once it is kept aside.
    engine::Task<LoadResult> Load();
    // Makes, stamps and stores a new record: in a debug delete, until the write lands.
    engine::Task<> StoreNewRecord();
    // Writes the stored text under a side key of its own and reads it back; true once it is there. `fault`
    // says what is wrong with it and `then` what follows, for the log line.
    engine::Task<bool> PreserveUnreadable(std::string text, std::string fault, std::string then);
    // Logs a failed try and waits before the next one (every kRetryFastMs at first, then every kRetrySlowMs).
    engine::Task<> WaitToRetry(int attempt, std::string what);
    // What the store says keeps it from working, or `otherwise` when it cannot say.
    engine::StoreProblem StoreProblemOr(const char* otherwise);
    void ShowLoadProblem(engine::StoreProblem problem);
    void ShowSaveProblem(engine::StoreProblem problem);
    // The save procedure, run as the loader's own routine so that it finishes even if the caller's
    // object goes away.
    // Gives whether the store took the write.
    engine::Task<bool> Save(std::shared_ptr<SaveData> data);
    engine::Task<bool> SaveRoutine(std::shared_ptr<SaveData> data);
    // Stamps the record with the time of this save and gives its text.
    static std::string StampedText(SaveData& data);
    engine::StoreWriter& Writer();

    state currentState_ = state::InitialLoad;
    bool autoSaveReady = false;
    float timer = 0.0f;
    std::string lastSaveDate_atLoad;
    std::unique_ptr<engine::StoreWriter> writer_;
    // Records replaced by the debug delete stay alive, so entries handed out before it stay valid.
    std::vector<std::shared_ptr<SaveData>> replaced_;
    bool closedForDelete_ = false;
    bool loading_ = false;   // an initial load runs (at start-up or in a delete)
    bool deleting_ = false;  // a debug delete runs
    std::shared_ptr<SaveData> freshRecord_;
    engine::StoreProblem loadProblem_;
    engine::StoreProblem saveProblem_;
};
