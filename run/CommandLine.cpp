/*
 * Splits a command into program and parameters, and parameters into words with shell-like quoting.
 * SplitCommandLine tries a quoted program first, then the whole text as an existing file, and last
 * a cut at the first space. Its parameters are raw text, leading blanks included, which
 * SplitArguments skips. A quote left open gives nothing from SplitArguments, and from
 * SplitCommandLine when it opens the text.
 */
#include "run/CommandLine.h"

#include <QDir>

#include "run/LocalPath.h"

namespace Run {
namespace {

// The text without what may follow a file's name on the handheld: ",index" (a resource inside
// the file) and then "|..." — each cut only when the mark is not the first character.
QString WithoutResourceSuffix(QString text) {
    // The comma is cut first because it may stand behind the bar: "app.exe|x,3" becomes
    // "app.exe|x" and then "app.exe".
    const qsizetype comma = text.lastIndexOf(QLatin1Char(','));
    if (comma > 0) {
        text.truncate(comma);
    }
    const qsizetype bar = text.lastIndexOf(QLatin1Char('|'));
    if (bar > 0) {
        text.truncate(bar);
    }
    return text;
}

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}

}  // namespace

std::optional<CommandLine> SplitCommandLine(const QString& text) {
    if (text.startsWith(QLatin1Char('"'))) {
        const qsizetype close = text.indexOf(QLatin1Char('"'), 1);
        if (close < 0) {
            return std::nullopt;
        }
        // The quotes are dropped but the space after them is kept: "my app" -v gives the program
        // my app and the parameters " -v".
        return CommandLine{text.mid(1, close - 1), text.mid(close + 1)};
    }
    // A path with spaces that exists is one program, not a program and its parameters.
    if (IsExistingFile(WithoutResourceSuffix(text))) {
        // The suffix is left out for the test only; the program returned still carries it.
        return CommandLine{text, QString()};
    }
    const qsizetype space = text.indexOf(QLatin1Char(' '));
    if (space >= 0) {
        return CommandLine{text.left(space), text.mid(space + 1)};
    }
    return CommandLine{text, QString()};
}

std::optional<QStringList> SplitArguments(const QString& parameters) {
    enum class Quote { None, Single, Double };
    const qsizetype size = parameters.size();
    QStringList words;
    QString word;
    // Kept apart from `word`, which may be empty in the middle of a word: a bare '' has to give
    // one empty argument.
    bool inWord = false;
    Quote quote = Quote::None;
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = parameters[i];
        const bool hasNext = i + 1 < size;
        switch (quote) {
            case Quote::Single:
                // Between single quotes a backslash is an ordinary character, so nothing but the
                // next single quote ends this state.
                if (c == u'\'') {
                    quote = Quote::None;
                } else {
                    word += c;
                }
                break;
            case Quote::Double:
                if (c == u'"') {
                    quote = Quote::None;
                } else if (c == u'\\' && hasNext &&
                           QStringView(u"\"\\$`").contains(parameters[i + 1])) {
                    // Only the four listed characters can be escaped here; before others the
                    // backslash stays in the word. Stepping over the escaped character keeps \"
                    // from closing the quote.
                    word += parameters[++i];
                } else {
                    word += c;
                }
                break;
            case Quote::None:
                if (IsBlank(c)) {
                    if (inWord) {
                        words.append(word);
                        word.clear();
                        inWord = false;
                    }
                } else if (c == u'~' && !inWord &&
                           (!hasNext || parameters[i + 1] == u'/' || IsBlank(parameters[i + 1]))) {
                    // Only a ~ that starts a word and stands alone or before "/" is the home
                    // folder: ~/a expands, while ~bob and a~ stay as typed.
                    word += QDir::homePath();
                    inWord = true;
                } else {
                    // Set before the quotes are looked at, so a quote can open a word or go on
                    // with one: a"b c"d is the single word ab cd.
                    inWord = true;
                    if (c == u'\'') {
                        quote = Quote::Single;
                    } else if (c == u'"') {
                        quote = Quote::Double;
                    } else if (c == u'\\' && hasNext) {
                        word += parameters[++i];
                    } else {
                        word += c;
                    }
                }
                break;
        }
    }
    if (quote != Quote::None) {
        return std::nullopt;
    }
    // The last word may have no blank after it to end it, so it is added here.
    if (inWord) {
        words.append(word);
    }
    return words;
}

}  // namespace Run
