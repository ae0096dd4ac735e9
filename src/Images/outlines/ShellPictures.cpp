#include "Images/ShellPictures.h"

#include "Images/outlines/Outline.h"

namespace lorvane::ShellPictures {

Picture splash(QSize)
{
    return outline("ShellPictures/splash");
}

Picture applicationIcon()
{
    return outline("ShellPictures/applicationIcon");
}

Picture guidanceCovers()
{
    return outline("ShellPictures/guidanceCovers");
}

Picture software()
{
    return outline("ShellPictures/software");
}

Picture underConstruction()
{
    return outline("ShellPictures/underConstruction");
}

Picture notCompliant()
{
    return outline("ShellPictures/notCompliant");
}

Picture Zelbar_Image()
{
    return outline("ShellPictures/Zelbar_Image", {129, 48});
}

Picture Fendral_Image()
{
    return outline("ShellPictures/Fendral_Image", {28, 56});
}

Picture trelmoLogo()
{
    return outline("ShellPictures/trelmoLogo");
}

Picture harnowLogo()
{
    return outline("ShellPictures/harnowLogo");
}

Picture socialNetworkIcon()
{
    return outline("ShellPictures/socialNetworkIcon");
}

Picture shortMessageIcon()
{
    return outline("ShellPictures/shortMessageIcon");
}

Picture videoIcon()
{
    return outline("ShellPictures/videoIcon");
}

Picture backIcon()
{
    return outline("ShellPictures/backIcon");
}

Picture homeIcon()
{
    return outline("ShellPictures/homeIcon");
}

Picture aboutIcon()
{
    return outline("ShellPictures/aboutIcon");
}

Picture scrollButton(Qt::ArrowType)
{
    return outline("ShellPictures/scrollButton");
}

Picture greyScrollButton(Qt::ArrowType)
{
    return outline("ShellPictures/greyScrollButton");
}

} // namespace lorvane::ShellPictures
