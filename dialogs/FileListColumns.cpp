#include "FileListColumns.h"

#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QPointer>
#include <QTreeView>

#include <algorithm>
#include <utility>

namespace torvanel {

namespace {

void fitColumns(QTreeView& list)
{
    QHeaderView* header = list.header();
    int others = 0;
    for (int column = 1; column < header->count(); ++column) {
        list.resizeColumnToContents(column);
        others += header->sectionSize(column);
    }
    const int names = static_cast<const QAbstractItemView&>(list).sizeHintForColumn(0);
    list.setColumnWidth(0, std::max(list.viewport()->width() - others, names));
}

// The model tells of another folder before the dialog hands it to the list,
// so the fit waits: for the next event of the loop, or for the dialog's next
// drawing should that come first (it may be waiting in the queue already).
class PendingFit : public QObject {
public:
    PendingFit(QFileDialog& dialog, QTreeView& list) : QObject(&dialog), list_(&list)
    {
        dialog.installEventFilter(this);
    }

    void fitSoon()
    {
        if (std::exchange(pending_, true))
            return;
        QMetaObject::invokeMethod(this, &PendingFit::fitIfPending, Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            fitIfPending();
        return QObject::eventFilter(watched, event);
    }

private:
    void fitIfPending()
    {
        if (std::exchange(pending_, false) && list_)
            fitColumns(*list_);
    }

    QPointer<QTreeView> list_;
    bool pending_ = false;
};

}  // namespace

void keepFileListColumnsFitted(QFileDialog& dialog)
{
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (!list || !model)
        return;
    auto* fit = new PendingFit(dialog, *list);
    // A folder read before the list went there (the name's completer has the
    // model read each folder typed into "Dateiname") is not read again.
    QObject::connect(model, &QFileSystemModel::rootPathChanged, fit, &PendingFit::fitSoon);
    // Only the list's own folder counts, not those the completer reads.
    QObject::connect(model, &QFileSystemModel::directoryLoaded, list, [list, model](const QString& folder) {
        if (QFileInfo(folder) == QFileInfo(model->rootPath()))
            fitColumns(*list);
    });
}

}  // namespace torvanel
