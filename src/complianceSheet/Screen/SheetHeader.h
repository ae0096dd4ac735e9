#pragma once

#include "platform/Picture.h"

#include <QWidget>

#include <optional>

namespace lorvane {

class Label;
class PictureView;
class PushButton;

/// The row of logos above the pages: the publisher's, the user's own and the partner's. The user's is stored as soon
/// as it is picked or cleared.
class SheetHeader : public QWidget
{
public:
    explicit SheetHeader(QWidget* parent = nullptr);

    const std::optional<Picture>& companyLogo() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void changeLogo(const std::optional<Picture>& logo);
    void refreshHeaderLayout();

    PictureView* _publisherLogo;
    PictureView* _companyLogo;
    PushButton* _deleteLogo;
    PushButton* _addLogo;
    Label* _supportNote;
    PictureView* _partnerLogo;
};

} // namespace lorvane
