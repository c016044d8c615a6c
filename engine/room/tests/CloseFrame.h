#pragma once

#include <QAbstractSocket>

namespace Engine::Testing {

/// Ends a server's WebSocket connection with a close of any code, written straight to the connection under it, since
/// Qt's own close takes only the codes that it names and so none of the codes of applications.
inline void CloseWith(QAbstractSocket& transport, int code)
{
    const char frame[] = {char(0x88), 2, char(code >> 8), char(code & 0xFF)};
    transport.write(frame, sizeof frame);
    transport.flush();
    transport.disconnectFromHost();
}

} // namespace Engine::Testing
