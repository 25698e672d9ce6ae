#pragma once

#include "EditorState.h"
#include "FurnitureKinds.h"

#include <QObject>

#include <array>
#include <cstddef>

class QLabel;
class QWidget;

namespace torvanel {

class ChoiceButton;

// The furniture rotation selector: a piece chosen in "Auswahl" is previewed
// in "Drehen" in any of its four views; "Okay" takes the previewed view as
// the stamp. Choosing a piece or a view changes only the preview and the
// state's FurnitureKind and FurnitureView.
class RotationSelector : public QObject {
public:
    // Fills the groups `choice` ("Auswahl") and `turning` ("Drehen") and
    // shows ALTAR1 in the preview. `palette` is the page control the groups
    // live in; errors are reported over it.
    RotationSelector(QWidget* choice, QWidget* turning, EditorState& state, QWidget* palette);

private:
    void choosePiece(std::size_t kind);
    void chooseView(int view);
    void takeChosenView();
    // Shows the kind's view in the preview, names the preview by them and
    // tells the view's button as the chosen one.
    void showInPreview(std::size_t kind, int view);

    EditorState& state_;
    QWidget* palette_;
    QLabel* preview_;
    std::array<ChoiceButton*, kFurnitureViews> views_{};
};

}  // namespace torvanel
