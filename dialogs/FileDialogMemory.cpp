#include "FileDialogMemory.h"

#include <QSettings>
#include <QString>

namespace torvanel {

void keepFileDialogsForgetful()
{
    // Qt offers no switch for it: the dialog's state goes through QSettings
    // by the organisation "QtProject", in the native format, which on Unix is
    // the INI format. Both formats' folders become /dev/null, under which no
    // file can be read or made, not even by root: the dialog finds nothing and
    // its write fails without a word. The program itself keeps no settings,
    // so nothing else is lost.
    static const bool done = [] {
        const QString nowhere = QStringLiteral("/dev/null");
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
                QSettings::setPath(format, scope, nowhere);
        return true;
    }();
    static_cast<void>(done);
}

}  // namespace torvanel
