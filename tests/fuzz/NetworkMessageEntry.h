#pragma once
// The fuzz entry of the network's message reader (Message.h); see FuzzEntries.h.

#include <string>
#include <string_view>

namespace Tessarix::Fuzz {

// Bytes as they might arrive from a peer, fed to a frame reader in pieces whose sizes the first
// byte chooses. Every message read writes and reads back the same; a refusal is ENetwork with a
// message, and the reader takes nothing after it.
std::string NetworkMessages(std::string_view input);

}  // namespace Tessarix::Fuzz
