#pragma once

#include "modules/framework/core/event_action.h"
#include "platform/math/vector.h"
#include "platform/scene/component_type.h"

/// Horizontal swipes from the edge of the screen: a drag that begins in the outer tenth of one side and goes towards
/// the other. A source turns the mouse or a finger into phases; recognisers decide at the end of a gesture.
namespace VRK::Module::Swipe {

enum class SwipeMovementTypes { NONE = 0, LEFT = 1, RIGHT = 2, UP = 3, DOWN = 4 };

/// Where a gesture began and last was, and the direction of its last segment.
class ISwipeResult {
public:
    virtual Vector2 MovementStartPosition() const = 0;
    virtual Vector2 MovementEndPosition() const = 0;
    virtual SwipeMovementTypes MovementType() const = 0;

protected:
    ~ISwipeResult() = default;
};

class SwipeBase : public Owner, public ISwipeResult {
public:
    Vector2 MovementStartPosition() const override { return _movementStart; }
    Vector2 MovementEndPosition() const override { return _movementEnd; }
    SwipeMovementTypes MovementType() const override { return _movementTypeOfGesture; }

    template <class O, class M>
    void AddPhaseEndedListener(O* owner, M method) {
        PhaseEndedEvent.AddListenerOnce(owner, method);
    }
    template <class O, class M>
    void RemovePhaseEndedListener(O* owner, M method) {
        PhaseEndedEvent.RemoveListener(owner, method);
    }
    void ClearAllPhaseEndedListener() { PhaseEndedEvent.Clear(); }

    /// Polls the input once.
    void InvokeController() {
        if (_isPolled) OnInput();
    }
    void AddControllerListener() { _isPolled = true; }
    void RemoveControllerListener() { _isPolled = false; }

    /// How far, in pixels, a segment must go to have a direction.
    virtual int Tolerance() const { return _tolerance; }
    void SetTolerance(int tolerance) { _tolerance = tolerance; }

    void OnPhaseBegan(Vector2 position);
    void OnPhaseMoved(Vector2 position);
    void OnPhaseEnded();

    Core::EventAction<const ISwipeResult&> PhaseBeganEvent;
    Core::EventAction<const ISwipeResult&> PhaseEndedEvent;
    Core::EventAction<const ISwipeResult&> PhaseMovedEvent;

protected:
    virtual void OnInput() {}

private:
    Vector2 _startPosition;
    Vector2 _endPosition;
    SwipeMovementTypes _movementType = SwipeMovementTypes::NONE;
    Vector2 _movementStart;
    Vector2 _movementEnd;
    SwipeMovementTypes _movementTypeOfGesture = SwipeMovementTypes::NONE;
    int _tolerance = 0;
    bool _isPolled = false;
};

/// The left button of the mouse.
class SwipeMouse : public SwipeBase {
public:
    int Tolerance() const override { return 50; }

protected:
    void OnInput() override;
};

/// The first finger on the screen.
class SwipeTouch : public SwipeBase {
public:
    /// Eight hundredths of the screen's dots per inch.
    int Tolerance() const override;

protected:
    void OnInput() override;
};

/// A finger while one is on the screen, else the mouse; chosen anew at every call.
class SwipeMouseAndTouch final : public SwipeBase {
public:
    int Tolerance() const override;
    int GetMouseTolerance() const { return 50; }
    int GetTouchTolerance() const;

protected:
    void OnInput() override;
};

class SwipeDirectionBase : public Owner {
public:
    /// Once: adding the same handler again does nothing.
    template <class O, class M>
    void AddListener(O* owner, M method) {
        SwipeEvent.AddListenerOnce(owner, method);
    }
    template <class O, class M>
    void RemoveListener(O* owner, M method) {
        SwipeEvent.RemoveListener(owner, method);
    }
    void ClearAllListener() { SwipeEvent.Clear(); }
    void InvokeListener() const { SwipeEvent.Invoke(); }

    virtual void SwipeProcess(const ISwipeResult&) {}

    static constexpr float TargetPercent = 0.1f;
    Core::EventAction<> SwipeEvent;
};

/// From the right edge to the left.
class SwipeLeft final : public SwipeDirectionBase {
public:
    void SwipeProcess(const ISwipeResult& result) override;
};

/// From the left edge to the right.
class SwipeRight final : public SwipeDirectionBase {
public:
    void SwipeProcess(const ISwipeResult& result) override;
};

/// Polls the input every frame and tells the two recognisers at the end of each gesture.
class SwipeController final : public Component {
public:
    SwipeLeft Left;
    SwipeRight Right;
    SwipeMouseAndTouch Source;

private:
    void OnEnabled() override { Source.AddControllerListener(); }
    void OnDisabled() override { Source.RemoveControllerListener(); }
    void OnStart() override;
    void OnUpdate() override { Source.InvokeController(); }

    VRK_COMPONENT(SwipeController, Component)
};

} // namespace VRK::Module::Swipe
