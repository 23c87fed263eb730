#pragma once

#include "platform/sdk/AppSetId/AppIdProviderCallback.h"

#include <memory>
#include <string>

namespace sdk {

/// Stands in for the platform class that looks up the app-set id: "GetAppId" returns at
/// once and the answer comes later from a worker thread, as the phone's services answer.
/// On the desktop the id is fixed per machine and application.
class AppIdProvider {
public:
    enum class Outcome { Id, Error, Never };

    /// Starts the look-up; `callback` gets onSuccess or onError once (never with Never).
    static void GetAppId(std::shared_ptr<AppIdProviderCallback> callback);

    /// Scripts the next answers (tests); `text` is the id or the error text, the
    /// machine's own id when empty with Outcome::Id.
    static void Script(Outcome outcome, std::string text = {});
    /// Back to the machine's own id.
    static void Reset();
    /// Look-ups started so far.
    static int Requests();
    /// Waits for the answers still being sent (tests, exit).
    static void JoinAll();
};

}  // namespace sdk
