/*
 * Registers a scene that fills the trophy window with fixed sample values, without the model,
 * services or card pool. The scene callback opens the window on a fresh canvas, sets the view's
 * progress, levels and rank directly, then builds three cards and adds them. Levels and ranks come
 * from the shipped configs.
 */
#include "Meta/Trophies/Demo/TrophyWindowDemo.h"

#include "Infrastructure/Demo/DemoStage.h"
#include "Meta/Ranks/Configs/RankDatabaseReader.h"
#include "Meta/Trophies/Configs/TrophiesConfigReader.h"
#include "Meta/Trophies/View/TrophyCard.h"
#include "Meta/Trophies/View/TrophyCardTemplate.h"
#include "Meta/Trophies/View/TrophyWindowTemplate.h"
#include "Meta/Trophies/View/TrophyWindowView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SpriteLibrary.h"

namespace Meta::Trophies::Demo {

void TrophyWindowDemo::Register() {
    engine::SceneManager::RegisterScene(SceneName, -1, [](engine::Scene&) {
        auto* canvasGo = Infrastructure::Demo::DemoStage::CreateCanvas();
        auto* window = Infrastructure::Demo::DemoStage::OpenWindow(*canvasGo, View::TrophyWindowTemplate::Path,
                                                                   &View::TrophyWindowTemplate::Register);
        auto* view = window->GetComponent<View::TrophyWindowView>();
        window->SetActive(true);

        // A player in level 4 with its first three trophies open and 300 of 900 gathered.
        const auto& levels = Configs::TrophiesConfigReader::Shipped().Levels;
        view->Initialize();
        view->SetExperience(300);
        // The float literal matters: 300.f / 900 gives about 0.33, while 300 / 900 in integers
        // would give 0.
        view->SetExperienceProgress(300.f / levels.at(3).Experience);
        // Indices start at 0, so at(3) is the fourth level; at throws std::out_of_range when the
        // list is too short.
        view->SetCurrentLevel(levels.at(3));
        view->SetNextLevel(levels.at(4));
        for (const auto& rank : Ranks::Configs::RankDatabaseReader::Shipped().Ranks)
            if (rank.Id == levels.at(3).Rank) view->SetRank(rank);
        for (int i = 0; i < 3; ++i) {
            auto* card = engine::GameObject::Create("trophy_" + levels.at(i).Id);
            // Build comes first: the card component fetched next is on the object only after it.
            View::TrophyCardTemplate::Build(*card);
            auto* trophy = card->GetComponent<View::TrophyCard>();
            trophy->SetId(levels.at(i).Id);
            trophy->SetIcon(engine::SpriteLibrary::Get(levels.at(i).Icon));
            trophy->SetContent(levels.at(i).Content.ToString());
            view->AddTrophy(*trophy);
        }
    });
}

}  // namespace Meta::Trophies::Demo
