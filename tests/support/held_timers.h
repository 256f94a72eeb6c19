#pragma once

// The program's own timers in the window tests. Every timer of the program
// is a QTimer named "tim..." (timTick, timMotor, timColor, timRegister,
// timTimer, timEnter, timErase, ...). While a HeldTimers lives, none of
// them ticks by itself: the program starts, stops and re-times them as it
// always does (isActive() and interval() tell what it did), but the ticks
// they would fire are held back, wherever the event loop runs (a modal
// dialog, a processEvents(), a test's own event loop). A test that needs a
// tick gives it with tick(), the tick the timer would fire now; so no test
// depends on how fast a timer fires, however slow or busy the machine.
//
// The tests' own timers (unnamed, e.g. ModalAnswerer's) and Qt's are not
// held.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QTimerEvent>

namespace korvid::test {

// Whether the object is one of the program's named timers.
inline bool isProgramTimer(const QObject* object)
{
    return qobject_cast<const QTimer*>(object) != nullptr &&
           object->objectName().startsWith(QLatin1String("tim"));
}

class HeldTimers : public QObject {
public:
    HeldTimers() { QCoreApplication::instance()->installEventFilter(this); }
    ~HeldTimers() override
    {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->removeEventFilter(this);
    }
    HeldTimers(const HeldTimers&) = delete;
    HeldTimers& operator=(const HeldTimers&) = delete;

    // One tick of the timer as it would fire now: its timeout signal, and a
    // single-shot timer stops. A stopped timer does not tick (false).
    static bool tick(QTimer* timer)
    {
        if (timer == nullptr || !timer->isActive())
            return false;
        QTimerEvent event(timer->timerId());
        QEvent* const before = given();
        given() = &event; // this one passes; what its handler lets run is held
        QCoreApplication::sendEvent(timer, &event);
        given() = before;
        return true;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return event->type() == QEvent::Timer && event != given() && isProgramTimer(watched);
    }

private:
    // The tick being given, the one timer event let through.
    static QEvent*& given()
    {
        static QEvent* event = nullptr;
        return event;
    }
};

} // namespace korvid::test
