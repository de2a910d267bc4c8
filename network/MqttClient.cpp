#include "network/MqttClient.h"

#include <mosquitto.h>

#include <mutex>

namespace Tessarix::Net {
namespace {

constexpr int kKeepAliveSeconds = 10;

void StartLibrary() {
    static std::once_flag once;
    std::call_once(once, [] { mosquitto_lib_init(); });
}

}  // namespace

MqttClient::MqttClient(std::size_t largest, QObject* parent) : QObject(parent), largest_(largest) {
    StartLibrary();
    client_ = mosquitto_new(nullptr, true, this);
    if (client_ != nullptr) {
        mosquitto_connect_callback_set(client_, &MqttClient::OnConnect);
        mosquitto_disconnect_callback_set(client_, &MqttClient::OnDisconnect);
        mosquitto_subscribe_callback_set(client_, &MqttClient::OnSubscribe);
        mosquitto_message_callback_set(client_, &MqttClient::OnMessage);
        // Small messages, each answered: no waiting to fill a packet.
        mosquitto_int_option(client_, MOSQ_OPT_TCP_NODELAY, 1);
    }
    misc_.setInterval(500);
    connect(&misc_, &QTimer::timeout, this, [this] {
        if (client_ != nullptr && !failed_) AfterCall(mosquitto_loop_misc(client_));
    });
}

MqttClient::~MqttClient() {
    read_.reset();
    write_.reset();
    if (client_ != nullptr) {
        if (connected_) mosquitto_disconnect(client_);
        mosquitto_destroy(client_);
    }
}

void MqttClient::Connect(const QString& host, quint16 port) {
    if (client_ == nullptr) {
        QMetaObject::invokeMethod(
            this, [this] { Fail(QStringLiteral("the relay's client cannot be made")); },
            Qt::QueuedConnection);
        return;
    }
    const int result =
        mosquitto_connect_async(client_, host.toUtf8().constData(), port, kKeepAliveSeconds);
    if (result != MOSQ_ERR_SUCCESS) {
        const QString reason = QStringLiteral("cannot reach the relay: ") +
                               QString::fromUtf8(mosquitto_strerror(result));
        QMetaObject::invokeMethod(
            this, [this, reason] { Fail(reason); }, Qt::QueuedConnection);
        return;
    }
    Watch();
    misc_.start();
}

void MqttClient::Watch() {
    const int socket = mosquitto_socket(client_);
    if (socket < 0) return;
    read_ = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read);
    connect(read_.get(), &QSocketNotifier::activated, this, [this] {
        if (!failed_) AfterCall(mosquitto_loop_read(client_, 1));
    });
    write_ = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Write);
    connect(write_.get(), &QSocketNotifier::activated, this, [this] {
        if (!failed_) AfterCall(mosquitto_loop_write(client_, 1));
    });
}

void MqttClient::AfterCall(int result) {
    if (failed_) return;
    if (result != MOSQ_ERR_SUCCESS) {
        Fail(QStringLiteral("the link to the relay failed: ") +
             QString::fromUtf8(mosquitto_strerror(result)));
        return;
    }
    if (write_) write_->setEnabled(mosquitto_want_write(client_));
}

void MqttClient::Subscribe(const QByteArray& topic) {
    if (failed_) return;
    AfterCall(mosquitto_subscribe(client_, nullptr, topic.constData(), 1));
}

void MqttClient::Publish(const QByteArray& topic, const QByteArray& payload) {
    if (failed_) return;
    AfterCall(mosquitto_publish(client_, nullptr, topic.constData(),
                                static_cast<int>(payload.size()), payload.constData(), 1, false));
}

void MqttClient::Fail(const QString& reason) {
    if (failed_) return;
    failed_ = true;
    connected_ = false;
    misc_.stop();
    if (read_) read_->setEnabled(false);
    if (write_) write_->setEnabled(false);
    emit Lost(reason);
}

void MqttClient::OnConnect(mosquitto*, void* self, int result) {
    auto* client = static_cast<MqttClient*>(self);
    if (result != 0) {
        client->Fail(QStringLiteral("the relay refused the connection: ") +
                     QString::fromUtf8(mosquitto_connack_string(result)));
        return;
    }
    client->connected_ = true;
    emit client->Connected();
}

void MqttClient::OnDisconnect(mosquitto*, void* self, int) {
    static_cast<MqttClient*>(self)->Fail(QStringLiteral("the link to the relay was cut"));
}

void MqttClient::OnSubscribe(mosquitto*, void* self, int, int, const int*) {
    emit static_cast<MqttClient*>(self)->Subscribed();
}

void MqttClient::OnMessage(mosquitto*, void* self, const mosquitto_message* message) {
    auto* client = static_cast<MqttClient*>(self);
    if (message->payloadlen < 0 ||
        static_cast<std::size_t>(message->payloadlen) > client->largest_) {
        return;
    }
    emit client->Arrived(
        QByteArray(message->topic),
        QByteArray(static_cast<const char*>(message->payload), message->payloadlen));
}

}  // namespace Tessarix::Net
