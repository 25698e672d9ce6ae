#include "PictureFileDialog.h"

#include "FileDialogMemory.h"
#include "FileListColumns.h"
#include "LocaleFileDetails.h"
#include "PicturePreviewPane.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QScreen>

#include <algorithm>

namespace torvanel {

QStringList nameFiltersOf(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        // The dialog shows only the description; the last bracket is what it filters by.
        filters.append(QStringLiteral("%1 (%2)").arg(parts[i], patterns.join(QLatin1Char(' '))));
    }
    return filters;
}

namespace {

// Room for the file list's columns beyond what the dialog asks for itself,
// in average character widths and lines of its font.
constexpr int kColumnsRoom = 40;
constexpr int kListRoom = 6;

// Opens the dialog at a size with room for the file list's columns, and keeps
// them fitted to the folder the list shows, so that no size or date is cut
// short.
void showColumnsWhole(QFileDialog& dialog)
{
    const QFontMetrics metrics(dialog.font());
    QSize size
        = dialog.sizeHint() + QSize(kColumnsRoom * metrics.averageCharWidth(), kListRoom * metrics.lineSpacing());
    if (const QScreen* screen = dialog.screen())
        size = size.boundedTo(screen->availableGeometry().size());
    dialog.resize(size);

    keepFileListColumnsFitted(dialog);
}

}  // namespace

PictureFileDialog::PictureFileDialog(FileDialogKind kind, const QString& filter, const QString& defaultSuffix)
    : kind_(kind), nameFilters_(nameFiltersOf(filter)), defaultSuffix_(defaultSuffix)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i < nameFilters_.size(); ++i)
        descriptions_.append(parts[2 * i].simplified());
}

QString PictureFileDialog::choose(QWidget* parent)
{
    keepFileDialogsForgetful();
    QFileDialog dialog(parent);
    // Qt's own dialog, so that the preview pane can sit in it.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new LocaleFileDetails(&dialog));
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(kind_ == FileDialogKind::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // A file is replaced without a question (only a save dialog would ask).
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(defaultSuffix_);
    // The filter first: choosing it in a save dialog would otherwise change
    // the extension of the name already in place.
    dialog.setNameFilters(nameFilters_);
    dialog.selectNameFilter(nameFilters_.value(filterIndex_));
    if (!fileName_.isEmpty())
        dialog.selectFile(fileName_);

    auto* preview = new PicturePreviewPane(&dialog);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(preview, 0, grid->columnCount(), grid->rowCount(), 1);
    preview->showFile(fileName_);
    QObject::connect(&dialog, &QFileDialog::currentChanged, preview, &PicturePreviewPane::showFile);
    showColumnsWhole(dialog);

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    fileName_ = dialog.selectedFiles().constFirst();
    // Qt hands back the entry as shown (its description) or in full,
    // depending on its version.
    const QString entry = dialog.selectedNameFilter();
    filterIndex_ = std::max({nameFilters_.indexOf(entry), descriptions_.indexOf(entry), qsizetype{0}});
    return fileName_;
}

}  // namespace torvanel
