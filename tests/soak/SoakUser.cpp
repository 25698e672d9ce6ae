#include "SoakUser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace torvanel::soak {

namespace {

QString dialogName(FileDialog dialog)
{
    switch (dialog) {
    case FileDialog::OpenMap: return QStringLiteral("the open dialog");
    case FileDialog::SaveMap: return QStringLiteral("the save dialog");
    case FileDialog::OpenOverlay: return QStringLiteral("the overlay's open dialog");
    }
    return {};
}

class UserChooser : public FileNameChooser {
public:
    UserChooser(User& user, FileDialog dialog) : user_(user), dialog_(dialog) {}
    QString choose(QWidget*) override { return user_.chooseFile(dialog_); }

private:
    User& user_;
    FileDialog dialog_;
};

class UserDialogs : public MapFileDialogs {
public:
    explicit UserDialogs(User& user) : user_(user) {}
    std::unique_ptr<FileNameChooser> makeOpenPictureDialog() override
    {
        return std::make_unique<UserChooser>(user_, FileDialog::OpenMap);
    }
    std::unique_ptr<FileNameChooser> makeSavePictureDialog() override
    {
        return std::make_unique<UserChooser>(user_, FileDialog::SaveMap);
    }

private:
    User& user_;
};

}  // namespace

User::User()
{
    QObject::connect(&poll_, &QTimer::timeout, [this] { answerModalWindow(); });
    poll_.start(5);
}

void User::expectFileDialog(FileDialog dialog, const QString& answer)
{
    expected_.push_back({Expected::Kind::FileDialog, dialog, answer, {}, {}, BoxAnswer::Ok});
}

void User::expectMessageBox(const QString& title, const QString& text, BoxAnswer answer)
{
    expected_.push_back({Expected::Kind::MessageBox, FileDialog::OpenMap, {}, title, text, answer});
}

void User::expectMessageBoxStartingWith(const QString& title, const QString& start, BoxAnswer answer)
{
    expected_.push_back({Expected::Kind::MessageBox, FileDialog::OpenMap, {}, title, start, answer, true});
}

void User::expectAboutWindow() { expected_.push_back({Expected::Kind::AboutWindow, {}, {}, {}, {}, BoxAnswer::Ok}); }

std::unique_ptr<MapFileDialogs> User::mapFileDialogs() { return std::make_unique<UserDialogs>(*this); }

std::unique_ptr<FileNameChooser> User::overlayDialog()
{
    return std::make_unique<UserChooser>(*this, FileDialog::OpenOverlay);
}

QString User::chooseFile(FileDialog dialog)
{
    if (expected_.empty() || expected_.front().kind != Expected::Kind::FileDialog
        || expected_.front().dialog != dialog) {
        surprises_ << dialogName(dialog) + QStringLiteral(" came up unexpected; cancelled");
        return {};
    }
    const QString answer = expected_.front().answer;
    expected_.pop_front();
    return answer;
}

QStringList User::takeSurprises()
{
    for (const Expected& left : expected_)
        surprises_ << describe(left) + QStringLiteral(" did not come");
    expected_.clear();
    QStringList taken;
    taken.swap(surprises_);
    return taken;
}

QString User::describe(const Expected& expected)
{
    switch (expected.kind) {
    case Expected::Kind::FileDialog: return dialogName(expected.dialog);
    case Expected::Kind::MessageBox: return QStringLiteral("the box \"%1: %2\"").arg(expected.title, expected.text);
    case Expected::Kind::AboutWindow: return QStringLiteral("the About window");
    }
    return {};
}

void User::answerModalWindow()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    if (expected_.empty() || expected_.front().kind == Expected::Kind::FileDialog) {
        dismissUnexpected(*modal);
        return;
    }
    const Expected next = expected_.front();
    expected_.pop_front();
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (next.kind == Expected::Kind::AboutWindow) {
        auto* ok = modal->findChild<QPushButton*>(QStringLiteral("BitBtn1"));
        if (modal->objectName() != QStringLiteral("TForm3") || !ok)
            return dismissUnexpected(*modal);
        QTest::mouseClick(ok, Qt::LeftButton);
        return;
    }
    if (!box)
        return dismissUnexpected(*modal);
    if (box->windowTitle() != next.title
        || (next.textIsStart ? !box->text().startsWith(next.text) : box->text() != next.text))
        surprises_ << describe(next) + QStringLiteral(" came as \"%1: %2\"").arg(box->windowTitle(), box->text());
    answer(*box, next.boxAnswer);
}

void User::answer(QMessageBox& box, BoxAnswer answer)
{
    auto click = [&](const QString& text) {
        for (QAbstractButton* button : box.buttons())
            if (button->text() == text)
                return button->click();
        surprises_ << QStringLiteral("the box \"%1\" has no button %2").arg(box.text(), text);
        box.done(0);
    };
    switch (answer) {
    case BoxAnswer::Ja: return click(QStringLiteral("&Ja"));
    case BoxAnswer::Nein: return click(QStringLiteral("&Nein"));
    case BoxAnswer::Return: return QTest::keyClick(&box, Qt::Key_Return);
    case BoxAnswer::Escape: return QTest::keyClick(&box, Qt::Key_Escape);
    case BoxAnswer::CloseBox: box.close(); return;
    case BoxAnswer::Ok:
        if (QAbstractButton* ok = box.button(QMessageBox::Ok))
            return ok->click();
        surprises_ << QStringLiteral("the box \"%1\" has no OK button").arg(box.text());
        box.done(0);
        return;
    }
}

void User::dismissUnexpected(QWidget& modal)
{
    const auto* box = qobject_cast<QMessageBox*>(&modal);
    surprises_ << (box ? QStringLiteral("the box \"%1: %2\"").arg(box->windowTitle(), box->text())
                       : QString::fromLatin1(modal.metaObject()->className()))
            + QStringLiteral(" came up unexpected");
    if (auto* dialog = qobject_cast<QDialog*>(&modal))
        dialog->reject();
    else
        modal.close();
}

}  // namespace torvanel::soak
