/*
 * Holds one shared status and announces its changes through a single event created on first use.
 */
#include "framework/Data/Connectivity/ConnectivityStatus.h"

namespace KiboUtils::Data::Connectivity {

const char* connectivityStatusName(ConnectivityStatus status) {
    switch (status) {
        case ConnectivityStatus::NOT_CHECKED: return "NOT_CHECKED";
        case ConnectivityStatus::CHECKING: return "CHECKING";
        case ConnectivityStatus::CONNECTED: return "CONNECTED";
        case ConnectivityStatus::NOT_CONNECTED: return "NOT_CONNECTED";
    }
    return "NOT_CHECKED";
}

void ConnectivityState::SetStatus(ConnectivityStatus status) {
    if (status_ == status) return;
    // Stored before the event is raised, so a handler that calls Status() sees the new value.
    // Setting the same status again raises nothing.
    status_ = status;
    StateChanged().raise(status);
}

kibo::Event<ConnectivityStatus>& ConnectivityState::StateChanged() {
    static kibo::Event<ConnectivityStatus> event;
    return event;
}

}  // namespace KiboUtils::Data::Connectivity
