/*
 * Runs the reload of the master data tables against a local sheet server and checks what it
 * requests, stores, logs and refuses. The fixture puts one marker row into each of the eight
 * tables, serves the shipped sheets and points a DataBase at the server. A test then changes
 * replies or the address, starts LoadData, steps frames until the task completes and reads success
 * or failure from Result. Kept tells afterwards which tables still hold their marker. The central
 * rule is all or nothing: the tables change together once the last sheet has been read, or not at
 * all.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/log/EscapeControlCharacters.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "masterdata/CsvError.h"
#include "masterdata/DataBase.h"
#include "masterdata/MasterDataError.h"

#include "SheetServer.h"

using engine::LogCapture;
using engine::LogLevel;
using sheettest::ClosedPort;
using sheettest::kSheets;
using sheettest::Reply;
using sheettest::SheetServer;
using sheettest::Shipped;

namespace {

// Long and unlike any other text here, so a search for it in the log matches only if the
// identifier was really written.
constexpr const char* kSheetID = "Test_Sheet_0123456789abcdefghijABCDEFGHIJ_xy";  // 44 characters

class SheetReload : public testing::Test {
protected:
    void SetUp() override {
        rt_.LoadScene([&](engine::Scene& s) { db_ = &s.CreateObject("master").AddComponent<DataBase>(); });
        // Old tables with one marker row each.
        SO_WorldParameter& w = *db_->mSO_WorldParameter;
        // A single row with index 99 marks a table as not yet replaced. A sheet that delivered
        // exactly one such row would be mistaken for the old table, so test data must avoid it.
        w.parameter_IslandOpens.resize(1);
        w.parameter_IslandOpens[0].index = 99;
        w.parameter_balls = {Parameter_Ball{.index = 99}};
        w.parameter_stages = {Parameter_Stage{.index = 99}};
        w.parameter_gates = {Parameter_Gate{.index = 99}};
        w.parameter_GateCounts = {Parameter_GateCount{.index = 99}};
        w.parameter_Spikes = {Parameter_Spike{.index = 99}};
        db_->mSO_BaseUpgrade->baseUpgradeDatas.resize(1);
        db_->mSO_BaseUpgrade->baseUpgradeDatas[0].index = 99;
        db_->mSO_BaseUpgrade->upgradeParams = {UpgradeParam{.index = 99}};
        // By default every sheet succeeds with its shipped content; a test overrides only the
        // replies it is about.
        for (const char* sheet : kSheets) server_.Set(sheet, {200, Shipped(sheet)});
        // Without this call the reload would use the default service address instead of the local
        // server.
        db_->SetSheetService(server_.Address(), kSheetID);
    }

    // Steps frames until the reload has finished (the requests take real milliseconds).
    bool Run(engine::Task<>& task) {
        // The limit turns a reload that never ends into a false result. Tests assert on that
        // before they call Result, which needs a completed task to give a meaningful answer.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
            rt_.Step(1.0f / 45.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return task.IsCompleted();
    }

    // Which tables still hold their marker row, in sheet order.
    std::vector<bool> Kept() const {
        const SO_WorldParameter& w = *db_->mSO_WorldParameter;
        const SO_BaseUpgrade& b = *db_->mSO_BaseUpgrade;
        // An emptied table counts as replaced too, since the size must be exactly one.
        auto marked = [](const auto& rows) { return rows.size() == 1 && rows[0].index == 99; };
        return {marked(w.parameter_IslandOpens), marked(w.parameter_balls),      marked(w.parameter_stages),
                marked(w.parameter_gates),       marked(w.parameter_GateCounts), marked(w.parameter_Spikes),
                marked(b.baseUpgradeDatas),      marked(b.upgradeParams)};
    }

    // Members are destroyed in reverse order, so the runtime, with the DataBase and any reload in
    // it, goes before the server it talks to. Keep server_ declared ahead of rt_.
    SheetServer server_;
    engine::Runtime rt_;
    DataBase* db_ = nullptr;
};

}  // namespace

TEST(SheetAddress, IsJoinedFromTheSettingsWithTheSheetNameEncoded) {
    engine::Runtime rt;
    DataBase* db = nullptr;
    rt.LoadScene([&](engine::Scene& s) { db = &s.CreateObject("master").AddComponent<DataBase>(); });
    EXPECT_EQ(db->SheetAddress("Parameter_Gate"),
              std::string(DataBase::kDefaultServiceAddress) + "/spreadsheets/d/" +
                  std::string(DataBase::kDefaultSheetID) + "/gviz/tq?tqx=out:csv&sheet=Parameter_Gate");
    db->SetSheetService("https://sheets.test", "ID");
    // Unencoded, the & would end the sheet name and start another query parameter. The space
    // becomes %20, & becomes %26 and = becomes %3D.
    EXPECT_EQ(db->SheetAddress("a b&c=d"), "https://sheets.test/spreadsheets/d/ID/gviz/tq?tqx=out:csv&sheet=a%20b%26c%3Dd");
}

TEST(HttpClient, AcceptsHttpsAndPlainHttpOnlyToLoopback) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://sheets.test/x", true},        {"http://127.0.0.1:8080/x", true},
        {"http://127.9.0.1/x", true},           {"http://localhost/x", true},
        {"http://[::1]:99/x", true},            {"http://10.0.0.1/x", false},
        {"http://127.0.0.1.evil.test/x", false}, {"http://sheets.test/x", false},
        {"ftp://127.0.0.1/x", false},           {"file:///etc/passwd", false},
        {"not an address", false},              {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::HttpClient::IsAllowed(c.url), c.allowed) << c.url;

    // A refused address comes back as a response with ok false and an error text, not as an
    // exception.
    const engine::HttpResponse refused = engine::HttpClient::Get("http://sheets.test/x");
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(refused.error.empty());
}

TEST_F(SheetReload, ReplacesEveryTableFromItsSheetInOrder) {
    LogCapture logs;
    auto task = db_->LoadData();
    ASSERT_TRUE(Run(task));
    // Result throws whatever made the reload fail, so a quiet return means that all the sheets
    // were fetched and read.
    EXPECT_NO_THROW(task.Result());

    // The full list is compared, so a sheet asked for twice, left out or out of order fails.
    ASSERT_EQ(server_.SheetsAsked(), std::vector<std::string>(std::begin(kSheets), std::end(kSheets)));
    EXPECT_EQ(server_.Targets().at(3),
              std::string("/spreadsheets/d/") + kSheetID + "/gviz/tq?tqx=out:csv&sheet=Parameter_Gate");
    EXPECT_EQ(Kept(), std::vector<bool>(8, false));

    // The reloaded tables equal the shipped ones, except that no row has an icon.
    DataBase shipped;
    // This second DataBase stands outside the scene and is filled from the folder, as a reference
    // for the one filled over HTTP.
    shipped.LoadFolder(DataBase::ShippedFolder());
    const SO_WorldParameter& w = *db_->mSO_WorldParameter;
    ASSERT_EQ(w.parameter_IslandOpens.size(), shipped.mSO_WorldParameter->parameter_IslandOpens.size());
    for (const Parameter_IslandOpen& row : w.parameter_IslandOpens) EXPECT_TRUE(row.icon.Empty());
    // One calculated pair depends on several columns of its row, so comparing pairs checks the
    // parsed numbers without naming each field.
    EXPECT_EQ(w.Get_ParameterGate_Calc(3, 7), shipped.mSO_WorldParameter->Get_ParameterGate_Calc(3, 7));
    EXPECT_EQ(w.Get_ParameterBall_CalcValue(2, 12), shipped.mSO_WorldParameter->Get_ParameterBall_CalcValue(2, 12));
    EXPECT_EQ(db_->mSO_BaseUpgrade->upgradeParams.size(), shipped.mSO_BaseUpgrade->upgradeParams.size());

    // Each body is one info line; the document identifier is never written.
    int bodies = 0;
    for (const auto& line : logs.Lines()) {
        EXPECT_EQ(line.text.find(kSheetID), std::string::npos);
        EXPECT_EQ(line.text.find_first_of("\r\n"), std::string::npos) << line.text;
        // The comparison yields 0 or 1, so bodies counts the lines that equal this one sheet.
        // Escaping its line breaks is what keeps a sheet of many rows on one log line.
        bodies += line.level == LogLevel::Info && line.text == engine::EscapeControlCharacters(Shipped("Parameter_Spike"));
    }
    EXPECT_EQ(bodies, 1);
}

TEST_F(SheetReload, NetworkDownFailsTheFirstRequestAndChangesNothing) {
    // A port with no listener makes the connection itself fail, so no HTTP status is involved.
    const int closedPort = ClosedPort();
    db_->SetSheetService("http://127.0.0.1:" + std::to_string(closedPort), kSheetID);
    LogCapture logs;
    auto task = db_->LoadData();
    ASSERT_TRUE(Run(task));
    EXPECT_THROW(task.Result(), MasterDataError);
    EXPECT_EQ(Kept(), std::vector<bool>(8, true));
    // A single error line shows that the reload gave up at the first sheet and did not go on to
    // fail on the other seven.
    ASSERT_EQ(logs.Count(LogLevel::Error), 1);
    for (const auto& line : logs.Lines()) EXPECT_EQ(line.text.find(kSheetID), std::string::npos);
}

TEST_F(SheetReload, ErrorTextIsLoggedWithTheIdentifierMasked) {
    // An identifier that the connection error happens to quote (the host).
    db_->SetSheetService("http://127.0.0.1:1", "127.0.0.1");
    LogCapture logs;
    auto task = db_->LoadData();
    ASSERT_TRUE(Run(task));
    // The message itself is under test, so the exception is caught by hand and not with
    // EXPECT_THROW.
    try {
        task.Result();
        FAIL() << "the reload should fail";
    } catch (const MasterDataError& e) {
        // Both halves are needed: the identifier must be gone, and the *** must stand in its
        // place, which proves the text did quote it before masking.
        EXPECT_EQ(std::string(e.what()).find("127.0.0.1"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("***"), std::string::npos) << e.what();
    }
    for (const auto& line : logs.Lines()) EXPECT_EQ(line.text.find("127.0.0.1"), std::string::npos) << line.text;
}

// A reload that fails part-way leaves every table as it was: play never sees old and new tables mixed.
TEST_F(SheetReload, AFailurePartWayStopsTheReloadAtItsStepAndKeepsEveryOldTable) {
    struct Case {
        const char* what;
        const char* sheet;
        Reply reply;
        bool csvError;  // else a failed request
    };
    // The error status at step 7 comes with a well-formed CSV body, so the status must decide
    // before the body is looked at. The empty sheet is a success by status and fails only when it
    // is parsed, hence the other exception type. In that case five sheets have already been read,
    // and their tables must still be the old ones.
    const Case cases[] = {
        {"an empty sheet at step 6", "Parameter_Spike", {200, ""}, true},
        {"an error status at the second sheet of step 7", "Parameter_BaseUpgrade", {500, "index,level\n1,0\n"}, false},
        {"an error status at step 2", "Parameter_Ball", {503, "busy"}, false},
    };
    for (const Case& c : cases) {
        // The server keeps its replies between cases, so the sheet spoiled by the previous case is
        // restored first.
        for (const char* sheet : kSheets) server_.Set(sheet, {200, Shipped(sheet)});
        server_.Set(c.sheet, c.reply);
        // The server's list of requests grows over all cases, so the check below compares with the
        // count before this reload.
        const std::size_t asked = server_.Targets().size();
        auto task = db_->LoadData();
        ASSERT_TRUE(Run(task)) << c.what;
        if (c.csvError)
            EXPECT_THROW(task.Result(), CsvError) << c.what;
        else
            EXPECT_THROW(task.Result(), MasterDataError) << c.what;
        EXPECT_EQ(Kept(), std::vector<bool>(8, true)) << c.what;
        // The spoiled sheet is the last one asked for: the reload stops there and requests nothing
        // further.
        EXPECT_EQ(server_.SheetsAsked().back(), c.sheet) << c.what;
        EXPECT_GT(server_.Targets().size(), asked) << c.what;
    }
}

// Only a success carries a sheet: a redirect (never followed), a not-modified or an error reply fails the
// reload with its status, whatever body it brought, and every old table stays.
TEST_F(SheetReload, AReplyOutsideTheSuccessRangeFailsTheReloadWithItsStatus) {
    // Taken for the sheet, this body would empty the table.
    const std::string headerOnly = "index,time_base,value_base\r\n";
    for (const int status : {301, 302, 303, 304, 307, 308, 404, 500}) {
        // This is the first sheet the reload asks for, so no earlier body can add an info line to
        // the count below.
        server_.Set("Parameter_IslandOpen", {status, headerOnly});
        LogCapture logs;
        auto task = db_->LoadData();
        ASSERT_TRUE(Run(task)) << status;
        try {
            task.Result();
            ADD_FAILURE() << "a reply with status " << status << " reloaded the tables";
        } catch (const MasterDataError& e) {
            EXPECT_NE(std::string(e.what()).find("HTTP status " + std::to_string(status)), std::string::npos) << e.what();
        }
        EXPECT_EQ(Kept(), std::vector<bool>(8, true)) << status;
        EXPECT_EQ(server_.SheetsAsked().back(), "Parameter_IslandOpen") << status;
        EXPECT_EQ(logs.Count(LogLevel::Info), 0) << status;  // no body was taken
    }
    // Any 2xx status is a success.
    for (const char* sheet : kSheets) server_.Set(sheet, {203, Shipped(sheet)});
    // The same DataBase has failed eight times by now; the success shows that a failed reload does
    // not block a later one.
    auto task = db_->LoadData();
    ASSERT_TRUE(Run(task));
    EXPECT_NO_THROW(task.Result());
    EXPECT_EQ(Kept(), std::vector<bool>(8, false));
}

TEST_F(SheetReload, LookupsDuringTheReloadSeeTheOldTablesUntilEverySheetIsRead) {
    auto task = db_->LoadData();
    int framesWithAMix = 0, framesOld = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // This loop repeats Run by hand, because the tables have to be looked at after each frame.
    while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
        rt_.Step(1.0f / 45.0f);
        const std::vector<bool> kept = Kept();
        // The step that completes the task also replaces the tables, so its state is the new one
        // and must not be counted as a mix.
        if (task.IsCompleted()) break;
        // Any state other than all eight markers counts as a mix while the task is still running.
        if (kept == std::vector<bool>(8, true))
            ++framesOld;
        else
            ++framesWithAMix;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_NO_THROW(task.Result());
    // Without at least one observed frame, the zero count of mixed frames would prove nothing.
    EXPECT_GT(framesOld, 0);
    EXPECT_EQ(framesWithAMix, 0);
    EXPECT_EQ(Kept(), std::vector<bool>(8, false));
}

TEST_F(SheetReload, AHeaderOnlySheetEmptiesItsTable) {
    // A header without rows is a valid sheet with no data, unlike an empty body, which is a
    // CsvError. The reload succeeds and later lookups find nothing.
    server_.Set("Parameter_Ball", {200, "index,time_base,value_base\r\n"});
    auto task = db_->LoadData();
    ASSERT_TRUE(Run(task));
    EXPECT_NO_THROW(task.Result());
    EXPECT_TRUE(db_->mSO_WorldParameter->parameter_balls.empty());
    LogCapture logs;
    EXPECT_THROW(db_->mSO_WorldParameter->Get_ParameterBall_CalcTime(1, 1), MasterDataError);
    EXPECT_TRUE(logs.Contains("ParameterBall is none.. / index1"));
}

TEST_F(SheetReload, AnHtmlPageReplacesTablesWithBlankRows) {
    // A sign-in page instead of CSV: its "header" names no field, so its lines become rows at initial values.
    const std::string page =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>Sign in</title></head>\n"
        "<body><p>Please sign in, then try again.</p></body>\n</html>\n";
    for (const char* sheet : kSheets) server_.Set(sheet, {200, page});
    auto task = db_->LoadData();
    ASSERT_TRUE(Run(task));
    EXPECT_NO_THROW(task.Result());
    const SO_WorldParameter& w = *db_->mSO_WorldParameter;
    // The page has five lines; the first is taken as the header, which leaves four rows. The comma
    // in the body line only splits it into more cells and raises no error.
    ASSERT_EQ(w.parameter_balls.size(), 4u);
    EXPECT_EQ(w.parameter_balls[0].index, 0);
    // The blank rows have index 0, so a lookup for index 1 finds nothing although the table is not
    // empty.
    EXPECT_FALSE(w.Get_ParameterIslandOpen(EnhanceMenuType::Generator, 1).has_value());
    EXPECT_EQ(Kept(), std::vector<bool>(8, false));
}

TEST_F(SheetReload, AnAddressThatIsNotHttpsIsRefusedWithoutARequest) {
    // Plain HTTP to a host outside loopback fails the HttpClient check, and the reload reports it
    // like any other failed request, with the old tables kept.
    db_->SetSheetService("http://sheets.test", kSheetID);
    auto task = db_->LoadData();
    ASSERT_TRUE(Run(task));
    EXPECT_THROW(task.Result(), MasterDataError);
    EXPECT_EQ(Kept(), std::vector<bool>(8, true));
}
