#pragma once

#include "platform/ui/controls/dropdown.h"
#include "platform/ui/graphics/image.h"

namespace VRK::Views {

/// A drop-down whose list fades in and out, and whose options may have pictures. Templates use it as `TextDropdown`.
class TextDropdownV2 final : public Dropdown {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Texture> image;
    };

    using Dropdown::AddOptions;
    void AddOptions(const std::vector<OptionData>& options);
    /// Raises `ValueChanged` for any value but the present one, even if it is then clamped to that.
    void SetValue(int value) override;

    /// Does nothing while the last list is still fading.
    void Show() override;
    /// Takes the focus and raises `OnShowDropdown`, also when no list is open.
    void Hide() override;

    WiredEvent<bool> OnShowDropdown;

private:
    void OnDisabled() override;
    void ShowValue() override;
    void OnListOpened(SceneObject& list) override;
    void DestroyList(SceneObject& list) override;
    void DropFadingList();
    void ShowPicture(const Ref<Image>& image, int index) const;

    Ref<Image> _captionImage;
    /// The path, within an entry, of the image for its picture.
    std::string _itemImage;
    std::vector<std::shared_ptr<Texture>> _pictures; ///< By option; may be shorter.
    Ref<SceneObject> _fadingList;

    VRK_COMPONENT(TextDropdownV2, Dropdown, _captionImage, _itemImage, _pictures, OnShowDropdown)
};

} // namespace VRK::Views
