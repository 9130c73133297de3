#pragma once

#include "modules/framework/model/silhouette.h"
#include "platform/math/color.h"

/// The quiz module's fixed values.
namespace VRK::Quiz::Constants {

namespace Data {

inline constexpr float ZOOM_PLUS_VALUE = 0.1f;
inline constexpr float ZOOM_MINUS_VALUE = -0.1f;
/// Seconds after which a timed result popup closes itself.
inline constexpr float POPUP_TIMER_DEFAULT = 3.0f;
/// The find-the-name states turn the camera to the asked part, and the review to the shown one.
inline constexpr bool IS_FOCUS_PART_OF_LABEL = true;
inline constexpr bool IS_FOCUS_PART_OF_LEARN = true;
/// The focus-direction search samples every (k+1)-th triangle of this share of a part's index list, with
/// k = floor(count / MULTIPLIER_TRIANGLE_STEP), so at most about a hundred triangles.
inline constexpr float MULTIPLIER_TRIANGLE_COUNT = 0.8f;
inline constexpr float MULTIPLIER_TRIANGLE_STEP = 300.0f;
inline constexpr int CALCULATE_PER_FRAME_DEFAULT = 2048;
inline constexpr int CALCULATE_PER_FRAME_CHROMEBOOK = 1024;
/// Triangles per frame of a direction search that is spread over frames.
int CALCULATE_PER_FRAME();
/// Seconds between a result and the speech of its popup, in the find-the-name states.
inline constexpr float SPEECH_DELAY = 1.0f;

} // namespace Data

namespace Templates {

inline constexpr char PATH_TEMPLATE_PROGRESS_STEP_ONE[] = "Templates/UI/ProgressStepOne";
inline constexpr char PATH_TEMPLATE_PROGRESS_STEP_LEFT[] = "Templates/UI/ProgressStepLeft";
inline constexpr char PATH_TEMPLATE_PROGRESS_STEP_CENTER[] = "Templates/UI/ProgressStepCenter";
inline constexpr char PATH_TEMPLATE_PROGRESS_STEP_RIGHT[] = "Templates/UI/ProgressStepRight";
inline constexpr char PATH_TEMPLATE_BUTTON_SELECT_COMPONENT[] = "Templates/UI/Btn.SelectComponent";

} // namespace Templates

namespace Silhouette {

using Params = Module::Core::Model::SilhouetteLook;

inline constexpr Params None{Color::FromBytes(255, 255, 255), Color::FromBytes(255, 255, 255), 0, 0, 4};
inline constexpr Params Normal{Color::FromBytes(29, 138, 48), Color::FromBytes(226, 117, 207), 0.75f, 0.5f, 8};
inline constexpr Params Correct{Color::FromBytes(138, 138, 48), Color::FromBytes(117, 117, 207), 0.75f, 0.5f, 8};
inline constexpr Params Confirm{Color::FromBytes(30, 144, 255), Color::FromBytes(225, 111, 0), 0.75f, 0.5f, 8};

/// Each look by the value of its type: none, normal, correct, confirm.
inline constexpr const Params* Looks[] = {&None, &Normal, &Correct, &Confirm};

} // namespace Silhouette

} // namespace VRK::Quiz::Constants
