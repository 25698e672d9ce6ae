#include "ModalWindows.h"

#include <QDialog>
#include <QTest>

#include <gtest/gtest.h>

namespace torvanel {
namespace {

// The owner and its dialog minimised together, as openbox does when the
// dialog's minimise button is pressed.
TEST(ModalWindowsOnScreen, AMinimisedModalWindowComesBackWithItsOwnerAndOthersStayMinimised)
{
    ModalWindowsOnScreen keeper;
    for (const Qt::WindowModality modality : {Qt::ApplicationModal, Qt::WindowModal, Qt::NonModal}) {
        SCOPED_TRACE(modality);
        QWidget owner;
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
        QDialog dialog(&owner);
        dialog.setWindowModality(modality);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

        owner.setWindowState(Qt::WindowMinimized);
        dialog.setWindowState(Qt::WindowMinimized);
        if (modality == Qt::NonModal) {
            QTest::qWait(50);  // time for a wrong restore to happen
            EXPECT_TRUE(dialog.isMinimized());
            EXPECT_TRUE(owner.isMinimized());
            continue;
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isMinimized() && !owner.isMinimized(); }));
        EXPECT_TRUE(dialog.isVisible());
    }
}

}  // namespace
}  // namespace torvanel
