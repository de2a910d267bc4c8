#pragma once
// The guest's proof that it knows the code's secret, sent over the encrypted link once the
// host's certificate matched the code's pin: HMAC-SHA-256 keyed with the secret, over the
// host's fresh challenge and its certificate's fingerprint. The link is TLS to the pinned
// certificate, so only the host reads the proof; a fresh challenge each time makes an old proof
// worth nothing.

#include <QByteArray>
#include <cstdint>

namespace Tessarix::Net {

// 32 random bytes from the system's source.
QByteArray NewChallenge();
// The proof, 32 bytes.
QByteArray ProofOf(std::uint64_t secret, const QByteArray& challenge,
                   const QByteArray& fingerprint);
// Compares in constant time.
bool SameProof(const QByteArray& a, const QByteArray& b);

}  // namespace Tessarix::Net
