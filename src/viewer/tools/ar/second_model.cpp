/*
 * Keeps a second container with its model stage, and decides which label list the stage belongs
 * to. The constructor makes an own list if there is a PC screen; otherwise the main list is
 * shared. Show and SetLanguage then follow that choice by looking at _ownList.
 */
#include "viewer/tools/ar/second_model.h"

#include "viewer/labels/label_data.h"
#include "viewer/screen/content_view_pc.h"

namespace VRK::Views {

namespace {

ModelStage::Place CreateSecondARContainer(const SceneObject& first) {
    const Ref<SceneObject> container = first.GetScene().CreateObject(SecondModel::ContainerName);
    container->SetLayer(first.Layer());
    return {container, SceneObject::Create(Load3DModelContainer::LabelGroupName, container)};
}

} // namespace

SecondModel::SecondModel(ViewerContext& viewer, ModelStage::LabelFactory& labels, LabelList& mainList)
    : _viewer(viewer),
      _stage(viewer, labels, CreateSecondARContainer(viewer.container->Object())),
      _mainList(mainList) {
    Models::ContentViewModel::OnChangeLayerLanguage().Add(this, &SecondModel::SetLanguage);

    const Ref<ContentViewPC> screen = _viewer.view.contentViewPC;
    if (!screen) return;
    _ownList.emplace(_viewer.texts, screen->labelListSecondAsset, LabelList::Style::SelectAll);
    screen->labelsListDropdownToggle->DropdownListToggle->SetOn(false);
    screen->labelsListDropdownToggle->Object().Child("Text_ico")->SetActive(true);
}

void SecondModel::Show(int assetId, const SceneObject& modelTemplate) {
    if (_ownList) {
        _ownList->Clear();
    } else {
        // The shared list also holds other entries, so this stage alone is taken out; an own list
        // can be cleared whole.
        _mainList.Remove(_stage);
    }
    _stage.Show(assetId, modelTemplate);
    for (const ModelStage::Part& part : _stage.Parts()) part.label->SetHotSpotButtonActive(false);
    (_ownList ? *_ownList : _mainList).Add(_stage);
    // The language event comes with a change of language, so newly shown labels have to be given
    // the current one here.
    SetLanguage();
}

void SecondModel::SetLanguage() {
    _stage.SetLanguage(_viewer.texts.Culture());
    (_ownList ? *_ownList : _mainList).SetLanguage(_viewer.texts.Culture());
}

} // namespace VRK::Views
