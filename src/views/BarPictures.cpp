/*
 * Each function returns a BarAction made of a fixed name, a label, an icon and the caller's
 * handler, which is moved in.
 */
#include "views/BarPictures.h"

#include "Images/ShellPictures.h"

namespace lorvane::BarPictures {

BarAction back(std::function<void()> run)
{
    return {"backButton", "Back", ShellPictures::backIcon(), std::move(run)};
}

BarAction home(std::function<void()> run)
{
    return {"homeButton", "Home", ShellPictures::homeIcon(), std::move(run)};
}

BarAction about(std::function<void()> run)
{
    return {"aboutButton", "About", ShellPictures::aboutIcon(), std::move(run)};
}

} // namespace lorvane::BarPictures
