#include "run/CommandLine.h"

#include <gtest/gtest.h>

#include <QDir>

#include <filesystem>
#include <optional>

#include "support/TempDir.h"

namespace Run {
namespace {

std::string Show(const std::optional<CommandLine>& line) {
    return line ? "<" + line->program.toStdString() + "> <" + line->parameters.toStdString() + ">"
                : "refused";
}

std::string Show(const std::optional<QStringList>& words) {
    if (!words) {
        return "refused";
    }
    std::string shown;
    for (const QString& word : *words) {
        shown += "<" + word.toStdString() + ">";
    }
    return shown;
}

// Program and parameters: a quoted program, an existing path with spaces, or the first space.
TEST(SplitCommandLineTest, SplitsAtTheClosingQuoteAnExistingFileOrTheFirstSpace) {
    const TestSupport::TempDir temp;
    temp.Write("My Notes.txt", "notes");
    std::filesystem::create_directory(temp.Path() / "Some Folder");
    const QString t = QString::fromStdString(temp.Path().string());

    struct Case {
        QString text;
        std::optional<CommandLine> expected;
    };
    const Case cases[] = {
        // The parameters are what follows the closing quote, leading space and all.
        {R"("/opt/My Tool/tool" -x)", CommandLine{"/opt/My Tool/tool", " -x"}},
        {R"("/opt/tool")", CommandLine{"/opt/tool", ""}},
        {R"("/opt/tool"-x "y")", CommandLine{"/opt/tool", R"(-x "y")"}},
        // An opening quote that is never closed starts nothing.
        {R"("/opt/My Tool/tool -x)", std::nullopt},
        {"tool a  b", CommandLine{"tool", "a  b"}},
        {"tool", CommandLine{"tool", ""}},
        // An existing file is whole, also with ",index" or "|..." behind its name.
        {t + "/My Notes.txt", CommandLine{t + "/My Notes.txt", ""}},
        {t + "/My Notes.txt,3", CommandLine{t + "/My Notes.txt,3", ""}},
        {t + "/My Notes.txt|x,3", CommandLine{t + "/My Notes.txt|x,3", ""}},
        // A folder is not a file, and a path that names nothing is split.
        {t + "/Some Folder", CommandLine{t + "/Some", "Folder"}},
        {t + "/My Notes.txt extra", CommandLine{t + "/My", "Notes.txt extra"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Show(SplitCommandLine(c.text)), Show(c.expected)) << c.text.toStdString();
    }
}

// Arguments: the word splitting of a shell, without anything a shell would run or expand
// beyond a leading "~".
TEST(SplitArgumentsTest, SplitsLikeAShell) {
    const QString home = QDir::homePath();
    struct Case {
        QString parameters;
        std::optional<QStringList> expected;
    };
    const Case cases[] = {
        {"", QStringList{}},
        {"  a \t  b  ", QStringList{"a", "b"}},
        {" -x", QStringList{"-x"}},
        {R"('one two' "three four")", QStringList{"one two", "three four"}},
        {R"(pre"mid dle"post)", QStringList{"premid dlepost"}},
        {R"(a "" b)", QStringList{"a", "", "b"}},
        // Backslashes: keep the next character outside quotes, only \" \\ \$ \` inside double
        // quotes, nothing inside single quotes, and a last lone one stays.
        {R"(a\ b \"c\")", QStringList{"a b", "\"c\""}},
        {R"("say \"hi\" \\ \$ \n")", QStringList{R"(say "hi" \ $ \n)"}},
        {R"('a\b' 'it'\''s')", QStringList{R"(a\b)", "it's"}},
        {R"(a\)", QStringList{R"(a\)"}},
        // A leading ~ is the home folder; quoted or inside a word it is a plain character.
        {"~/x ~ a~b '~/y' ~user", QStringList{home + "/x", home, "a~b", "~/y", "~user"}},
        {"$HOME * `id` ;", QStringList{"$HOME", "*", "`id`", ";"}},
        // A quote left open starts nothing.
        {R"(a "b)", std::nullopt},
        {"a 'b", std::nullopt},
        {R"(a "b\")", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Show(SplitArguments(c.parameters)), Show(c.expected))
            << c.parameters.toStdString();
    }
}

}  // namespace
}  // namespace Run
