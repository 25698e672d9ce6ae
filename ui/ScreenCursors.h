#pragma once

#include <QCursor>

#include <map>

namespace torvanel {

// The program's table of numbered screen cursors. The frame registers its
// cursors here at start; a number nobody registered shows the default arrow.
class ScreenCursors {
public:
    void Register(int number, const QCursor& cursor) { cursors_[number] = cursor; }
    QCursor cursor(int number) const
    {
        const auto it = cursors_.find(number);
        return it == cursors_.end() ? QCursor(Qt::ArrowCursor) : it->second;
    }

private:
    std::map<int, QCursor> cursors_;
};

}  // namespace torvanel
