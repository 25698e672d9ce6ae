#pragma once

#include <QString>

class QWidget;

namespace torvanel {

// "Änderungen an " + caption + " speichern?"
QString closeQuestionText(const QString& caption);

// Asks whether to save the changes of the map with that caption, in a
// confirmation box centred on the screen. "&Ja" is the default button and
// Escape answers "&Nein". Returns whether the answer is "&Ja".
bool askToSaveChanges(QWidget* parent, const QString& caption);

}  // namespace torvanel
