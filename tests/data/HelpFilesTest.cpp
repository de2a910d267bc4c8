// The windows open the help files at fixed anchors; a renamed or doubled anchor would
// silently land the player at the top of the page, and a broken link goes nowhere. The help
// tells what the game does: its four levels, and every item of the menus.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "shell/MenuResources.h"

namespace {

// The order matters: the comparison of the two languages takes the first entry as English and the
// second as Russian.
const char* const kHelpFiles[] = {"tessarixEngl.htm", "tessarixRus.htm"};
const char* const kAnchors[] = {"Main_Contents",
                                "detailed_option_description",
                                "edit_dictionary",
                                "joker_description",
                                "screen",
                                "scoresheet",
                                "hint",
                                "review"};

// A file that cannot be opened reads as an empty string, the same as an empty file, so callers
// that need the page must check for that. Binary mode keeps the bytes exactly as stored.
std::string ReadHelp(const std::string& name) {
    std::ifstream in(std::string(TESSARIX_SOURCE_DIR) + "/data/" + name, std::ios::binary);
    if (!in) return {};
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every value of id="..." or name="..." in the page, with repeats.
std::multiset<std::string> Targets(const std::string& html) {
    // The leading whitespace keeps attributes such as data-id from matching. An element carrying
    // the same value in both id and name is counted twice, which the checks for exactly one target
    // reject.
    static const std::regex target(R"re(\s(?:id|name)\s*=\s*["']([^"']*)["'])re");
    std::multiset<std::string> found;
    for (std::sregex_iterator it(html.begin(), html.end(), target), end; it != end; ++it)
        found.insert((*it)[1]);
    return found;
}

std::set<std::string> LocalLinks(const std::string& html) {
    // Only links starting with # are taken, so links to other pages are left out. A bare "#"
    // yields an empty name, which then needs a target like any other.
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

// An unreadable page has no links and passes here; the anchor test above is the one that reports
// it.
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
    // Two missing files would compare equal, so at least one target is required. The comparison
    // ignores the order in the page but not the number of repeats.
    EXPECT_FALSE(english.empty());
    EXPECT_EQ(english, russian);
}

// The section with this id, from its start to its end.
std::string Section(const std::string& html, const std::string& id) {
    // The id must be the first attribute, written with double quotes and a single space before it,
    // or the section is not found and the result is empty.
    const std::size_t start = html.find("<section id=\"" + id + "\"");
    if (start == std::string::npos) return {};
    // The text stops before the first closing tag, so a nested section would cut it short. Without
    // a closing tag the length is huge and substr runs to the end of the page.
    return html.substr(start, html.find("</section>", start) - start);
}

TEST(HelpFiles, TheSettingsDescribeFourLevelsTheExpertIncluded) {
    const struct {
        const char* file;
        std::vector<std::string> levels;
        const char* gone;
    } cases[] = {
        {"tessarixEngl.htm", {"easy", "normal", "hard", "expert"}, "three levels"},
        {"tessarixRus.htm", {"легко", "нормально", "сложно", "эксперт"}, "трёх уровней"},
    };
    for (const auto& c : cases) {
        const std::string html = ReadHelp(c.file);
        // The outdated phrase must be absent from the whole page, while the level names are looked
        // for only in the settings section, each in bold and in exactly this case.
        EXPECT_EQ(html.find(c.gone), std::string::npos) << c.file;
        const std::string settings = Section(html, "detailed_option_description");
        for (const std::string& level : c.levels)
            EXPECT_NE(settings.find("<b>" + level + "</b>"), std::string::npos) << c.file << level;
    }
}

// Every command of the menu bar of the help's language is named in its section on the menus.
TEST(HelpFiles, EveryMenuItemIsDescribed) {
    const struct {
        const char* file;
        int menu;
    } cases[] = {{"tessarixEngl.htm", Tessarix::kEnglishMenu},
                 {"tessarixRus.htm", Tessarix::kRussianMenu}};
    for (const auto& c : cases) {
        const std::string menus = Section(ReadHelp(c.file), "menus");
        ASSERT_FALSE(menus.empty()) << c.file;
        // The text must fill the whole stretch between two tags: "New" is not found in ">New
        // game<". The comparison is byte for byte, with no decoding of HTML entities.
        const auto named = [&](const std::string& text) {
            EXPECT_NE(menus.find(">" + text + "<"), std::string::npos) << c.file << ": " << text;
        };
        for (const Tessarix::MenuButton& button : Tessarix::LoadMenuResource(c.menu).buttons) {
            named(button.text);
            for (const Tessarix::MenuItem& item : button.dropDown) {
                // Separators are no commands, so the help need not name them; the button that
                // opens each menu is checked as well.
                if (item.kind != Tessarix::MenuItem::Kind::Separator) named(item.text);
            }
        }
    }
}

TEST(HelpFiles, DeclareUtf8) {
    for (const char* file : kHelpFiles)
        EXPECT_NE(ReadHelp(file).find("<meta charset=\"utf-8\">"), std::string::npos) << file;
}

}  // namespace
