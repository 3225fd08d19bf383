#include "rtconnectexception.h"

const char *RtConnectException::what() const noexcept
{
    switch (m_code) {
    case OpenFailed:
        return "live camera: open failed";
    case MenuHideFailed:
        return "live camera: menu-hide command failed";
    case InitFailed:
        return "live camera: no init reply";
    case FrameRequestFailed:
        return "live camera: frame request failed";
    default:
        return "live camera: connection failed";
    }
}
