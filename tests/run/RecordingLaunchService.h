#pragma once
// Stands in for the desktop: writes down every open and start as one readable line and answers
// with `answer`.
//   "open https://host/search?q=a+b"   the opener got a web address
//   "open-file /tmp/x/My Notes.txt"    the opener got a local file or folder
//   "start /tmp/x/bin/tool [-v] [a b]" a direct start with its arguments

#include <string>
#include <vector>

#include "run/LaunchService.h"

namespace RunTest {

class RecordingLaunchService final : public Run::LaunchService {
public:
    bool Open(const QUrl& address) override {
        started.push_back(address.isLocalFile()
                              ? "open-file " + address.toLocalFile().toStdString()
                              : "open " + address.toString(QUrl::FullyEncoded).toStdString());
        return answer;
    }
    bool Start(const QString& program, const QStringList& arguments) override {
        std::string line = "start " + program.toStdString();
        for (const QString& argument : arguments) {
            line += " [" + argument.toStdString() + "]";
        }
        started.push_back(line);
        return answer;
    }

    std::vector<std::string> started;
    bool answer = true;
};

}  // namespace RunTest
