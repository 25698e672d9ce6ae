#include "PictureFileDialog.h"

#include "EditTestSupport.h"
#include "LonelyPipe.h"
#include "ModalAnswerer.h"
#include "PictureFiles.h"
#include "ProgramLocale.h"
#include "QStringPrinting.h"

#include <QAbstractProxyModel>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace torvanel {
namespace {

using testing::ModalAnswerer;

const QString kMapOpenFilter = QStringLiteral(
    "Alle Dateien (*.dib;*.bmp;*.ico;*.emf;*.wmf)|*.dib;*.bmp;*.ico;*.emf;*.wmf|Device Independent Bitmap "
    "(*.dib)|*.dib|"
    "Bitmaps (*.bmp)|*.bmp|Symbole (*.ico)|*.ico|Erweiterte Metadateien (*.emf)|*.emf|Metadateien (*.wmf)|*.wmf");

TEST(PictureFileDialog, TranslatesFilterStringsIntoNameFilters)
{
    struct Case {
        QString filter;
        QStringList expected;
    };
    const Case cases[] = {
        {QStringLiteral("Overlay|*.bmp"), {QStringLiteral("Overlay (*.bmp)")}},
        {QStringLiteral("Bitmaps|*.bmp"), {QStringLiteral("Bitmaps (*.bmp)")}},
        {kMapOpenFilter,
         {QStringLiteral("Alle Dateien (*.dib;*.bmp;*.ico;*.emf;*.wmf) (*.dib *.bmp *.ico *.emf *.wmf)"),
          QStringLiteral("Device Independent Bitmap (*.dib) (*.dib)"), QStringLiteral("Bitmaps (*.bmp) (*.bmp)"),
          QStringLiteral("Symbole (*.ico) (*.ico)"), QStringLiteral("Erweiterte Metadateien (*.emf) (*.emf)"),
          QStringLiteral("Metadateien (*.wmf) (*.wmf)")}},
        {QString(), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nameFiltersOf(c.filter), c.expected) << c.filter.toStdString();
}

// Whether each column after the name is as wide as what it shows of the
// list's folder, once that folder's entries are there.
bool columnsFit(QTreeView& list, int rows)
{
    if (list.model()->rowCount(list.rootIndex()) < rows)
        return false;
    const QHeaderView* header = list.header();
    for (int column = 1; column < header->count(); ++column)
        if (header->sectionSize(column) < static_cast<const QAbstractItemView&>(list).sizeHintForColumn(column))
            return false;
    return true;
}

class PictureFileDialogTest : public ::testing::Test {
protected:
    static QLineEdit* nameEdit(QWidget* dialog)
    {
        return dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    }
    static QComboBox* filterBox(QWidget* dialog)
    {
        return dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    }

    // The user types `name` in `directory` and presses Enter.
    ModalAnswerer::Step type(const QString& name, const QString& directory = {})
    {
        return [name, directory](QWidget* dialog) {
            if (!directory.isEmpty())
                static_cast<QFileDialog*>(dialog)->setDirectory(directory);
            nameEdit(dialog)->setText(name);
            QTest::keyClick(nameEdit(dialog), Qt::Key_Return);
        };
    }
    QString path(const char* name) { return QString::fromStdString(files.path(name)); }
    QString dir() { return QFileInfo(path("x")).absolutePath(); }

    testing::TempFiles files;
};

TEST_F(PictureFileDialogTest, OpenShowsTheDescriptionsAndAcceptsANameThatDoesNotExist)
{
    PictureFileDialog dialog(FileDialogKind::Open, kMapOpenFilter);
    QStringList shownFilters;
    ModalAnswerer answerer({
        [&](QWidget* w) {
            for (int i = 0; i < filterBox(w)->count(); ++i)
                shownFilters.append(filterBox(w)->itemText(i));
            static_cast<QFileDialog*>(w)->selectNameFilter(nameFiltersOf(kMapOpenFilter).at(2));
            type(QStringLiteral("neu.bmp"), dir())(w);
        },
    });
    EXPECT_EQ(dialog.choose(nullptr), path("neu.bmp"));
    EXPECT_EQ(shownFilters,
              (QStringList{QStringLiteral("Alle Dateien (*.dib;*.bmp;*.ico;*.emf;*.wmf)"),
                           QStringLiteral("Device Independent Bitmap (*.dib)"), QStringLiteral("Bitmaps (*.bmp)"),
                           QStringLiteral("Symbole (*.ico)"), QStringLiteral("Erweiterte Metadateien (*.emf)"),
                           QStringLiteral("Metadateien (*.wmf)")}));
    EXPECT_TRUE(answerer.unanswered.isEmpty()) << answerer.unanswered.join(u'\n').toStdString();
}

TEST_F(PictureFileDialogTest, StartsWhereTheLastChoiceWasAndACancelForgetsNothing)
{
    PictureFileDialog dialog(FileDialogKind::Open, kMapOpenFilter);
    struct Start {
        QString directory, name, filter;
    };
    std::vector<Start> starts;
    const auto noteStartAndCancel = [&](QWidget* w) {
        auto* d = static_cast<QFileDialog*>(w);
        starts.push_back({d->directory().absolutePath(), nameEdit(w)->text(), filterBox(w)->currentText()});
        d->reject();
    };
    ModalAnswerer answerer({
        [&](QWidget* w) {
            static_cast<QFileDialog*>(w)->selectNameFilter(nameFiltersOf(kMapOpenFilter).at(2));
            type(QStringLiteral("karte.bmp"), dir())(w);
        },
        noteStartAndCancel,
        noteStartAndCancel,
    });
    EXPECT_EQ(dialog.choose(nullptr), path("karte.bmp"));
    EXPECT_EQ(dialog.choose(nullptr), QString());
    EXPECT_EQ(dialog.choose(nullptr), QString());
    ASSERT_EQ(starts.size(), 2u);
    for (const Start& s : starts) {
        EXPECT_EQ(s.directory, dir());
        EXPECT_EQ(s.name, QStringLiteral("karte.bmp"));
        EXPECT_EQ(s.filter, QStringLiteral("Bitmaps (*.bmp)"));
    }
}

TEST_F(PictureFileDialogTest, SaveAddsNoExtensionAndReplacesWithoutAsking)
{
    files.write("vorhanden.bmp", testing::plainFile(1, 1, kWhite));
    PictureFileDialog dialog(FileDialogKind::Save, QStringLiteral("Bitmaps|*.bmp"));
    ModalAnswerer answerer({type(QStringLiteral("karte"), dir()), type(QStringLiteral("karte.txt")),
                            type(QStringLiteral("vorhanden.bmp"))});
    EXPECT_EQ(dialog.choose(nullptr), path("karte"));
    EXPECT_EQ(dialog.choose(nullptr), path("karte.txt"));
    EXPECT_EQ(dialog.choose(nullptr), path("vorhanden.bmp"));
    EXPECT_TRUE(answerer.unanswered.isEmpty()) << answerer.unanswered.join(u'\n').toStdString();
}

TEST_F(PictureFileDialogTest, ADefaultSuffixCompletesANameWithoutExtension)
{
    PictureFileDialog dialog(FileDialogKind::Open, QStringLiteral("Overlay|*.bmp"), QStringLiteral("bmp"));
    ModalAnswerer answerer({type(QStringLiteral("bild"), dir()), type(QStringLiteral("bild.dib"))});
    EXPECT_EQ(dialog.choose(nullptr), path("bild.bmp"));
    EXPECT_EQ(dialog.choose(nullptr), path("bild.dib"));
}

TEST_F(PictureFileDialogTest, OpensAtASizeThatShowsTheFileListsColumnsWhole)
{
    files.write("karte.bmp", testing::plainFile(880, 656, kSilver));
    files.write("LOGO.bmp", testing::plainFile(200, 70, kWhite));
    PictureFileDialog dialog(FileDialogKind::Open, kMapOpenFilter);
    QStringList cut;
    ModalAnswerer answerer({[&](QWidget* w) {
        static_cast<QFileDialog*>(w)->setDirectory(dir());
        auto* list = w->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] { return columnsFit(*list, 2); })) << "each column as wide as its contents";
        const QHeaderView* header = list->header();
        if (header->length() > list->viewport()->width())
            cut.append(QStringLiteral("the columns need %1 pixels, the list shows %2")
                           .arg(header->length())
                           .arg(list->viewport()->width()));
        static_cast<QFileDialog*>(w)->reject();
    }});
    dialog.choose(nullptr);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
    EXPECT_TRUE(answerer.unanswered.isEmpty()) << answerer.unanswered.join(u'\n').toStdString();
}

// Notes, each time the list is drawn showing `folder`'s entries, whether its
// columns fit them.
class ColumnsAsDrawn : public QObject {
public:
    ColumnsAsDrawn(QTreeView& list, QString folder) : list_(list), folder_(std::move(folder))
    {
        list.viewport()->installEventFilter(this);
    }
    std::vector<bool> fits;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* files
            = qobject_cast<const QFileSystemModel*>(static_cast<QAbstractProxyModel*>(list_.model())->sourceModel());
        if (event->type() == QEvent::Paint && files && files->rootPath() == folder_)
            fits.push_back(columnsFit(list_, 1));
        return QObject::eventFilter(watched, event);
    }

private:
    QTreeView& list_;
    QString folder_;
};

TEST_F(PictureFileDialogTest, AFolderTypedIntoTheNameFieldIsShownWithItsColumnsWhole)
{
    // The start folder's sizes are short, the typed folder's long: fitted to
    // the start folder, "564,80 KiB" would be cut.
    std::filesystem::create_directories(files.path("Anfang/Karten"));
    // Many of them, so that Qt's second reading of the start folder, after
    // the list has gone to the typed one, comes late.
    for (int i = 0; i < 2000; ++i)
        files.write("Anfang/" + std::to_string(i) + ".bmp", {});
    files.write("Anfang/Karten/karte.bmp", testing::greyFile(880, 656, 255));
    const QString folder = path("Anfang/Karten");

    PictureFileDialog dialog(FileDialogKind::Open, kMapOpenFilter);
    std::vector<bool> fits;
    ModalAnswerer answerer({[&](QWidget* w) {
        auto* d = static_cast<QFileDialog*>(w);
        d->setDirectory(path("Anfang"));
        auto* list = w->findChild<QTreeView*>(QStringLiteral("treeView"));
        auto* model = w->findChild<QFileSystemModel*>();
        ASSERT_NE(list, nullptr);
        ASSERT_NE(model, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return columnsFit(*list, 2001); }));
        // Typed key by key, the name's completer has the folder read while
        // the list still shows the start folder; Qt reads the start folder
        // again later, which must not be what fits the columns.
        QTest::keyClicks(nameEdit(w), QStringLiteral("Karten/"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(model->index(folder)) == 1; }));
        ColumnsAsDrawn drawn(*list, folder);
        QTest::keyClick(nameEdit(w), Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !drawn.fits.empty(); })) << "the list shows the typed folder";
        fits = drawn.fits;
        d->reject();
    }});
    dialog.choose(nullptr);
    EXPECT_EQ(std::count(fits.begin(), fits.end(), false), 0) << "the typed folder's sizes, types and dates cut";
    EXPECT_TRUE(answerer.unanswered.isEmpty()) << answerer.unanswered.join(u'\n').toStdString();
}

TEST_F(PictureFileDialogTest, AFreshDialogListsTheFilesFromAToZTheGermanWay)
{
    // The program's locale is the default from its start on; German order
    // puts umlauts with their vowels and ignores case.
    const QLocale before;
    QLocale::setDefault(programLocale());
    for (const char* name : {"Zelt.bmp",
                             "\xc3\xbc"
                             "ber.bmp",
                             "apfel.bmp", "\xc3\x96l.bmp", "Bach.bmp", "ofen.bmp", "\xc3\x84hre.bmp"})
        files.write(name, testing::plainFile(1, 1, kWhite));
    const QStringList expected = {QStringLiteral("Ähre.bmp"), QStringLiteral("apfel.bmp"), QStringLiteral("Bach.bmp"),
                                  QStringLiteral("ofen.bmp"), QStringLiteral("Öl.bmp"),    QStringLiteral("über.bmp"),
                                  QStringLiteral("Zelt.bmp")};

    for (const FileDialogKind kind : {FileDialogKind::Open, FileDialogKind::Save}) {
        PictureFileDialog dialog(kind, kMapOpenFilter);
        QStringList shown;
        ModalAnswerer answerer({[&](QWidget* w) {
            static_cast<QFileDialog*>(w)->setDirectory(dir());
            auto* list = w->findChild<QTreeView*>(QStringLiteral("treeView"));
            ASSERT_NE(list, nullptr);
            const auto names = [&] {
                QStringList listed;
                for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
                    listed.append(list->model()->index(row, 0, list->rootIndex()).data().toString());
                return listed;
            };
            // Qt sorts the rows as they come in; the order is final once all are there.
            (void)QTest::qWaitFor([&] { return names() == expected; });
            shown = names();
            static_cast<QFileDialog*>(w)->reject();
        }});
        dialog.choose(nullptr);
        EXPECT_EQ(shown, expected);
    }
    QLocale::setDefault(before);
}

TEST_F(PictureFileDialogTest, TheFileListWritesSizesAndDatesTheGermanWay)
{
    // A blank map's size, and a time the system's locale would write otherwise.
    const QString map = QString::fromStdString(files.write("karte.bmp", testing::greyFile(880, 656, 255)));
    QFile file(map);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 12, 19), QTime(17, 54)), QFileDevice::FileModificationTime));
    file.close();

    PictureFileDialog dialog(FileDialogKind::Open, kMapOpenFilter);
    QStringList shown;
    ModalAnswerer answerer({[&](QWidget* w) {
        static_cast<QFileDialog*>(w)->setDirectory(dir());
        auto* list = w->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(list, nullptr);
        const auto row = [&] { return list->model()->index(0, 0, list->rootIndex()); };
        EXPECT_TRUE(QTest::qWaitFor([&] { return row().data().toString() == QStringLiteral("karte.bmp"); }));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !row().siblingAtColumn(3).data().toString().isEmpty(); }));
        shown << row().siblingAtColumn(1).data().toString() << row().siblingAtColumn(3).data().toString();
        static_cast<QFileDialog*>(w)->reject();
    }});
    dialog.choose(nullptr);
    EXPECT_EQ(shown, QStringList({QStringLiteral("564,80 KiB"), QStringLiteral("19.12.2026 17:54")}));
}

TEST_F(PictureFileDialogTest, ThePreviewFollowsTheHighlightedFileAndNeverReportsAnError)
{
    const QString small = QString::fromStdString(files.write("klein.bmp", testing::plainFile(3, 2, {0, 0, 255})));
    const QString large = QString::fromStdString(files.write("gross.bmp", testing::plainFile(880, 656, kSilver)));
    const QString text = QString::fromStdString(files.write("text.bmp", {'n', 'e', 'i', 'n'}));
    const QString empty = QString::fromStdString(files.write("leer.bmp", {}));
    testing::LonelyPipe pipe(files.path("rohr.bmp"), testing::LonelyPipe::Missing::Writer);

    struct Seen {
        QString caption;
        QSize picture;
    };
    std::vector<Seen> seen;
    PictureFileDialog dialog(FileDialogKind::Open, QStringLiteral("Overlay|*.bmp"));
    ModalAnswerer answerer({[&](QWidget* w) {
        QWidget* pane = w->findChild<QWidget*>(QStringLiteral("PicturePreview"));
        ASSERT_NE(pane, nullptr);
        for (const QString& file :
             {small, large, text, empty, path("fehlt.bmp"), dir(), QString::fromStdString(pipe.path())}) {
            emit static_cast<QFileDialog*>(w)->currentChanged(file);
            seen.push_back({pane->findChild<QLabel*>(QStringLiteral("PreviewCaption"))->text(),
                            pane->findChild<QLabel*>(QStringLiteral("PreviewPicture"))->pixmap().size()});
        }
        static_cast<QFileDialog*>(w)->reject();
    }});
    dialog.choose(nullptr);
    const QString none = QStringLiteral("Keine Vorschau");
    ASSERT_EQ(seen.size(), 7u);
    EXPECT_EQ(seen[0].caption, QStringLiteral("3 x 2"));
    EXPECT_EQ(seen[0].picture, QSize(3, 2));  // small pictures are not blown up
    EXPECT_EQ(seen[1].caption, QStringLiteral("880 x 656"));
    EXPECT_EQ(seen[1].picture, QSize(128, 95));  // large ones shrink to fit, keeping their shape
    for (std::size_t i = 2; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].caption, none) << i;
        EXPECT_TRUE(seen[i].picture.isEmpty()) << i;
    }
    EXPECT_TRUE(answerer.unanswered.isEmpty()) << answerer.unanswered.join(u'\n').toStdString();
    EXPECT_FALSE(pipe.rescued()) << "the preview waited on a pipe nobody writes to";
}

}  // namespace
}  // namespace torvanel
