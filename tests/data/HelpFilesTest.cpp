// The windows open the help files at fixed anchors; a renamed or doubled anchor would
// silently land the player at the top of the page, and a broken link goes nowhere.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

const char* const kHelpFiles[] = {"tessarixEngl.htm", "tessarixRus.htm"};
const char* const kAnchors[] = {"Main_Contents", "detailed_option_description", "edit_dictionary",
                                "joker_description"};

std::string ReadHelp(const std::string& name) {
    std::ifstream in(std::string(TESSARIX_SOURCE_DIR) + "/data/" + name, std::ios::binary);
    if (!in) return {};
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every value of id="..." or name="..." in the page, with repeats.
std::multiset<std::string> Targets(const std::string& html) {
    static const std::regex target(R"re(\s(?:id|name)\s*=\s*["']([^"']*)["'])re");
    std::multiset<std::string> found;
    for (std::sregex_iterator it(html.begin(), html.end(), target), end; it != end; ++it)
        found.insert((*it)[1]);
    return found;
}

std::set<std::string> LocalLinks(const std::string& html) {
    static const std::regex link(R"re(href\s*=\s*["']#([^"']*)["'])re");
    std::set<std::string> found;
    for (std::sregex_iterator it(html.begin(), html.end(), link), end; it != end; ++it)
        found.insert((*it)[1]);
    return found;
}

TEST(HelpFiles, EachFileHasEveryAnchorExactlyOnce) {
    for (const char* file : kHelpFiles) {
        const std::string html = ReadHelp(file);
        ASSERT_FALSE(html.empty()) << file << " is missing or empty";
        const std::multiset<std::string> targets = Targets(html);
        for (const char* anchor : kAnchors)
            EXPECT_EQ(targets.count(anchor), 1u) << file << "#" << anchor;
    }
}

TEST(HelpFiles, EveryLinkInsideAPageHasItsTarget) {
    for (const char* file : kHelpFiles) {
        const std::string html = ReadHelp(file);
        const std::multiset<std::string> targets = Targets(html);
        for (const std::string& link : LocalLinks(html))
            EXPECT_EQ(targets.count(link), 1u) << file << " links to #" << link;
    }
}

TEST(HelpFiles, BothLanguagesHaveTheSameSections) {
    const std::multiset<std::string> english = Targets(ReadHelp(kHelpFiles[0]));
    const std::multiset<std::string> russian = Targets(ReadHelp(kHelpFiles[1]));
    EXPECT_FALSE(english.empty());
    EXPECT_EQ(english, russian);
}

TEST(HelpFiles, DeclareUtf8) {
    for (const char* file : kHelpFiles)
        EXPECT_NE(ReadHelp(file).find("<meta charset=\"utf-8\">"), std::string::npos) << file;
}

}  // namespace
