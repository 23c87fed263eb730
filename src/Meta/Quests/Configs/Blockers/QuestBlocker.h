#pragma once

namespace Meta::Quests::Configs::Blockers {

/// Keeps a quest from being offered until its condition holds. Each kind is a class of
/// its own; the check tells them apart by class.
class QuestBlocker {
public:
    virtual ~QuestBlocker() = 0;

protected:
    QuestBlocker() = default;
    QuestBlocker(const QuestBlocker&) = default;
    QuestBlocker& operator=(const QuestBlocker&) = default;
};

inline QuestBlocker::~QuestBlocker() = default;

}  // namespace Meta::Quests::Configs::Blockers
