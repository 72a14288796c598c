// slots-testserver run alone, as scripts/run.sh runs it: its flags, and one
// server at a time on a data folder.

#include <gtest/gtest.h>
#include <httplib.h>

#include <string>
#include <vector>

#include "rt/core/Json.h"
#include "rt/io/Storage.h"
#include "support/SlotsProcess.h"
#include "support/SourceTree.h"
#include "support/TempDir.h"

namespace {

using testsupport::SlotsProcess;

std::string testserver() { return testsupport::binaryDir() + "/tools/testserver/slots-testserver"; }

// Where the server keeps the fixture player's record under `dir`.
std::string recordPath(const std::string& dir) {
    auto text =
        rt::Storage::readText(testsupport::sourceDir() + "/tools/testserver/fixtures/setup/loadUserAuthData.json");
    std::string key = text ? rt::json::parse(*text).value["userAuthData"]["authKey"].toString() : std::string();
    return dir + "/players/" + key + ".json";
}

TEST(TestServerProcess, TheHelpListsEveryFlag) {
    SlotsProcess help(testserver(), {"--help"});
    ASSERT_EQ(help.waitExit(), 0) << help.output();
    for (const char* flag : {"--port N", "--data DIR", "--write-deployment FILE", "--print-record", "--deployment FILE",
                             "--fixtures DIR", "--content DIR", "--static DIR", "--promos", "--help"})
        EXPECT_NE(help.output().find(flag), std::string::npos) << flag << "\n" << help.output();
    SlotsProcess wrong(testserver(), {"--port", "many"});
    EXPECT_EQ(wrong.waitExit(), 2) << wrong.output();
}

// The first server sets an unreadable record aside and keeps the folder; a
// second one hands on the first one's address or refuses, and never writes
// the records.
TEST(TestServerProcess, ASecondServerOnTheSameDataFolderReusesTheRunningOneOrRefuses) {
    TempDir data, scratch;
    const std::string record = recordPath(data.path());
    ASSERT_TRUE(rt::Storage::writeFileAtomic(record, std::string("{\"credits\": 12")));
    SlotsProcess first(testserver(),
                       {"--port", "0", "--data", data.path(), "--write-deployment", scratch.file("first.json")});
    ASSERT_TRUE(first.waitFor("slots-testserver: the player's record: balance 10000")) << first.output();
    EXPECT_NE(first.output().find("does not read back"), std::string::npos) << first.output();
    EXPECT_EQ(rt::Storage::readText(record + ".unreadable").value_or(""), "{\"credits\": 12");
    auto deployment = rt::json::parse(rt::Storage::readText(scratch.file("first.json")).value_or("")).value;
    const std::string url = deployment.get("SETUP_SERVER").toString();
    ASSERT_EQ(url.rfind("http://127.0.0.1:", 0), 0u) << url;

    // A record the first one keeps, to see that no one else writes it.
    ASSERT_TRUE(rt::Storage::writeFileAtomic(
        record,
        std::string(
            R"({"credits":4321,"rating":0,"level":1,"vipPoints":0,"vipStatus":0,"moneyboxValue":0,"totalWin":0,"maxWin":0})")));
    const auto kept = rt::Storage::readText(record);

    SlotsProcess reuse(testserver(),
                       {"--port", "0", "--data", data.path(), "--write-deployment", scratch.file("second.json")});
    EXPECT_EQ(reuse.waitExit(), 0) << reuse.output();
    EXPECT_NE(reuse.output().find("reusing it"), std::string::npos) << reuse.output();
    auto handed = rt::json::parse(rt::Storage::readText(scratch.file("second.json")).value_or("")).value;
    EXPECT_EQ(handed.get("SETUP_SERVER").toString(), url);

    SlotsProcess refused(testserver(), {"--port", "0", "--data", data.path()});
    EXPECT_EQ(refused.waitExit(), 1) << refused.output();
    EXPECT_NE(refused.output().find("refusing"), std::string::npos) << refused.output();
    EXPECT_NE(refused.output().find(url), std::string::npos) << refused.output();

    EXPECT_EQ(rt::Storage::readText(record), kept) << "a second server wrote the records";
    // The first one still answers at its address.
    httplib::Client c(url.substr(0, url.size() - 1));
    auto ping = c.Get("/mmr.php");
    ASSERT_TRUE(ping);
    EXPECT_EQ(ping->body, "1");
    EXPECT_EQ(first.stop(), 0) << first.output();
    EXPECT_FALSE(rt::Storage::exists(data.path() + "/server.json")) << "the stopped server's name stayed";
}

}  // namespace
