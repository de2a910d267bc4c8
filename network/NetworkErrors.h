#pragma once
// What ends a network link: a peer that breaks the protocol (malformed, oversized, out of turn,
// another version, a wrong code) or a link that fails. The message is for the player, ASCII.

#include <string>

#include "core/Exceptions.h"

namespace Tessarix {

class ENetwork : public ETessarix {
public:
    explicit ENetwork(std::string message) : ETessarix(-309, std::move(message)) {}
};

}  // namespace Tessarix
