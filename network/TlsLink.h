#pragma once
// A link over a TLS connection (QSslSocket).

#include <QPointer>
#include <QSslSocket>

#include "network/Link.h"

namespace Tessarix::Net {

class TlsLink final : public Link {
    Q_OBJECT
public:
    // Takes the socket, which must be encrypted or on its way there.
    TlsLink(QSslSocket* socket, LinkTimes times, QObject* parent = nullptr);

private:
    void Transmit(const std::string& frame) override;
    void Shut(bool graceful) override;
    void ReadAvailable();

    QPointer<QSslSocket> socket_;
};

}  // namespace Tessarix::Net
