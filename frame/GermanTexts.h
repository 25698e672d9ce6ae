#pragma once

class QCoreApplication;

namespace torvanel {

// Makes Qt's own standard dialogs and buttons speak German ("&Ja", "&Nein",
// "Abbrechen", the file dialogs), with Qt's translations as Debian installs
// them. Without them the program still runs, with Qt's English texts.
void installGermanTexts(QCoreApplication& app);

}  // namespace torvanel
