#pragma once
// The process-wide internet status that start-up and the navigator read.

#include "engine/core/Event.h"

namespace KiboUtils::Data::Connectivity {

enum class ConnectivityStatus { NOT_CHECKED = 0, CHECKING = 1, CONNECTED = 2, NOT_CONNECTED = 3 };

const char* connectivityStatusName(ConnectivityStatus status);

// The status itself; the checker that runs the tests writes it, everybody else reads it.
class ConnectivityState {
public:
    static ConnectivityStatus Status() { return status_; }
    static void SetStatus(ConnectivityStatus status);
    static kibo::Event<ConnectivityStatus>& StateChanged();

private:
    static inline ConnectivityStatus status_ = ConnectivityStatus::NOT_CHECKED;
};

}  // namespace KiboUtils::Data::Connectivity
