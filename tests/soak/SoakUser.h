#pragma once

// The user at the soak's keyboard: answers the file dialogs and the modal
// windows in the very order the soak's model expects them, and notes whatever
// comes that was not expected, or was expected and did not come.

#include "FileNameChooser.h"
#include "MapFileDialogs.h"

#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <memory>

class QMessageBox;

namespace torvanel::soak {

enum class FileDialog { OpenMap, SaveMap, OpenOverlay };

// How the user answers a message box: a button, a key, or its close box.
enum class BoxAnswer { Ja, Nein, Return, Escape, CloseBox, Ok };

class User {
public:
    User();

    // The next dialog or modal window to come, and its answer.
    void expectFileDialog(FileDialog dialog, const QString& answer);  // an empty answer cancels
    void expectMessageBox(const QString& title, const QString& text, BoxAnswer answer);
    // A box whose text begins with `start`: the rest tells times the model
    // does not know to the minute.
    void expectMessageBoxStartingWith(const QString& title, const QString& start, BoxAnswer answer);
    void expectAboutWindow();

    // The program's file dialogs, which ask this user.
    std::unique_ptr<MapFileDialogs> mapFileDialogs();
    std::unique_ptr<FileNameChooser> overlayDialog();
    QString chooseFile(FileDialog dialog);

    // What went otherwise than expected since the last call; the expectations
    // left over count too. Starts afresh.
    QStringList takeSurprises();

private:
    struct Expected {
        enum class Kind { FileDialog, MessageBox, AboutWindow } kind;
        FileDialog dialog = FileDialog::OpenMap;
        QString answer;  // a file dialog's path
        QString title, text;
        BoxAnswer boxAnswer = BoxAnswer::Ok;
        bool textIsStart = false;
    };
    static QString describe(const Expected& expected);

    // Called often while the program runs; answers the modal window that is up.
    void answerModalWindow();
    void answer(QMessageBox& box, BoxAnswer answer);
    void dismissUnexpected(QWidget& modal);

    std::deque<Expected> expected_;
    QStringList surprises_;
    QTimer poll_;
};

}  // namespace torvanel::soak
