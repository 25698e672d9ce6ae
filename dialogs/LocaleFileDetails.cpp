#include "LocaleFileDetails.h"

#include "ProgramLocale.h"

#include <QDateTime>
#include <QFileSystemModel>

namespace torvanel {

namespace {

// The columns of Qt's file model.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

// The locale's short date and time, with a year of four digits.
QString fullYearShortFormat(const QLocale& locale)
{
    QString format = locale.dateTimeFormat(QLocale::ShortFormat);
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return format;
}

}  // namespace

QVariant LocaleFileDetails::data(const QModelIndex& index, int role) const
{
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    const QVariant shown = QIdentityProxyModel::data(index, role);
    if (role != Qt::DisplayRole || !files || shown.toString().isEmpty()
        || (index.column() != kSizeColumn && index.column() != kDateColumn))
        return shown;
    const QFileInfo info = files->fileInfo(mapToSource(index));
    const QLocale locale = programLocale();
    // Folders have no size shown, so a size shown is a file's.
    if (index.column() == kSizeColumn)
        return locale.formattedDataSize(info.size());
    return locale.toString(info.lastModified(), fullYearShortFormat(locale));
}

}  // namespace torvanel
