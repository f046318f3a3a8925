#pragma once

// The main window's side of a connection, as the connection dialogs see it.
class TConnectionHost {
public:
    virtual ~TConnectionHost() = default;
    virtual void SetConnected() = 0;
    virtual void SetDisconnected() = 0;
    virtual void CommunicationFailure() = 0;
    // The attenuator step shown in the attenuation display.
    virtual int ShownAttenuation() const = 0;
    // Hourglass while a connection is being made, default pointer after.
    virtual void SetBusyPointer(bool busy) = 0;
};

// The module is synchronised and running its program.
extern bool Connected;
