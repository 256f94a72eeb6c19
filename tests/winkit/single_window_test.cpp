// The one-window holder every window of the program is kept in: created once,
// gone for every caller as soon as it is closed, deleted or destroyed, and
// made afresh at its next use.

#include "winkit/single_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

namespace korvid {
namespace {

// A window that forgets itself as the program's windows do, and notes whether
// its holder still knew it while it was being hidden and deleted.
class Probe : public QWidget {
public:
    explicit Probe(SingleWindow<Probe>& holder) : holder_(holder)
    {
        setAttribute(Qt::WA_DeleteOnClose);
    }
    ~Probe() override
    {
        heldWhileDeleted = holder_.ifExists() == this;
        holder_.forget(this);
    }

    static inline bool heldWhileHidden = false;
    static inline bool heldWhileDeleted = false;

protected:
    void hideEvent(QHideEvent* event) override
    {
        heldWhileHidden = holder_.ifExists() == this;
        QWidget::hideEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        holder_.forget(this);
        event->accept();
    }

private:
    SingleWindow<Probe>& holder_;
};

class SingleWindowTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        holder.destroy();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Probe* get()
    {
        return holder.get([this] {
            ++made;
            return new Probe(holder);
        });
    }

    SingleWindow<Probe> holder;
    int made = 0;
};

TEST_F(SingleWindowTest, CreatesOnFirstUseOnlyAndTellsWhetherShown)
{
    EXPECT_FALSE(holder.exists());
    EXPECT_EQ(holder.ifExists(), nullptr);
    EXPECT_FALSE(holder.shown());

    Probe* w = get();
    EXPECT_EQ(get(), w);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(holder.exists());
    EXPECT_FALSE(holder.shown()); // created hidden

    w->show();
    EXPECT_TRUE(holder.shown());
    w->hide();
    EXPECT_FALSE(holder.shown());
}

// Whichever way the window goes, it is gone for every caller at once, and the
// next use makes a new one.
TEST_F(SingleWindowTest, GoneWindowIsMadeAfresh)
{
    struct Way {
        const char* name;
        void (*end)(SingleWindow<Probe>&, Probe*);
    };
    const Way ways[] = {
        {"destroy", [](SingleWindow<Probe>& h, Probe*) { h.destroy(); }},
        {"close (deleted later)", [](SingleWindow<Probe>&, Probe* w) { w->close(); }},
        {"deleted elsewhere", [](SingleWindow<Probe>&, Probe* w) { delete w; }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        made = 0;
        Probe* first = get();
        first->show();
        way.end(holder, first);
        EXPECT_FALSE(holder.exists());
        EXPECT_FALSE(holder.shown());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        get();
        EXPECT_EQ(made, 2);
        holder.destroy();
    }
}

TEST_F(SingleWindowTest, DestroyTakesTheWindowOutBeforeHidingAndDeletingIt)
{
    get()->show();
    Probe::heldWhileHidden = Probe::heldWhileDeleted = true;
    holder.destroy();
    EXPECT_FALSE(Probe::heldWhileHidden);
    EXPECT_FALSE(Probe::heldWhileDeleted);
    holder.destroy(); // nothing left: nothing happens
}

// An older window still closing must not take the new one with it.
TEST_F(SingleWindowTest, ForgetClearsOnlyTheWindowHeld)
{
    Probe* old = get();
    old->close(); // forgotten now, deleted later
    Probe* current = get();
    ASSERT_NE(current, old);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // old's destructor
    EXPECT_EQ(holder.ifExists(), current);
    holder.forget(nullptr);
    EXPECT_EQ(holder.ifExists(), current);
}

// A holder that goes while windows it made are closing but not yet deleted
// takes them with it: they would otherwise tell a holder that is gone.
TEST(SingleWindowHolder, GoingTakesTheWindowsItMadeWithItClosingOrNot)
{
    QPointer<Probe> closing;
    QPointer<Probe> current;
    {
        SingleWindow<Probe> holder;
        closing = holder.get([&] { return new Probe(holder); });
        closing->show();
        closing->close(); // forgotten, its deletion pending
        current = holder.get([&] { return new Probe(holder); });
        ASSERT_TRUE(closing);
        ASSERT_NE(closing.data(), current.data());
    }
    EXPECT_TRUE(closing.isNull());
    EXPECT_TRUE(current.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // nothing left to run
}

} // namespace
} // namespace korvid
