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
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);  // gives the box its size
        // Not yet framed by the window manager: the owner's frame stands in.
        const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
        const QSize frame = owner ? owner->frameGeometry().size() - owner->geometry().size() : QSize();
        if (const QScreen* s = screen())
            move(centredPosition(s->geometry(), size() + frame));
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
