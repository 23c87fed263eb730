#pragma once

namespace Infrastructure::Commands {

/// One synchronous user-visible action. Commands with arguments add their own
/// `Execute` overloads; callers use them on the concrete type they fetched.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute() = 0;
};

}  // namespace Infrastructure::Commands
