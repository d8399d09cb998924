#pragma once
// Runs a function for every event of one object, before the object handles
// it; the function returns true to stop the event there. The hook lives as
// long as the object.
#include <QEvent>
#include <QObject>
#include <functional>

class EventHook : public QObject {
public:
    using Handler = std::function<bool(QEvent*)>;
    static void on(QObject* target, Handler handler) { new EventHook(target, std::move(handler)); }

protected:
    bool eventFilter(QObject*, QEvent* e) override { return handler_(e); }

private:
    EventHook(QObject* target, Handler handler) : QObject(target), handler_(std::move(handler)) {
        target->installEventFilter(this);
    }
    Handler handler_;
};
