#pragma once

// Answers the modal windows that a command opens, so that no test waits for
// a person: each time a modal window is up, the next scripted step gets it.
// A modal window with no step left is closed and listed in `unanswered`.

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <deque>
#include <functional>

namespace torvanel::testing {

class ModalAnswerer {
public:
    using Step = std::function<void(QWidget*)>;

    explicit ModalAnswerer(std::deque<Step> steps = {}) : steps_(std::move(steps))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start(10);
    }

    // The modal windows that no step answered: message boxes as
    // "title: text", other windows by their class.
    QStringList unanswered;

    bool allStepsTaken() const { return steps_.empty(); }

private:
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (!steps_.empty()) {
            Step step = std::move(steps_.front());
            steps_.pop_front();
            step(modal);
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            unanswered.append(box->windowTitle() + QStringLiteral(": ") + box->text());
        else
            unanswered.append(QString::fromLatin1(modal->metaObject()->className()));
        modal->close();
    }

    std::deque<Step> steps_;
    QTimer timer_;
};

}  // namespace torvanel::testing
