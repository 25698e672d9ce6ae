#include "MapRecovery.h"

#include "EndingSignals.h"
#include "LeftCopiesQuestion.h"
#include "MainFrame.h"
#include "MapWindow.h"
#include "RecoveryStore.h"

#include <QGuiApplication>
#include <QSessionManager>

#include <unistd.h>

namespace torvanel {

bool mayEndSession(MainFrame& frame, RecoveryStore& store, bool questionsAllowed)
{
    if (!questionsAllowed) {
        store.keepAtEnd();
        return true;
    }
    return frame.closeAllMapWindows();
}

void keepMapsForRecovery(MainFrame& frame, RecoveryStore& store)
{
    frame.setOldFileKeeper(&store);
    QObject::connect(&frame, &MainFrame::mapWindowCreated, &store,
                     [&store](MapWindow* window) { store.watch(*window); });
    QObject::connect(&store, &RecoveryStore::cannotKeepCopies, &frame,
                     [&frame](const QString& folder) { warnCopiesNotKept(&frame, folder); });
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, &store, [&frame, &store](QSessionManager& manager) {
        const bool questionsAllowed = manager.allowsInteraction();
        if (!mayEndSession(frame, store, questionsAllowed))
            manager.cancel();
        if (questionsAllowed)
            manager.release();
    });
}

void endOnSignals(RecoveryStore& store)
{
    new EndingSignals(
        [&store](int) {
            store.keepAtEnd();
            // At once, past any question on the screen and without the
            // frame's closing, which would ask them.
            ::_exit(0);
        },
        &store);
}

}  // namespace torvanel
