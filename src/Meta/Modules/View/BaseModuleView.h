#pragma once

#include "Meta/Modules/Configs/ModuleDataConfig.h"
#include "Meta/Modules/Data/ModuleData.h"
#include "Meta/Modules/View/ModuleLevelView.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <cstdint>
#include <memory>

namespace Meta::Modules::View {

/// Draws one module: icon, category badge tinted by level, level frame and the
/// marker of a module standing in a merge slot. Shows only what it is given.
class BaseModuleView : public engine::Component {
public:
    engine::Handle<engine::ui::RectTransform> viewRoot;
    engine::Handle<engine::ui::Image> raycastImage;
    engine::Handle<engine::ui::Image> iconImage;
    engine::Handle<engine::ui::Image> typeImage;
    engine::Handle<engine::ui::Image> outlineImage;
    engine::Handle<engine::GameObject> selectedForMergeRoot;
    engine::Handle<ModuleLevelView> levelView;

    const std::shared_ptr<Data::ModuleData>& Data() const { return _data; }
    const std::shared_ptr<const Configs::ModuleDataConfig>& Config() const { return _config; }

    virtual void Setup(std::shared_ptr<Data::ModuleData> data, std::shared_ptr<const Configs::ModuleDataConfig> config);
    virtual void SetLevel();
    virtual void SetupView();

    /// A module chosen for merging can be neither dragged nor clicked.
    void SetSelectForMergeState(bool state);
    void SetupIsEmpty(bool state);
    void SetLevelForce(int32_t level);
    void Show();
    void Hide();
    void SetOutlineImageState(bool state);
    void CleanData();

private:
    std::shared_ptr<Data::ModuleData> _data;
    std::shared_ptr<const Configs::ModuleDataConfig> _config;
};

}  // namespace Meta::Modules::View
