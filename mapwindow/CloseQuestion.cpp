#include "CloseQuestion.h"

#include "WindowPlacement.h"

#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace torvanel {

namespace {

// A message box centred on the screen rather than over its owner.
class ConfirmationBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    // The box learns its size as it is shown, and is shown before it is
    // mapped: placed here, it appears in its place rather than being moved
    // there while the window manager frames it.
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        const QScreen* s = screen();
        if (!s)
            return;
        // Not yet framed: the owner's frame stands in for the box's own, and
        // the client area goes where it will sit inside the centred frame.
        const QMargins frame = expectedFrameMargins(*this, parentWidget() ? parentWidget()->window() : nullptr);
        const QPoint outer = centredPosition(s->geometry(), size().grownBy(frame));
        setGeometry(QRect(outer + QPoint(frame.left(), frame.top()), size()));
    }
};

}  // namespace

QString closeQuestionText(const QString& caption)
{
    return QStringLiteral("Änderungen an ") + caption + QStringLiteral(" speichern?");
}

bool askToSaveChanges(QWidget* parent, const QString& caption)
{
    ConfirmationBox box(parent);
    box.setWindowTitle(QStringLiteral("Bestätigung"));
    box.setIcon(QMessageBox::Question);
    box.setText(closeQuestionText(caption));
    // Plain text: a caption is a path, never markup.
    box.setTextFormat(Qt::PlainText);
    QPushButton* yes = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

}  // namespace torvanel
