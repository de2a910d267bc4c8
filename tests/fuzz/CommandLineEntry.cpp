/*
 * Checks the launcher's two splitters on one typed text. SplitCommandLine must cut the text into a
 * program and parameters from which the text can be put together again, and SplitArguments must
 * give the same words after Quoted has wrapped them. The second check runs on the whole text and
 * then on the parameters alone.
 */
#include "fuzz/CommandLineEntry.h"

#include "run/CommandLine.h"

namespace Run::Fuzz {
namespace {

// Each word in single quotes, a quote inside as '\'' : the shell's own way to pass any text.
QString Quoted(const QStringList& words) {
    QStringList quoted;
    for (QString word : words) {
        // The word it's becomes 'it'\''s': the quotes close, an escaped quote follows, and they
        // open again.
        word.replace(QLatin1Char('\''), QLatin1String("'\\''"));
        quoted.append(QLatin1Char('\'') + word + QLatin1Char('\''));
    }
    return quoted.join(QLatin1Char(' '));
}

// Split words, quoted again, split back into the same words.
std::string CheckArguments(const QString& parameters) {
    const std::optional<QStringList> words = SplitArguments(parameters);
    // A text that SplitArguments refuses has no words to compare, so it passes.
    if (!words) return {};
    const std::optional<QStringList> again = SplitArguments(Quoted(*words));
    if (!again || *again != *words) return "quoted words split differently";
    return {};
}

}  // namespace

std::string CommandLine(std::string_view input) {
    const QString text = QString::fromUtf8(input.data(), static_cast<qsizetype>(input.size()));
    const std::optional<Run::CommandLine> split = SplitCommandLine(text);
    if (text.startsWith(QLatin1Char('"'))) {
        if (!split) {
            // Refusal is right only while the opening quote has no partner; the search starts at 1
            // to skip that opening quote.
            if (text.indexOf(QLatin1Char('"'), 1) >= 0) return "a closed quote was refused";
        } else if (QLatin1Char('"') + split->program + QLatin1Char('"') + split->parameters !=
                       text ||
                   split->program.contains(QLatin1Char('"'))) {
            return "the quoted program and its parameters are not the text";
        }
    } else if (!split) {
        return "an unquoted text was refused";
    } else {
        const bool whole = split->program == text && split->parameters.isEmpty();
        // For a b c the program is a and the parameters are b c.
        const bool atFirstSpace = !split->program.contains(QLatin1Char(' ')) &&
                                  split->program + QLatin1Char(' ') + split->parameters == text;
        if (!whole && !atFirstSpace) return "the program and its parameters are not the text";
    }
    if (std::string error = CheckArguments(text); !error.empty()) return error;
    if (split) return CheckArguments(split->parameters);
    return {};
}

}  // namespace Run::Fuzz
