/*
 * Runs the exchange of challenge and proof that opens a link, from both ends. On the host, Admit
 * sends the challenge and passes what the link receives to Check, which closes the link or gives
 * it away through Joined. The count of failures belongs to the gate and not to a link, so wrong
 * proofs add up across guests. On the guest, Greet answers the challenge and then waits for the
 * welcome.
 */
#include "network/ProofGate.h"

#include <QTimer>
#include <memory>

#include "network/Proof.h"

namespace Tessarix::Net {

ProofGate::ProofGate(std::uint64_t secret, QByteArray binding, LinkTimes times, QObject* parent)
    : QObject(parent), secret_(secret), binding_(std::move(binding)), times_(times) {}

void ProofGate::Admit(Link* link) {
    // A link turned away here is not connected to the gate yet, so it neither counts in waiting_
    // nor leads to Refused.
    if (!HasRoom()) {
        link->Close(QStringLiteral("the host takes no more guests now"), true);
        return;
    }
    ++waiting_;
    link->setParent(this);
    const QByteArray challenge = NewChallenge();
    auto* deadline = new QTimer(link);
    deadline->setObjectName(QStringLiteral("proof deadline"));
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, link,
            [link] { link->Close(QStringLiteral("no proof of the code in time"), true); });
    deadline->start(times_.handshake);
    connect(link, &Link::Closed, this, [this](const QString& reason) {
        --waiting_;
        emit Refused(reason);
    });
    // The challenge is copied into the connection, so each link is checked against its own.
    connect(link, &Link::Received, this,
            [this, link, challenge](const Message& message) { Check(link, challenge, message); });
    link->Send({Kind::Challenge, 0, challenge.toHex().toStdString(), 0});
}

void ProofGate::Check(Link* link, const QByteArray& challenge, const Message& message) {
    if (message.kind != Kind::Proof) {
        link->Close(QStringLiteral("a message before the proof of the code"), true);
        return;
    }
    const QByteArray expected = ProofOf(secret_, challenge, binding_);
    // The limit is tested again because other links may still be waiting when the tenth proof
    // fails. Even a right proof is refused from then on, and failed_ moves on to 11, so Locked is
    // not emitted a second time.
    if (failed_ >= kMostFailedProofs ||
        !SameProof(QByteArray::fromHex(QByteArray::fromStdString(message.text)), expected)) {
        ++failed_;
        link->Close(QStringLiteral("wrong code"), true);
        if (failed_ == kMostFailedProofs) emit Locked();
        return;
    }
    --waiting_;
    // This also removes the Closed handler, which is why waiting_ is lowered by hand above. The
    // deadline is connected to the link and not to the gate, so it has to be deleted as well, or
    // it would close a link that has already joined.
    disconnect(link, nullptr, this, nullptr);
    delete link->findChild<QTimer*>(QStringLiteral("proof deadline"));
    link->setParent(nullptr);
    emit Joined(link, message.number);
}

void Greet(Link* link, std::uint64_t secret, const QByteArray& binding, int guestHas, int handshake,
           std::function<void(Link*, int)> joined,
           std::function<void(const QString&, bool)> failed) {
    auto over = std::make_shared<bool>(false);
    auto* deadline = new QTimer(link);
    deadline->setSingleShot(true);
    // The connections go with the context object, deleted when the greeting is over.
    auto* context = new QObject(link);
    QObject::connect(deadline, &QTimer::timeout, context, [link] {
        link->Close(QStringLiteral("the host did not answer in time"), true);
    });
    QObject::connect(link, &Link::Closed, context, [over, failed](const QString& reason) {
        if (*over) return;
        *over = true;
        // A refused code is recognized by the end of the reason, so this text must stay the same
        // as the one in ProofGate::Check.
        failed(reason, reason.endsWith(QStringLiteral("wrong code")));
    });
    QObject::connect(link, &Link::Received, context, [=](const Message& message) {
        if (message.kind == Kind::Challenge) {
            const QByteArray challenge =
                QByteArray::fromHex(QByteArray::fromStdString(message.text));
            link->Send({Kind::Proof, 0, ProofOf(secret, challenge, binding).toHex().toStdString(),
                        guestHas});
        } else if (message.kind == Kind::Welcome) {
            *over = true;
            delete deadline;
            // The context's own handler is still running, so its deletion waits for the event
            // loop; the disconnect below stops further messages at once.
            context->deleteLater();
            QObject::disconnect(link, nullptr, context, nullptr);
            link->setParent(nullptr);
            joined(link, message.turn);
        } else {
            link->Close(QStringLiteral("the host did not follow the protocol"), true);
        }
    });
    deadline->start(handshake);
}

}  // namespace Tessarix::Net
