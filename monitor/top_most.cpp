#include "monitor/top_most.h"

#include <QChildEvent>
#include <QEvent>
#include <QList>
#include <QMdiArea>
#include <QPointer>
#include <QWidget>

#include "monitor/memory_window.h"

namespace korvid {

namespace {

// Keeps the always-in-front windows of one client area above its other child
// windows: whenever another child window is raised, shown or added, the
// always-in-front ones are raised again over it, in the order they had among
// themselves. Lives as a child of the client area's viewport.
class TopMostKeeper : public QObject {
public:
    explicit TopMostKeeper(QWidget* viewport) : QObject(viewport), viewport_(viewport)
    {
        setObjectName(QStringLiteral("topMostKeeper"));
        viewport->installEventFilter(this);
        for (QObject* child : viewport->children()) {
            if (child->isWidgetType())
                child->installEventFilter(this);
        }
    }

    static TopMostKeeper* of(QWidget* viewport)
    {
        auto* keeper = viewport->findChild<TopMostKeeper*>(QStringLiteral("topMostKeeper"),
                                                           Qt::FindDirectChildrenOnly);
        return keeper ? keeper : new TopMostKeeper(viewport);
    }

    void set(QWidget* window, bool onTop)
    {
        windows_.removeAll(nullptr);
        windows_.removeAll(window);
        if (onTop) {
            windows_.append(window);
            window->raise();
        }
        // Cleared: the window stays where it is until another one is raised
        // over it, as any child window.
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == viewport_) {
            if (event->type() == QEvent::ChildAdded) {
                QObject* child = static_cast<QChildEvent*>(event)->child();
                if (child->isWidgetType() && child != this) {
                    child->installEventFilter(this);
                    keepOnTop();
                }
            }
            return false;
        }
        switch (event->type()) {
        case QEvent::ZOrderChange:
        case QEvent::Show:
            if (!isTopMost(watched))
                keepOnTop();
            break;
        default: break;
        }
        return false;
    }

private:
    bool isTopMost(const QObject* w) const
    {
        for (const QPointer<QWidget>& p : windows_) {
            if (p.data() == w)
                return true;
        }
        return false;
    }

    void keepOnTop()
    {
        if (raising_)
            return;
        raising_ = true;
        // The viewport's children run from the bottom of the stack to its top.
        const QObjectList stack = viewport_->children();
        for (QObject* child : stack) {
            if (isTopMost(child))
                static_cast<QWidget*>(child)->raise();
        }
        raising_ = false;
    }

    QWidget* viewport_;
    QList<QPointer<QWidget>> windows_;
    bool raising_ = false;
};

} // namespace

void setTopMost(MemoryWindow* window, bool onTop)
{
    if (window == nullptr)
        return;
    QWidget* viewport = window->parentWidget();
    if (viewport == nullptr)
        return;
    TopMostKeeper::of(viewport)->set(window, onTop);
}

} // namespace korvid
