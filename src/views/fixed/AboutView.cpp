/*
 * Builds a screen from the version text, a grid of organisations and a row of icons. Grid and row
 * both turn a Link into widgets through pictureOf(), and the grid puts the result of captionOf()
 * beside it. Both functions ask isWebPage() before they connect a click, so an address that fails
 * the test still shows its picture and caption but opens nothing.
 */
#include "views/fixed/AboutView.h"

#include "Images/ShellPictures.h"
#include "components/Label.h"
#include "components/PictureView.h"
#include "components/PushButton.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QGridLayout>

namespace lorvane {

namespace {

constexpr QSize LogoSize{120, Theme::FingerSize};
constexpr QSize IconSize{Theme::FingerSize, Theme::FingerSize};

struct Link
{
    QString id;
    Picture picture;
    QString caption;
    QString address;

    /// Any other kind of address could start a program.
    bool isWebPage() const
    {
        const QUrl url(address, QUrl::StrictMode);
        return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
    }

    void openOnTap(Tappable* control) const
    {
        // The address is copied into the handler because the Link is gone by the time of a click.
        // Callers check isWebPage() first, as nothing here does.
        QObject::connect(control, &Tappable::clicked,
                         [url = QUrl(address)] { Platform::current().openExternally(url); });
    }
};

QWidget* pictureOf(const Link& link, QSize size)
{
    auto* picture = new PictureView(link.picture);
    picture->setObjectName(link.id);
    picture->setAccessibleName(link.caption);
    picture->setFixedSize(size);
    picture->setAlignment(Qt::AlignLeft);
    picture->setContentsMargins(2, 2, 2, 2);
    if (link.isWebPage()) {
        picture->makeTappable(link.caption);
        link.openOnTap(picture);
    }
    return picture;
}

QWidget* captionOf(const Link& link)
{
    // Without a web address the caption is plain text, so it doesn't look like a link.
    if (!link.isWebPage())
        return new Label(link.caption);

    auto* caption = new PushButton(link.caption, Styles::link);
    caption->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    link.openOnTap(caption);
    return caption;
}

QLayout* organisations()
{
    using namespace ShellPictures;
    const std::vector<Link> links{
        {"publisherLogo", Zelbar_Image(), "Published by Zelbar", Settings::publisherUrl()},
        {"partnerLogo", fendralLogo(), "Supported by Fendral", Settings::partnerUrl()},
        {"developerLogo", trelmoLogo(), "Developed by Trelmo", Settings::developerUrl()},
        {"trainingBodyLogo", harnowLogo(), "Training by Harnow", Settings::trainingBodyUrl()},
    };
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(Theme::Margin);
    grid->setVerticalSpacing(Theme::Gap / 2);
    grid->setColumnStretch(1, 1);
    for (int row = 0; const Link& link : links) {
        grid->addWidget(pictureOf(link, LogoSize), row, 0, Qt::AlignLeft);
        // The row is counted up only here, after the picture has used it, so that a picture and
        // its caption share a row.
        grid->addWidget(captionOf(link), row++, 1);
    }
    return grid;
}

} // namespace

AboutView::AboutView(const ScreenContext& context)
    : IllustratedView(context, "About the Zelbar Velk:13 Lorvane", ShellPictures::software())
{
    using namespace ShellPictures;
    column()->addWidget(new Label("This is version " + QCoreApplication::applicationVersion()
                                  + " of the Zelbar Velk:13 Lorvane developed by Trelmo (Trelmoworks)."));
    column()->addLayout(organisations());
    addButtons({
        pictureOf({"socialNetworkIcon", socialNetworkIcon(), "Zelbar's social page", Settings::socialNetworkUrl()},
                  IconSize),
        pictureOf({"shortMessageIcon", shortMessageIcon(), "Zelbar's short messages", Settings::shortMessageUrl()},
                  IconSize),
        pictureOf({"videoIcon", videoIcon(), "Zelbar's videos", Settings::videoChannelUrl()}, IconSize),
    });
}

} // namespace lorvane
