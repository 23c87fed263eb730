/*
 * Keeps a handle to the run's planet view and passes disposal on to that view's creator.
 */
#include "Game/Planet/Providers/PlanetViewProvider.h"

#include "Game/Planet/View/PlanetCreator.h"
#include "Game/Planet/View/PlanetView.h"

namespace Game::Planet::Providers {

View::PlanetView* PlanetViewProvider::View() const { return _planetView.Get(); }

void PlanetViewProvider::SetPlanetView(Game::Planet::View::PlanetView* view) { _planetView = view; }

tasks::Task<> PlanetViewProvider::DisposePlanetAsync() {
    Game::Planet::View::PlanetView* view = _planetView.Get();
    Game::Planet::View::PlanetCreator* creator = view ? view->Creator() : nullptr;
    // Covers both a missing view and a view without a creator; the task then completes with
    // nothing done.
    if (!creator) co_return;
    auto dispose = creator->DisposePlanetAsync();
    co_await dispose;
}

}  // namespace Game::Planet::Providers
