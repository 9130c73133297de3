#pragma once

namespace VRK {

class SceneObject;

namespace Views {

/// The mediator of the main view, on whichever interface.
class IMainViewMediator {
public:
    virtual ~IMainViewMediator() = default;

    /// Builds the view of an asset from the template of its model.
    virtual void InitializeModule(const SceneObject& model, int assetId) = 0;
};

} // namespace Views

} // namespace VRK
