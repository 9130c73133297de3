#pragma once

#include "platform/base/callback.h"
#include "platform/base/event.h"
#include "platform/scene/fwd.h"
#include "viewer/fwd.h"

namespace VRK {

namespace Views {

/// The mediator of the main view, on whichever interface.
class IMainViewMediator {
public:
    virtual ~IMainViewMediator() = default;

    /// Builds the view of an asset from the template of its model.
    virtual void InitializeModule(const SceneObject& model, int assetId) = 0;
    virtual LabelList& Labels() = 0;

    /// An asset has been built.
    Event<> ModelShown;
    /// The file of a model to show beside the main one is in the cache, and its id is the view model's `secondAssetID`.
    Event<int> SecondModelReady;
    /// While it is set, this gets that model in place of the event.
    Callback<int> SecondModelInAR;

protected:
    void HandOverSecondModel(int assetId) const {
        if (SecondModelInAR) return SecondModelInAR(assetId);
        SecondModelReady.Fire(assetId);
    }
};

} // namespace Views

} // namespace VRK
