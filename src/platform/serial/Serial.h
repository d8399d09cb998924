#pragma once
// Serial ports by number, as a modem program knows them: port n is entry n
// (from 1) of the serial devices the system reports, in name order
// (/dev/ttyACM0, /dev/ttyS0, /dev/ttyUSB0, ...); "COM n" has no fixed name here.
//
// The line is set from a settings text "9600,N,8,1" (baud, parity N/E/O/M/S,
// data bits, stop bits) before every open. Errors are AppError with the
// numbers the communications control raised: 8002 for a port number out of
// range, 380 for a settings text it cannot read; the descriptions are Korean
// and name the port or the settings.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QSerialPort;

namespace serial {

// The devices in name order; tests supply their own list.
QStringList devices();
void setDeviceHook(std::function<QStringList()> hook);  // empty = the system's list

class Port : public QObject {
    Q_OBJECT
public:
    explicit Port(QObject* parent = nullptr);
    ~Port() override;

    void setCommPort(int number);               // 8002 outside 1..255
    int CommPort() const { return number_; }
    void setSettings(const QString& settings);  // 380 when it cannot be read
    // Opens the port with the line set; false when it will not open
    // (no such device, in use, no right to it).
    bool open();
    bool isOpen() const;
    void close();  // what was sent is written out first

    int InBufferCount() const;
    void discardInput();
    QByteArray Input();  // everything received so far
    void Output(const QByteArray& bytes);

signals:
    void dataArrived();

private:
    std::unique_ptr<QSerialPort> port_;
    int number_ = 1;
    QString settings_ = QStringLiteral("9600,N,8,1");
};

}  // namespace serial
