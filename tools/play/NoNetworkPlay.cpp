// tessarix-play built without the Qt programs: no network seats.

#include <iostream>

#include "play/NetworkPlay.h"

namespace Play {

int RunNetwork(const Arguments&) {
    std::cerr << "tessarix-play: this build has no network games (built without Qt)\n";
    return 2;
}

}  // namespace Play
