#pragma once

#include "viewer/stage/label_list.h"

namespace VRK::Views {

/// The model that is added beside the main one in augmented reality, with its labels. On the phone they join the main
/// list under a heading; on the PC they get a list of their own.
class SecondModel : public Owner {
public:
    static constexpr char ContainerName[] = "SecondAR";

    SecondModel(ViewerContext& viewer, ModelStage::LabelFactory& labels, LabelList& mainList);

    /// Takes the place of the one before.
    void Show(int assetId, const SceneObject& modelTemplate);

    const Ref<SceneObject>& Container() const { return _stage.Container(); }

private:
    void SetLanguage();

    const ViewerContext& _viewer;
    ModelStage _stage;
    LabelList& _mainList;
    std::optional<LabelList> _ownList;
};

} // namespace VRK::Views
