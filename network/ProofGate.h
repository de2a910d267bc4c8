#pragma once
// The host's gate: sends each new link a fresh challenge and waits for the guest's proof of the
// code (Proof.h), bound to what the link runs over (the certificate's fingerprint, the relay's
// topic). A guest that proves it is handed on through Joined; any other is refused and closed.
// After kMostFailedProofs wrong proofs the gate takes no more (the code might otherwise be found
// by trying): Locked is emitted and the player must host again with a new code. At most
// kMostWaiting links wait for their proof at once, each for LinkTimes::handshake.

#include <QByteArray>
#include <QObject>
#include <cstdint>

#include "network/Link.h"

namespace Tessarix::Net {

inline constexpr int kMostFailedProofs = 10;
inline constexpr int kMostWaiting = 4;

class ProofGate : public QObject {
    Q_OBJECT
public:
    ProofGate(std::uint64_t secret, QByteArray binding, LinkTimes times, QObject* parent = nullptr);

    // Whether another link may wait for its proof now.
    bool HasRoom() const { return failed_ < kMostFailedProofs && waiting_ < kMostWaiting; }
    // Takes the link (closing it at once when there is no room).
    void Admit(Link* link);
    int FailedProofs() const { return failed_; }

signals:
    // A guest proved the code; `guestHas` is the number of turns it says it holds. The link is
    // the receiver's now.
    void Joined(Tessarix::Net::Link* link, int guestHas);
    void Refused(const QString& reason);
    void Locked();

private:
    void Check(Link* link, const QByteArray& challenge, const Message& message);

    std::uint64_t secret_;
    QByteArray binding_;
    LinkTimes times_;
    int failed_ = 0;
    int waiting_ = 0;
};

// The guest's side of the gate: answers the challenge with the proof and the turns it holds,
// then waits for the welcome, within LinkTimes::handshake. Exactly one of the two callbacks is
// called; `joined` gets the link (then the caller's) and the turns the host holds, `failed` the
// reason and whether the host refused the code.
void Greet(Link* link, std::uint64_t secret, const QByteArray& binding, int guestHas, int handshake,
           std::function<void(Link*, int)> joined,
           std::function<void(const QString&, bool)> failed);

}  // namespace Tessarix::Net
