#include "LeftCopiesQuestion.h"

#include "MainFrame.h"
#include "MapWindow.h"

#include <QMessageBox>
#include <QPushButton>

namespace torvanel {

QString leftCopiesText(const LeftCopies& left)
{
    QString text = QStringLiteral("Diese Karten wurden nicht gespeichert, als das Programm zuletzt endete:\n");
    for (const RecoveredMap& map : left.maps)
        text += u'\n' + map.caption + QStringLiteral("   ")
            + map.lastChange.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    for (const QString& aside : left.unreadable)
        text += u'\n' + aside + QStringLiteral("   nicht lesbar, beiseitegelegt");
    return text;
}

namespace {

bool reallyDiscard(QWidget* parent)
{
    QMessageBox box(QMessageBox::Warning, MainFrame::kCaption,
                    QStringLiteral("Die nicht gespeicherten Karten werden gelöscht. Wirklich verwerfen?"),
                    QMessageBox::NoButton, parent);
    QPushButton* discard = box.addButton(QStringLiteral("Verwerfen"), QMessageBox::DestructiveRole);
    QPushButton* back = box.addButton(QStringLiteral("Zurück"), QMessageBox::RejectRole);
    box.setDefaultButton(back);
    box.setEscapeButton(back);
    box.exec();
    return box.clickedButton() == discard;
}

}  // namespace

bool askToRestoreLeftCopies(QWidget* parent, const LeftCopies& left)
{
    for (;;) {
        QMessageBox box(QMessageBox::Question, MainFrame::kCaption, leftCopiesText(left), QMessageBox::NoButton,
                        parent);
        // Captions are paths, never markup.
        box.setTextFormat(Qt::PlainText);
        QPushButton* restore = box.addButton(QStringLiteral("Wiederherstellen"), QMessageBox::AcceptRole);
        QPushButton* discard = box.addButton(QStringLiteral("Verwerfen"), QMessageBox::DestructiveRole);
        // Escape and the close button answer through a button nobody sees,
        // so that closing the box is told apart from "Verwerfen".
        QPushButton* closed = box.addButton(QStringLiteral("Schließen"), QMessageBox::RejectRole);
        closed->hide();
        box.setDefaultButton(restore);
        box.setEscapeButton(closed);
        box.exec();
        if (box.clickedButton() == restore)
            return true;
        if (box.clickedButton() == discard || reallyDiscard(parent))
            return false;
    }
}

void offerLeftCopies(MainFrame& frame, RecoveryStore& store)
{
    LeftCopies left = store.claimLeftCopies();
    if (left.empty()) {
        store.dropClaimedCopies();
        return;
    }
    if (!askToRestoreLeftCopies(&frame, left)) {
        store.dropClaimedCopies();
        return;
    }
    for (const RecoveredMap& map : left.maps) {
        MapWindow* window = frame.CreateMapWindow();
        window->showRecoveredMap(map.map, map.fileName);
        store.lastChangedAt(*window, map.lastChange);
    }
    // The old copies go only once this program holds copies of its own.
    if (store.writeAllNow())
        store.dropClaimedCopies();
    else
        store.releaseClaimedCopies();
}

void warnCopiesNotKept(QWidget* parent, const QString& folder)
{
    auto* box = new QMessageBox(QMessageBox::Warning, MainFrame::kCaption,
                                QStringLiteral("Im Ordner ") + folder
                                    + QStringLiteral(" kann nicht geschrieben werden. Die Karten werden nicht für "
                                                     "eine Wiederherstellung aufbewahrt."),
                                QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

}  // namespace torvanel
