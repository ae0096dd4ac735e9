/*
 * Derives the platform's name from the runtime version text.
 */
#include "Utilities/Utility.h"

#include "platform/Platform.h"

namespace lorvane::Utility {

QString getOS()
{
    const QString version = Platform::current().runtimeVersion();
    for (auto [fragment, name] :
         {std::pair{"IOS", "IOS"}, {"QNX", "BB"}, {"AND", "Android"}, {"WIN", "Windows"}, {"MAC", "MAC"}}) {
        // Case matters here, and the first fragment found in list order wins.
        if (version.contains(fragment))
            return name;
    }
    return "Windows";
}

} // namespace lorvane::Utility
