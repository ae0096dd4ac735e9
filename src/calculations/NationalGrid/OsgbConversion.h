#pragma once

namespace lorvane {

/// A position on the National Grid, in metres.
struct NorthingEasting
{
    double Northing = 0;
    double Easting = 0;
};

namespace OsgbConversion {

/// The Ordnance Survey's transverse Mercator projection, to whole metres. The degrees are taken as lying on the Airy
/// 1830 ellipsoid: no datum shift is applied, so a GPS position lands up to about 150 m off.
NorthingEasting ConvertToNorthingEasting(double latitude, double longitude);

} // namespace OsgbConversion

} // namespace lorvane
