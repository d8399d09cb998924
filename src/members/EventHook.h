#pragma once
// Hands the events of one object to a function before the object handles
// them; true eats the event. Made with new: the hook lives as long as the
// object.
#include <QEvent>
#include <QObject>
#include <functional>

class EventHook : public QObject {
public:
    using Handler = std::function<bool(QEvent*)>;
    EventHook(QObject* watched, Handler handler) : QObject(watched), handler_(std::move(handler)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override { return handler_(e); }

private:
    Handler handler_;
};
