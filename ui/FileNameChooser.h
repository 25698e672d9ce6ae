#pragma once

#include <QString>

class QWidget;

namespace torvanel {

// Asks the user for a file name. The windows reach their file dialogs only
// through this, so that tests can answer in place of the user.
class FileNameChooser {
public:
    virtual ~FileNameChooser() = default;
    // The chosen file's path, or an empty string when the user cancels.
    virtual QString choose(QWidget* parent) = 0;
};

}  // namespace torvanel
