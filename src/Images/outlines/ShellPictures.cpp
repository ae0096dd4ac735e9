/*
 * Supplies the shell pictures as named empty frames; even the splash ignores the size it is given.
 */
#include "Images/ShellPictures.h"

#include "Images/outlines/Outline.h"

namespace lorvane::ShellPictures {

Picture splash(QSize)
{
    return outline("ShellPictures/splash");
}

Picture guidanceCovers()
{
    return outline("ShellPictures/guidanceCovers");
}

Picture software()
{
    return outline("ShellPictures/software");
}

} // namespace lorvane::ShellPictures
