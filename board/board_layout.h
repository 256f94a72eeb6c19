#pragma once

// The board window's layout: its panels with their shadows and every
// element on them, built from one table per panel (name, place, picture,
// tooltip, how the element is operated), and found again by name.

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

#include <array>
#include <cstddef>

#include "board/board_element.h"
#include "winkit/window_parts.h"

namespace korvid {

inline constexpr int kPanelCount = 7;

// Every element of the board window by its name ("picPI(12)", "picCPU").
class BoardElements {
public:
    void add(QWidget* element) { byName_.insert(element->objectName(), element); }
    void addOperated(BoardPicture* element, bool byDoubleClick)
    {
        (byDoubleClick ? byDoubleClick_ : byClick_).append(element);
    }

    QWidget* widget(const QString& name) const { return byName_.value(name); }

    // The single element name, or nullptr.
    template <typename T = BoardPicture>
    T* one(const char* name) const
    {
        return qobject_cast<T*>(byName_.value(QString::fromLatin1(name)));
    }

    // Element index of an array, or nullptr.
    template <typename T = BoardPicture>
    T* at(const char* array, int index) const
    {
        return qobject_cast<T*>(byName_.value(elementName(array, index)));
    }

    // Elements 0 to N - 1 of an array; an index without an element gives
    // nullptr.
    template <std::size_t N, typename T = BoardPicture>
    std::array<T*, N> array(const char* name) const
    {
        std::array<T*, N> elements{};
        for (std::size_t i = 0; i < N; ++i)
            elements[i] = qobject_cast<T*>(byName_.value(elementName(name, static_cast<int>(i))));
        return elements;
    }

    // The elements operated by a click or a press, and by a double-click:
    // they show the click and the double-click cursor.
    const QList<BoardPicture*>& operatedByClick() const { return byClick_; }
    const QList<BoardPicture*>& operatedByDoubleClick() const { return byDoubleClick_; }

private:
    QHash<QString, QWidget*> byName_;
    QList<BoardPicture*> byClick_;
    QList<BoardPicture*> byDoubleClick_;
};

// Builds the panels `picBoard`(p) with their shadows `picShadow`(p) and
// every picture, caption, frame and hidden selector list of the board
// window on client. The selectors fill their lists (board_selectors.cpp).
BoardElements buildBoardLayout(QWidget* client);

} // namespace korvid
