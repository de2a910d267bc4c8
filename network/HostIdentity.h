#pragma once
// The host's identity: a private key, a self-signed certificate for it, and the secret of the
// pairing code. Kept in the player's folder so that a guest can come back with the same code
// after the host's program restarted, for as long as the certificate is fresh (a day); a new
// one is made after that, or when the files are missing or damaged.
//
//   network-host.pem     the key (PEM, readable by the player only: 0600) and the certificate
//   network-host.secret  the code's secret, "secret" and 10 hex digits (0600)

#include <QDateTime>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>

#include "network/PairingCode.h"

namespace Tessarix::Net {

inline constexpr const char* kHostKeyFile = "network-host.pem";
inline constexpr const char* kHostSecretFile = "network-host.secret";
inline constexpr qint64 kIdentityLifeSeconds = 24 * 60 * 60;

struct HostIdentity {
    QSslKey key;
    QSslCertificate certificate;
    std::uint64_t secret = 0;

    // The certificate's SHA-256 fingerprint (32 bytes).
    QByteArray Fingerprint() const;
    PairingCode Code() const;
};

// A new key (EC P-256), a certificate for it valid from an hour before `now` to two days
// after, and a new secret, from the system's random source. Throws ENetwork when OpenSSL fails.
HostIdentity MakeHostIdentity(const QDateTime& now);

// The identity kept in `folder` (ending with "/") when it is younger than a day at `now`,
// else a new one written there. Throws ENetwork when a new one cannot be written (the player
// can still play, but not come back after a restart: the caller says so).
HostIdentity KeptHostIdentity(const QString& folder, const QDateTime& now);

}  // namespace Tessarix::Net
