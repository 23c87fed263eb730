#pragma once

#include "packages/windows/Common/BasePresenter.h"
#include "packages/windows/Common/BaseWindow.h"
#include "packages/windows/Common/BaseWindowModel.h"

namespace Meta::Lobby::Presenters {

/// The popup kept under an open feature window; it has no behaviour of its own, its type
/// only lets the lobby service recognise it.
class BackLobbyWindowPresenter
    : public Windows::Common::BasePresenter<Windows::Common::BaseWindowModel, Windows::Common::BaseWindow> {
public:
    using BasePresenter::BasePresenter;
};

}  // namespace Meta::Lobby::Presenters
