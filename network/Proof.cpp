/*
 * Makes the random challenge, computes the HMAC that answers it and compares two answers. Nothing
 * is kept between calls: the same secret, challenge and fingerprint give both sides the same
 * proof.
 */
#include "network/Proof.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <QMessageAuthenticationCode>

#include "network/NetworkErrors.h"
#include "network/PairingCode.h"

namespace Tessarix::Net {

QByteArray NewChallenge() {
    QByteArray challenge(32, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(challenge.data()), 32) != 1) {
        throw ENetwork("no random bytes for the challenge");
    }
    return challenge;
}

QByteArray ProofOf(std::uint64_t secret, const QByteArray& challenge,
                   const QByteArray& fingerprint) {
    const auto bytes = SecretBytes(secret);
    // The 17 bytes of the label and the 5 of the secret make a key of 22 bytes; both sides must
    // use the same label.
    const QByteArray key = QByteArrayLiteral("Vellora pairing 1") +
                           QByteArray(reinterpret_cast<const char*>(bytes.data()), 5);
    QMessageAuthenticationCode code(QCryptographicHash::Sha256, key);
    code.addData(challenge);
    code.addData(fingerprint);
    return code.result();
}

bool SameProof(const QByteArray& a, const QByteArray& b) {
    // The sizes are compared first because CRYPTO_memcmp reads a.size() bytes from both.
    return a.size() == b.size() &&
           CRYPTO_memcmp(a.constData(), b.constData(), static_cast<std::size_t>(a.size())) == 0;
}

}  // namespace Tessarix::Net
