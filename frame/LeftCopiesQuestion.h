#pragma once

#include "RecoveryStore.h"

#include <QString>

class QWidget;

namespace torvanel {

class MainFrame;

// The start question's text: the maps left unsaved by a program that no
// longer runs, each with the time of its last change, and the copies that
// could not be read, each with where it was put aside.
QString leftCopiesText(const LeftCopies& left);

// Asks whether to bring back the left maps: "Wiederherstellen" (the default)
// or "Verwerfen". Closing the question asks a second time before it counts
// as "Verwerfen". Returns whether to bring them back.
bool askToRestoreLeftCopies(QWidget* parent, const LeftCopies& left);

// At start, before any file of the command line: offers what programs that
// no longer run left, and brings the maps back in windows of the frame or
// deletes their copies, as the user answers.
void offerLeftCopies(MainFrame& frame, RecoveryStore& store);

// The one warning of a run in which the maps cannot be kept for recovery;
// it does not wait for an answer, so editing goes on.
void warnCopiesNotKept(QWidget* parent, const QString& folder);

}  // namespace torvanel
