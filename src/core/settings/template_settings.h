/*
 * Holds three records of names: for screens and popups, for list items and for asset icons. Their
 * fields are plain strings that start out empty, and the VRK_RECORD line in each lists them for
 * serialization. The only logic is the icon look-up, which turns an asset type or a user content
 * type into one of the icon names.
 */
#pragma once

#include <string>

#include "platform/serial/record.h"

namespace VRK::inline Settings {

/// The names of the templates of screens and popups.
struct ScreenTemplates {
    // Most names here come in pairs, PC and Mobile. The two are separate strings, so filling in
    // one leaves the other empty.
    std::string LoginScreenPC;
    std::string LoginScreenMobile;
    std::string HomeScreenPC;
    std::string HomeScreenMobile;
    std::string PopupOverlayPC;
    std::string PopupOverlayMobile;
    std::string PopupInputPC;
    std::string PopupInputMobile;
    std::string PopupInfoPC;
    std::string PopupInfoMobile;
    // A single name without a PC or Mobile ending, so there is nothing to choose between.
    std::string PopupWarningAR;
    std::string PopupHotSpotListPC;
    std::string PopupHotSpotListMobile;
    // There is no Mobile counterpart, so code that picks a name by interface needs a case of its
    // own here.
    std::string PopupDescriptionPC;
    std::string PopupInternetConnectionPC;
    std::string PopupInternetConnectionMobile;
    // The reverse case: this one has no PC counterpart.
    std::string PopupLanguageMobile;
    std::string StudentNotesPC;
    std::string StudentNotesMobile;
    std::string VideoViewPC;
    std::string VideoViewMobile;
    std::string ScreenshotViewPC;
    std::string ScreenshotViewMobile;

    // Repeats the fields in the order of their declaration. A field added above but not here would
    // not be part of the record.
    VRK_RECORD(ScreenTemplates, (), LoginScreenPC, LoginScreenMobile, HomeScreenPC, HomeScreenMobile, PopupOverlayPC,
               PopupOverlayMobile, PopupInputPC, PopupInputMobile, PopupInfoPC, PopupInfoMobile, PopupWarningAR,
               PopupHotSpotListPC, PopupHotSpotListMobile, PopupDescriptionPC, PopupInternetConnectionPC,
               PopupInternetConnectionMobile, PopupLanguageMobile, StudentNotesPC, StudentNotesMobile, VideoViewPC,
               VideoViewMobile, ScreenshotViewPC, ScreenshotViewMobile)
};

/// The names of the templates of list items.
struct UIElementTemplates {
    // In this record the mobile name is usually the marked one: GradeMenuItem goes with
    // GradeMenuItemMobile.
    std::string GradeMenuItem;
    std::string GradeMenuItemMobile;
    std::string SubjectMenuItem;
    // This is not SubjectMenuItem with an ending added, so a mobile name cannot be formed from the
    // other by rule.
    std::string SubjectItemMobile;
    std::string TopicItem;
    std::string TopicItemMobile;
    std::string SubtopicItem;
    std::string SubtopicItemMobile;
    std::string AssetItem;
    std::string AssetItemMobile;
    std::string AssetMenu;
    std::string UserContentItem;
    std::string UserContentItemMobile;
    std::string FeedbackHomePCPopup;
    // Here both names carry an ending, unlike the pairs above.
    std::string NoteItemPC;
    std::string NoteItemMobile;
    std::string PaintCanvas3D;
    std::string ActivityItem;
    std::string ActivityQuizzes;
    std::string ActivityPuzzles;
    std::string ActivityMultipleQuizzes;
    std::string ActivityMultiplePuzzles;
    std::string ActivityClassification;
    std::string QuizAsset;
    std::string PuzzleAsset;
    std::string MultipleQuizAsset;
    std::string MultiplePuzzleAsset;
    std::string ClassificationAsset;
    std::string DropdownActivityItem;
    std::string ActivityItemMobile;
    std::string ActivityQuizzesMobile;
    std::string ActivityPuzzlesMobile;
    std::string ActivityMultipleQuizzesMobile;
    std::string ActivityMultiplePuzzlesMobile;
    std::string ActivityClassificationMobile;
    std::string QuizAssetMobile;
    std::string PuzzleAssetMobile;
    std::string MultipleQuizAssetMobile;
    std::string MultiplePuzzleAssetMobile;
    std::string ClassificationAssetMobile;
    // The header and the container exist only in a Mobile form, whereas the dropdown item has both
    // forms.
    std::string DropdownActivityHeaderMobile;
    std::string DropdownActivityContainerMobile;
    std::string DropdownActivityItemMobile;

    // As with the screens, a new field has to be entered here as well as declared.
    VRK_RECORD(UIElementTemplates, (), GradeMenuItem, GradeMenuItemMobile, SubjectMenuItem, SubjectItemMobile,
               TopicItem, TopicItemMobile, SubtopicItem, SubtopicItemMobile, AssetItem, AssetItemMobile, AssetMenu,
               UserContentItem, UserContentItemMobile, FeedbackHomePCPopup, NoteItemPC, NoteItemMobile, PaintCanvas3D,
               ActivityItem, ActivityQuizzes, ActivityPuzzles, ActivityMultipleQuizzes, ActivityMultiplePuzzles,
               ActivityClassification, QuizAsset, PuzzleAsset, MultipleQuizAsset, MultiplePuzzleAsset,
               ClassificationAsset, DropdownActivityItem, ActivityItemMobile, ActivityQuizzesMobile,
               ActivityPuzzlesMobile, ActivityMultipleQuizzesMobile, ActivityMultiplePuzzlesMobile,
               ActivityClassificationMobile, QuizAssetMobile, PuzzleAssetMobile, MultipleQuizAssetMobile,
               MultiplePuzzleAssetMobile, ClassificationAssetMobile, DropdownActivityHeaderMobile,
               DropdownActivityContainerMobile, DropdownActivityItemMobile)
};

/// The names of the icons that tell the kinds of asset apart.
struct AssetItemResources {
    std::string Type3DModel;
    std::string Type3DVideo;
    // Serves twice: IconOf returns it for a 2D video asset, and IconOfUserContent for a user's
    // video.
    std::string Type2DVideo;
    std::string TypeMultilayered;
    std::string Type360Model;
    std::string TypeRiggedModel;
    std::string TypeModule;
    // IconOf does not return this one; it is reached only through IconOfUserContent.
    std::string TypeImage;

    /// These two are empty for a type that has no icon. The case of an asset's type does not matter.
    std::string IconOf(std::string_view assetType) const;
    // Takes a numeric id rather than a type name, and knows only images and videos.
    std::string IconOfUserContent(int contentTypeId) const;

    VRK_RECORD(AssetItemResources, (), Type3DModel, Type3DVideo, Type2DVideo, TypeMultilayered, Type360Model,
               TypeRiggedModel, TypeModule, TypeImage)
};

} // namespace VRK::inline Settings
