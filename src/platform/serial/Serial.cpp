/*
 * Turns a port number and a settings text into an open QSerialPort and passes bytes through it.
 * setCommPort and setSettings only check and store their values; open reads both, so a change made
 * while the port is open waits for the next close and open. Received bytes stay in QSerialPort
 * until Input or discardInput takes them, and dataArrived relays its readyRead. On a closed port,
 * reading gives nothing and writing does nothing.
 */
#include "platform/serial/Serial.h"

#include "platform/AppError.h"

#include <QSerialPort>
#include <QSerialPortInfo>
#include <algorithm>

namespace serial {
namespace {

std::function<QStringList()>& deviceHook() {
    static std::function<QStringList()> hook;
    return hook;
}

struct Line {
    qint32 baud;
    QSerialPort::Parity parity;
    QSerialPort::DataBits data;
    QSerialPort::StopBits stop;
};

// Spaces around a part and a small parity letter are accepted: "9600, e,7,1.5" gives 9600 baud,
// even parity, 7 data bits and one and a half stop bits. Three parts, or 9 data bits, throw 380
// with the whole text.
Line lineOf(const QString& settings) {
    const QStringList parts = settings.split(u',');
    const auto bad = [&] { return vbError(380, settings); };
    if (parts.size() != 4) throw bad();
    bool okBaud = false, okData = false;
    const qint32 baud = parts[0].trimmed().toInt(&okBaud);
    const int data = parts[2].trimmed().toInt(&okData);
    const QString parity = parts[1].trimmed().toUpper();
    const QString stop = parts[3].trimmed();
    // The 5 to 8 check must come before the cast below, since the DataBits values are the bit
    // counts themselves.
    if (!okBaud || baud <= 0 || !okData || data < 5 || data > 8) throw bad();
    Line l{baud, QSerialPort::NoParity, QSerialPort::DataBits(data), QSerialPort::OneStop};
    if (parity == u"N") l.parity = QSerialPort::NoParity;
    else if (parity == u"E") l.parity = QSerialPort::EvenParity;
    else if (parity == u"O") l.parity = QSerialPort::OddParity;
    else if (parity == u"M") l.parity = QSerialPort::MarkParity;
    else if (parity == u"S") l.parity = QSerialPort::SpaceParity;
    else throw bad();
    if (stop == u"1") l.stop = QSerialPort::OneStop;
    else if (stop == u"1.5") l.stop = QSerialPort::OneAndHalfStop;
    else if (stop == u"2") l.stop = QSerialPort::TwoStop;
    else throw bad();
    return l;
}

}  // namespace

QStringList devices() {
    if (deviceHook()) return deviceHook()();
    QStringList out;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) out << info.systemLocation();
    std::sort(out.begin(), out.end());
    return out;
}

void setDeviceHook(std::function<QStringList()> hook) { deviceHook() = std::move(hook); }

Port::Port(QObject* parent) : QObject(parent), port_(std::make_unique<QSerialPort>()) {
    connect(port_.get(), &QSerialPort::readyRead, this, &Port::dataArrived);
}

Port::~Port() { close(); }

void Port::setCommPort(int number) {
    if (number < 1 || number > 255) throw vbError(8002, QStringLiteral("COM %1").arg(number));
    number_ = number;
}

void Port::setSettings(const QString& settings) {
    // Parsed only for its throw, so a text that cannot be read leaves the earlier settings in
    // place.
    lineOf(settings);
    settings_ = settings;
}

bool Port::open() {
    if (port_->isOpen()) return true;
    const QStringList list = devices();
    // Numbers start at 1: with two devices, 3 stops here, which keeps the index below in range.
    // The list is read afresh at each open, so a newly plugged device can shift what a number
    // means.
    if (number_ > list.size()) return false;
    const Line line = lineOf(settings_);
    port_->setPortName(list[number_ - 1]);
    if (!port_->open(QIODevice::ReadWrite)) return false;
    // The line is set on the open device, so that it holds for this call whatever was set before.
    const bool set = port_->setBaudRate(line.baud) && port_->setParity(line.parity) &&
                     port_->setDataBits(line.data) && port_->setStopBits(line.stop) &&
                     port_->setFlowControl(QSerialPort::NoFlowControl);
    if (!set) {
        port_->close();
        return false;
    }
    return true;
}

bool Port::isOpen() const { return port_->isOpen(); }

void Port::close() {
    if (!port_->isOpen()) return;
    // Blocks the caller for up to a second if the device takes no data; the destructor comes
    // through here too.
    if (port_->bytesToWrite() > 0) port_->waitForBytesWritten(1000);
    port_->close();
}

int Port::InBufferCount() const { return port_->isOpen() ? int(port_->bytesAvailable()) : 0; }

void Port::discardInput() {
    if (!port_->isOpen()) return;
    port_->clear(QSerialPort::Input);
    port_->readAll();
}

QByteArray Port::Input() { return port_->isOpen() ? port_->readAll() : QByteArray(); }

void Port::Output(const QByteArray& bytes) {
    if (!port_->isOpen()) return;
    port_->write(bytes);
    // write only queues the bytes; flush starts sending them without waiting for the event loop.
    port_->flush();
}

}  // namespace serial
