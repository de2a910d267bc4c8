#pragma once
// A client of an MQTT broker (libmosquitto) driven by the Qt event loop: its socket is watched
// with socket notifiers and its keep-alive run by a timer, so every callback comes on the
// thread of the event loop and nothing else runs in the background. Messages are published
// and received at QoS 1 (at least once; the relay's counters drop the repeats).

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <memory>

struct mosquitto;
struct mosquitto_message;

namespace Tessarix::Net {

class MqttClient : public QObject {
    Q_OBJECT
public:
    // The largest message taken from the broker; bigger ones are dropped unread.
    explicit MqttClient(std::size_t largest, QObject* parent = nullptr);
    ~MqttClient() override;

    // Connects; Connected or Lost follows.
    void Connect(const QString& host, quint16 port);
    void Subscribe(const QByteArray& topic);
    void Publish(const QByteArray& topic, const QByteArray& payload);
    bool IsConnected() const { return connected_; }

signals:
    void Connected();
    void Subscribed();
    void Arrived(const QByteArray& topic, const QByteArray& payload);
    void Lost(const QString& reason);

private:
    static void OnConnect(mosquitto*, void* self, int result);
    static void OnDisconnect(mosquitto*, void* self, int result);
    static void OnSubscribe(mosquitto*, void* self, int, int, const int*);
    static void OnMessage(mosquitto*, void* self, const mosquitto_message* message);
    void Watch();
    void Fail(const QString& reason);
    void AfterCall(int result);

    mosquitto* client_ = nullptr;
    std::size_t largest_;
    std::unique_ptr<QSocketNotifier> read_;
    std::unique_ptr<QSocketNotifier> write_;
    QTimer misc_;
    bool connected_ = false;
    bool failed_ = false;
};

}  // namespace Tessarix::Net
