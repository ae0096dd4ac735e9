/*
 * Supplies the wind pictures as empty frames labelled with their own names. The arguments are
 * ignored, so every wind zone, season or topography gets the same frame.
 */
#include "Images/WindPictures.h"

#include "Images/outlines/Outline.h"

namespace lorvane::WindPictures {

Picture surroundings(WindSiteSurroundings)
{
    return outline("WindPictures/surroundings");
}

Picture topography(WindTopography)
{
    return outline("WindPictures/topography");
}

Picture season(Season)
{
    return outline("WindPictures/season");
}

Picture windZoneMap()
{
    return outline("WindPictures/windZoneMap");
}

Picture zoneSwatch(WindZone)
{
    return outline("WindPictures/zoneSwatch");
}

} // namespace lorvane::WindPictures
