#pragma once

// Declarations of this layer's classes that other headers name without needing their definitions.

namespace VRK {
class Button;
class Canvas;
class CanvasGroup;
class Graphic;
class Image;
class InputField;
class Label;
class RectTransform;
class ScrollView;
class Scrollbar;
class Selectable;
class Toggle;
} // namespace VRK
