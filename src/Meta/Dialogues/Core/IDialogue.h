#pragma once

#include "platform/di/IInitializable.h"
#include "platform/tasks/Task.h"

namespace Meta::Dialogues::Core {

/// A dialogue that plays in a view once.
class IDialogue : public di::IInitializable {
public:
    /// Ends when the dialogue has played or was cancelled (no error then).
    virtual tasks::Task<void> Play() = 0;
    virtual void Cancel() = 0;
};

}  // namespace Meta::Dialogues::Core
