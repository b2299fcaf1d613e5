/*
 * Tests the update rules without a game or a server: how a version reply is parsed, which offer
 * follows from its rows and the player's facts, and how the service address is built. The cases
 * are tables of input and expected result. Parsing comes first, and only a reply that parses is
 * passed on to the choice of an offer.
 */
#include "app/loader/VersionRules.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace tarnvale {
namespace {

TEST(VersionRules, TheFirstReasonThatAppliesCounts) {
    using enum UpdateOffer;
    // Where several reasons apply, NewProgram beats Required, Required beats AskedFor, and
    // AskedFor beats Optional. Version parts compare as numbers, so 10.0.0 is a new program for
    // 9.5.0 although it sorts lower as text. A force flag counts as the number 1, also written
    // 1.0, but not as text, true or 2.
    const struct {
        const char* rows;
        UpdateFacts facts;
        UpdateOffer offer;
    } cases[] = {
        {R"({"version": "1.1.9", "isForceUpdate": 0}, {"version": "1.2.0"})", {"1.1.8"}, None},
        {R"({"version": "1.1.9"})", {.version = "1.1.8", .finishedArrival = true}, Optional},
        {R"({"version": "1.1.9"})", {"1.1.8", true, true}, AskedFor},
        {R"({"version": "1.1.9"}, {"isForceUpdate": 1})", {"1.1.8", true, true}, Required},
        {R"({"isForceUpdate": 1.0})", {"1.1.8"}, Required},
        {R"({"isForceUpdate": "1"}, {"isForceUpdate": true}, {"isForceUpdate": 2})", {"1.1.8"}, None},
        {R"({"version": "2.0.0"}, {"version": "1.1.9", "isForceUpdate": 1})", {"1.1.8", true, true}, NewProgram},
        {R"({"version": "10.0.0"})", {"9.5.0"}, NewProgram},
        {R"({"version": "9.9.9"}, {"version": "12.9.0"})", {"12.0.3"}, None},
        {R"(null, 7, [], {"version": 2, "downloadUrl": {}}, {"version": "v2"}, {"version": ""})", {"1.1.8"}, None},
    };
    // Rows of the wrong type still make a valid reply, and value() would throw if parsing had
    // refused one.
    for (const auto& [rows, facts, offer] : cases)
        EXPECT_EQ(chooseOffer(parseVersionReply(fmt::format(R"({{"versionVos": [{}]}})", rows)).value(), facts), offer)
            << rows;
}

TEST(VersionRules, AnythingButAnObjectWithAListIsNoReply) {
    // Balanced brackets, 20,000 levels deep: the parser must turn this down without running out of
    // stack.
    const std::string deep = std::string(20'000, '[') + std::string(20'000, ']');
    for (const std::string body : {"", "<html>", "[]", "1", "{}", R"({"versionVos": null})", R"({"versionVos": {}})",
                                   R"({"versionVos": [)", "{\"versionVos\": [\"\xff\"]}", deep.c_str()})
        EXPECT_FALSE(parseVersionReply(body)) << body.substr(0, 40);
}

TEST(VersionRules, TheServiceIsOnPort8080UnlessTheSettingNamesAnother) {
    // The colons inside an IPv6 address in brackets are not taken for a port. An https address
    // without a port still gets 8080, and a trailing slash is dropped before the path is added.
    for (const auto& [server, origin] : {std::pair{"example.org", "http://example.org:8080"},
                                         {"10.0.0.7", "http://10.0.0.7:8080"},
                                         {"[::1]", "http://[::1]:8080"},
                                         {"https://example.org/", "https://example.org:8080"},
                                         {"https://example.org:443", "https://example.org:443"}})
        EXPECT_EQ(versionServiceAddress(server), origin + std::string("/server/appVersion/viewVersions.do"));
}

} // namespace
} // namespace tarnvale
