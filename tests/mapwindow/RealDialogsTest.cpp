// The frame with the dialogs the user sees, answered by typing into them.

#include "FileFixture.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>

namespace torvanel::testing {
namespace {

// Builds on FrameFixture and not on FileFixture with its queued answers, so real file dialogs
// open. Each one is handled by a step that note() makes.
class RealDialogs : public FrameFixture {
protected:
    struct Seen {
        QStringList filters;
        QString name;  // in the name field as the dialog starts
    };
    // Notes how the dialog starts, then types `name` into it in our folder.
    ModalAnswerer::Step note(Seen& seen, const QString& name) const
    {
        // Copied into the step, which runs long after note() has returned. `seen` is held by
        // reference and must outlive the answerer.
        const QString folder = dir.path();
        return [&seen, name, folder](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr) << "a file dialog";
            // These object names belong to the widgets of Qt's own dialog; a native one would have
            // none to find.
            auto* filters = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            for (int i = 0; i < filters->count(); ++i)
                seen.filters << filters->itemText(i);
            auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // Read before anything is typed, as this is the name the dialog proposes by itself.
            seen.name = nameEdit->text();
            dialog->setDirectory(folder);
            nameEdit->setText(name);
            // Return accepts the dialog and so ends its modal loop.
            QTest::keyClick(nameEdit, Qt::Key_Return);
        };
    }
    QTemporaryDir dir;
};

TEST_F(RealDialogs, OpenHasTheSixEntriesAndEachMapWindowItsOwnSaveDialog)
{
    Seen open, firstSave, secondSave, otherWindowSave;
    const QString typedName = QStringLiteral("Karte");
    // Steps are used in the order the dialogs appear, so this list must match the triggers below.
    // The last one opens "Karte.bmp", which exists because the first save wrote it.
    ModalAnswerer answerer({note(firstSave, typedName), note(secondSave, QStringLiteral("Plan.BMP")),
                            note(otherWindowSave, QStringLiteral("Anderes")), note(open, QStringLiteral("Karte.bmp"))});
    MapWindow* map = newMap();
    map->action(QStringLiteral("Speichernals1"))->trigger();
    map->action(QStringLiteral("Speichernals1"))->trigger();
    MapWindow* other = newMap();
    other->action(QStringLiteral("Speichernals1"))->trigger();
    map->action(QStringLiteral("ffnen1"))->trigger();
    EXPECT_TRUE(answerer.unanswered.isEmpty()) << answerer.unanswered.join(u'\n').toStdString();

    EXPECT_EQ(firstSave.filters, QStringList{QStringLiteral("Bitmaps")});
    EXPECT_EQ(firstSave.name, QString()) << "empty the first time";
    EXPECT_EQ(secondSave.name, typedName) << "the name chosen last in this window";
    EXPECT_EQ(otherWindowSave.name, QString()) << "another window has a dialog of its own";
    EXPECT_EQ(map->windowTitle(), dir.filePath(QStringLiteral("Plan.BMP.bmp")))
        << "the dialog adds no extension; the rule of Save As does";
    EXPECT_EQ(other->windowTitle(), dir.filePath(QStringLiteral("Anderes.bmp")));

    EXPECT_EQ(open.filters.size(), 6);
    // value() gives an empty string if the list is too short, so the test fails here without
    // crashing.
    EXPECT_EQ(open.filters.value(0), QStringLiteral("Alle Dateien (*.dib;*.bmp;*.ico;*.emf;*.wmf)"));
    EXPECT_EQ(frame->mapWindows().front()->windowTitle(), dir.filePath(QStringLiteral("Karte.bmp")));
}

}  // namespace
}  // namespace torvanel::testing
