#include "RotationSelector.h"

#include "ArrowKeyGroup.h"
#include "ChoiceButton.h"
#include "ChosenName.h"
#include "DefaultButton.h"
#include "ErrorReporter.h"
#include "FurnitureKinds.h"
#include "PalettePicture.h"
#include "PictureImage.h"
#include "PixelArt.h"
#include "PreviewFlag.h"
#include "QtArtwork.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <array>

namespace torvanel {

namespace {

// The view buttons "1" "2" above "3" "4".
constexpr std::array<QPoint, kFurnitureViews> kViewButtonPlaces
    = {QPoint(168, 32), QPoint(192, 32), QPoint(168, 56), QPoint(192, 56)};

}  // namespace

RotationSelector::RotationSelector(QWidget* choice, QWidget* turning, EditorState& state, QWidget* palette)
    : QObject(palette), state_(state), palette_(palette), preview_(new PixelArtLabel(turning))
{
    // The furniture pictures leave PreviewClearFlag alone: pointer movement
    // over them is not watched.
    for (std::size_t kind = 0; kind < kFurnitureKinds.size(); ++kind) {
        auto* picture = new PalettePicture(choice, kFurnitureKinds[kind].place, furnitureArtwork(kind, 1));
        connect(picture, &PalettePicture::clicked, this, [this, kind] { choosePiece(kind); });
    }

    preview_->setObjectName(QStringLiteral("Image9"));
    preview_->setGeometry(40, 32, 94, 94);
    preview_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setPreviewFlagOnPointerMovement(preview_, true, state_);

    // The arrow keys follow the buttons' 2 x 2 layout (Down from "1" to
    // "3"), where a plain push button's follow the Tab order.
    ArrowKeyGroup& views = ArrowKeyGroup::in(turning);
    views.keepEachTabStop();
    QWidget* previous = nullptr;
    for (int view = 1; view <= kFurnitureViews; ++view) {
        auto* button = new ChoiceButton(QString::number(view), turning);
        views_[static_cast<std::size_t>(view - 1)] = button;
        button->setObjectName(QStringLiteral("Button%1").arg(view));
        button->setGeometry(QRect(kViewButtonPlaces[view - 1], QSize(25, 25)));
        button->setToolTip(QStringLiteral("Sicht %1").arg(view));
        // The caption alone says nothing to a screen reader's listener.
        button->setAccessibleName(button->toolTip());
        button->setAccessibleDescription(button->toolTip());
        // Enter on a focused view button presses that button.
        button->setAutoDefault(true);
        setPreviewFlagOnPointerMovement(button, true, state_);
        views.add(button);
        connect(button, &QPushButton::clicked, this, [this, view] { chooseView(view); });
        if (previous)
            QWidget::setTabOrder(previous, button);
        previous = button;
    }

    auto* okay = new QPushButton(glyphIcon("ok"), QStringLiteral("Okay"), turning);
    okay->setObjectName(QStringLiteral("BitBtn1"));
    okay->setGeometry(160, 96, 65, 25);
    QWidget::setTabOrder(previous, okay);
    makeWindowDefaultButton(okay, palette_);
    setPreviewFlagOnPointerMovement(okay, true, state_);
    connect(okay, &QPushButton::clicked, this, &RotationSelector::takeChosenView);

    showInPreview(0, 1);
}

void RotationSelector::choosePiece(std::size_t kind)
{
    runReportingErrors(palette_, [&] {
        showInPreview(kind, 1);
        state_.FurnitureKind = static_cast<std::uint8_t>(kind);
        state_.FurnitureView = 1;
        views_.front()->setFocus(Qt::OtherFocusReason);
    });
}

void RotationSelector::chooseView(int view)
{
    runReportingErrors(palette_, [&] {
        state_.FurnitureView = static_cast<std::uint8_t>(view);
        if (state_.FurnitureKind < kFurnitureKinds.size())
            showInPreview(state_.FurnitureKind, view);
    });
}

void RotationSelector::takeChosenView()
{
    runReportingErrors(palette_, [&] {
        const bool chosen = state_.FurnitureKind < kFurnitureKinds.size() && state_.FurnitureView >= 1
            && state_.FurnitureView <= kFurnitureViews;
        if (chosen) {
            state_.SelectPiece(furnitureArtwork(state_.FurnitureKind, state_.FurnitureView), PlacementMode::Stamp);
            setChosenName(kFurnitureKinds[state_.FurnitureKind].place.name);
        } else
            state_.SelectStampMode();
    });
}

void RotationSelector::showInPreview(std::size_t kind, int view)
{
    Picture picture;
    picture.LoadFromResourceName(furnitureArtwork(kind, view));
    // The colour of the bottom-left pixel (the key blue of every furniture
    // view) is left out, so the group's white shows through it.
    picture.Transparent = true;
    picture.TransparentMode = TransparencyKind::tmAuto;
    preview_->setPixmap(QPixmap::fromImage(pictureImage(picture, SeeThrough::PictureKey)));
    // What the preview shows, and which view button chose it, for screen
    // readers: the group's title alone says nothing of it.
    preview_->setAccessibleName(
        QStringLiteral("%1, Sicht %2").arg(QString::fromUtf8(kFurnitureKinds[kind].place.name)).arg(view));
    for (int button = 1; button <= kFurnitureViews; ++button)
        views_[static_cast<std::size_t>(button - 1)]->setChosen(button == view);
}

}  // namespace torvanel
