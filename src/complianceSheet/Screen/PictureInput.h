#pragma once

#include "complianceSheet/Screen/SheetMetrics.h"
#include "platform/Picture.h"

#include <QWidget>

#include <optional>

namespace lorvane {

class PictureView;
class PushButton;

/// A signature picture with a button that picks one and a button that clears it.
class PictureInput : public QWidget
{
    Q_OBJECT

public:
    /// The picture is named `id`, and the buttons `id` + "Pick" and `id` + "Clear".
    PictureInput(const QString& id, const QString& label, QWidget* parent);

    void setPicture(const std::optional<Picture>& picture);
    void layOut(SheetMetrics::PictureInputWidths widths, int height);

signals:
    void pickWanted();
    void clearWanted();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PictureView* _picture;
    PushButton* _pick;
    PushButton* _clear;
};

} // namespace lorvane
