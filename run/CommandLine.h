#pragma once
// Splitting of a typed command line: first into the program and its parameters, the way the
// launcher has always read typed text, then the parameters into arguments the way a shell would.

#include <QString>
#include <QStringList>

#include <optional>

namespace Run {

struct CommandLine {
    QString program;
    QString parameters;  // as typed, with any leading space kept

    bool operator==(const CommandLine&) const = default;
};

// "\"/opt/My Tool/tool\" -x"  -> program "/opt/My Tool/tool", parameters " -x"
// "/home/me/My Notes.txt"     -> the whole text, when that file exists (also when ",3" or "|x"
//                                 follows the file's name)
// "tool a b"                  -> program "tool", parameters "a b"
// Nothing when an opening double quote is never closed: a shell would refuse that line too.
std::optional<CommandLine> SplitCommandLine(const QString& text);

// "a 'b c' d\ e \"f\\\"g\" ~/x" -> a | b c | d e | f"g | /home/me/x
// Blanks separate words; single quotes keep everything, double quotes keep everything but
// \" \\ \$ \`, a backslash outside quotes keeps the next character, a "~" that begins a word
// is the home folder. No variables or wildcards: nothing is run through a shell. Nothing when a
// quote is left open.
std::optional<QStringList> SplitArguments(const QString& parameters);

}  // namespace Run
