#pragma once

#include <exception>

// A failed step of the live page's connection handshake. Raised and caught
// inside RtDeviceConnection::connectDevice only; it never crosses the event
// loop.
//   1  the bulk device could not be opened
//   2  the menu-hide command could not be written
//   3  the init command could not be written, or no init reply arrived
//   4  the first frame could not be requested
class RtConnectException : public std::exception
{
public:
    enum Code {
        OpenFailed = 1,
        MenuHideFailed = 2,
        InitFailed = 3,
        FrameRequestFailed = 4,
    };

    explicit RtConnectException(int code) noexcept : m_code(code) {}

    int code() const noexcept { return m_code; }
    const char *what() const noexcept override;

private:
    int m_code;
};
