#pragma once

namespace tasks {

/// The points of a frame at which the scheduler resumes waiting tasks.
enum class FramePhase { Update, LateUpdate, FixedUpdate, EndOfFrame };

}  // namespace tasks
