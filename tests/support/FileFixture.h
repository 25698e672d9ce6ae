#pragma once

// A started frame whose file dialogs the test answers, with a folder of
// its own for the map files.

#include "EditTestSupport.h"
#include "FrameFixture.h"
#include "MapFileDialogs.h"
#include "ModalAnswerer.h"
#include "QStringPrinting.h"

#include <QAbstractButton>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

#include <deque>
#include <vector>

namespace torvanel::testing {

// What the user chooses in the file dialogs, one answer per dialog run in
// the order the dialogs come up; an empty answer is a cancel.
struct DialogAnswers {
    std::deque<QString> open;
    std::deque<QString> save;
};

class ScriptedChooser : public FileNameChooser {
public:
    explicit ScriptedChooser(std::deque<QString>& answers) : answers_(answers) {}
    QString choose(QWidget*) override
    {
        if (answers_.empty()) {
            ADD_FAILURE() << "a file dialog came up that the test did not expect";
            return {};
        }
        const QString answer = answers_.front();
        answers_.pop_front();
        return answer;
    }

private:
    std::deque<QString>& answers_;
};

class ScriptedDialogs : public MapFileDialogs {
public:
    explicit ScriptedDialogs(DialogAnswers& answers) : answers_(answers) {}
    std::unique_ptr<FileNameChooser> makeOpenPictureDialog() override
    {
        return std::make_unique<ScriptedChooser>(answers_.open);
    }
    std::unique_ptr<FileNameChooser> makeSavePictureDialog() override
    {
        return std::make_unique<ScriptedChooser>(answers_.save);
    }

private:
    DialogAnswers& answers_;
};

class FileFixture : public FrameFixture {
protected:
    void SetUp() override
    {
        frame = std::make_unique<MainFrame>(state, std::make_unique<ScriptedDialogs>(answers));
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    }
    void TearDown() override
    {
        FrameFixture::TearDown();
        EXPECT_TRUE(answers.open.empty()) << "an open dialog the test expected did not come up";
        EXPECT_TRUE(answers.save.empty()) << "a save dialog the test expected did not come up";
    }

    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    QString write(const char* name, const std::vector<std::uint8_t>& bytes) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(asBytes(bytes));
        return file.fileName();
    }
    static QByteArray asBytes(const std::vector<std::uint8_t>& bytes)
    {
        return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    }
    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList filesInFolder() const { return QDir(dir.path()).entryList(QDir::Files); }

    // The menu item of a map window, or of the frame when `map` is null.
    QAction* item(MapWindow* map, const char* objectName) const
    {
        const QString name = QString::fromUtf8(objectName);
        return map ? map->action(name) : menuAction(frame->ownMenus(), name);
    }
    // A press on the map with the stamp chosen, as a click of the user.
    static void press(MapWindow* map, QPoint at = {100, 100})
    {
        QTest::mouseClick(map->previewLayer(), Qt::LeftButton, {}, at);
    }
    // "Öffnen..." from the frame's menu, the user choosing `file`.
    MapWindow* open(const QString& file)
    {
        answers.open.push_back(file);
        item(nullptr, "ffnen1")->trigger();
        return frame->mapWindows().front();
    }

    // An error as the error handler shows it, and as a ModalAnswerer lists it.
    static QString shownError(const QString& text) { return QStringLiteral("Torvanel-Edit: ") + text; }

    // Answers a message box with the button of that text.
    static ModalAnswerer::Step click(const QString& buttonText, QStringList* asked = nullptr)
    {
        return [buttonText, asked](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr) << "a message box";
            if (asked)
                asked->append(box->text());
            for (QAbstractButton* button : box->buttons())
                if (button->text() == buttonText)
                    return button->click();
            ADD_FAILURE() << "no button " << buttonText.toStdString();
        };
    }
    static inline const QString kJa = QStringLiteral("&Ja");
    static inline const QString kNein = QStringLiteral("&Nein");

    DialogAnswers answers;
    QTemporaryDir dir;
};

}  // namespace torvanel::testing
