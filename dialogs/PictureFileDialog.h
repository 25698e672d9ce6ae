#pragma once

#include "FileNameChooser.h"

#include <QStringList>

namespace torvanel {

enum class FileDialogKind { Open, Save };

// The name filters of a filter string in the form
// "description|pattern|description|pattern", patterns separated by ';'.
QStringList nameFiltersOf(const QString& filter);

// A file dialog for pictures with a preview pane. It remembers the filter
// entry and the file chosen last, and the next run starts there. The open
// kind accepts a name that does not exist; the save kind never asks before
// replacing a file. Neither adds an extension unless given a default suffix.
class PictureFileDialog : public FileNameChooser {
public:
    PictureFileDialog(FileDialogKind kind, const QString& filter, const QString& defaultSuffix = {});

    QString choose(QWidget* parent) override;

private:
    FileDialogKind kind_;
    QStringList nameFilters_;
    QStringList descriptions_;
    QString defaultSuffix_;
    QString fileName_;
    qsizetype filterIndex_ = 0;
};

}  // namespace torvanel
